// Follows a print the screen started: a progress popup with pause and power off, and a poll of
// the printer every 3 s that keeps the popup up, offers continue or cancel when the print is
// paused, finishes the print at the printer's menu and tells the starting screen by a custom
// event, or stops on an error.
//
// Ownership: owned by its screen (BaseLayer); the polls are actions on the screen and end with
// it. Thread: engine thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

class BaseLayer;

class TestPrintMonitor {
 public:
  static constexpr float kPollSeconds = 3;

  explicit TestPrintMonitor(BaseLayer& screen) : screen_(screen) {}

  void showProgress();
  void showPauseConfirmation();
  void showPowerConfirmation();
  bool isVisible();
  void hide();
  void start(const std::string& eventName);
  void loop(const std::string& eventName);

 private:
  void onState(int state, const std::string& eventName);
  void onPausePrompt(const std::string& eventName);
  // Shows the indicator, waits for the closing popup to leave, then runs `fn`.
  void afterClose(void (TestPrintMonitor::*next)());
  void powerOff();
  // A popup button's call-back that runs `fn` only while the screen exists; a popup may stay on
  // a parent that outlives its screen.
  std::function<void(engine::Object*)> guard(const std::function<void(TestPrintMonitor&)>& fn);

  BaseLayer& screen_;
  // The print is still followed: a popup answered just before it ended opens no follow-up.
  bool following_ = false;
};
