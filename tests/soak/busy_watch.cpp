#include "busy_watch.h"

#include "printer/bridge/indicator_plugin.h"
#include "random_user.h"
#include "widgets/popup_plugin.h"

namespace soak {

std::string BusyWatch::look() {
  engine::Stage& stage = app_.h.stage();
  const std::string& waiting = IndicatorPlugin::mLastMessage;
  if (waiting.empty() || app_.indicatorShown() || stage.inTransition()) return {};
  if (!visibleOf<PopupPlugin>(stage.runningScene()).empty()) return {};
  // An answer that ends the operation is on its way to it; its end forgets the text.
  PrinterCtrlPlugin* ctl = app_.app ? app_.app->getPrinterCtrl() : nullptr;
  if (!ctl || ctl->interrupts().interruptAnswer) return {};
  // A popup's long-press answer (Cancel holds PAUSE for a moment) gives its answer, and brings
  // the indicator back, once the key is let go.
  if (ctl->interrupts().interruptPending && ctl->keys().holdingKey()) return {};
  const char* why = ctl->interrupts().interruptPending
                        ? "an error waits for an answer, and no popup asks for it"
                        : "no popup over the page";
  return "rule broken: a busy page looks busy (the indicator of \"" + waiting +
         "\" stays down: " + why + ")";
}

}  // namespace soak
