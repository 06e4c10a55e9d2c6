#include "error_end_watch.h"

#include <algorithm>
#include <cstdio>

#include "app/error_decisions.h"
#include "popup_watch.h"
#include "printer/bridge/indicator_plugin.h"
#include "printer/error_code.h"
#include "random_user.h"
#include "widgets/popup_plugin.h"

namespace soak {

namespace {

// Often enough to see a popup before the user's next tap; the printer redraws every half second.
constexpr double kSamplePeriod = 0.25;
// The app ends an error after two redraws without it; this leaves room for the link's delay,
// the frames that close the popup and the sampling.
constexpr double kPopupGrace = 3;
// A wait that runs out on a panel that was calm and heard this long waited for nothing: the
// shortest wait is five seconds, and an operation that goes on sees a redraw every half second.
constexpr double kCalmBeforeTimeout = 4;

// What the printer shows besides its menus: an error, a job, the power states.
bool calmAt(const std::string& cursor) {
  for (const char* busy : {"ERROR", "JOB ", "OFF", "ASLEEP", "BANNER", "SETUP "})
    if (cursor.rfind(busy, 0) == 0) return false;
  return true;
}

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", s);
  return text;
}

}  // namespace

ErrorEndWatch::ErrorEndWatch(screentest::Screens& app, const PrinterFaults& faults)
    : app_(app), faults_(faults), failures_(app) {
  app_.h.setOnFrame([this] { frame(); });
}

ErrorEndWatch::~ErrorEndWatch() { app_.h.setOnFrame(nullptr); }

void ErrorEndWatch::frame() {
  double now = app_.h.now();
  if (now < nextSample_ || !broken_.empty()) return;
  nextSample_ = now + kSamplePeriod;
  sample(now);
}

bool ErrorEndWatch::operationRuns() const {
  return app_.indicatorShown() || !IndicatorPlugin::mLastMessage.empty();
}

void ErrorEndWatch::sample(double now) {
  auto& h = app_.h;
  bool heard =
      h.printer().connected() && !faults_.muddled() && app_.app && !app_.app->inBackground();
  if (!heard)
    heardSince_ = -1;
  else if (heardSince_ < 0)
    heardSince_ = now;
  std::string cursor = h.printer().cursor();
  bool calm = calmAt(cursor);
  if (!calm)
    calmSince_ = -1;
  else if (calmSince_ < 0)
    calmSince_ = now;
  lookAtPopups(now, heard && calm && !h.stage().inTransition());
  failures_.sample(now);
  // Judged before it is updated: the operation's end and the popup of its timeout come together.
  // An error screen that stands only while the printer is silent never reaches the app: keys it
  // takes then are lost to a panel the app cannot see, and the operation's wait running out is
  // the silence's cost, as it would be on a printer that took no keys at all.
  bool runs = operationRuns();
  if (runs && cursor == "ERROR" && !faults_.silent()) cut_ = true;
  if (!runs) cut_ = false;
}

void ErrorEndWatch::lookAtPopups(double now, bool judging) {
  double calmFor = judging ? now - std::max(calmSince_, heardSince_) : 0;
  std::erase_if(seen_, [](const engine::WeakHandle& w) { return w.expired(); });
  std::erase_if(popupsSeen_, [](const Seen& s) { return s.popup.expired(); });
  for (PopupPlugin* p : visibleOf<PopupPlugin>(app_.h.stage().runningScene())) {
    int code = errorCodeOf(p);
    // An error that an operation's own keys clear at once may stand between two samples only;
    // its popup came with it, so the popup is judged from its coming at the latest.
    auto first = std::find_if(popupsSeen_.begin(), popupsSeen_.end(),
                              [p](const Seen& s) { return s.popup.get() == p; });
    if (first == popupsSeen_.end())
      first = popupsSeen_.insert(popupsSeen_.end(), Seen{engine::WeakHandle(p), now});
    double standsFor = std::min(calmFor, now - first->since);
    // Why: a popup that stays after its error tells the user of a fault that is no more, and the
    // operation behind it waits for an answer that nothing asks for any longer.
    if (judging && standsFor > kPopupGrace && app::errors::endsWithItsError(code)) {
      broken_ = "rule broken: an error popup goes with its error (" + describePopup(p) +
                " stands " + seconds(standsFor) + " at " + seconds(now) +
                " after the printer last showed an error, its link heard throughout)";
      return;
    }
    if (code != printer::ERR_UNKNOWN) continue;
    bool judged = std::any_of(seen_.begin(), seen_.end(),
                              [p](const engine::WeakHandle& w) { return w.get() == p; });
    if (judged) continue;
    seen_.emplace_back(p);
    // Why: keys the printer took while its error screen stood leave it where they stopped, and an
    // operation that waits there for a screen that never comes loses the user's save, leaves the
    // printer in its menu and makes the next tap fail the same way.
    if (judging && cut_ && calmFor >= kCalmBeforeTimeout) {
      broken_ = "rule broken: an operation an error cut goes on once the error has gone (" +
                describePopup(p) + " at " + seconds(now) + ", the panel calm and heard " +
                seconds(calmFor) + ")";
      return;
    }
  }
}

}  // namespace soak
