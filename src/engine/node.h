// The scene graph's element. A node owns its children, is placed in its parent's space from the
// parent's lower-left corner, and runs actions and timers while it is on stage.
//
// Ownership: reference-counted (see object.h). `create` functions return autoreleased objects.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

struct DrawContext;

class Node : public Object {
 public:
  static Node* create();
  Node();
  ~Node() override;
  // Second-phase construction for `make`; false makes `create` return null.
  virtual bool init() { return true; }

  // --- tree ---
  // Children draw by z, then by arrival; negative z lies behind the parent. A child added to a
  // node on stage enters, and finishes entering, at once.
  void addChild(Node* child, int z = 0, int tag = -1);
  void removeChild(Node* child);
  void removeFromParent();
  void removeAllChildren();
  Node* getChildByTag(int tag) const;
  const std::vector<Ref<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int z() const { return z_; }

  // --- placement ---
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p);
  Size size() const { return size_; }
  virtual void setSize(Size s);
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a);
  // When set, the position names the lower-left corner whatever the anchor.
  void setIgnoresAnchor(bool ignore);
  float scale() const { return scaleX_; }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  uint8_t opacity() const { return opacity_; }
  void setOpacity(uint8_t o);
  Color4B color() const { return color_; }
  virtual void setColor(Color4B c);
  // The node's rectangle in its parent's space.
  Rect frame() const;
  // This node's space to design space.
  Vec2 toWorld(Vec2 local) const;

  // --- stage ---
  bool onStage() const { return onStage_; }
  virtual void onEnter();
  virtual void onEnterDone();  // after an entering transition has finished
  virtual void onExitStart();  // before a leaving transition starts
  virtual void onExit();

  // --- actions ---
  Action* run(Action* action);
  void stop(Action* action);
  void stopByTag(int tag);
  void stopAllActions();
  size_t runningActions() const { return actions_.size(); }

  // --- timers ---
  // Calls `fn(dt)` every `interval` seconds (0: every frame) after `delay`, `repeat` more times
  // after the first (-1: until unscheduled). One timer per key; scheduling a key again replaces it.
  void schedule(const std::string& key, std::function<void(float)> fn, float interval = 0,
                int repeat = -1, float delay = 0);
  void scheduleOnce(const std::string& key, std::function<void()> fn, float delay);
  void unschedule(const std::string& key);

  // Marks the frame as needing a redraw.
  void changed();

  // --- drawing ---
  // Draws the children with negative z, then this node, then the other children. Opacity
  // cascades to the children.
  virtual void visit(DrawContext& ctx, const Affine& parentToWorld, float parentOpacity);
  // The node's own picture; `toWorld` maps this node's space (origin at its lower-left corner).
  virtual void draw(DrawContext& /*ctx*/, const Affine& /*toWorld*/, float /*opacity*/) {}
  // This node's space to its parent's.
  Affine transform() const;
  Affine worldTransform() const;
  // The node's rectangle in world (scene) space.
  Rect worldBox() const;
  // A box in world space outside which this node's descendants take no touch (they are clipped
  // out of view). None by default.
  virtual std::optional<Rect> clipBox() const { return std::nullopt; }
  // What the node covers in its own space; its size unless it draws shapes of its own.
  virtual Rect contentBounds() const { return {{0, 0}, size_}; }

  // Advances this node's actions and timers; the frame loop calls these.
  void stepActions(float dt);
  void stepTimers(float dt);

 protected:
  virtual void onChildrenChanged() {}
  // Draws the children and this node in the space that `toWorld` maps.
  void visitInside(DrawContext& ctx, const Affine& toWorld, float opacity);

 private:
  struct Timer {
    std::string key;
    std::function<void(float)> fn;
    float interval, delay, elapsed = 0;
    int repeat;
    bool first = true;
    bool removed = false;
  };
  void sortChildren();
  void track();  // lets the frame loop find this node's actions and timers

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  unsigned arrival_ = 0;
  unsigned nextArrival_ = 0;
  int tag_ = -1;
  int z_ = 0;
  Vec2 position_;
  Size size_;
  Vec2 anchor_{0.5f, 0.5f};
  bool ignoreAnchor_ = false;
  float scaleX_ = 1, scaleY_ = 1;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color4B color_;
  bool onStage_ = false;
  bool tracked_ = false;
  std::vector<Ref<Action>> actions_;
  std::vector<bool> actionStarted_;
  std::vector<Timer> timers_;
};

// Creates a T with its constructor arguments, runs its `init()`, and autoreleases it; null when
// `init()` fails.
template <class T, class... A>
T* make(A&&... args) {
  T* t = new T(std::forward<A>(args)...);
  if (!t->init()) {
    t->release();
    return nullptr;
  }
  t->autorelease();
  return t;
}

}  // namespace engine
