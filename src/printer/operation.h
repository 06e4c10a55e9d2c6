// One call of a scripted operation: its waiter on the requesting node, its result call-back, the
// values it keeps for this call alone, and the moves every matcher makes (state steps with timer
// restarts, keys at once or paced, the end).
//
// The matcher prologue runs before every step unless the options turn it off: while an error
// popup stands the operation only keeps its timer alive; once the user's answer ends it, it gives
// its cut-short result. An operation the error held that its step no longer moves on (the error
// screen took its keys) leaves any menu it was left in by the way it came in, then a read or a
// save walks again from the top screen, by the path for the media that screen shows, and an
// action ends with its failure there. A step that gives up on its target leaves the same way and
// ends with the failure its wait would give.
//
// Ownership: shared by the operation's matcher and timeout handler; the waiter is the
// controller's. Thread: engine thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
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
  // A read or a save, whose repeat changes nothing at the printer: after an error screen that
  // took its keys it starts again from the top screen. Otherwise the operation is an action that
  // may have run, and it ends with its failure there.
  bool walksAgain = false;
};

// The key that leads back to the top screen from a menu a walk opened with it (MENU or FUNCTION;
// anywhere in their menus either goes straight to the top, but on the feed/scan screen MENU
// only goes back to its list, so a press is made again while the panel shows another menu
// screen). None for a walk that opens no menu.
inline std::optional<KeyPacket> wayOutOf(const std::vector<KeyPacket>& path) {
  if (path.empty()) return std::nullopt;
  const uint16_t key = packetMask(path.front());
  if (key != kKeyMenu && key != kKeyFunction) return std::nullopt;
  return keyPacket(key);
}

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
    leftFrom_.reset();
  }
  // True from an error popup that held the operation in its state until it moves on: keys sent
  // just before the error screen came up may have been lost to it.
  bool heldByError() const { return heldByError_; }
  void holdForError() {
    heldByError_ = true;
    leftFrom_.reset();  // a way out pressed before may have been taken too
  }
  // The way out of a menu, pressed once for each screen: a redraw that still shows the title it
  // was pressed on (its line 2 may change by itself, as a measured temperature) comes before the
  // printer has handled it.
  void leaveMenu(KeyPacket key, const PanelLine& l1) {
    if (leftFrom_ && *leftFrom_ == l1) return;
    leftFrom_ = l1;
    send(key);
    restart();
  }
  // Set by a step that knows it cannot reach its target (no packet of the panel's can take it
  // there): rather than wait out its timer on the setting's screen, the operation leaves the menu
  // and ends with the failure that wait would give, the printer at its top screen for the next.
  void giveUp() {
    givingUp_ = true;
    leftFrom_.reset();
  }
  bool givingUp() const { return givingUp_; }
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
  bool givingUp_ = false;
  std::optional<PanelLine> leftFrom_;
};

// Once the error that held `r` has gone and its step did not move it on: at the top screen a read
// or a save walks again and an action fails; in a menu (a screen that shows no error, prompt or
// job) the way out is pressed. Anything else is left to the step and the timer: a procedure or a
// job goes on by itself, and keys there would not lead out.
template <class R>
void afterTakenKeys(Run<R>& r, const PanelLine& l1, KeyPacket wayOut,
                    const std::function<std::vector<KeyPacket>()>& walk, bool walksAgain) {
  if (r.ctl.IsTopMessage(l1)) {
    if (!walksAgain) return r.finish(Results<R>::timeout());
    // The error may have changed the media (a pinch lever raised, a sheet loaded behind an open
    // cover), and the menu's rows with it: the walk is made for the media the top screen shows.
    r.ctl.noteMediaAtTop();
    r.sendPaced(walk());
    r.go(0);
  } else if (r.ctl.interrupts().showing() == ERR_UNKNOWN) {
    r.leaveMenu(wayOut, l1);
  }
}

// The end of an operation that gave up: in a menu (a screen that shows no error) the way out is
// pressed, which stores no pending edit, and at the top screen it fails as its wait would.
template <class R>
void leaveAndFail(Run<R>& r, const PanelLine& l1, const std::optional<KeyPacket>& wayOut) {
  if (!wayOut || r.ctl.IsTopMessage(l1)) return r.finish(Results<R>::timeout());
  if (r.ctl.interrupts().showing() == ERR_UNKNOWN) r.leaveMenu(*wayOut, l1);
}

// Registers the operation's waiter (prologue, standard timeout), attaches its ignore list, then
// sends `path` paced on the node.
template <class R>
std::shared_ptr<Run<R>> PrinterCtrlPlugin::begin(
    Node* node, std::function<void(R)> done,
    std::function<void(Run<R>&, const PanelLine&, const PanelLine&)> step,
    const WaitOptions& options, std::vector<KeyPacket> path) {
  std::function<std::vector<KeyPacket>()> walk = [path] { return path; };
  return begin<R>(node, std::move(done), std::move(step), options, std::move(path),
                  std::move(walk));
}

// The same for a key path, whose walk again is built for the printer as it is then.
template <class R>
std::shared_ptr<Run<R>> PrinterCtrlPlugin::beginPath(
    Node* node, std::function<void(R)> done,
    std::function<void(Run<R>&, const PanelLine&, const PanelLine&)> step,
    const WaitOptions& options, const KeyPath& path) {
  std::function<std::vector<KeyPacket>()> walk = [this, path] {
    return path.packets(keyConditions());
  };
  return begin<R>(node, std::move(done), std::move(step), options, path.packets(keyConditions()),
                  std::move(walk));
}

template <class R>
std::shared_ptr<Run<R>> PrinterCtrlPlugin::begin(
    Node* node, std::function<void(R)> done,
    std::function<void(Run<R>&, const PanelLine&, const PanelLine&)> step,
    const WaitOptions& options, std::vector<KeyPacket> path,
    std::function<std::vector<KeyPacket>()> walk) {
  auto run = std::make_shared<Run<R>>(*this, node, std::move(done));
  std::weak_ptr<Run<R>> weak = run;
  const bool prologue = options.prologue, walksAgain = options.walksAgain;
  const std::optional<KeyPacket> wayOut = wayOutOf(path);
  auto matcher = [run, step, prologue, walksAgain, wayOut, walk](const PanelLine& l1,
                                                                 const PanelLine& l2) {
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
    }
    if (!r.givingUp()) step(r, l1, l2);
    if (!r.finished() && r.givingUp()) {
      leaveAndFail(r, l1, wayOut);
      return r.finished() ? -1 : 0;
    }
    // Keys that reached the printer as an error screen stood were taken by it; with the error
    // gone the printer is where they left it, which its step may never move on from.
    if (prologue && wayOut && !r.finished() && r.heldByError())
      afterTakenKeys(r, l1, *wayOut, walk, walksAgain);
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
