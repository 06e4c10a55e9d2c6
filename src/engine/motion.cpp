/*
 * Builds the move, ease and repeat actions behind the factory functions at the end. Interval
 * actions receive their progress through `update`; a move turns it into steps of position, and an
 * ease bends it before handing it to the action it wraps. Wrappers hold a reference to the inner
 * action and pass start and stop on to it.
 */
#include "engine/motion.h"

#include <cmath>
#include <numbers>

#include "engine/node.h"

namespace engine::actions {
namespace {

// The action comes back autoreleased, so a caller that wants to keep it must take a reference of
// its own.
template <class T, class... A>
T* newAction(A&&... args) {
  T* t = new T(std::forward<A>(args)...);
  t->autorelease();
  return t;
}

class MoveBy : public IntervalAction {
 public:
  MoveBy(float seconds, Vec2 by) : IntervalAction(seconds), by_(by) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    done_ = 0;
  }

 protected:
  // Moves by the part of the way not yet moved, so concurrent moves add up.
  void update(float p) override {
    // For a way of 100, progress 0.25 and then 0.6 gives steps of 25 and 35. A curve that runs
    // backwards gives a negative step, which moves the node back.
    Vec2 step = by_ * (p - done_);
    done_ = p;
    target_->setPosition(target_->position() + step);
  }
  Vec2 by_;
  float done_ = 0;
};

class MoveTo final : public MoveBy {
 public:
  MoveTo(float seconds, Vec2 to) : MoveBy(seconds, {}), to_(to) {}
  void start(Node* t) override {
    MoveBy::start(t);
    // The way is known only once there is a node, so it is worked out at each start; a repeated
    // run aims afresh from where the node then stands.
    by_ = to_ - t->position();
  }

 private:
  Vec2 to_;
};

class Ease final : public IntervalAction {
 public:
  // Reads the inner action's duration at once, so `inner` must not be null.
  Ease(IntervalAction* inner, float (*curve)(float))
      : IntervalAction(inner->duration()), inner_(inner), curve_(curve) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    inner_->start(t);
  }
  void stop() override { inner_->stop(); }

 protected:
  // Sets the inner action's progress directly instead of stepping it, so the ease's clock alone
  // drives both.
  void update(float p) override { inner_->applyProgress(curve_(p)); }

 private:
  Ref<IntervalAction> inner_;
  float (*curve_)(float);
};

// The formula reaches only 1 - 2^-10, about 0.999, at the end; returning 1 there makes a move
// arrive exactly.
float exponentialOut(float p) { return p >= 1 ? 1 : 1 - std::pow(2.f, -10 * p); }

float exponentialInOut(float p) {
  if (p <= 0) return 0;
  if (p >= 1) return 1;
  p *= 2;
  // Two mirrored halves that meet at 0.5: progress 0.25 gives about 0.016 and 0.75 gives about
  // 0.984.
  return p < 1 ? 0.5f * std::pow(2.f, 10 * (p - 1)) : 0.5f * (2 - std::pow(2.f, -10 * (p - 1)));
}

float sineOut(float p) { return std::sin(p * std::numbers::pi_v<float> / 2); }

class RepeatForever final : public Action {
 public:
  explicit RepeatForever(IntervalAction* inner) : inner_(inner) {}
  void start(Node* t) override {
    Action::start(t);
    inner_->start(t);
  }
  void step(float dt) override {
    inner_->step(dt);
    // Restarts within the same step, so the inner action is ready for the next one. A repeated
    // `moveBy` goes on from where the last run left the node.
    if (inner_->done()) inner_->start(target_);
  }
  bool done() const override { return false; }
  void stop() override { inner_->stop(); }

 private:
  Ref<IntervalAction> inner_;
};

}  // namespace

IntervalAction* moveBy(float seconds, Vec2 by) { return newAction<MoveBy>(seconds, by); }
IntervalAction* moveTo(float seconds, Vec2 to) { return newAction<MoveTo>(seconds, to); }
IntervalAction* easeExponentialOut(IntervalAction* inner) {
  return newAction<Ease>(inner, exponentialOut);
}
IntervalAction* easeExponentialInOut(IntervalAction* inner) {
  return newAction<Ease>(inner, exponentialInOut);
}
IntervalAction* easeSineOut(IntervalAction* inner) { return newAction<Ease>(inner, sineOut); }
Action* repeatForever(IntervalAction* inner) { return newAction<RepeatForever>(inner); }

}  // namespace engine::actions
