// Test prints, the test cut and the sheet cut: start them through the panel, follow a running
// print for the monitor, and lead the panel back to its top screen afterwards.
#include "printer/operations/test_print.h"

#include "engine/stage.h"
#include "printer/operation.h"
#include "printer/operations/panel_screens.h"

namespace printer {

namespace {

constexpr auto kPrinting1 = panelText<16>("PERFORMING      ", "ﾃｽﾄ ﾌﾟﾘﾝﾄ ｼﾃｲﾏｽ ");
constexpr auto kPrinting2 = panelText<16>("      TEST PRINT", "                ");
constexpr auto kCanceling = panelText<16>("CANCELING...    ", "ｷｬﾝｾﾙ ｼﾃｲﾏｽ...  ");
constexpr auto kCutting1 = panelText<16>("PERFORMING      ", "ﾃｽﾄ ｶｯﾄ ｼﾃｲﾏｽ   ");
constexpr auto kCutting2 = panelText<16>("      TEST CUT  ", "                ");
constexpr auto kCutConfigItem = panelText<14>("CUT CONFIG    ", "ｶｯﾄ ｾｯﾃｲ      ");
constexpr auto kTestCutItem = panelText<15>("TEST CUT       ", "ﾃｽﾄ ｶｯﾄ        ");
constexpr auto kSheetCutting = panelText<16>("SHEET CUTTING...", "ｼｰﾄｶｯﾄ ｼﾃｲﾏｽ... ");
constexpr auto kBlankLine = panelText<16>("                ");

// The menu screens a finished print returns to.
struct ReturnScreen {
  PanelText<14> line1;
  PanelText<15> line2;
  bool anyLine2;
  uint16_t exitKey;
};
constexpr auto kNoLine2 = panelText<15>("               ");
constexpr ReturnScreen kGeneralReturn{panelText<14>("CLEANING      ", "ｸﾘｰﾆﾝｸﾞ       "),
                                      panelText<15>("TEST PRINT     ", "ﾃｽﾄ ﾌﾟﾘﾝﾄ      "), false,
                                      kKeyFunction};
constexpr ReturnScreen kReturnScreens[] = {
    kGeneralReturn,
    {panelText<14>("CALIBRATION   ", "ｷｬﾘﾌﾞﾚｰｼｮﾝ    "), kNoLine2, true, kKeyMenu},
    {panelText<14>("ADJUST BI-DIR.", "ｿｳﾎｳｺｳ ﾁｮｳｾｲ  "), kNoLine2, true, kKeyMenu},
    {panelText<14>("DETAIL SETTING", "ｼｮｳｻｲ ｾｯﾃｲ    "), kNoLine2, true, kKeyMenu},
    {panelText<14>("PRINT-CUT ADJ.", "ｲﾝｻﾂ-ｶｯﾄ ｲﾁｱﾜｾ"), kNoLine2, true, kKeyMenu},
    {panelText<14>("CROP-CUT ADJ. ", "ｸﾛｯﾌﾟｶｯﾄ ｲﾁｱﾜｾ"), kNoLine2, true, kKeyMenu},
    {panelText<14>("SUB MENU      ", "ｻﾌﾞﾒﾆｭｰ       "),
     panelText<15>("SYSTEM REPORT  ", "ｼｽﾃﾑ ﾚﾎﾟｰﾄ     "), false, kKeyMenu},
    {panelText<14>("SHEET REMAIN  ", "ｼｰﾄｻﾞﾝﾘｮｳ ｶﾝﾘ "),
     panelText<15>("PRINT MEMO     ", "ﾒﾓ ｲﾝｻﾂ        "), false, kKeyMenu},
};

const ReturnScreen* returnScreen(const PanelLine& l1, const PanelLine& l2, bool en) {
  for (const auto& s : kReturnScreens)
    if (shows(l1, s.line1, en) && (s.anyLine2 || shows(l2, s.line2, en))) return &s;
  return nullptr;
}

bool printing(const PanelLine& l1, const PanelLine& l2, bool en) {
  return shows(l1, kPrinting1, en) && shows(l2, kPrinting2, en);
}

}  // namespace

void startTestPrint(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
                    const KeyPath& path) {
  ctl.begin<int>(
      node, std::move(done),
      [&ctl](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        if (!printing(l1, l2, r.english())) return;
        // The print's pause prompt is the monitor's to show, not an error.
        ctl.interrupts().suppress(ERR_PAUSE_CANCEL, r.node());
        r.finish(ERR_OK);
      },
      {}, path.packets(ctl.keyConditions()));
}

#define POCKETDECK_TEST_PRINT(name, path)                                        \
  void PrinterCtrlPlugin::name(Node* node, Done done) {                          \
    if (mediaSetUp == 0) return returnError(node, std::move(done), ERR_UNSETUP); \
    startTestPrint(*this, node, std::move(done), path##_keys);                   \
  }
POCKETDECK_TEST_PRINT(CommandMediaSetupCalibrationTestPrint, "M D3 R E")
POCKETDECK_TEST_PRINT(CommandMediaSetupAdjustBiDirTestPrint, "M D2 R E")
POCKETDECK_TEST_PRINT(CommandMediaSetupAdjustBiDirDetailSettingTestPrint, "M D2 R D2 R E")
POCKETDECK_TEST_PRINT(CommandMediaSetupPrintCutAdjTestPrint, "M D10 R2 E")
POCKETDECK_TEST_PRINT(CommandMediaSetupPrintCutAdjTestPrint2, "M D10 R2 D2 E")
POCKETDECK_TEST_PRINT(CommandMediaSetupCropCutAdjTestPrint, "M D10 R D1 R E")
POCKETDECK_TEST_PRINT(CommandMediaSetupCropCutAdjTestPrint2, "M D10 R D1 R D2 E")
POCKETDECK_TEST_PRINT(CommandFunctionTestPrint, "F D1 R E")
#undef POCKETDECK_TEST_PRINT

void PrinterCtrlPlugin::CommandMediaSetupSetCutConfigTestCut(Node* node, Done done) {
  if (mediaSetUp == 0) return returnError(node, std::move(done), ERR_UNSETUP);
  begin<int>(
      node, std::move(done),
      [this](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        const bool en = r.english();
        const bool cutting = shows(l1, kCutting1, en) && shows(l2, kCutting2, en);
        if (r.state() == 0 && cutting) {
          r.go(1);
        } else if (r.state() == 1 && cutting) {
          r.restart();
        } else if (r.state() == 1 && shows(l1, kCutConfigItem, en) && shows(l2, kTestCutItem, en)) {
          r.send(COMMAND_FUNCTION);
          r.go(2);
        } else if (r.state() == 2 && IsTopMessage(l1)) {
          r.finish(ERR_OK);
        }
      },
      {}, "F D4 R E"_keys.packets(keyConditions()));
}

void PrinterCtrlPlugin::CommandFunctionSheetCut(Node* node, Done done) {
  if (mediaSetUp == 0) return returnError(node, std::move(done), ERR_UNSETUP);
  begin<int>(
      node, std::move(done),
      [this](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        const bool en = r.english();
        const bool cutting = shows(l1, kSheetCutting, en) && shows(l2, kBlankLine, en);
        if (r.state() == 0 && cutting) {
          r.go(1);
        } else if (r.state() == 1 && IsTopMessage(l1)) {
          r.finish(ERR_OK);
        } else if (r.state() == 1 && cutting) {
          r.restart();
        }
      },
      {}, "F D2 E"_keys.packets(keyConditions()));
}

void PrinterCtrlPlugin::CommandFunctionTestPrintState(Node* node, Done done) {
  engine::Stage::get().post(node, [this, done = std::move(done)] {
    const PanelLines now = display_.current();
    const PanelLines before = display_.previous();
    const bool en = english();
    constexpr int kOpen = -1;
    int result = kOpen;
    if (printing(now.line1, now.line2, en)) {
      result = 0;
      cancelingSeen = false;
    } else if (returnScreen(now.line1, now.line2, en)) {
      result = 1;
      cancelingSeen = false;
      interrupts_.clearSuppressed();
    } else if (shows(now.line1, kCanceling, en)) {
      result = 3;
      cancelingSeen = true;
    }
    if (cancelingSeen && IsTopMessage(now.line1)) {
      result = 4;
      cancelingSeen = false;
      interrupts_.clearSuppressed();
    } else if (result == kOpen) {
      errorCode_.setIgnoreError({});
      int code = errorCode_.checkErrorCode(now.line1, now.line2, before.line1, before.line2, true);
      errorCode_.setIgnoreError(interrupts_.suppressedErrors());
      if (code == ERR_UNSETUP || code == ERR_SETUP) {
        result = ERR_UNKNOWN;
        interrupts_.clearSuppressed();
      } else {
        result = code == ERR_PAUSE_CANCEL ? 2 : code;
      }
    }
    done(result);
  });
}

void PrinterCtrlPlugin::CommandFunctionTestPrintFinish(Node* node, Done done) {
  begin<int>(node, std::move(done),
             [this](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
               if (r.state() == 0) {
                 if (const ReturnScreen* s = returnScreen(l1, l2, r.english())) {
                   r.send(s->exitKey);
                   r.go(1);
                 }
               } else if (IsTopMessage(l1)) {
                 r.finish(ERR_OK);
               }
             },
             {}, {});
}

}  // namespace printer
