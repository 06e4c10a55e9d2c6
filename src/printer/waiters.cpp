#include "printer/waiters.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/stage.h"

namespace printer {

Waiters::~Waiters() {
  *alive_ = false;
  clear();
}

std::shared_ptr<Waiter> Waiters::add(engine::Node* node, Waiter::Matcher matcher,
                                     std::function<void()> onTimeout, int seconds) {
  auto w = std::make_shared<Waiter>();
  w->node = engine::WeakHandle(node);
  w->matcher = std::move(matcher);
  w->onTimeout = std::move(onTimeout);
  if (seconds > 0) w->timeout = seconds;
  // A wait that starts after an answer begins with the next commit, not with the resumption.
  w->lastMatch = ++matches_;
  if (node) {
    // A waiter ends with its screen, so that no call-back reaches a freed node.
    Waiter* raw = w.get();
    std::weak_ptr<bool> alive = alive_;
    w->destroyHook = node->onDestroy([this, raw, alive] {
      if (alive.expired()) return;
      raw->destroyHook = 0;
      raw->armed = false;
      raw->timer = engine::Weak<engine::Action>();  // goes with the node's actions
      erase(raw);
    });
  }
  startTimer(*w);
  list_.push_back(w);
  return w;
}

void Waiters::remove(const std::shared_ptr<Waiter>& waiter) {
  if (!waiter) return;
  stopTimer(*waiter);
  waiter->armed = false;
  std::weak_ptr<Waiter> weak = waiter;
  std::weak_ptr<bool> alive = alive_;
  engine::Stage::get().post([this, weak, alive] {
    if (alive.expired()) return;
    if (auto w = weak.lock()) erase(w.get());
  });
}

void Waiters::erase(const Waiter* w) {
  auto it = std::find_if(list_.begin(), list_.end(), [w](auto& p) { return p.get() == w; });
  if (it == list_.end()) return;
  std::shared_ptr<Waiter> keep = *it;  // the record may be running its own call-back
  list_.erase(it);
  stopTimer(*keep);
  if (engine::Object* o = keep->node.get(); o && keep->destroyHook)
    o->cancelOnDestroy(keep->destroyHook);
  keep->destroyHook = 0;
}

void Waiters::clear() {
  while (!list_.empty()) erase(list_.back().get());
}

std::shared_ptr<Waiter> Waiters::of(engine::Node* node) const {
  std::shared_ptr<Waiter> first;
  for (auto& w : list_) {
    if (w->node.get() != node) continue;
    if (w->armed) return w;
    if (!first) first = w;
  }
  return first;
}

std::vector<engine::Node*> Waiters::armedNodes() const {
  std::vector<engine::Node*> out;
  for (auto& w : list_)
    if (w->armed)
      if (engine::Node* n = w->owner()) out.push_back(n);
  return out;
}

void Waiters::stopTimer(Waiter& w) {
  engine::Node* node = w.owner();
  if (engine::Action* t = w.timer.get(); t && node) node->stop(t);
  w.timer = engine::Weak<engine::Action>();
}

void Waiters::startTimer(Waiter& w) {
  stopTimer(w);
  engine::Node* node = w.owner();
  if (!node) return;
  Waiter* raw = &w;
  engine::WeakHandle owner = w.node;
  engine::Action* timer = engine::actions::sequence(
      {engine::actions::delay(static_cast<float>(w.timeout)), engine::actions::call([raw, owner] {
         // The action runs on the owner, so the record is alive while the owner is.
         if (owner.expired()) return;
         raw->timer = engine::Weak<engine::Action>();
         if (raw->armed && raw->onTimeout) raw->onTimeout();
       })});
  w.timer = engine::Weak<engine::Action>(timer);
  node->run(timer);
}

bool Waiters::dispatch() {
  if (list_.empty()) return false;
  std::vector<std::shared_ptr<Waiter>> snapshot = list_;
  for (auto& w : snapshot) dispatchTo(w);
  return true;
}

void Waiters::resume(uint64_t since) {
  std::vector<std::shared_ptr<Waiter>> snapshot = list_;
  for (auto& w : snapshot)
    if (w->armed && w->lastMatch <= since) dispatchTo(w);
}

void Waiters::dispatchTo(const std::shared_ptr<Waiter>& w) {
  engine::Node* node = w->owner();
  if (!node || !w->matcher) return;
  std::weak_ptr<Waiter> weak = w;
  std::weak_ptr<bool> alive = alive_;
  Waiter::Matcher matcher = w->matcher;
  std::vector<int> ignore = w->ignore;
  node->run(engine::actions::call([this, weak, alive, matcher, ignore] {
    if (alive.expired()) return;
    auto self = weak.lock();
    if (!self || !self->armed) return;
    if (std::find(list_.begin(), list_.end(), self) == list_.end()) return;
    if (beforeMatch_) beforeMatch_(ignore);
    if (!self->armed) return;
    PanelLines lines = display_.current();
    matcher(lines.line1, lines.line2);
    self->lastMatch = ++matches_;
  }));
}

}  // namespace printer
