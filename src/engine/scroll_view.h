// A plain scroll view: a clipped window of `viewSize` onto a container that a drag moves, in one
// direction or both; content longer than the view always covers it, shorter content stays
// inside it. Its delegate hears each move.
//
// Placement: positioned by its lower-left corner; the container's offset is its position inside
// the view (0, 0 shows the container's lower-left corner at the view's).
// Ownership: reference-counted node; keeps its container; the delegate is not owned and must
// outlive the view (or be cleared). Thread: engine thread only.
#pragma once

#include "engine/stencil_clip.h"
#include "engine/touch.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) = 0;
  virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

class ScrollView : public StencilClip {
 public:
  enum class Direction { Horizontal, Vertical, Both };

  static ScrollView* create(Size viewSize, Node* container = nullptr);
  bool init() override;
  ~ScrollView() override;

  void setDirection(Direction d) { direction_ = d; }
  Direction direction() const { return direction_; }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  Node* container() const { return container_.get(); }
  void setContainer(Node* container);
  // The container's size.
  void setContentSize(Size size);
  Size contentSize() const;
  void setContentOffset(Vec2 offset);
  Vec2 contentOffset() const;

  void onEnter() override;
  void onExit() override;

 private:
  Vec2 clamp(Vec2 offset) const;

  Ref<Node> container_;
  Ref<TouchListener> listener_;
  Direction direction_ = Direction::Both;
  ScrollViewDelegate* delegate_ = nullptr;
};

}  // namespace engine
