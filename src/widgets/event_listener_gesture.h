// A touch listener that turns one finger's touch into a tap, a long tap or a swipe. Only one
// finger is followed at a time; once a touch is a long tap it cannot become a swipe, nor the
// other way round, and each is reported once. Time is the stage's clock.
//
// Use: create, assign the call-backs, then addTo(node): the listener hears touches while the node
// is on stage, and its 0.05 s tick runs on that node.
// Ownership: reference-counted; the dispatcher keeps it while the node lives.
// Thread: engine thread only.
#pragma once

#include <functional>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/touch.h"

class EventListenerGesture : public engine::TouchListener {
 public:
  enum class SwipeDirection { Up = 1, Down = 2, Left = 3, Right = 4 };
  static constexpr float kTickSeconds = 0.05f;

  static EventListenerGesture* create();
  EventListenerGesture* clone() const;
  void addTo(engine::Node* node);

  std::function<void(engine::Vec2)> onTap;
  std::function<void(engine::Vec2)> onLongTapBegan;
  std::function<void(engine::Vec2)> onLongTapEnded;
  std::function<void(SwipeDirection)> onSwipe;

  // Take values above 0 only; return whether they did.
  bool setLongTapThreshouldSeconds(const float& seconds);
  bool setSwipeThreshouldDistance(const float& points);
  bool checkAvailable() const { return static_cast<bool>(onBegan); }
  void _updateInTouch(float elapsed);

 private:
  EventListenerGesture();
  void stopTick();

  float longTapSeconds_ = 0.1f;
  float swipePoints_ = 10;
  double startTime_ = 0;
  engine::Vec2 start_, current_;
  int state_ = 0;  // 0 nothing yet, 2 long tap, 3 swipe
  bool busy_ = false;
  engine::Weak<engine::Node> node_;
};
