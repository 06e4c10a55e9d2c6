/*
 * Runs the app one frame at a time and moves scenes on and off stage. Requests such as a new scene
 * or a posted function are only stored when made, and `frame` acts on them in its fixed order of
 * phases. Callbacks may change the stage while a phase runs, so phases work on copies or
 * swapped-out queues and clear their flags before calling out. Drawing fills one draw list and
 * hands it to the renderer.
 */
#include "engine/stage.h"

#include <cassert>

namespace engine {
namespace {
Stage* gStage = nullptr;
}

Stage::Stage() {
  assert(!gStage && "one stage at a time");
  gStage = this;
  // Lets the keyboard end editing before a new touch is offered to listeners.
  touches_.beforeBegan = [this](Vec2 p) { keyboard_.touchStarts(p); };
}

// Exits the running scene before letting go of it, then drops the other references. `gStage` is
// cleared last, because objects destroyed on the way may still call `get()`, which asserts that a
// stage exists.
Stage::~Stage() {
  if (running_) {
    running_->onExitStart();
    running_->onExit();
  }
  running_.reset();
  next_.reset();
  view_.reset();
  if (overlay_) overlay_->onExit();
  overlay_.reset();
  transition_.leaving.reset();
  drainAutoreleased();
  gStage = nullptr;
}

Stage& Stage::get() {
  assert(gStage);
  return *gStage;
}

bool Stage::exists() { return gStage != nullptr; }

// Stores the request for `changeScene`. A second call before that phase replaces the first, fade
// included; a null scene leaves the running one in place.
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
  // The weak handle does not keep the owner alive, and it is tested when the function runs, not
  // when it is posted.
  post([owner = Weak<Node>(owner), fn = std::move(fn)] {
    if (owner) fn();
  });
}

void Stage::track(Node* node) { tracked_.emplace_back(node); }

void Stage::setView(std::unique_ptr<View> view) {
  view_ = std::move(view);
  // Taking the view away keeps the last design size.
  if (view_) designSize_ = view_->designSize();
  setNeedsRedraw();
}

void Stage::setOverlay(Node* overlay) {
  if (overlay_) overlay_->onExit();
  overlay_ = overlay;
  if (overlay_) {
    overlay_->onEnter();
    overlay_->onEnterDone();
  }
  setNeedsRedraw();
}

void Stage::frame(float dt) {
  ++frames_;
  time_ += dt;
  keyboard_.deliver();
  // Blocks new touches only; those already claimed still get their moves and ends.
  bool blocked = transition_.active || (overlay_ && overlay_->visible());
  touches_.deliver(running_.get(), !blocked, designSize_.height);
  stepNodes(dt);
  runPosted();
  changeScene(dt);
  draw();
  drainAutoreleased();
}

namespace {
// The fade goes through black: the old scene darkens, then the new one brightens.
void fadeOverlay(DrawList& list, Size design, float darkness) {
  list.solidRect({0, 0}, {design.width, design.height}, premultiply({0, 0, 0, 255}, darkness));
}
}  // namespace

void Stage::draw() {
  // A fade looks different in each frame, even when no node has changed.
  if (transition_.active) needsRedraw_ = true;
  if (!needsRedraw_ || !renderer_) return;
  // Cleared before the visit, so a redraw asked for while drawing holds for the next frame.
  needsRedraw_ = false;
  ++drawn_;
  list_.clear();
  Viewport vp = view_ ? view_->viewport() : Viewport{};
  if (!view_) {
    vp.design = designSize_;
    vp.width = vp.targetWidth = static_cast<int>(designSize_.width);
    vp.height = vp.targetHeight = static_cast<int>(designSize_.height);
  }
  DrawContext ctx{list_, vp.pixelsPerPoint()};
  if (transition_.active) {
    float p = transition_.duration > 0 ? transition_.elapsed / transition_.duration : 1.f;
    bool firstHalf = p < 0.5f && transition_.leaving;
    Scene* shown = firstHalf ? transition_.leaving.get() : running_.get();
    if (shown) shown->visit(ctx, Affine{}, 1.f);
    // With a fade of 1 second, 0.25 gives darkness 0.5 over the old scene, 0.5 gives full black,
    // and 0.75 gives 0.5 over the new one.
    fadeOverlay(list_, designSize_, firstHalf ? 2 * p : 2 * (1 - p));
  } else if (running_) {
    running_->visit(ctx, Affine{}, 1.f);
  }
  if (overlay_) overlay_->visit(ctx, Affine{}, 1.f);
  renderer_->submit(list_, vp);
}

void Stage::stepNodes(float dt) {
  // Nodes that start actions or timers during this step are stepped from the next frame on.
  std::erase_if(tracked_, [](const WeakHandle& h) { return h.expired(); });
  // Strong references, because a step may release other nodes in the list or add to `tracked_`.
  // `onStage()` is asked again before each step, since an earlier one may have removed the node.
  std::vector<Ref<Node>> nodes;
  nodes.reserve(tracked_.size());
  for (auto& h : tracked_) {
    auto* n = static_cast<Node*>(h.get());
    if (n->onStage() && n->runningActions()) nodes.emplace_back(n);
  }
  for (auto& n : nodes)
    if (n->onStage()) n->stepActions(dt);
  // Gathered afresh after the actions, which may have destroyed nodes and left null handles.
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
    // Taking the whole queue lets the functions run without the lock; one that posts again would
    // otherwise deadlock on the mutex.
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
  // Cleared before the scenes are called, so a `replaceScene` made from their callbacks survives
  // to the next frame.
  hasNext_ = false;
  Ref<Scene> incoming = std::move(next_);
  if (!incoming) return;
  // A change during a fade completes that fade first, so the leaving scene exits and the running
  // one hears `onEnterDone` before it is replaced in turn.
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
  // The state is reset before the callbacks, which therefore see no transition in progress.
  Ref<Scene> leaving = std::move(transition_.leaving);
  transition_.active = false;
  if (leaving) leaving->onExit();
  if (running_) running_->onEnterDone();
  setNeedsRedraw();
}

}  // namespace engine
