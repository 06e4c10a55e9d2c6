// Settings that show several values on one screen: one per head column, or a feed/scan pair.
// Each is read whole into a vector and written from one.
#include <cstdlib>
#include <tuple>

#include "printer/operation.h"
#include "printer/panel_number.h"

namespace printer {

namespace {

// --- per-head columns ---

constexpr auto kTwoHeads = panelBytes<13>(" H1  H2      ");
constexpr auto kFourHeads = panelBytes<13>(" H1  H2  H3  ");
constexpr auto kHead4 = panelBytes<14>(" H4           ");
constexpr auto kDetailItem = panelText<14>("DETAIL SETTING", "ｼｮｳｻｲ ｾｯﾃｲ    ");
constexpr auto kSetting1Item = panelText<15>("SETTING NO.1   ", "ｾｯﾃｲ NO.1      ");
constexpr auto kSetting2Item = panelText<15>("SETTING NO.2   ", "ｾｯﾃｲ NO.2      ");
constexpr int kGroup = 4;
constexpr int kHalfStep = 5;
constexpr int kDetailLimit = 200;

// One head column's value in tenths. A half glyph after the digits moves it half a step away
// from zero, whatever column the sign stands in.
int groupValue(const PanelLine& l2, int k) {
  // Values are in tenths: " -3 " reads as -30, and with a half glyph in its last cell as -35.
  const uint8_t* g = l2.data() + kGroup * k;
  // A glyph in the third cell is a half step without digits, which parsePanelNumber would report
  // as unread. So it is handled first, with its sign taken from the cell before it.
  if (isGlyph(g[2])) return g[1] == '-' ? -kHalfStep : kHalfStep;
  int v = parsePanelNumber(g, kGroup, 1);
  // Returned before the half step is added, so that an unread column stays exactly kNoNumber.
  if (v == kNoNumber) return v;
  if (g[3] != kBlank) return v < 0 ? v - kHalfStep : v + kHalfStep;
  return v;
}

// --- feed/scan pairs ---

constexpr int kPairDecimals = 2;
constexpr int kPendingColumn = 8;
// Only the labels are compared, so this stays true while the numbers beside them change.
bool showsPair(const PanelLine& l1, const PanelLine& l2) {
  return l1[0] == 'F' && l1[1] == ':' && l2[0] == 'S' && l2[1] == ':';
}
// Feed first, then scan, in hundredths: "F:-1.25 " at column 2 gives -125. Column 2 holds the
// stored value and kPendingColumn the pending one. An unread line puts kNoNumber in its slot,
// which equals no target within the limits, so a comparison with the targets goes on waiting.
std::vector<int> pairAt(const PanelLine& l1, const PanelLine& l2, int col) {
  const int width = col == 2 ? kLineWidth - 2 : kLineWidth - col;
  return {parsePanelNumber(l1.data() + col, width, kPairDecimals),
          parsePanelNumber(l2.data() + col, width, kPairDecimals)};
}
constexpr KeyPacket kPairExit = keyPacket(kKeyMenu, 2);

// Too few values are refused, since the writers index the first n without another check; values
// past n are ignored. With limit 200 and step 5, -35 passes, while 33 and 205 fail.
bool inLimits(const std::vector<int>& values, size_t n, int limit, int step = 1) {
  if (values.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (values[i] < -limit || values[i] > limit || values[i] % step != 0) return false;
  return true;
}

// Delivers two or four values in head order. A column that cannot be read is not an error here: it
// arrives as kNoNumber at its head's index. The result is handed over only at the top screen,
// after MENU has left the setting.
void readHeads(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::DoneVector done,
               const KeyPath& path) {
  ctl.beginPath<std::vector<int>>(
      node, std::move(done),
      [&ctl](Run<std::vector<int>>& r, const PanelLine& l1, const PanelLine& l2) {
        const bool two = ctl.IsSingleHeadUnit();
        if (r.state() == 0 && shows(l1, two ? kTwoHeads : kFourHeads)) {
          // Emptied before filling, because state 1 appends the fourth head and its value must
          // land at index 3.
          r.values.clear();
          for (int k = 0; k < (two ? 2 : 3); ++k) r.values.push_back(groupValue(l2, k));
          if (two) {
            r.send(COMMAND_MENU);
            r.go(2);
          } else {
            r.sendPaced({keyPacket(kKeyRight, 3)});
            r.go(1);
          }
        } else if (r.state() == 1 && shows(l1, kHead4)) {
          r.values.push_back(groupValue(l2, 0));
          r.send(COMMAND_MENU);
          r.go(2);
        } else if (r.state() == 2 && ctl.IsTopMessage(l1)) {
          r.finish(r.values);
        }
      },
      {.walksAgain = true}, path);
}

// From a value the column cannot reach the target from (between two half steps, or unread), no
// packet leaves: the count would be 0, a hold, or more than the range needs. False then, as the
// target cannot be reached.
bool stepHead(Run<int>& r, int current, int target) {
  // Already there counts as success with no packet sent, so the caller goes on to its next key.
  if (current == target) return true;
  const long long distance = std::llabs(static_cast<long long>(target) - current);
  // The widest move, -200 to 200, is 80 presses. An unread head lies far outside that: from -20000
  // even the nearest target, -200, is 3960 steps away.
  constexpr int kMost = 2 * kDetailLimit / kHalfStep;
  static_assert(kMost <= kMostDirectPresses, "the count goes in the packet's low byte");
  // One press is one half step: from 30 to -15 the distance is 45, which makes 9 DOWN presses.
  auto p = pressPacket(target < current ? kKeyDown : kKeyUp, distance / kHalfStep, kMost);
  if (!p || distance % kHalfStep != 0) return false;
  r.send(*p);
  return true;
}

// Reads the first columns once, then steps one head per state, with RIGHT between heads and a
// single ENTER after the last. The handler keeps `item` by reference and uses it in state 6, so it
// must outlive the operation, as the constants passed below do.
void writeHeads(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
                const KeyPath& path, const PanelText<15>& item, std::vector<int> targets) {
  const size_t heads = ctl.IsSingleHeadUnit() ? 2 : 4;
  // A head moves in half steps; a target between two would be a press count of 0, a hold.
  if (!inLimits(targets, heads, kDetailLimit, kHalfStep))
    return ctl.returnError(node, std::move(done), ERR_UNKNOWN);
  ctl.beginPath<int>(
      node, std::move(done),
      [&ctl, &item, targets = std::move(targets), heads](Run<int>& r, const PanelLine& l1,
                                                         const PanelLine& l2) {
        const bool two = heads == 2;
        const bool header = shows(l1, two ? kTwoHeads : kFourHeads);
        const int state = r.state();
        // This reading is the base for the press counts of the heads on this screen; their states
        // do not read the line again.
        if (state == 0 && header) {
          r.values.clear();
          for (int k = 0; k < (two ? 2 : 3); ++k) r.values.push_back(groupValue(l2, k));
          r.go(1);
        } else if (state >= 1 && state <= 3 && header) {
          // A head that cannot reach its target fails the save before ENTER stores the others.
          if (!stepHead(r, r.values[state - 1], targets[state - 1])) return r.giveUp();
          // With two heads, state 2 is the last one to step, so ENTER follows and states 3 to 5
          // are skipped.
          if (two && state == 2) {
            r.send(COMMAND_ENTER);
            r.go(6);
          } else {
            r.send(COMMAND_RIGHT);
            r.go(state + 1);
          }
        } else if (state == 4 && shows(l1, kHead4)) {
          // Head 4 can be read only once RIGHT has brought up its screen. The value lands at index
          // 3, where state 5 looks for it.
          r.values.push_back(groupValue(l2, 0));
          r.go(5);
        } else if (state == 5 && shows(l1, kHead4)) {
          if (!stepHead(r, r.values[3], targets[3])) return r.giveUp();
          r.send(COMMAND_ENTER);
          r.go(6);
        } else if (state == 6 && shows(l1, kDetailItem, r.english()) &&
                   shows(l2, item, r.english())) {
          // MENU waits until the item's line is back after ENTER; sent earlier, it would go to the
          // screen where the heads are still being edited.
          r.send(COMMAND_MENU);
          r.go(7);
        } else if (state == 7 && ctl.IsTopMessage(l1)) {
          r.finish(ERR_OK);
        }
      },
      {.walksAgain = true}, path);
}

void readPair(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::DoneVector done,
              const KeyPath& path) {
  ctl.beginPath<std::vector<int>>(
      node, std::move(done),
      [&ctl](Run<std::vector<int>>& r, const PanelLine& l1, const PanelLine& l2) {
        if (r.state() == 0 && showsPair(l1, l2)) {
          r.values = pairAt(l1, l2, 2);
          r.send(kPairExit);
          r.go(1);
        } else if (r.state() == 1 && ctl.IsTopMessage(l1)) {
          r.finish(r.values);
        }
      },
      {.walksAgain = true}, path);
}

constexpr int kPairWait = 60;

void writePair(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
               const KeyPath& path, int limit, bool guarded, std::vector<int> targets) {
  if (!inLimits(targets, 2, limit)) return ctl.returnError(node, std::move(done), ERR_UNKNOWN);
  // Extra targets are cut off because states 2 and 3 compare whole vectors: a third element could
  // never equal the two that pairAt returns.
  targets.resize(2);
  ctl.beginPath<int>(
      node, std::move(done),
      [&ctl, targets, guarded, limit](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        const int state = r.state();
        // Handled ahead of the guard below, since the top screen does not show the pair and a
        // guarded write would never finish.
        if (state == 4) {
          if (ctl.IsTopMessage(l1)) r.finish(ERR_OK);
          return;
        }
        const bool pair = showsPair(l1, l2);
        if (state == 0) {
          if (!pair) return;
          r.values = pairAt(l1, l2, 2);
          r.go(1);
          return;
        }
        // Without the guard, state 1 sends its keys whatever the screen shows, while states 2 and
        // 3 still wait for their values.
        if (guarded && !pair) return;
        if (state == 1) {
          // Both packets are gathered before either is sent, so giving up on the scan value leaves
          // the feed value unstepped too.
          std::vector<KeyPacket> keys;
          const long long feed = static_cast<long long>(targets[0]) - r.values[0];
          const long long scan = static_cast<long long>(targets[1]) - r.values[1];
          // DOWN raises the feed value, RIGHT the scan value; an unread value gives no packet, and
          // a pair it leaves short of its target is given up rather than waited for.
          for (const auto& [difference, more, less] :
               {std::tuple{feed, kKeyDown, kKeyUp}, std::tuple{scan, kKeyRight, kKeyLeft}}) {
            if (difference == 0) continue;
            // One press is one hundredth: feed 10 to 25 is 15 DOWN presses, scan 0 to -5 is 5
            // LEFT. The most allowed is the full range, 1000 presses for a limit of 500; an unread
            // value is at least 19500 away.
            auto p = pressPacket(difference > 0 ? more : less, std::llabs(difference), 2 * limit);
            if (!p) return r.giveUp();
            keys.push_back(*p);
          }
          r.sendPaced(keys);
          r.go(2);
        } else if (state == 2 && pairAt(l1, l2, kPendingColumn) == targets) {
          // ENTER goes out only when both pending values are the targets, so a half-finished move
          // is not stored.
          r.send(COMMAND_ENTER);
          r.go(3);
        } else if (state == 3 && pairAt(l1, l2, 2) == targets) {
          // The stored column must show the targets before the screen is left; ERR_OK therefore
          // means that both values were seen stored.
          r.send(kPairExit);
          r.go(4);
        }
      },
      {.timeout = kPairWait, .walksAgain = true}, path);
}

}  // namespace

void PrinterCtrlPlugin::CommandMediaSetupGetAdjustBiDirDetailSettingSet1(Node* node,
                                                                         DoneVector done) {
  readHeads(*this, node, std::move(done), "M D2 R D2 R D1 R"_keys);
}
void PrinterCtrlPlugin::CommandMediaSetupSetAdjustBiDirDetailSettingSet1(Node* node, Done done,
                                                                         std::vector<int> values) {
  // Expects tenths from -200 to 200 in multiples of 5, at least two or four of them depending on
  // the head unit.
  writeHeads(*this, node, std::move(done), "M D2 R D2 R D1 R"_keys, kSetting1Item,
             std::move(values));
}
void PrinterCtrlPlugin::CommandMediaSetupGetAdjustBiDirDetailSettingSet2(Node* node,
                                                                         DoneVector done) {
  readHeads(*this, node, std::move(done), "M D2 R D2 R D2 R"_keys);
}
void PrinterCtrlPlugin::CommandMediaSetupSetAdjustBiDirDetailSettingSet2(Node* node, Done done,
                                                                         std::vector<int> values) {
  writeHeads(*this, node, std::move(done), "M D2 R D2 R D2 R"_keys, kSetting2Item,
             std::move(values));
}
void PrinterCtrlPlugin::CommandMediaSetupGetPrintCutAdjSetting(Node* node, DoneVector done) {
  readPair(*this, node, std::move(done), "M D10 R2 D1 R"_keys);
}
void PrinterCtrlPlugin::CommandMediaSetupSetPrintCutAdjSetting(Node* node, Done done,
                                                               std::vector<int> values) {
  // Hundredths, so 500 allows -5.00 to 5.00. This write is unguarded.
  writePair(*this, node, std::move(done), "M D10 R2 D1 R"_keys, 500, false, std::move(values));
}
void PrinterCtrlPlugin::CommandMediaSetupGetCropCutAdjSetting(Node* node, DoneVector done) {
  readPair(*this, node, std::move(done), "M D10 R D1 R D1 R"_keys);
}
void PrinterCtrlPlugin::CommandMediaSetupSetCropCutAdjSetting(Node* node, Done done,
                                                              std::vector<int> values) {
  // The range here is -2.00 to 2.00, and the pair must be on the screen for states 1 to 3 to act.
  writePair(*this, node, std::move(done), "M D10 R D1 R D1 R"_keys, 200, true, std::move(values));
}

}  // namespace printer
