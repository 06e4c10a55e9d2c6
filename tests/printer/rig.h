// The controller on the harness: a stand-in printer, the real Bluetooth bridge on the fake JNI
// table, one screen node on stage, and a way to run an operation to its one result.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/scene.h"
#include "printer/printer_ctrl_plugin.h"
#include "support/harness.h"

namespace printer_test {

using printer::PrinterCtrlPlugin;

// One operation's answers; more than one is a fault.
template <class R>
struct Answers {
  std::vector<R> values;
  std::vector<bool> cutShort;
  bool any() const { return !values.empty(); }
};

struct Rig {
  harness::Harness h;
  engine::Ref<PrinterCtrlPlugin> ctl;
  engine::Ref<engine::Node> screen;
  std::string key;

  explicit Rig(sim::Config config = {}, harness::Options options = {});
  sim::Printer& printer() { return h.printer(); }

  // Connects, lets the printer settle on its top screen and initialises. False when it did not.
  bool connect();
  bool initialize();

  // Runs `start(done)` and waits up to `limit` seconds for its answer (then a second more to see
  // that no other answer follows).
  template <class R, class Start>
  Answers<R> run(Start start, double limit = 20) {
    auto answers = std::make_shared<Answers<R>>();
    PrinterCtrlPlugin* c = ctl.get();
    start([answers, c](R value) {
      answers->values.push_back(value);
      answers->cutShort.push_back(c->wasCutShort());
    });
    h.runUntil([&] { return answers->any(); }, limit);
    h.advance(1);
    return *answers;
  }
  // The one int answer, or a value no operation gives when there was none or more than one.
  int result(std::function<void(PrinterCtrlPlugin::Done)> start, double limit = 20);
  std::vector<int> vector(std::function<void(PrinterCtrlPlugin::DoneVector)> start,
                          double limit = 20);
  std::string text(std::function<void(PrinterCtrlPlugin::DoneText)> start, double limit = 20);
  // The screen's error popups, as the screen base shows them: every error code reported to be
  // shown. An activity's end closes its popup with the answer that lets the operation go on.
  std::vector<int> popups;
  void listenForErrors();
  // The user's answer to the popup that stands.
  void answer(bool endsOperation) { ctl->setInterruptResult(screen.get(), endsOperation); }

  // Lets the printer fall back to its top screen.
  void settle(double seconds = 1.5) { h.advance(seconds); }
};

inline constexpr int kNoAnswer = 123456;
inline constexpr int kManyAnswers = 654321;

}  // namespace printer_test
