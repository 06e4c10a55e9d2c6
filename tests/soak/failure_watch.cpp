#include "failure_watch.h"

#include <algorithm>
#include <cstdio>

#include "popup_watch.h"
#include "printer/error_code.h"
#include "random_user.h"
#include "widgets/popup_plugin.h"

namespace soak {

namespace {

// The codes whose popup only an operation's end shows: nothing on the panel ends them.
bool toldFailure(int code) { return code == printer::ERR_UNKNOWN || code == printer::ERR_UNSETUP; }

// A popup's button logs this as it is chosen, whichever popup it is on.
constexpr const char* kButtonChosen = "menuAlert";

bool visible(const engine::Object* popup, const std::vector<PopupPlugin*>& popups) {
  return std::any_of(popups.begin(), popups.end(), [popup](PopupPlugin* p) { return p == popup; });
}

}  // namespace

void FailureWatch::sample(double now) {
  if (!broken_.empty()) return;
  auto& h = app_.h;
  engine::Scene* scene = h.stage().runningScene();
  const size_t log = h.device().logSize();
  const std::vector<PopupPlugin*> popups = visibleOf<PopupPlugin>(scene);
  auto answered = [&](size_t since) {
    for (const auto& l : h.device().logLinesFrom(since))
      if (l.message.rfind(kButtonChosen, 0) == 0) return true;
    return false;
  };
  for (const Seen& s : seen_) {
    if (!s.popup.expired() && visible(s.popup.get(), popups)) continue;
    // Why: a failure that goes by itself leaves a page that looks idle after an operation that
    // did nothing, and the user takes it for done.
    if (s.scene.get() == scene && s.screen.get() == app_.screen() && !answered(s.log)) {
      char at[32];
      std::snprintf(at, sizeof at, "%.1f s", now);
      broken_ = "rule broken: a failure's popup stays until it is answered (" + s.what +
                " went at " + at + " with no button chosen, its screen still there)";
      return;
    }
  }
  std::vector<Seen> stillSeen;
  for (PopupPlugin* p : popups) {
    if (!toldFailure(errorCodeOf(p))) continue;
    auto before =
        std::find_if(seen_.begin(), seen_.end(), [p](const Seen& s) { return s.popup.get() == p; });
    engine::WeakHandle holder =
        before != seen_.end() ? before->screen : engine::WeakHandle(app_.screen());
    stillSeen.push_back({engine::WeakHandle(p), engine::WeakHandle(scene), std::move(holder),
                         describePopup(p), log});
  }
  seen_ = std::move(stillSeen);
}

}  // namespace soak
