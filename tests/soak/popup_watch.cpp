/*
 * Recognises the error behind a popup, reports a code that two visible popups share, and plays a
 * user who answers what stands. Both checks gather the visible popups of the running scene and
 * sort them by errorCodeOf, which tries the tag first and the labels second. Answering advances
 * the harness clock, so popups may come and go between taps, and each round therefore reads the
 * scene afresh.
 */
#include "popup_watch.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/texts.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "printer/error_table.h"
#include "random_user.h"
#include "widgets/picker_frame.h"
#include "widgets/popup_plugin.h"

namespace soak {

namespace {

// Error popups carry code + this as their tag, from the lowest code to the highest tagged one.
constexpr int kTagOffset = 20300;
// With kTagOffset these bounds admit the tags 300 to 365: 300 - 20300 is -20000, and 365 - 20300
// is -19935.
constexpr int kLowestTagged = -20000, kHighestTagged = -19935;
constexpr int kNoCode = 0;
constexpr uint16_t kEnterKey = 0x0080;
constexpr double kReachSeconds = 30, kAnswerPause = 1;
// Popups that may come up in front while the user answers (a reconnection's, an operation's end).
constexpr int kNewcomers = 10;
constexpr size_t kShownLength = 40;

// Untagged popups are known by their message: the messages that no other code shares and that
// have no detail filled in.
const std::map<std::string, int>& codesByMessage() {
  // Built at the first call and kept for the whole run, so labels are compared with the texts that
  // app::text gave then.
  static const std::map<std::string, int> byMessage = [] {
    std::map<std::string, int> m;
    std::string unknown = app::text("STRING_ERR_UNKNOWN");
    for (const auto& c : printer::error_table::kCodes) {
      if (c.placeholder) continue;
      std::string text = app::text(c.messageKey);
      // An empty text would match a label without text, and the unknown-error text does not tell
      // which code is meant.
      if (!text.empty() && text != unknown) m.emplace(text, c.code);
    }
    return m;
  }();
  return byMessage;
}

std::string nameOf(int code) {
  for (const auto& c : printer::error_table::kCodes)
    if (c.code == code) return c.name;
  return std::to_string(code);
}

}  // namespace

int errorCodeOf(PopupPlugin* popup) {
  int code = popup->tag() - kTagOffset;
  if (popup->tag() >= 0 && code >= kLowestTagged && code <= kHighestTagged) return code;
  // A label counts only when its whole string equals a message; the first such label, parents
  // before children, decides.
  for (engine::Label* l : visibleOf<engine::Label>(popup))
    if (auto it = codesByMessage().find(l->string()); it != codesByMessage().end())
      return it->second;
  return kNoCode;
}

std::string describePopup(PopupPlugin* popup) {
  if (int code = errorCodeOf(popup); code != kNoCode) return nameOf(code);
  // Returns on its first pass: the loop merely picks the first visible label, if there is one.
  for (engine::Label* l : visibleOf<engine::Label>(popup)) return quoted(l->string(), kShownLength);
  return "(a popup without text)";
}

std::string PopupWatch::look() {
  std::map<int, int> popups;
  // Popups without a code are not counted, so two plain dialogs at once break no rule here.
  for (PopupPlugin* p : visibleOf<PopupPlugin>(app_.h.stage().runningScene()))
    if (int code = errorCodeOf(p); code != kNoCode) ++popups[code];
  std::string twice;
  for (const auto& [code, n] : popups)
    if (n > 1) twice += (twice.empty() ? "" : ", ") + nameOf(code) + " x" + std::to_string(n);
  if (twice.empty()) return {};
  return "rule broken: one error, one popup (" + twice + " on stage at once)";
}

std::string PopupWatch::answerWhatStands() {
  auto& h = app_.h;
  auto reachable = [&] { return !h.stage().inTransition() && !app_.indicatorShown(); };
  // Held weakly, as an answer may destroy a popup while this list still names it.
  std::vector<engine::Weak<PopupPlugin>> stood;
  std::set<int> codes;
  int others = 0;
  for (PopupPlugin* p : visibleOf<PopupPlugin>(h.stage().runningScene())) {
    stood.emplace_back(p);
    if (int code = errorCodeOf(p); code != kNoCode)
      codes.insert(code);
    else
      ++others;
  }
  // Two popups of one code and a plain dialog make 1 + 1 = 2 answers, so one answer has to clear
  // both duplicates.
  int answers = static_cast<int>(codes.size()) + others;
  if (answers == 0) return {};
  auto stoodBefore = [&](PopupPlugin* p) {
    return std::any_of(stood.begin(), stood.end(), [p](const auto& w) { return w.get() == p; });
  };
  auto left = [&] {
    std::vector<PopupPlugin*> out;
    for (PopupPlugin* p : visibleOf<PopupPlugin>(h.stage().runningScene()))
      if (stoodBefore(p)) out.push_back(p);
    return out;
  };
  // Popups that come up meanwhile in front take the touches; they are answered too, and not
  // counted.
  int given = 0;
  // Newcomers use up tries but not answers: with 2 answers due, the loop ends after 12 rounds at
  // most.
  for (int tries = 0; given < answers && tries < answers + kNewcomers; ++tries) {
    if (left().empty()) break;
    // When the stage stays in transition or busy for the whole wait, nothing is judged.
    if (!h.runUntil(reachable, kReachSeconds)) return {};
    engine::Scene* scene = h.stage().runningScene();
    auto popups = visibleOf<PopupPlugin>(scene);
    if (popups.empty()) break;
    if (!visibleOf<PickerFrame>(scene).empty()) return {};
    PopupPlugin* front = popups.back();
    // A popup that asks for ENTER on the printer itself is answered there too.
    std::string atPrinter = app_.text("STRING_ERR_FINISHED");
    for (engine::Label* l : visibleOf<engine::Label>(front))
      if (l->string() == atPrinter) h.printer().pressKey(kEnterKey);
    std::vector<engine::MenuItem*> buttons;
    for (engine::MenuItem* b : visibleOf<engine::MenuItem>(front))
      if (b->enabled()) buttons.push_back(b);
    if (buttons.empty()) return {};
    // Adds 1 for a popup that stood and 0 for a newcomer, before the tap, since the popup may be
    // gone after it.
    given += stoodBefore(front);
    h.tap(centre(buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng_)]));
    h.advance(kAnswerPause);
  }
  h.advance(kAnswerPause);
  std::vector<PopupPlugin*> still = left();
  if (still.empty()) return {};
  std::map<std::string, int> counts;
  for (PopupPlugin* p : still) ++counts[describePopup(p)];
  std::string which;
  for (const auto& [what, n] : counts)
    which += " " + what + (n > 1 ? " x" + std::to_string(n) : std::string());
  return "rule broken: no popup left once the faults stop (" + std::to_string(given) +
         " answers for " + std::to_string(answers) + " that stood; still standing:" + which + ")";
}

}  // namespace soak
