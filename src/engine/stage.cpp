#include "engine/stage.h"

#include <cassert>

namespace engine {
namespace {
Stage* gStage = nullptr;
}

Stage::Stage() {
  assert(!gStage && "one stage at a time");
  gStage = this;
}

Stage::~Stage() {
  if (running_) {
    running_->onExitStart();
    running_->onExit();
  }
  running_.reset();
  next_.reset();
  transition_.leaving.reset();
  drainAutoreleased();
  gStage = nullptr;
}

Stage& Stage::get() {
  assert(gStage);
  return *gStage;
}

bool Stage::exists() { return gStage != nullptr; }

void Stage::replaceScene(Scene* scene, float fadeSeconds) {
  next_ = scene;
  nextFade_ = fadeSeconds;
  hasNext_ = true;
}

void Stage::post(std::function<void()> fn) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(fn));
}

void Stage::post(Node* owner, std::function<void()> fn) {
  post([owner = Weak<Node>(owner), fn = std::move(fn)] {
    if (owner) fn();
  });
}

void Stage::track(Node* node) { tracked_.emplace_back(node); }

void Stage::frame(float dt) {
  ++frames_;
  time_ += dt;
  stepNodes(dt);
  runPosted();
  changeScene(dt);
  drainAutoreleased();
}

void Stage::stepNodes(float dt) {
  // Nodes that start actions or timers during this step are stepped from the next frame on.
  std::erase_if(tracked_, [](const WeakHandle& h) { return h.expired(); });
  std::vector<Ref<Node>> nodes;
  nodes.reserve(tracked_.size());
  for (auto& h : tracked_) {
    auto* n = static_cast<Node*>(h.get());
    if (n->onStage() && n->runningActions()) nodes.emplace_back(n);
  }
  for (auto& n : nodes)
    if (n->onStage()) n->stepActions(dt);
  nodes.clear();
  for (auto& h : tracked_) {
    auto* n = static_cast<Node*>(h.get());
    if (n && n->onStage()) nodes.emplace_back(n);
  }
  for (auto& n : nodes)
    if (n->onStage()) n->stepTimers(dt);
}

void Stage::runPosted() {
  std::deque<std::function<void()>> now;
  {
    std::lock_guard lock(postMutex_);
    now.swap(posted_);
  }
  for (auto& fn : now) fn();
}

void Stage::changeScene(float dt) {
  if (transition_.active) {
    transition_.elapsed += dt;
    if (transition_.elapsed >= transition_.duration) finishTransition();
  }
  if (!hasNext_) return;
  hasNext_ = false;
  Ref<Scene> incoming = std::move(next_);
  if (!incoming) return;
  if (transition_.active) finishTransition();
  Ref<Scene> outgoing = running_;
  running_ = incoming;
  setNeedsRedraw();
  if (outgoing && nextFade_ > 0) {
    outgoing->onExitStart();
    transition_ = {true, outgoing, 0, nextFade_};
    incoming->onEnter();
    return;
  }
  if (outgoing) {
    outgoing->onExitStart();
    outgoing->onExit();
  }
  incoming->onEnter();
  incoming->onEnterDone();
}

void Stage::finishTransition() {
  Ref<Scene> leaving = std::move(transition_.leaving);
  transition_.active = false;
  if (leaving) leaving->onExit();
  if (running_) running_->onEnterDone();
  setNeedsRedraw();
}

}  // namespace engine
