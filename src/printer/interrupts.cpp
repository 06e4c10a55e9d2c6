/*
 * Each check classifies the model's last two commits, so commit() must come before watchRedraw()
 * and sendInterruptCallback(). An error that is reported enters watched_ stamped with the commit
 * count; watchRedraw() renews the stamp while the error shows, and its age tells watchRedraw() or
 * watchQuiet() when to call the ended hook. interruptPending and lastErrorCode decide whether an
 * unchanged error is sent again.
 */
#include "printer/interrupts.h"

#include <algorithm>

namespace printer {

void Interrupts::prune() {
  std::erase_if(listeners_, [](auto& r) { return r->node.expired(); });
  std::erase_if(suppressed_, [](auto& s) { return s.owner.expired(); });
}

void Interrupts::RegisterInterruptEvent(engine::Node* node, Listener listener) {
  listeners_.push_back(
      std::make_shared<Record>(Record{engine::WeakHandle(node), std::move(listener)}));
}

void Interrupts::UnRegisterInterruptEvent(engine::Node* node) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [node](auto& r) { return r->node.get() == node; });
  if (it != listeners_.end()) listeners_.erase(it);
}

bool Interrupts::hasListeners() {
  prune();
  return !listeners_.empty();
}

std::vector<engine::Node*> Interrupts::listenerNodes() const {
  std::vector<engine::Node*> out;
  for (auto& r : listeners_)
    if (auto* n = static_cast<engine::Node*>(r->node.get())) out.push_back(n);
  return out;
}

void Interrupts::interruptSend(int code, bool show) {
  prune();
  // Iterating over a copy lets a listener register or remove others during the loop; one added now
  // first hears the next report.
  auto snapshot = listeners_;
  for (auto& r : snapshot) {
    // A listener removed by an earlier one in this report hears nothing more.
    if (std::find(listeners_.begin(), listeners_.end(), r) == listeners_.end()) continue;
    if (r->node.expired() || !r->listener) continue;
    Listener copy = r->listener;
    copy(code, show);
  }
}

void Interrupts::suppress(int code, engine::Node* owner) {
  suppressed_.push_back({code, engine::WeakHandle(owner)});
}

std::vector<int> Interrupts::suppressedErrors() {
  prune();
  std::vector<int> codes;
  for (auto& s : suppressed_) codes.push_back(s.code);
  return codes;
}

void Interrupts::track(int code) {
  // An activity's end is told by the clear report instead.
  if (ErrorCode::getErrorCodeType(code) == kTypeActivity) return;
  for (const Watched& w : watched_)
    if (w.code == code) return;
  watched_.push_back({code, display_.commits()});
}

int Interrupts::classify(const std::vector<int>& ignore) {
  errorCode_.setIgnoreError(ignore);
  const PanelLines& now = display_.current();
  const PanelLines& before = display_.previous();
  int code = errorCode_.checkErrorCode(now.line1, now.line2, before.line1, before.line2, true);
  errorCode_.setIgnoreError(suppressedErrors());
  return code;
}

namespace {
constexpr uint64_t kRedrawsGone = 2;
// A panel that stands still redraws every half second; a blink or a turn between two screens
// comes back within that.
constexpr double kQuietSeconds = 1.5;
}  // namespace

void Interrupts::end(const std::function<bool(const Watched&)>& gone) {
  // The hook is called only after the erase, since a hook that calls track() or forgetErrors()
  // would otherwise change watched_ while erase_if walks it.
  std::vector<int> ended;
  std::erase_if(watched_, [&](const Watched& w) {
    if (!gone(w)) return false;
    ended.push_back(w.code);
    return true;
  });
  for (int e : ended)
    if (onEnded_) onEnded_(e);
}

void Interrupts::watchRedraw(double now) {
  lastRedraw_ = now;
  if (watched_.empty()) return;
  // What the panel shows, nothing set aside: an error a waiter ignores is still on the panel.
  const int code = classify({});
  const uint64_t commit = display_.commits();
  for (Watched& w : watched_)
    if (w.code == code) w.seen = commit;
  // An error last seen at commit 10 has a difference of 1 at commit 11 and stays watched; at
  // commit 12 it is 2 and ends. Showing again at 11 would have moved seen to 11.
  end([commit](const Watched& w) { return commit - w.seen >= kRedrawsGone; });
}

bool Interrupts::awaitsQuiet() const {
  const uint64_t commit = display_.commits();
  return std::any_of(watched_.begin(), watched_.end(),
                     [commit](const Watched& w) { return w.seen < commit; });
}

void Interrupts::watchQuiet(double now) {
  if (now - lastRedraw_ < kQuietSeconds) return;
  const uint64_t commit = display_.commits();
  end([commit](const Watched& w) { return w.seen < commit; });
}

void Interrupts::sendInterruptCallback(const std::vector<int>& ignore, bool idle) {
  // Without a listener, lastErrorCode and interruptPending stay as they were.
  if (!hasListeners()) return;
  int code = classify(ignore);

  // The clear report goes out before the new code; one activity following another sends none.
  if (code != lastErrorCode && ErrorCode::getErrorCodeType(lastErrorCode) == kTypeActivity &&
      ErrorCode::getErrorCodeType(code) != kTypeActivity)
    interruptSend(ERR_CLEAR_ERROR, true);

  if (code == ERR_UNSETUP || code == ERR_SETUP) {
    interruptSend(code, true);
  } else if (code == ERR_UNKNOWN) {
    if (idle) interruptSend(ERR_UNKNOWN, false);
  } else {
    // A repeat of these codes is sent only while unanswered. Other errors still on the panel are
    // sent again at the next check, which makes them pending again even after an answer.
    bool quietWhenRepeated = code == ERR_EMPTY_DRAIN_BOTTLE ||
                             code == ERR_EMPTY_DRAIN_BOTTLE_CONFIRM || code == ERR_POWER ||
                             code == ERR_SLEEP;
    if (interruptPending || code != lastErrorCode || !quietWhenRepeated) {
      // Pending first: a listener may answer at once.
      interruptPending = true;
      track(code);
      interruptSend(code, true);
    }
  }
  // Written last, because the comparisons above need the code of the previous check.
  lastErrorCode = code;
  // Another result uses up the power-off notice, so a later ERR_POWER match stays ERR_POWER.
  if (code != ERR_SLEEP) errorCode_.powerOffFlag = false;
}

}  // namespace printer
