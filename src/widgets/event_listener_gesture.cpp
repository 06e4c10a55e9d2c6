#include "widgets/event_listener_gesture.h"

#include <cstdlib>

#include "engine/stage.h"

namespace {
constexpr int kLongTap = 2;
constexpr int kSwipe = 3;
constexpr const char* kTickKey = "gesture";
}  // namespace

EventListenerGesture* EventListenerGesture::create() {
  auto* g = new EventListenerGesture;
  g->autorelease();
  return g;
}

EventListenerGesture::EventListenerGesture() {
  onBegan = [this](engine::Touch& t) {
    if (busy_) return false;
    busy_ = true;
    state_ = 0;
    startTime_ = engine::Stage::get().time();
    start_ = current_ = t.location;
    if (engine::Node* n = node_.get()) {
      engine::Weak<EventListenerGesture> self(this);
      n->schedule(
          kTickKey,
          [self](float dt) {
            if (EventListenerGesture* g = self.get()) g->_updateInTouch(dt);
          },
          kTickSeconds);
    }
    return true;
  };
  onMoved = [this](engine::Touch& t) {
    if (state_ != 0) return;
    current_ = t.location;
    int dx = static_cast<int>(current_.x - start_.x), dy = static_cast<int>(current_.y - start_.y);
    int ax = std::abs(dx), ay = std::abs(dy);
    // Equal distances count as sideways.
    SwipeDirection direction = ax < ay ? (dy >= 0 ? SwipeDirection::Up : SwipeDirection::Down)
                                       : (dx >= 0 ? SwipeDirection::Right : SwipeDirection::Left);
    int distance = ax < ay ? ay : ax;
    if (distance > swipePoints_) {
      state_ = kSwipe;
      if (onSwipe) onSwipe(direction);
    }
  };
  onEnded = [this](engine::Touch& t) {
    engine::Ref<EventListenerGesture> keep(this);
    // The analyser reads Ref's null check as a hint that `this` may be null; it never is.
    int state = state_;  // NOLINT(clang-analyzer-core.NullDereference)
    stopTick();
    if (state == 0 && onTap) onTap(t.delta());
    if (state == kLongTap && onLongTapEnded) onLongTapEnded(t.delta());
  };
  onCancelled = [this](engine::Touch&) { stopTick(); };
}

void EventListenerGesture::stopTick() {
  if (engine::Node* n = node_.get()) n->unschedule(kTickKey);
  state_ = 0;
  busy_ = false;
}

void EventListenerGesture::addTo(engine::Node* node) {
  node_ = node;
  engine::Stage::get().touches().add(this, node);
}

EventListenerGesture* EventListenerGesture::clone() const {
  EventListenerGesture* g = create();
  g->onTap = onTap;
  g->onLongTapBegan = onLongTapBegan;
  g->onLongTapEnded = onLongTapEnded;
  g->onSwipe = onSwipe;
  g->longTapSeconds_ = longTapSeconds_;
  g->swipePoints_ = swipePoints_;
  return g;
}

bool EventListenerGesture::setLongTapThreshouldSeconds(const float& seconds) {
  if (!(seconds > 0)) return false;
  longTapSeconds_ = seconds;
  return true;
}

bool EventListenerGesture::setSwipeThreshouldDistance(const float& points) {
  if (!(points > 0)) return false;
  swipePoints_ = points;
  return true;
}

void EventListenerGesture::_updateInTouch(float) {
  if (state_ != 0) {
    if (engine::Node* n = node_.get()) n->unschedule(kTickKey);
    return;
  }
  double elapsed = engine::Stage::get().time() - startTime_;
  if (elapsed > longTapSeconds_) {
    state_ = kLongTap;
    if (onLongTapBegan) onLongTapBegan(current_);
  }
}
