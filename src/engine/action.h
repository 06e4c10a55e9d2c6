// Actions change a node over time. Each runs on one node, and only while that node is on stage:
// an action started on a node that has not entered yet waits for it.
//
// Stepping: an action's first step sees elapsed time 0; a delay of 0 therefore lasts until the
// next step. A sequence starts its next action in the same step in which the previous one ended.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/object.h"

namespace engine {

class Node;

class Action : public Object {
 public:
  // Called once, on the action's first step.
  virtual void start(Node* target) { target_ = target; }
  // Advances by `dt` seconds (0 on the first step).
  virtual void step(float dt) = 0;
  virtual bool done() const = 0;
  // Called when the action is removed before it is done.
  virtual void stop() {}

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  Action* setTag(int tag) {
    tag_ = tag;
    return this;
  }

 protected:
  Node* target_ = nullptr;  // valid while the action runs
  int tag_ = -1;
};

// Runs for `duration` seconds and reports progress from 0 to 1 through `update`.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(float duration) : duration_(duration) {}
  void start(Node* target) override;
  void step(float dt) override;
  bool done() const override { return started_ && elapsed_ >= duration_; }
  float duration() const { return duration_; }
  // Shows the state at `progress` (0 to 1); easing drives its inner action through this.
  void applyProgress(float progress) { update(progress); }

 protected:
  virtual void update(float /*progress*/) {}

 private:
  float duration_;
  float elapsed_ = 0;
  bool started_ = false;  // the first step has happened
};

namespace actions {
// Waits `seconds`; 0 waits until the next step.
Action* delay(float seconds);
// Calls `fn` once, on its first step.
Action* call(std::function<void()> fn);
// Runs the actions one after another.
Action* sequence(std::initializer_list<Action*> steps);
Action* sequence(const std::vector<Action*>& steps);
}  // namespace actions

}  // namespace engine
