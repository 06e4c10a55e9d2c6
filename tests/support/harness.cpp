/*
 * Steps the whole app on a virtual clock that moves in `frame` alone; `advance`, `runUntil` and
 * `tap` all go through it. Launching, each frame and the teardown end by turning JNI problems into
 * test failures, so a problem shows up close to the step that caused it. The label searches share
 * one depth-first walk over the running scene. Building and tearing down follow a strict order,
 * because the app, the stage, the Java part and the printers call into each other.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/java_vm.h"
#include "engine/missing.h"
#include "engine/view.h"
#include "printer/bridge/indicator_plugin.h"

namespace harness {

namespace {
constexpr engine::Size kPhoneWindow{1080, 1920};
constexpr engine::Size kTabletWindow{2560, 1600};

void reportJni(fakejni::Jvm& jvm) {
  for (const auto& problem : jvm.check()) ADD_FAILURE() << "JNI: " << problem;
}

// Visits the visible labels under `node` in tree order until `fn` returns true.
template <class F>
engine::Label* eachLabel(engine::Node* node, F& fn) {
  // An invisible node hides its whole subtree, so its children are not visited.
  if (!node || !node->visible()) return nullptr;
  if (auto* label = dynamic_cast<engine::Label*>(node); label && fn(label)) return label;
  for (const auto& child : node->children())
    if (auto* found = eachLabel(child.get(), fn)) return found;
  return nullptr;
}
}  // namespace

// `device_` reads the language from `options_`, as the parameter has been moved from by then; this
// relies on `options_` being declared first.
Harness::Harness(Options options) : options_(std::move(options)), device_(options_.language) {
  engine::setDevice(&device_);
  engine::setJavaVM(jvm_.vm());
  // The indicator's front keeps its state in statics; each harness starts with it hidden.
  IndicatorPlugin::mIsShow = false;
  IndicatorPlugin::mLastMessage.clear();
  java_ = std::make_unique<JavaPart>(jvm_, thread_);
  java_->reportDelay = options_.reportDelay;
  java_->platform.isTablet = options_.tablet ? 1 : 0;
  for (const auto& config : options_.printers) {
    printers_.push_back(std::make_unique<sim::Printer>(config));
    java_->addPrinter(*printers_.back());
  }
  stage_ = std::make_unique<engine::Stage>();
  auto view = std::make_unique<engine::View>();
  engine::Size window = options_.tablet ? kTabletWindow : kPhoneWindow;
  // Both sides must be positive to count: a tablet with a window of 800 x 0 still gets 2560 x
  // 1600.
  if (options_.window.width > 0 && options_.window.height > 0) window = options_.window;
  view->setFrameSize(window);
  stage_->setView(std::move(view));
}

Harness::~Harness() {
  app_.reset();
  stage_->frame(0);  // lets what the app released go
  // Screens that go with the stage may still call the Java part (a busy indicator they take
  // along), so it outlives them.
  stage_.reset();
  // Queued call-backs hold a pointer to the Java part, so they go before it; it in turn goes
  // before the printers, which its destructor unhooks.
  thread_.clear();
  java_.reset();
  printers_.clear();
  reportJni(jvm_);
  engine::setJavaVM(nullptr);
  engine::setDevice(nullptr);
}

void Harness::launch(std::unique_ptr<engine::Application> app) {
  app_ = std::move(app);
  if (!app_->launched()) ADD_FAILURE() << "the application did not launch";
  reportJni(jvm_);
}

void Harness::frame() {
  double dt = options_.frameSeconds;
  // The clock moves first, so call-backs that fall due within this frame run in it.
  now_ += dt;
  for (auto& p : printers_) p->advance(dt);
  thread_.runUntil(now_);
  if (!options_.pauseWhileStopped || stage_->animating()) stage_->frame(static_cast<float>(dt));
  reportJni(jvm_);
  if (onFrame_) onFrame_();
}

void Harness::advance(double seconds) {
  double end = now_ + seconds;
  // Half a frame of slack absorbs rounding and ends on the nearest frame: at 1/60 s, advancing
  // 0.04 s runs two frames and 0.05 s runs three.
  do frame();
  while (now_ + options_.frameSeconds / 2 < end);
}

bool Harness::runUntil(const std::function<bool()>& done, double limit) {
  double end = now_ + limit;
  while (!done()) {
    // `done` is asked before the limit is looked at, so a limit of 0 still checks once and the
    // last frame's effect counts.
    if (now_ >= end) return false;
    frame();
  }
  return true;
}

void Harness::tap(engine::Vec2 point) {
  int id = ++touchId_;
  stage_->touches().began(id, point);
  frame();
  stage_->touches().ended(id, point);
  frame();
}

engine::Label* Harness::findLabel(const std::string& text) const {
  auto match = [&](engine::Label* l) { return l->string() == text && l->onStage(); };
  return eachLabel(stage_->runningScene(), match);
}

std::vector<std::string> Harness::visibleTexts() const {
  std::vector<std::string> texts;
  auto collect = [&](engine::Label* l) {
    if (l->onStage()) texts.push_back(l->string());
    // Never accepting a label keeps the walk going to the end of the tree.
    return false;
  };
  eachLabel(stage_->runningScene(), collect);
  return texts;
}

std::vector<std::string> Harness::rawKeys() const {
  std::vector<std::string> keys = engine::rawKeysShown(stage_->runningScene());
  for (std::string& key : engine::rawKeysShown(stage_->overlay())) keys.push_back(key);
  for (const std::string& key : java_->indicatorRawKeys) keys.push_back("indicator: " + key);
  return keys;
}

bool Harness::tapLabel(const std::string& text) {
  engine::Label* label = findLabel(text);
  if (!label) return false;
  engine::Size s = label->size();
  tap(label->toWorld({s.width / 2, s.height / 2}));
  return true;
}

}  // namespace harness
