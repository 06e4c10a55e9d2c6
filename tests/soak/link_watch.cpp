#include "link_watch.h"

#include <algorithm>
#include <cstdio>

#include "app/printer_remote_app.h"
#include "app/texts.h"

namespace soak {

LinkWatch::LinkWatch(harness::Harness& h) : h_(h) {
  h_.java().onDisconnect = [this] { noteDisconnect(); };
}

LinkWatch::~LinkWatch() { h_.java().onDisconnect = nullptr; }

void LinkWatch::noteDisconnect() {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  if (!app || !app->getPrinterCtrl()) return;
  const int asked = app->getPrinterCtrl()->connection().disconnectsAsked();
  if (asked != disconnectsAsked_) letGos_.push_back(h_.java().disconnectTimes.back());
  disconnectsAsked_ = asked;
}

LinkWatch::Counts LinkWatch::now() const {
  const harness::JavaPart& j = h_.java();
  return {j.connectTimes.size(), j.replacedLinks, j.disconnectRequests, j.printerDrops};
}

void LinkWatch::begin() {
  start_ = now();
  downAtStart_ = h_.java().connectedKey().empty();
  offsAtStart_ = h_.printer().switchOffs();
  sawOff_ = !h_.printer().poweredOn();
}

void LinkWatch::step() {
  // Counted, not only looked at: one step may switch the printer off and on again (into its
  // set-up screens), and the link it dropped must not count against the app.
  if (!h_.printer().poweredOn() || h_.printer().switchOffs() != offsAtStart_) sawOff_ = true;
}

std::string LinkWatch::check() const {
  const Counts n = now();
  const int replaced = n.replaced - start_.replaced;
  const int drops = n.drops - start_.drops;
  const int disconnects = n.disconnects - start_.disconnects;
  const size_t connects = n.connects - start_.connects;
  auto counts = [&] {
    return " (" + std::to_string(connects) + " connections, " + std::to_string(disconnects) +
           " disconnects asked for, " + std::to_string(drops) + " drops by the printer)";
  };
  // Switched off from the app, the printer ends the link as a fault would, and the app's ways
  // back to it (an answer's own reconnect, the screens' search) may meet.
  if (sawOff_) return {};
  if (replaced > 0)
    return "with no link fault the app connected " + std::to_string(replaced) +
           " times over a link that was up or still connecting" + counts();
  if (drops > 0) return "with no link fault the printer dropped the link" + counts();
  // Each link is made once: after one that was asked to end, or where none was up.
  const size_t allowed = static_cast<size_t>(disconnects) + (downAtStart_ ? 1 : 0);
  if (connects > allowed) return "with no link fault the link was made again and again" + counts();
  return {};
}

std::string LinkWatch::look(const std::vector<double>& listTaps) {
  // Looked at twice: the link is closed on the step that gives up.
  const bool shown = h_.findLabel(app::text("STRING_POPUP_SCENE_START_MSG1")) != nullptr;
  const bool stood = shown && failureShown_;
  failureShown_ = shown;
  if (stood && h_.printer().connected())
    return "the printer list says that it could not connect, and the printer is linked";
  const auto& connects = h_.java().connectTimes;
  const auto& letGos = letGos_;
  for (; connectsJudged_ < connects.size(); ++connectsJudged_) {
    const double at = connects[connectsJudged_];
    auto after = std::upper_bound(letGos.begin(), letGos.end(), at);
    if (after == letGos.begin()) continue;  // the app has not let go of a printer before
    const double letGo = *std::prev(after);
    // A link made since (or in the same frame, in an order the times do not tell) was the first.
    if (connectsJudged_ > 0 && connects[connectsJudged_ - 1] >= letGo) continue;
    if (std::find(listTaps.begin(), listTaps.end(), at) != listTaps.end()) continue;
    char what[224];
    std::snprintf(what, sizeof what,
                  "rule broken: a link is made again only at the user's tap (the app let go of the "
                  "printer at %.2f s and connected at %.2f s with no tap on the printer list)",
                  letGo, at);
    ++connectsJudged_;
    return what;
  }
  return {};
}

}  // namespace soak
