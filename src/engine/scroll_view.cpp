/*
 * Turns drags into container moves: the touch listener passes each delta to setContentOffset(),
 * which clamps the result, moves the container and tells the delegate. The listener is added to
 * the stage's touches in onEnter() and taken out in onExit().
 */
#include "engine/scroll_view.h"

#include <algorithm>

#include "engine/sprite.h"
#include "engine/stage.h"

namespace engine {

ScrollView* ScrollView::create(Size viewSize, Node* container) {
  auto* view = make<ScrollView>();
  if (!view) return nullptr;
  view->setSize(viewSize);
  view->setStencil(Sprite::createSolid(viewSize, {255, 255, 255, 255}));
  view->stencil()->setAnchor({0, 0});
  view->setContainer(container ? container : Node::create());
  return view;
}

bool ScrollView::init() {
  if (!StencilClip::init()) return false;
  setIgnoresAnchor(true);
  listener_ = TouchListener::create();
  listener_->swallows = true;
  listener_->onBegan = [this](Touch& t) { return visible() && worldBox().contains(t.location); };
  listener_->onMoved = [this](Touch& t) {
    Vec2 d = t.delta();
    if (direction_ == Direction::Vertical) d.x = 0;
    if (direction_ == Direction::Horizontal) d.y = 0;
    setContentOffset(contentOffset() + d);
  };
  return true;
}

ScrollView::~ScrollView() = default;

// The container must not be null. The old one leaves the tree before container_ drops its
// reference to it.
void ScrollView::setContainer(Node* container) {
  if (container_) container_->removeFromParent();
  container_ = container;
  container_->setIgnoresAnchor(true);
  container_->setPosition({0, 0});
  addChild(container_.get());
}

void ScrollView::setContentSize(Size size) { container_->setSize(size); }
Size ScrollView::contentSize() const { return container_->size(); }
Vec2 ScrollView::contentOffset() const { return container_->position(); }

// A view of 100 with content of 300 has a room of -200, so the offset runs from -200 to 0; with
// content of 60 the room is 40 and it runs from 0 to 40. Taking the min and max with 0 keeps the
// bounds in the order std::clamp needs.
Vec2 ScrollView::clamp(Vec2 offset) const {
  // Content shorter than the view may sit anywhere inside it; longer content covers the view.
  Size c = contentSize(), v = size();
  auto axis = [](float o, float room) {
    return std::clamp(o, std::min(0.f, room), std::max(0.f, room));
  };
  return {axis(offset.x, v.width - c.width), axis(offset.y, v.height - c.height)};
}

void ScrollView::setContentOffset(Vec2 offset) {
  container_->setPosition(clamp(offset));
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::onEnter() {
  StencilClip::onEnter();
  Stage::get().touches().add(listener_.get(), this);
}

void ScrollView::onExit() {
  Stage::get().touches().remove(listener_.get());
  StencilClip::onExit();
}

}  // namespace engine
