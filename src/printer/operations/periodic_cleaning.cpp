// Cleaning while printing: a mode, and for the two interval modes an interval on a page of its
// own.
#include <cstdlib>

#include "printer/operation.h"
#include "printer/operations/value_setting.h"

namespace printer {

namespace {

constexpr auto kTitle = panelText<14>("PERIODIC CL.  ", "ｲﾝｻﾂﾁｭｳｸﾘｰﾆﾝｸﾞ");
constexpr std::array<PanelText<14>, 4> kModes = {panelText<14>("NONE          ", "ﾅｼ            "),
                                                 panelText<14>("PAGE          ", "ﾍﾟｰｼﾞ         "),
                                                 panelText<14>("INTERVAL(JOB) ", "ﾃｲｷ(ｼﾞｮﾌﾞﾕｳｾﾝ)"),
                                                 panelText<14>("INTERVAL(TIME)", "ﾃｲｷ(ｼﾞｶﾝﾕｳｾﾝ) ")};
constexpr int kJob = 2, kTime = 3;
constexpr int kDefaultInterval = 10;
constexpr int kIntervalStep = 10;
constexpr int kMinInterval = 10, kMaxInterval = 990;
constexpr KeyPath kPath = "M D5 R1 D4 R1"_keys;

int modeOn(const PanelLine& line, bool en) {
  for (int m = 0; m < static_cast<int>(kModes.size()); ++m)
    if (shows(line, kModes[m], en)) return m;
  return -1;
}
bool intervalPage(const PanelLine& l1, bool en) {
  return modeOn(l1, en) == kJob || modeOn(l1, en) == kTime;
}
bool hasInterval(int mode) { return mode == kJob || mode == kTime; }

}  // namespace

void PrinterCtrlPlugin::CommandSettingGetPeriodicCleaning(Node* node, DoneVector done) {
  beginPath<std::vector<int>>(
      node, std::move(done),
      [this](Run<std::vector<int>>& r, const PanelLine& l1, const PanelLine& l2) {
        const bool en = r.english();
        switch (r.state()) {
          case 0:
            if (!shows(l1, kTitle, en) || modeOn(l2, en) < 0) return;
            r.value = modeOn(l2, en);
            if (hasInterval(r.value)) {
              r.send(COMMAND_RIGHT);
              r.go(1);
            } else {
              r.count = kDefaultInterval;
              r.go(2);
            }
            return;
          case 1:
            if (intervalPage(l1, en)) {
              r.count = integerAt(l2, 0, *this);
              r.go(2);
            }
            return;
          case 2:
            r.values = {r.value, r.count};
            r.send(COMMAND_MENU);
            r.go(3);
            return;
          case 3:
            if (IsTopMessage(l1)) r.finish(r.values);
            return;
        }
      },
      {.walksAgain = true}, kPath);
}

void PrinterCtrlPlugin::CommandSettingSetPeriodicCleaning(Node* node, Done done,
                                                          std::vector<int> value) {
  if (value.size() < 2 || value[0] < 0 || value[0] > kTime ||
      (hasInterval(value[0]) && (value[1] < kMinInterval || value[1] > kMaxInterval)))
    return returnError(node, std::move(done), ERR_UNKNOWN);
  const int mode = value[0], interval = value[1];
  beginPath<int>(
      node, std::move(done),
      [this, mode, interval](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        const bool en = r.english();
        const bool title = shows(l1, kTitle, en);
        switch (r.state()) {
          case 0:
            if (!title || modeOn(l2, en) < 0) return;
            r.value = modeOn(l2, en);
            if (r.value != mode) {
              r.go(1);
            } else if (hasInterval(mode)) {
              r.send(COMMAND_RIGHT);
              r.go(3);
            } else {
              r.send(COMMAND_MENU);
              r.go(7);
            }
            return;
          case 1:
            if (!title) return;
            // DOWN walks the modes upward.
            if (auto p = pressPacket(mode > r.value ? kKeyDown : kKeyUp, std::abs(mode - r.value),
                                     kTime))
              r.sendPaced({*p});
            r.go(2);
            return;
          case 2:
            if (!title || modeOn(l2, en) != mode) return;
            if (hasInterval(mode)) {
              r.sendPaced({COMMAND_ENTER, COMMAND_RIGHT});
              r.go(3);
            } else {
              r.sendPaced({COMMAND_ENTER});
              r.go(6);
            }
            return;
          case 3:
            if (intervalPage(l1, en)) {
              r.count = integerAt(l2, 0, *this);
              r.go(4);
            }
            return;
          case 4: {
            if (!intervalPage(l1, en)) return;
            std::vector<KeyPacket> keys;
            const int steps = (interval - r.count) / kIntervalStep;
            constexpr int kMost = (kMaxInterval - kMinInterval) / kIntervalStep;
            if (steps * kIntervalStep != interval - r.count) return r.giveUp();  // off the grid
            if (steps != 0) {
              auto p = pressPacket(steps > 0 ? kKeyUp : kKeyDown, std::abs(steps), kMost);
              if (!p) return r.giveUp();  // an interval outside the range, or none read
              keys.push_back(*p);
            }
            keys.push_back(COMMAND_ENTER);
            r.sendPaced(keys);
            r.go(5);
            return;
          }
          case 5:
            if (intervalPage(l1, en) && integerAt(l2, 0, *this) == interval) {
              r.send(COMMAND_LEFT);
              r.go(6);
            }
            return;
          case 6:
            if (title) {
              r.send(COMMAND_MENU);
              r.go(7);
            }
            return;
          case 7:
            if (IsTopMessage(l1)) r.finish(ERR_OK);
            return;
        }
      },
      {.walksAgain = true}, kPath);
}

}  // namespace printer
