// The printer's system settings, the walks of the rows of setting_rows.h with the panel words and
// reads they name, and the one-shot actions of the same menus.
#include "printer/operation.h"
#include "printer/operations/panel_screens.h"
#include "printer/operations/test_print.h"
#include "printer/operations/value_setting.h"
#include "printer/panel_number.h"

namespace printer {

namespace {

using screens::kDisable;
using screens::kEnable;

constexpr Words<7, 2> kEnableDisable{{{{kEnable, 1}, {kDisable, 0}}}, -1};
constexpr Words<7, 1> kEnableElse0{{{{kEnable, 1}}}, 0};

constexpr Words<7, 2> kTestPrintPos{
    {{{panelText<7>(" FEED  ", " ﾀﾃ    "), 0}, {panelText<7>(" SCAN  ", " ﾖｺ    "), 1}}}, -1};
constexpr Words<7, 1> kTestPrintPosSet{{{{panelText<7>(" SCAN  ", " ﾖｺ    "), 1}}}, 0};

constexpr std::array<Word<7>, 3> kFullWidthWords = {{{panelText<7>(" OFF   ", " ｵﾌ    "), 0},
                                                     {panelText<7>(" FULL  ", " ｾﾞﾝｲｷ "), 1},
                                                     {panelText<7>(" SHEET ", " ｼｰﾄ   "), 2}}};
constexpr Words<7, 3> kFullWidth{kFullWidthWords, -1};
constexpr Words<7, 3> kFullWidthLater{kFullWidthWords, 1};

constexpr auto kPreheatMenu = panelText<7>(" MENU  ", " ﾒﾆｭｰ  ");
constexpr auto kPreheat30C = panelText<7>(" 30ﾟC  ");
constexpr auto kPreheat86F = panelText<7>("  86ﾟF ");
constexpr auto kPreheatOff = panelText<7>(" OFF   ", " ｵﾌ    ");
int preHeating(const PanelLine& l2, int col, int other, const PrinterCtrlPlugin& c) {
  const bool en = c.english();
  if (shows(l2, kPreheatMenu, en, col)) return 0;
  const auto& warm = c.configuration[2] == 1 ? kPreheat86F : kPreheat30C;
  if (shows(l2, warm, en, col)) return 1;
  if (shows(l2, kPreheatOff, en, col)) return 2;
  return other;
}
int preHeatingRead(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  return preHeating(l2, col, -1, c);
}
int preHeatingLater(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  return preHeating(l2, col, 1, c);
}

constexpr auto kScanOff = panelText<7>("  OFF  ", "  ｵﾌ   ");
int scanInterval(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  if (shows(l2, kScanOff, c.english(), col)) return 0;
  return parsePanelNumber(l2.data() + col, col == 0 ? kLineWidth : kLineWidth - col, 1);
}

constexpr auto kVacuumAuto = panelText<7>("  AUTO ", "  ｵｰﾄ  ");
constexpr int kVacuumAutoValue = 110;
int vacuumPower(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  if (shows(l2, kVacuumAuto, c.english(), col)) return kVacuumAutoValue;
  return integerAt(l2, col, c);
}

constexpr Words<7, 2> kEmptyMode{
    {{{panelText<7>(" STOP  ", " ﾃｲｼ   "), 0}, {panelText<7>(" CONT. ", " ｿﾞｯｺｳ "), 1}}}, -1};
constexpr Words<7, 1> kEmptyModeSet{{{{panelText<7>(" STOP  ", " ﾃｲｼ   "), 0}}}, 1};

constexpr Words<7, 2> kCuttingPrior{
    {{{panelText<7>("COMMAND", "ｺﾏﾝﾄﾞ  "), 0}, {panelText<7>("MENU   ", "ﾒﾆｭｰ   "), 1}}}, -1};
constexpr Words<7, 1> kCuttingPriorSet{{{{panelText<7>("COMMAND", "ｺﾏﾝﾄﾞ  "), 0}}}, 1};

constexpr std::array<Word<6>, 3> kPrintLightWords = {{{panelText<6>("   ON ", "   ｵﾝ "), 0},
                                                      {panelText<6>("  OFF ", "   ｵﾌ "), 1},
                                                      {panelText<6>(" AUTO ", "  ｵｰﾄ "), 2}}};
constexpr Words<6, 3> kPrintLight{kPrintLightWords, -1};
constexpr Words<6, 3> kPrintLightLater{kPrintLightWords, 0};

// A length in tenths of a metre or in feet; either unit's panel counts 0 to 999 of them, so the
// range holds while the unit is unknown.
int sheetLength(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  int decimals = c.configuration[1] == 0 ? 1 : 0;
  return parsePanelNumber(l2.data() + col, col == 0 ? kLineWidth : kLineWidth - col, decimals);
}

constexpr int kLongWait = 60;

// The walks of setting_rows.h.
#define POCKETDECK_SETTING(name, menu, unit, models, values, otherValues, selfTest, ...) \
  constexpr ValueSetting k##name##Setting{__VA_ARGS__};
POCKETDECK_SYSTEM_SETTINGS(POCKETDECK_SETTING)
#undef POCKETDECK_SETTING

}  // namespace

#define POCKETDECK_SETTING(name, ...)                                                 \
  void PrinterCtrlPlugin::CommandSettingGet##name(Node* node, Done done) {            \
    readValue(*this, node, std::move(done), k##name##Setting);                        \
  }                                                                                   \
  void PrinterCtrlPlugin::CommandSettingSet##name(Node* node, Done done, int value) { \
    stepValue(*this, node, std::move(done), k##name##Setting, value);                 \
  }
POCKETDECK_SYSTEM_SETTINGS(POCKETDECK_SETTING)
#undef POCKETDECK_SETTING

// --- the actions of the same menus ---

void PrinterCtrlPlugin::CommandSettingBasePoint(Node* node, Done done) {
  if (mediaSetUp == 0) return returnError(node, std::move(done), ERR_UNSETUP);
  begin<int>(
      node, std::move(done),
      [this](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        if (r.state() == 0 && l2[0] == 'B') {
          r.send(COMMAND_MENU);
          r.go(1);
        } else if (r.state() == 1 && shows(l1, screens::kMenuTitle, r.english())) {
          r.send(COMMAND_MENU);
          r.go(2);
        } else if (r.state() == 2 && IsTopMessage(l1)) {
          r.finish(ERR_OK);
        }
      },
      {}, "F E"_keys.packets(keyConditions()));
}

void PrinterCtrlPlugin::CommandSettingFactoryDefault(Node* node, Done done) {
  static constexpr auto kSubMenu = panelText<14>("SUB MENU      ", "ｻﾌﾞﾒﾆｭｰ       ");
  static constexpr auto kItem = panelText<15>("FACTORY DEFAULT", "ｺｳｼﾞｮｳ ｾｯﾃｲ    ");
  begin<int>(
      node, std::move(done),
      [this](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        const bool en = r.english();
        const bool item = shows(l1, kSubMenu, en) && shows(l2, kItem, en);
        if (r.state() == 0 && item) {
          r.send(COMMAND_ENTER);
          r.go(1);
        } else if (r.state() == 1 && item) {
          r.send(COMMAND_MENU);
          r.go(2);
        } else if (r.state() == 1 && mediaSetUp == 1 && IsTopMessage(l1)) {
          r.go(2);
        } else if (r.state() == 2 && shows(l1, screens::kSetupSheet, en)) {
          r.finish(ERR_OK);
        }
      },
      {}, "M D5 R1 D7+ap"_keys.packets(keyConditions()));
}

void PrinterCtrlPlugin::CommandSettingSheetRemainPrintMemo(Node* node, Done done) {
  if (mediaSetUp == 0) return returnError(node, std::move(done), ERR_UNSETUP);
  startTestPrint(*this, node, std::move(done), "M D9 R1 E"_keys);
}

void PrinterCtrlPlugin::CommandSettingSystemReport(Node* node, Done done) {
  if (mediaSetUp == 0) return returnError(node, std::move(done), ERR_UNSETUP);
  startTestPrint(*this, node, std::move(done), "M D5 R1 D9+ap E"_keys);
}

}  // namespace printer
