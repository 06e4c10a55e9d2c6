// The one harness: the whole app in one thread, on a virtual clock, with no window.
//
//   harness::Harness h;                      // a phone, one ZQ-810 within reach
//   h.launch(std::make_unique<App>(...));    // the application object; or build scenes yourself
//   h.runUntil([&] { return h.findLabel("MEDIA"); }, 5);
//   h.tapLabel("MEDIA");
//   EXPECT_EQ(h.printer().value("FUNCTION/HEATER CONFIG/PRINT"), 40);
//
// What runs is the real code from src/, on a stage with no renderer. The app's Java part is a
// small C++ table of JNI functions (fakejni::Jvm) carrying stand-ins of the four Java classes
// (JavaPart): Bluetooth talks to stand-in printers (sim::Printer) held here, and the natives are
// called from the stand-in's own "thread", between frames, as on a phone. Text is measured by
// HarnessDevice. Any JNI misuse, or a local reference or exception left behind by app code, fails
// the running test.
//
// Time moves only in `advance` and `runUntil`, in frames of `Options::frameSeconds`: each frame
// the printers' clocks move, then the Java side's due call-backs run, then the stage's frame.
//
// Ownership: a test owns one harness; it owns the stage, the device, the Java part, the printers
// and the launched application. Thread: the test's only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/stage.h"
#include "sim/printer.h"
#include "support/fake_jni.h"
#include "support/harness_device.h"
#include "support/java_part.h"
#include "support/java_thread.h"

namespace harness {

struct Options {
  bool tablet = false;  // what PlatformPlugin.isTablet answers, and the window's shape
  // The window in pixels; empty: a 1080 x 1920 phone or a 2560 x 1600 tablet, one pixel a point.
  engine::Size window{};
  std::string language = "en";
  // In scan order. Each printer's own `linkDelay` delays the messages of its link.
  std::vector<sim::Config> printers{sim::Config{}};
  double reportDelay = 0;  // seconds Bluetooth takes to report a scan, connection, disconnect
  float frameSeconds = 1.f / 60;
  // As the desktop host does: no stage frames while the stage is stopped (the app in the
  // background); the printers and the Java side go on.
  bool pauseWhileStopped = false;
};

class Harness {
 public:
  explicit Harness(Options options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Makes `app` the application and launches it, as the host does.
  void launch(std::unique_ptr<engine::Application> app);

  // --- time ---
  // Runs frames until `seconds` of virtual time have passed (at least one frame).
  void advance(double seconds);
  // Runs frames until `done` holds (checked before each frame) or `limit` seconds have passed;
  // says whether it held.
  bool runUntil(const std::function<bool()>& done, double limit);
  double now() const { return now_; }
  // Called after each frame, for a watch that samples between the test's own steps.
  void setOnFrame(std::function<void()> onFrame) { onFrame_ = std::move(onFrame); }

  // --- the user ---
  // A finger down and up at a point in design space, one frame apart.
  void tap(engine::Vec2 point);
  // The first label on stage, visible with all its parents, whose text is `text`; null if none.
  engine::Label* findLabel(const std::string& text) const;
  // Taps the centre of that label; false when there is none.
  bool tapLabel(const std::string& text);
  // The texts of all such labels, in tree order (for failure messages).
  std::vector<std::string> visibleTexts() const;
  // The texts that show a key in place of its text: on visible labels now (scene and overlay),
  // and in the busy indicator at any time so far. Empty when every key found its text.
  std::vector<std::string> rawKeys() const;

  // --- the world ---
  engine::Stage& stage() { return *stage_; }
  // Pixels a design point in the window.
  float pixelsPerPoint() const { return stage_->view()->viewport().pixelsPerPoint(); }
  HarnessDevice& device() { return device_; }
  fakejni::Jvm& jvm() { return jvm_; }
  JavaPart& java() { return *java_; }
  sim::Printer& printer(size_t index = 0) { return *printers_.at(index); }

 private:
  void frame();

  Options options_;
  HarnessDevice device_;
  fakejni::Jvm jvm_;
  JavaThread thread_;
  std::vector<std::unique_ptr<sim::Printer>> printers_;
  std::unique_ptr<JavaPart> java_;
  std::unique_ptr<engine::Stage> stage_;
  std::unique_ptr<engine::Application> app_;
  double now_ = 0;
  int touchId_ = 0;
  std::function<void()> onFrame_;
};

}  // namespace harness
