#include "engine/action.h"

#include "engine/node.h"

namespace engine {

void IntervalAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  started_ = false;
}

void IntervalAction::step(float dt) {
  if (started_) elapsed_ += dt;
  started_ = true;
  update(duration_ <= 0 ? 1.f : std::min(1.f, elapsed_ / duration_));
}

namespace {

class Delay final : public IntervalAction {
 public:
  using IntervalAction::IntervalAction;
  // A delay that has not stepped past its start is not done, even with duration 0.
  bool done() const override { return IntervalAction::done() && stepped_ > 1; }
  void start(Node* t) override {
    IntervalAction::start(t);
    stepped_ = 0;
  }
  void step(float dt) override {
    ++stepped_;
    IntervalAction::step(dt);
  }

 private:
  int stepped_ = 0;
};

class Call final : public Action {
 public:
  explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
  void step(float) override {
    if (done_) return;
    done_ = true;
    // Move the function out: it may stop this action or drop the last reference to its captures.
    auto fn = std::move(fn_);
    if (fn) fn();
  }
  bool done() const override { return done_; }

 private:
  std::function<void()> fn_;
  bool done_ = false;
};

class Sequence final : public Action {
 public:
  explicit Sequence(const std::vector<Action*>& steps) {
    for (Action* a : steps)
      if (a) steps_.emplace_back(a);
  }
  void start(Node* t) override {
    Action::start(t);
    index_ = 0;
    startCurrent();
  }
  void step(float dt) override {
    while (index_ < steps_.size()) {
      Ref<Action> current = steps_[index_];
      current->step(dt);
      if (stopped_ || !current->done()) return;
      ++index_;
      dt = 0;
      startCurrent();
    }
  }
  bool done() const override { return index_ >= steps_.size(); }
  void stop() override {
    stopped_ = true;
    if (index_ < steps_.size()) steps_[index_]->stop();
  }

 private:
  void startCurrent() {
    if (index_ < steps_.size()) steps_[index_]->start(target_);
  }
  std::vector<Ref<Action>> steps_;
  size_t index_ = 0;
  bool stopped_ = false;
};

template <class T, class... A>
Action* newAction(A&&... args) {
  return static_cast<Action*>((new T(std::forward<A>(args)...))->autorelease());
}

}  // namespace

namespace actions {
Action* delay(float seconds) { return newAction<Delay>(seconds); }
Action* call(std::function<void()> fn) { return newAction<Call>(std::move(fn)); }
Action* sequence(std::initializer_list<Action*> steps) {
  return newAction<Sequence>(std::vector<Action*>(steps));
}
Action* sequence(const std::vector<Action*>& steps) { return newAction<Sequence>(steps); }
}  // namespace actions

}  // namespace engine
