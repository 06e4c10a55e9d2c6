// Error interrupts: after each redraw the display is classified and what the user must see is
// reported to every screen that listens; the screen's answer to its error popup comes back here
// and is what a running operation checks first.
//
// Listeners and set-aside codes belong to a screen node and end with it; removing a listener from
// inside a report is safe. An error reported, or shown to the user as an operation's result, is
// watched until the panel has stopped showing it: two redraws in a row without it (one that blinks
// or alternates with another screen shows at every other redraw at least), or one without it and
// then a quiet moment, longer than the redraw period of a panel that stands still, with no redraw
// at all (a printer that redraws only on keys sends one redraw as its error goes, then nothing).
// Then the ended hook hears of it; at the second redraw, before the report of what shows instead.
// The watch looks at every redraw, whether or not a check reports it: no screen may listen, and a
// running operation may set errors aside.
//
// Ownership: owned by the controller. Thread: engine thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "printer/display.h"
#include "printer/error_code.h"

namespace printer {

class Interrupts {
 public:
  using Listener = std::function<void(int code, bool show)>;

  Interrupts(ErrorCode& errorCode, const PanelDisplay& display)
      : errorCode_(errorCode), display_(display) {}

  void RegisterInterruptEvent(engine::Node* node, Listener listener);
  // Removes the node's first listener.
  void UnRegisterInterruptEvent(engine::Node* node);
  void clearListeners() { listeners_.clear(); }
  bool hasListeners();
  // The nodes listening, a node once for each of its listeners.
  std::vector<engine::Node*> listenerNodes() const;

  // Reports `code` to every listener, in registration order.
  void interruptSend(int code, bool show);
  // Classifies the display and reports what the rules say: `ignore` holds the running waiter's
  // codes; `idle` is true for the check made when no waiter runs.
  void sendInterruptCallback(const std::vector<int>& ignore, bool idle);
  void setInterruptResult(bool answer) {
    interruptPending = false;
    interruptAnswer = answer;
  }
  // Whether the last check found an error on the panel: not an idle screen, not nothing.
  bool errorOnPanel() const {
    return lastErrorCode != ERR_UNKNOWN && lastErrorCode != ERR_UNSETUP &&
           lastErrorCode != ERR_SETUP;
  }
  // The error reported at the last check and not answered yet, or ERR_UNKNOWN: what a listener
  // that comes now has missed and the operation waiting on it still waits for.
  int unanswered() const {
    return interruptPending && errorOnPanel() ? lastErrorCode : ERR_UNKNOWN;
  }
  // Called with the code of a watched error once the panel no longer shows it.
  void setOnEnded(std::function<void(int code)> onEnded) { onEnded_ = std::move(onEnded); }
  // Watches an error the user is shown, from the redraw that stands now; not an activity, whose
  // end the clear report tells.
  void track(int code);
  // What the panel shows, nothing set aside: ERR_UNKNOWN for a screen that no error, prompt or
  // job matches (a menu's lists and values).
  int showing() { return classify({}); }
  // After each redraw, at `now` (seconds on the engine's clock): ends the watched errors that the
  // panel no longer shows.
  void watchRedraw(double now);
  // Whether a watched error was missing from the last redraw: its end waits for the next redraw
  // or for the quiet moment, which `watchQuiet` must then be called to see.
  bool awaitsQuiet() const;
  // Ends the watched errors missing from the last redraw once no redraw has come for the quiet
  // moment.
  void watchQuiet(double now);
  // Forgets the errors watched (a new link), without telling the ended hook.
  void forgetErrors() { watched_.clear(); }
  // A new wait starts with nothing shown and nothing answered.
  void startWait() {
    interruptPending = false;
    interruptAnswer = false;
    lastErrorCode = ERR_UNKNOWN;
  }

  // Codes set aside while the screen of the operation that added them exists.
  void suppress(int code, engine::Node* owner);
  void clearSuppressed() { suppressed_.clear(); }
  std::vector<int> suppressedErrors();

  int lastErrorCode = ERR_UNKNOWN;
  bool interruptPending = false;
  bool interruptAnswer = false;

 private:
  struct Record {
    engine::WeakHandle node;
    Listener listener;
  };
  struct Suppressed {
    int code;
    engine::WeakHandle owner;
  };
  struct Watched {
    int code;
    uint64_t seen;  // the last commit that showed it
  };
  void prune();
  // Ends the watched errors for which `gone` holds, and tells the ended hook.
  void end(const std::function<bool(const Watched&)>& gone);
  // The display classified with these codes ignored; afterwards the set-aside ones are again.
  int classify(const std::vector<int>& ignore);

  ErrorCode& errorCode_;
  const PanelDisplay& display_;
  std::vector<std::shared_ptr<Record>> listeners_;
  std::vector<Suppressed> suppressed_;
  std::vector<Watched> watched_;
  double lastRedraw_ = 0;  // when the last redraw was watched
  std::function<void(int)> onEnded_;
};

}  // namespace printer
