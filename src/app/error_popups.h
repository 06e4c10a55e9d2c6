// The one place where a printer error code becomes something the user sees and answers: whether
// a popup is shown, its message and buttons (error_decisions.h), what each button does at the
// printer and answers to the waiting operation, which older popups close, and what happens to
// the busy indicator meanwhile.
//
// A code reported by an interrupt may have an operation waiting on the answer: its indicator is
// only suspended. A code a screen passes after its operation ended has nothing waiting: the
// indicator is hidden for good.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

class BaseLayer;

namespace printer {
class PrinterCtrlPlugin;
}

namespace app {

// A panel state in which a menu row or a shortcut may act: success, an error just cleared, or
// an idle panel with or without media.
constexpr bool isIdle(int state) {
  return state == 0 || state == 1 || state == -19999 || state == -19998;
}

class ErrorPopups {
 public:
  static void fromInterrupt(BaseLayer& screen, int code);
  static void fromResult(BaseLayer& screen, int code, bool homeFlag);

  static bool isVisible(BaseLayer& screen, int code);
  static void hide(BaseLayer& screen, int code);
  static void hideAll(BaseLayer& screen);
  // The message for a code, never empty.
  static std::string message(int code);
  // The printer no longer shows the error: its popups go, and an operation waiting on the
  // answer goes on.
  static void ended(int code);

 private:
  static void show(BaseLayer& screen, int code, bool homeFlag, bool operationWaits);
};

// An operation's result as the shell acts on it: one that the user's answer to an error popup cut
// short says nothing about the printer, so it is dropped and its indicator goes.
std::function<void(int)> unlessCutShort(const std::function<void(int)>& done);
std::function<void(std::vector<int>)> unlessCutShort(
    const std::function<void(std::vector<int>)>& done);

}  // namespace app
