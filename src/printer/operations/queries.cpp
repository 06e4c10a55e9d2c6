// Facts about the printer that change no setting: the panel state, the ink levels, the ink set,
// the remaining sheet and the configuration.
#include "engine/stage.h"
#include "printer/operation.h"
#include "printer/operations/panel_screens.h"
#include "printer/panel_number.h"

namespace printer {

namespace {

using namespace screens;

constexpr size_t kInkRead = 8;
constexpr int kBarLevel = 10;    // each filled bar glyph of the old gauge
constexpr int kFullCell = 50;    // a gauge cell of five bars
constexpr int kSheetColumn = 9;  // "L" before the remaining length on the top screen
constexpr int kSheetWidth = 6;

// The old menu's ink screen: slot digits at columns 1, 5, 9 and 13 behind blanks.
bool showsSlotHeadings(const PanelLine& line, char firstDigit) {
  for (int k = 0; k < 4; ++k)
    if (line[4 * k] != ' ' || line[4 * k + 1] != firstDigit + k) return false;
  return true;
}

int barOf(const PanelDisplay& d, uint8_t b) {
  if (b == ' ') return -1;
  for (int j = 0; j < PanelDisplay::kBarPatterns; ++j)
    if (d.barGlyphSlot(j) == b) return j;
  return -1;
}

int gaugeLevel(const PanelDisplay& d, uint8_t first, uint8_t second) {
  int j = barOf(d, first);
  if (j < 0) return 0;
  if (j < PanelDisplay::kBarPatterns - 1) return kBarLevel * (j + 1);
  int m = barOf(d, second);
  return m < 0 ? kFullCell : kFullCell + kBarLevel * (m + 1);
}

}  // namespace

void PrinterCtrlPlugin::CommandGetPanelState(Node* node, Done done) {
  errorCode_.setIgnoreError({});
  const PanelLines& now = display_.current();
  const PanelLines& before = display_.previous();
  int code = errorCode_.checkErrorCode(now.line1, now.line2, before.line1, before.line2, false);
  errorCode_.setIgnoreError(interrupts_.suppressedErrors());
  if (code == ERR_SETUP) mediaSetUp = 1;
  if (code == ERR_UNSETUP) mediaSetUp = 0;
  if (code == ERR_POWER && errorCode_.powerOffFlag) code = ERR_SLEEP;
  returnError(node, std::move(done), code);
}

void PrinterCtrlPlugin::noteMediaAtTop() {
  const int code = interrupts_.showing();
  if (code == ERR_SETUP) mediaSetUp = 1;
  if (code == ERR_UNSETUP) mediaSetUp = 0;
}

void PrinterCtrlPlugin::CommandInkRemain(Node* node, DoneVector done) {
  if (newOptionMenu)
    CommandInkRemainForNewOptionMenu(node, std::move(done));
  else
    CommandInkRemainForOldOptionMenu(node, std::move(done));
}

void PrinterCtrlPlugin::CommandInkRemainForNewOptionMenu(Node* node, DoneVector done) {
  if (inkRemain.size() == kInkRead) {
    std::vector<int> copy = inkRemain;
    engine::Stage::get().post(node,
                              [done = std::move(done), copy = std::move(copy)] { done(copy); });
    return;
  }
  beginPath<std::vector<int>>(
      node, std::move(done),
      [this](Run<std::vector<int>>& r, const PanelLine& l1, const PanelLine& l2) {
        if (r.state() == 0 && showsInfoPage(l1, '2')) {
          r.values.assign(kInkRead, 0);
          auto v = infoValues(joined(l1, l2), {"IR:"});
          if (v[0])
            if (auto levels = inkLevels(*v[0]))
              std::copy(levels->begin(), levels->end(), r.values.begin());
          r.send(COMMAND_MENU);
          r.go(1);
        } else if (r.state() == 1 && IsTopMessage(l1)) {
          r.finish(r.values);
        }
      },
      {.walksAgain = true}, "M O D1"_keys);
}

void PrinterCtrlPlugin::CommandInkRemainForOldOptionMenu(Node* node, DoneVector done) {
  if (inkRemain.size() == kInkRead) {
    std::vector<int> copy = inkRemain;
    engine::Stage::get().post(node, [done, copy] { done(copy); });
    return;
  }
  beginPath<std::vector<int>>(
      node, std::move(done),
      [this](Run<std::vector<int>>& r, const PanelLine& l1, const PanelLine& l2) {
        if (r.state() == 0) {
          const int slots = getInkSlotNumber();
          if (!showsSlotHeadings(l1, '1') || (slots == 8 && !showsSlotHeadings(l2, '5'))) return;
          r.values.assign(kInkRead, 0);
          for (int k = 0; k < slots; ++k) {
            const PanelLine& line = k < 4 ? l1 : l2;
            int col = 2 + 4 * (k % 4);
            r.values[k] = gaugeLevel(display_, line[col], line[col + 1]);
          }
          r.send(COMMAND_MENU);
          r.go(1);
        } else if (r.state() == 1 && IsTopMessage(l1)) {
          r.finish(r.values);
        }
      },
      {.walksAgain = true}, "M D8 R1"_keys);
}

void PrinterCtrlPlugin::CommandReGetInkRemain(Node* node, DoneVector done) {
  inkRemain.clear();
  CommandInkRemain(node, [this, done = std::move(done)](const std::vector<int>& levels) {
    if (levels.size() == kInkRead) {
      inkRemain = levels;
      done(inkRemain);
    } else {
      done({ERR_UNKNOWN});
    }
  });
}

void PrinterCtrlPlugin::CommandGetInkOrder(Node* node, Done done) {
  returnError(node, std::move(done), inkType);
}

void PrinterCtrlPlugin::CommandSeetRemain(Node* node, Done done) {
  if (mediaSetUp == 0) return returnError(node, std::move(done), ERR_UNSETUP);
  engine::Stage::get().post(node, [this, done] {
    const PanelLine& l1 = display_.current().line1;
    int remain = 0;
    if (l1[0] == 'W' && l1[kSheetColumn] == 'L')
      remain = parsePanelNumber(l1.data() + kSheetColumn + 1, kSheetWidth,
                                configuration[1] == 0 ? 1 : 0);
    done(remain);
  });
}

void PrinterCtrlPlugin::CommandSettingGetConfiguration(Node* node, DoneVector done) {
  engine::Stage::get().post(node, [done = std::move(done), copy = configuration] { done(copy); });
}

}  // namespace printer
