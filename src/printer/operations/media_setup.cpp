// Media settings, each a row of the value read and value step.
#include "printer/operation.h"
#include "printer/operations/panel_screens.h"
#include "printer/operations/value_setting.h"

namespace printer {

namespace {

bool at(const PanelLine& l, int col, std::string_view text) {
  if (col + static_cast<int>(text.size()) > kLineWidth) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (l[col + i] != static_cast<uint8_t>(text[i])) return false;
  return true;
}

int feedCalibration(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  if (!at(l2, 2, ".") || !at(l2, 5, "%") || !at(l2, 10, ".") || !at(l2, 13, "%")) return kUnread;
  return decimalAt<2>(l2, col, c);
}
int cuttingCalibration(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  if (!at(l2, col + 2, ".") || !at(l2, col + 5, "%")) return kUnread;
  return decimalAt<2>(l2, col, c);
}
int force(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  return at(l2, col + 3, "gf") ? integerAt(l2, col, c) : kUnread;
}
int speed(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  return at(l2, col + 3, "cm/s") ? integerAt(l2, col, c) : kUnread;
}
int offset(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  return at(l2, col + 1, ".") && at(l2, col + 5, "mm") ? decimalAt<3>(l2, col, c) : kUnread;
}

constexpr Words<7, 3> kFeedForDry{
    {{{screens::kDisable, 0}, {screens::kEnable, 1}, {panelText<7>("P&C    "), 2}}}, -1};

// With the temperature unit unknown any target is taken.
bool heaterRange(int v, const PrinterCtrlPlugin& c) {
  if (v == 0) return true;
  switch (c.configuration[2]) {
    case 0:
      return 30 <= v && v <= 45;
    case 1:
      return 86 <= v && v <= 112;
    default:
      return true;
  }
}
bool dryerRange(int v, const PrinterCtrlPlugin& c) {
  if (v == 0) return true;
  switch (c.configuration[2]) {
    case 0:
      return 30 <= v && v <= 55;
    case 1:
      return 86 <= v && v <= 130;
    default:
      return true;
  }
}

constexpr ValueSetting kPrintHeaterSetting{
    .path = "[m: F D3 R2] [nm: F D1 R2]"_keys,
    .title = panelText<14>("PRINT         ", "ﾌﾟﾘﾝﾄﾋｰﾀ      "),
    .read = temperatureAt,
    .step = StepKeys::kTemperature,
    .range = {.check = heaterRange},
    .exitKey = kKeyFunction,
    .titleGuarded = false,
};
constexpr ValueSetting kDryerSetting{
    .path = "[m: F D3 R D1 R] [nm: F D1 R D1 R]"_keys,
    .title = panelText<14>("DRYER         ", "ﾄﾞﾗｲﾔｰ        "),
    .read = temperatureAt,
    .step = StepKeys::kTemperature,
    .range = {.check = dryerRange},
    .exitKey = kKeyFunction,
    .titleGuarded = false,
};
constexpr ValueSetting kCalibrationSettingSetting{
    .path = "M D3 R D1 R"_keys,
    .title = panelText<14>("SETTING       ", "ｾｯﾃｲ          "),
    .read = feedCalibration,
    .step = StepKeys::kDirect,
    .stepSize = 5,
    .range = {-500, 500},
};
constexpr ValueSetting kAdjustBiDirSimpleSettingSetting{
    .path = "M D2 R D1 R"_keys,
    .title = panelText<14>("SIMPLE SETTING", "ｶﾝｲ ｾｯﾃｲ      "),
    .read = halfStepAt,
    .step = StepKeys::kDirect,
    .stepSize = 5,
    .range = {-200, 200},
};
constexpr ValueSetting kCutConfigForceSetting{
    .path = "[m: F D4 R D1 R] [nm: F D2 R2]"_keys,
    .title = panelText<14>("FORCE         ", "ｶｯﾀｰｱﾂ        "),
    .read = force,
    .stepSize = 5,
    .range = {30, 300},
    .exitKey = kKeyFunction,
};
constexpr ValueSetting kCutConfigSpeedSetting{
    .path = "[m: F D4 R D2 R] [nm: F D2 R D1 R]"_keys,
    .title = panelText<14>("SPEED         ", "ｿｸﾄﾞ          "),
    .read = speed,
    .step = StepKeys::kDirect,
    .range = {1, 30},
    .exitKey = kKeyFunction,
};
constexpr ValueSetting kCutConfigOffsetSetting{
    .path = "[m: F D4 R D3 R] [nm: F D2 R D2 R]"_keys,
    .title = panelText<14>("OFFSET        ", "ｵﾌｾｯﾄ         "),
    .read = offset,
    .step = StepKeys::kDirect,
    .stepSize = 25,
    .range = {0, 1500},
    .exitKey = kKeyFunction,
};
constexpr ValueSetting kCutConfigUpSpeedSetting{
    .path = "[m: F D4 R D4 R] [nm: F D2 R D3 R]"_keys,
    .title = panelText<14>("UP-SPEED      ", "UPｿｸﾄﾞ        "),
    .read = speed,
    .step = StepKeys::kDirect,
    .range = {1, 30},
    .exitKey = kKeyFunction,
};
constexpr ValueSetting kFeedForDrySetting{
    .path = "M D7 R2"_keys,
    .title = panelText<14>("FEED FOR DRY  ", "ｲﾝｻﾂｺﾞ ｶﾝｿｳｵｸﾘ"),
    .read = words<kFeedForDry>,
    .step = StepKeys::kDownPresses,
    .range = {0, 2},
};
constexpr ValueSetting kDryingTimeSetting{
    .path = "M D7 R [noh: D2] [!noh: D4] R"_keys,
    .title = panelText<14>("DRYING TIME   ", "ｶﾝｿｳｼﾞｶﾝ      "),
    .read = integerAt,
    .range = {0, 60},
};
constexpr ValueSetting kDryingTimePandCSetting{
    .path = "M D7 R [noh: D3] [!noh: D5] R"_keys,
    .title = panelText<14>("DRY TIME P&C  ", "ｶﾝｿｳｼﾞｶﾝ P&C  "),
    .read = integerAt,
    .range = {0, 60},
};
constexpr ValueSetting kCuttinCalibrationFeedSetting{
    .path = "M D10 R D2 R2"_keys,
    .title = panelText<14>("FEED SETTING  ", "FEEDｾｯﾃｲ      "),
    .read = cuttingCalibration,
    .range = {-200, 200},
};
constexpr ValueSetting kCuttinCalibrationScanSetting{
    .path = "M D10 R D2 R D1 R"_keys,
    .title = panelText<14>("SCAN SETTING  ", "SCANｾｯﾃｲ      "),
    .read = cuttingCalibration,
    .range = {-200, 200},
};

}  // namespace

#define POCKETDECK_MEDIA(name)                                                           \
  void PrinterCtrlPlugin::CommandMediaSetupGet##name(Node* node, Done done) {            \
    readValue(*this, node, std::move(done), k##name##Setting);                           \
  }                                                                                      \
  void PrinterCtrlPlugin::CommandMediaSetupSet##name(Node* node, Done done, int value) { \
    stepValue(*this, node, std::move(done), k##name##Setting, value);                    \
  }
POCKETDECK_MEDIA(PrintHeater)
POCKETDECK_MEDIA(Dryer)
POCKETDECK_MEDIA(CalibrationSetting)
POCKETDECK_MEDIA(AdjustBiDirSimpleSetting)
POCKETDECK_MEDIA(CutConfigForce)
POCKETDECK_MEDIA(CutConfigSpeed)
POCKETDECK_MEDIA(CutConfigOffset)
POCKETDECK_MEDIA(CutConfigUpSpeed)
POCKETDECK_MEDIA(FeedForDry)
POCKETDECK_MEDIA(DryingTime)
POCKETDECK_MEDIA(DryingTimePandC)
POCKETDECK_MEDIA(CuttinCalibrationFeed)
POCKETDECK_MEDIA(CuttinCalibrationScan)
#undef POCKETDECK_MEDIA

}  // namespace printer
