// One call of a scripted operation: its waiter on the requesting node, its result call-back, the
// values it keeps for this call alone, and the moves every matcher makes (state steps with timer
// restarts, keys at once or paced, the end).
//
// The matcher prologue runs before every step unless the options turn it off: while an error
// popup stands the operation only keeps its timer alive; once the user's answer ends it, it gives
// its cut-short result; an operation whose first state only walks to its screen may walk again.
//
// Ownership: shared by the operation's matcher and timeout handler; the waiter is the
// controller's. Thread: engine thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printer/printer_ctrl_plugin.h"

namespace printer {

template <class R>
struct Results;
template <>
struct Results<int> {
  static int timeout() { return ERR_UNKNOWN; }
  static int cutShort() { return ERR_OK; }
};
template <>
struct Results<std::vector<int>> {
  static std::vector<int> timeout() { return {ERR_UNKNOWN}; }
  static std::vector<int> cutShort() { return {ERR_OK}; }
};
template <>
struct Results<const char*> {
  static const char* timeout() { return "-20000"; }
  static const char* cutShort() { return "0"; }
};

struct WaitOptions {
  int timeout = -1;  // seconds; 0 or less for the default
  std::vector<int> ignore = {};
  bool prologue = true;
  // Until its first state is left the operation has only walked towards its screen: after an
  // error screen that took the walk's keys, the walk starts again from the top screen.
  bool walksAgain = false;
};

template <class R>
class Run {
 public:
  using Step = std::function<void(Run&, const PanelLine&, const PanelLine&)>;

  Run(PrinterCtrlPlugin& ctl, engine::Node* node, std::function<void(R)> done)
      : ctl(ctl), node_(node), done_(std::move(done)) {}

  PrinterCtrlPlugin& ctl;

  engine::Node* node() const { return static_cast<engine::Node*>(node_.get()); }
  bool english() const { return ctl.english(); }
  int state() const {
    auto w = waiter_.lock();
    return w ? w->state : -1;
  }
  // Next state, with a full timer restart.
  void go(int state) {
    restart();
    setState(state);
    heldByError_ = false;
  }
  // True from an error popup that held the operation in its state until it moves on: keys sent
  // just before the error screen came up may have been lost to it.
  bool heldByError() const { return heldByError_; }
  void holdForError() { heldByError_ = true; }
  void setState(int state) {
    if (auto w = waiter_.lock()) w->state = state;
  }
  void restart() {
    if (auto w = waiter_.lock()) Waiters::startTimer(*w);
  }
  void setIgnore(std::vector<int> codes) {
    if (auto w = waiter_.lock()) w->ignore = std::move(codes);
  }
  void send(KeyPacket packet) { ctl.keys().send(packet, node()); }
  void send(uint16_t key, uint16_t count = 1) { send(keyPacket(key, count)); }
  void sendPaced(const std::vector<KeyPacket>& packets) { ctl.keys().sendPaced(node(), packets); }
  void sendPaced(const KeyPath& path) { sendPaced(path.packets(ctl.keyConditions())); }
  bool finished() const { return finished_; }

  // Ends the wait and reports, once.
  void finish(R result) {
    if (finished_) return;
    finished_ = true;
    if (auto w = waiter_.lock()) ctl.removeWaiter(w);
    if (done_) done_(result);
  }
  // Reports without ending the wait (an operation that answers on every redraw).
  void report(R result) {
    if (!finished_ && done_) done_(result);
  }
  // Ends the wait without reporting; the caller reports later with the returned call-back.
  std::function<void(R)> detach() {
    if (finished_) return {};
    finished_ = true;
    if (auto w = waiter_.lock()) ctl.removeWaiter(w);
    return std::move(done_);
  }
  void finishCutShort() {
    if (finished_) return;
    ctl.setCutShort(true);
    finish(Results<R>::cutShort());
    ctl.setCutShort(false);
  }

  // Values this call keeps between displays.
  int value = -1;
  std::vector<int> values;
  int count = 0;
  std::string text;

  void attach(const std::shared_ptr<Waiter>& waiter) { waiter_ = waiter; }

 private:
  engine::WeakHandle node_;
  std::function<void(R)> done_;
  std::weak_ptr<Waiter> waiter_;
  bool finished_ = false;
  bool heldByError_ = false;
};

// Registers the operation's waiter (prologue, standard timeout), attaches its ignore list, then
// sends `path` paced on the node.
template <class R>
std::shared_ptr<Run<R>> PrinterCtrlPlugin::begin(
    Node* node, std::function<void(R)> done,
    std::function<void(Run<R>&, const PanelLine&, const PanelLine&)> step,
    const WaitOptions& options, std::vector<KeyPacket> path) {
  auto run = std::make_shared<Run<R>>(*this, node, std::move(done));
  std::weak_ptr<Run<R>> weak = run;
  bool prologue = options.prologue;
  std::vector<KeyPacket> walk = options.walksAgain ? path : std::vector<KeyPacket>{};
  auto matcher = [run, step, prologue, walk](const PanelLine& l1, const PanelLine& l2) {
    Run<R>& r = *run;
    if (r.finished()) return -1;
    if (prologue) {
      Interrupts& in = r.ctl.interrupts();
      // The answer comes first: an error that still shows is reported again, and pending again,
      // on the very redraw that should end the operation.
      if (in.interruptAnswer) {
        r.finishCutShort();
        return -1;
      }
      if (in.interruptPending) {
        r.restart();
        r.holdForError();
        return 0;
      }
      // The keys reached the printer as an error screen stood, which took them; with the error
      // gone the printer is still on its top screen.
      if (!walk.empty() && r.heldByError() && r.state() == 0 && r.ctl.IsTopMessage(l1)) {
        r.sendPaced(walk);
        r.go(0);
        return 0;
      }
    }
    step(r, l1, l2);
    return r.finished() ? -1 : 0;
  };
  auto onTimeout = [weak] {
    if (auto r = weak.lock()) r->finish(Results<R>::timeout());
  };
  auto waiter = addWaiter(node, matcher, onTimeout, options.timeout);
  run->attach(waiter);
  waiter->ignore = options.ignore;
  sendCommand(node, std::move(path));
  return run;
}

}  // namespace printer
