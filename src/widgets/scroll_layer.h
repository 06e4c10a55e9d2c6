// The kit's one scrolling container: a view box onto a larger content layer that follows the
// finger, flings and fits back into range after a release, clips drawing (and touches) to the
// view box, and tells its delegates when a touch ends and when the content is at rest.
//
// Placement: anchored at its centre; its size is the view. Content goes into getScrollLayer(),
// whose position is the scroll offset (y from 0 to scroll height - view height).
// Delegates are not owned. One that is an engine object is forgotten when it goes, so a
// destroyed delegate is never told anything.
// Ownership: reference-counted node. Thread: engine thread only.
#pragma once

#include <vector>

#include "engine/layer.h"
#include "engine/object.h"
#include "engine/touch.h"
#include "widgets/scroll_layer_delegate.h"

class ScrollLayer : public engine::Layer {
 public:
  // Vertical movement of more than this many points makes a touch a drag.
  static constexpr float kTapSlop = 12;
  // A last move step of at least this many points flings.
  static constexpr float kFlingThreshold = 14;
  static constexpr float kFlingFactor = 12;
  // A finger that rested this long before lifting was held still: its last step does not fling.
  static constexpr double kHeldStillSeconds = 0.1;

  static ScrollLayer* create();
  ScrollLayer();
  ~ScrollLayer() override;
  bool init() override;

  virtual engine::Size getScrollSize() const { return scrollSize_; }
  virtual void setScrollSize(engine::Size size);
  virtual engine::ColorLayer* getBGLayer() const { return background_.get(); }
  virtual void setBGLayer(engine::ColorLayer* layer) { background_ = layer; }
  virtual engine::ColorLayer* getScrollLayer() const { return content_.get(); }
  virtual void setScrollLayer(engine::ColorLayer* layer) { content_ = layer; }

  bool clipToBounds() const { return clip_; }
  // Also decides whether a touch must start inside the view box.
  void clipToBounds(bool clip);
  bool enableToScroll() const { return scroll_; }
  void enableToScroll(bool enable);
  bool enableToBoundingAnimation() const { return bounding_; }
  void enableToBoundingAnimation(bool enable) { bounding_ = enable; }
  bool enableToFittingAnimation() const { return fitting_; }
  void enableToFittingAnimation(bool enable) { fitting_ = enable; }

  void scrollToPoint(engine::Vec2 point);
  void addDelegate(ScrollLayerDelegate* delegate);
  void addPermanentDelegate(ScrollLayerDelegate* delegate);
  void removePermanentDelegate(ScrollLayerDelegate* delegate);
  // Someone waits to hear how the touch now held ends.
  bool awaitsTouchEnd() const;

  // The view box in scene coordinates.
  engine::Rect absoluteBoundingBox() const;
  // The move that brings flung content back into range, ending in `done`; not run.
  engine::Action* fitToAction(engine::Vec2 fling, engine::Action* done);
  void sendScrollbyDelegaete(bool done);

  // The content is wider than the view (moves sideways); taller than the view (moves up and
  // down). Names kept from the callers' side.
  bool canScrollVertical() const;
  bool canScrollHorizontal() const;
  // 0 idle, 1 pressed (a tap so far), 2 dragged.
  int touchState() const { return touchState_; }

  void setSize(engine::Size size) override;
  void visit(engine::DrawContext& ctx, const engine::Affine& parentToWorld,
             float parentOpacity) override;
  std::optional<engine::Rect> clipBox() const override;
  // Deliberately quiet: the children hear nothing of a finished entering transition.
  void onEnterDone() override {}
  void onEnter() override;
  void onExit() override;

 protected:
  virtual bool onTouchBegan(engine::Touch& touch);
  virtual void onTouchMoved(engine::Touch& touch);
  virtual void onTouchEnded(engine::Touch& touch);
  virtual void onTouchCancelled(engine::Touch& touch);

 private:
  struct Entry {
    ScrollLayerDelegate* delegate;
    engine::WeakHandle object;  // set when the delegate is an engine object
    bool isObject;
    bool alive() const { return !isObject || !object.expired(); }
  };
  static Entry entryFor(ScrollLayerDelegate* delegate);
  bool hasDelegates() const { return !oneShot_.empty() || !permanent_.empty(); }
  void tell(const std::vector<Entry>& list, bool done, bool tapped, float y);

  bool clip_ = true;
  bool insideOnly_ = true;
  bool scroll_ = true;
  bool bounding_ = true;
  bool fitting_ = true;
  engine::Vec2 touchStart_, lastTouch_, contentStart_;
  double lastMoveAt_ = 0;                  // stage time of the touch's last move (or its start)
  engine::Ref<engine::Action> fitAction_;  // the fit sequence started at the last release
  std::vector<Entry> oneShot_, permanent_;
  int touchState_ = 0;
  engine::Size scrollSize_{100, 100};
  engine::Ref<engine::ColorLayer> background_, content_;
  engine::Ref<engine::TouchListener> listener_;
};
