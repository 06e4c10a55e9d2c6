// The frame loop and the running scene. One stage exists while the app runs; the host (or a test)
// creates it and calls `frame` with the time since the last frame, which is the only place time
// enters the app, so tests can run on a virtual clock.
//
// A frame: typing and touches, then actions, then timers, then posted functions, then a pending
// scene change, then drawing (only when something changed), then the frame's autoreleased
// objects are dropped.
//
// Thread: engine thread, except `post`, which any thread may call.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/draw_list.h"
#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/keyboard.h"
#include "engine/node.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "engine/view.h"

namespace engine {

class Stage {
 public:
  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The stage that exists now. Only valid between its construction and destruction.
  static Stage& get();
  static bool exists();

  // --- scenes ---
  Scene* runningScene() const { return running_.get(); }
  // Replaces the running scene at the next frame's scene-change phase. With a fade, the new scene
  // is on stage from the start and touches are off; at the end the old scene exits, and only then
  // does the new one hear that it has finished entering.
  void replaceScene(Scene* scene, float fadeSeconds = 0);
  bool inTransition() const { return transition_.active; }
  // The scene that `replaceScene` puts on stage at the next frame, or null.
  Scene* pendingScene() const { return hasNext_ ? next_.get() : nullptr; }

  // --- design space ---
  Size designSize() const { return designSize_; }
  void setDesignSize(Size s) { designSize_ = s; }

  // --- the loop ---
  void frame(float dt);
  // Posts `fn` to run in the posted-functions phase; keeps order. What is posted while the queue
  // drains runs in the next frame. Thread-safe.
  void post(std::function<void()> fn);
  // As `post`, but `fn` is dropped if `owner` is gone by then.
  void post(Node* owner, std::function<void()> fn);
  // Frames stop being asked for while animation is stopped (the app is in the background).
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool animating() const { return animating_; }
  double time() const { return time_; }

  unsigned frameCount() const { return frames_; }
  // How many posted functions wait for the next posted-functions phase.
  size_t postedWaiting() {
    std::lock_guard lock(postMutex_);
    return posted_.size();
  }
  // How often the host should call `frame`, in seconds.
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  float frameInterval() const { return frameInterval_; }

  // --- input and events ---
  TouchDispatcher& touches() { return touches_; }
  Keyboard& keyboard() { return keyboard_; }
  EventBus& events() { return events_; }
  Pictures& pictures() { return pictures_; }

  // A node drawn over every scene, which scene changes leave alone (the host's busy indicator).
  // While it is visible, new touches are not delivered. Not owned by any scene.
  void setOverlay(Node* overlay);
  Node* overlay() const { return overlay_.get(); }

  // --- the view and drawing ---
  // The stage owns the view; null until the host or the app installs one.
  void setView(std::unique_ptr<View> view);
  View* view() const { return view_.get(); }
  // Not owned. Without a renderer nothing is drawn (tests, the harness).
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  void setNeedsRedraw() { needsRedraw_ = true; }
  // Frames that drew something; a frame in which nothing changed draws nothing.
  unsigned drawnFrames() const { return drawn_; }
  // The draw list of the last frame that drew.
  const DrawList& lastDrawList() const { return list_; }

  // Registers a node whose actions or timers need stepping. Node calls this itself.
  void track(Node* node);

 private:
  void stepNodes(float dt);
  void runPosted();
  void changeScene(float dt);
  void finishTransition();
  void draw();

  Ref<Scene> running_;
  Ref<Scene> next_;
  float nextFade_ = 0;
  bool hasNext_ = false;
  struct {
    bool active = false;
    Ref<Scene> leaving;
    float elapsed = 0, duration = 0;
  } transition_;
  Size designSize_{1080, 1920};
  std::vector<WeakHandle> tracked_;
  std::mutex postMutex_;
  std::deque<std::function<void()>> posted_;
  TouchDispatcher touches_;
  Keyboard keyboard_;
  EventBus events_;
  Pictures pictures_;
  std::unique_ptr<View> view_;
  Ref<Node> overlay_;
  Renderer* renderer_ = nullptr;
  DrawList list_;
  unsigned drawn_ = 0;
  float frameInterval_ = 1.f / 60;
  bool animating_ = true;
  bool needsRedraw_ = true;
  unsigned frames_ = 0;
  double time_ = 0;
};

}  // namespace engine
