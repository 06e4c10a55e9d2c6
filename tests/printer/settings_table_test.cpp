// Every setting written and read back on every kind of printer, with what the printer stored
// checked after each write.
#include "printer_kinds.h"
#include "rig.h"

namespace printer_test {
namespace {

using C = PrinterCtrlPlugin;
using Get = void (C::*)(engine::Node*, C::Done);
using Set = void (C::*)(engine::Node*, C::Done, int);
using GetVector = void (C::*)(engine::Node*, C::DoneVector);
using SetVector = void (C::*)(engine::Node*, C::Done, std::vector<int>);

constexpr int kAny = -1;

struct IntRow {
  const char* name;
  Get get;
  Set set;
  int lengthUnit, temperatureUnit;
  std::vector<int> values;
  const char* stored;  // the printer's name for the value
};

const std::vector<IntRow> kIntRows = {
    {"PrintHeater",
     &C::CommandMediaSetupGetPrintHeater,
     &C::CommandMediaSetupSetPrintHeater,
     kAny,
     0,
     {0, 45, 30, 40},
     "FUNCTION/HEATER CONFIG/PRINT"},
    {"PrintHeater",
     &C::CommandMediaSetupGetPrintHeater,
     &C::CommandMediaSetupSetPrintHeater,
     kAny,
     1,
     {0, 86, 92, 112, 102, 86, 104},
     "FUNCTION/HEATER CONFIG/PRINT"},
    {"Dryer",
     &C::CommandMediaSetupGetDryer,
     &C::CommandMediaSetupSetDryer,
     kAny,
     0,
     {0, 55, 30, 50},
     "FUNCTION/HEATER CONFIG/DRYER"},
    {"Dryer",
     &C::CommandMediaSetupGetDryer,
     &C::CommandMediaSetupSetDryer,
     kAny,
     1,
     {0, 86, 92, 130, 102, 86, 112},
     "FUNCTION/HEATER CONFIG/DRYER"},
    {"CalibrationSetting",
     &C::CommandMediaSetupGetCalibrationSetting,
     &C::CommandMediaSetupSetCalibrationSetting,
     kAny,
     kAny,
     {-500, -5, -35, 5, 35, 500, 0},
     "MENU/CALIBRATION/SETTING"},
    {"AdjustBiDirSimpleSetting",
     &C::CommandMediaSetupGetAdjustBiDirSimpleSetting,
     &C::CommandMediaSetupSetAdjustBiDirSimpleSetting,
     kAny,
     kAny,
     {5, -5, 15, -15, -200, 200, 0},
     "MENU/ADJUST BI-DIR./SIMPLE SETTING"},
    {"CutConfigForce",
     &C::CommandMediaSetupGetCutConfigForce,
     &C::CommandMediaSetupSetCutConfigForce,
     kAny,
     kAny,
     {30, 300, 50},
     "FUNCTION/CUT CONFIG/FORCE"},
    {"CutConfigSpeed",
     &C::CommandMediaSetupGetCutConfigSpeed,
     &C::CommandMediaSetupSetCutConfigSpeed,
     kAny,
     kAny,
     {1, 30},
     "FUNCTION/CUT CONFIG/SPEED"},
    {"CutConfigOffset",
     &C::CommandMediaSetupGetCutConfigOffset,
     &C::CommandMediaSetupSetCutConfigOffset,
     kAny,
     kAny,
     {0, 100, 175, 1500, 250},
     "FUNCTION/CUT CONFIG/OFFSET"},
    {"CutConfigUpSpeed",
     &C::CommandMediaSetupGetCutConfigUpSpeed,
     &C::CommandMediaSetupSetCutConfigUpSpeed,
     kAny,
     kAny,
     {1, 30},
     "FUNCTION/CUT CONFIG/UP-SPEED"},
    {"FeedForDry",
     &C::CommandMediaSetupGetFeedForDry,
     &C::CommandMediaSetupSetFeedForDry,
     kAny,
     kAny,
     {1, 0, 2},
     "MENU/HEATER MENU/FEED FOR DRY"},
    {"DryingTime",
     &C::CommandMediaSetupGetDryingTime,
     &C::CommandMediaSetupSetDryingTime,
     kAny,
     kAny,
     {60, 0},
     "MENU/HEATER MENU/DRYING TIME"},
    {"DryingTimePandC",
     &C::CommandMediaSetupGetDryingTimePandC,
     &C::CommandMediaSetupSetDryingTimePandC,
     kAny,
     kAny,
     {17, 0},
     "MENU/HEATER MENU/DRY TIME P&C"},
    {"CuttinCalibrationFeed",
     &C::CommandMediaSetupGetCuttinCalibrationFeed,
     &C::CommandMediaSetupSetCuttinCalibrationFeed,
     kAny,
     kAny,
     {-200, 1, -3, 200, 0},
     "MENU/CUTTING MENU/CALIBRATION/FEED SETTING"},
    {"CuttinCalibrationScan",
     &C::CommandMediaSetupGetCuttinCalibrationScan,
     &C::CommandMediaSetupSetCuttinCalibrationScan,
     kAny,
     kAny,
     {-200, 200, 0},
     "MENU/CUTTING MENU/CALIBRATION/SCAN SETTING"},
    {"TestPrintPos",
     &C::CommandSettingGetTestPrintPos,
     &C::CommandSettingSetTestPrintPos,
     kAny,
     kAny,
     {1, 0},
     "MENU/SUB MENU/TEST PRINT POS"},
    {"FullWidth",
     &C::CommandSettingGetFullWidth,
     &C::CommandSettingSetFullWidth,
     kAny,
     kAny,
     {0, 1, 2, 0, 2, 1},
     "MENU/SUB MENU/FULL WIDTH S"},
    {"PreHeating",
     &C::CommandSettingGetPreHeating,
     &C::CommandSettingSetPreHeating,
     kAny,
     kAny,
     {0, 1, 2, 0, 2, 1},
     "MENU/HEATER MENU/PREHEATING"},
    {"ScanInterval",
     &C::CommandSettingGetScanInterval,
     &C::CommandSettingSetScanInterval,
     kAny,
     kAny,
     {100, 59, 37, 0},
     "MENU/SUB MENU/SCAN INTERVAL"},
    {"EdgeDetection",
     &C::CommandSettingGetEdgeDetection,
     &C::CommandSettingSetEdgeDetection,
     kAny,
     kAny,
     {0, 1},
     "MENU/SUB MENU/EDGE DETECTION"},
    {"VacuumPower",
     &C::CommandSettingGetVacuumPower,
     &C::CommandSettingSetVacuumPower,
     kAny,
     kAny,
     {0, 100, 50, 110},
     "MENU/SUB MENU/VACUUM POWER"},
    {"MediaRelease",
     &C::CommandSettingGetMediaRelease,
     &C::CommandSettingSetMediaRelease,
     kAny,
     kAny,
     {1, 0},
     "MENU/SUB MENU/MEDIA RELEASE"},
    {"EmptyMode",
     &C::CommandSettingGetEmptyMode,
     &C::CommandSettingSetEmptyMode,
     kAny,
     kAny,
     {1, 0},
     "MENU/SUB MENU/INK CONTROL/EMPTY MODE"},
    {"SleepInterval",
     &C::CommandSettingGetSleepInterval,
     &C::CommandSettingSetSleepInterval,
     kAny,
     kAny,
     {120, 15, 30},
     "MENU/SUB MENU/SLEEP/INTERVAL"},
    {"SheetRemainSetLength",
     &C::CommandSettingGetSheetRemainSetLength,
     &C::CommandSettingSetSheetRemainSetLength,
     0,
     kAny,
     {999, 773, 319, 0},
     "MENU/SHEET REMAIN/SET LENGTH"},
    {"SheetRemainSetLength",
     &C::CommandSettingGetSheetRemainSetLength,
     &C::CommandSettingSetSheetRemainSetLength,
     1,
     kAny,
     {999, 773, 319, 0},
     "MENU/SHEET REMAIN/SET LENGTH"},
    {"SheetRemainAutoDisplay",
     &C::CommandSettingGetSheetRemainAutoDisplay,
     &C::CommandSettingSetSheetRemainAutoDisplay,
     kAny,
     kAny,
     {1, 0},
     "MENU/SHEET REMAIN/AUTO DISPLAY"},
    {"PrintLight",
     &C::CommandSettingGetPrintLight,
     &C::CommandSettingSetPrintLight,
     kAny,
     kAny,
     {0, 1, 2, 1, 0, 2},
     "FUNCTION/PRINT LIGHT"},
    {"CuttingPrefeed",
     &C::CommandSettingGetCuttingPrefeed,
     &C::CommandSettingSetCuttingPrefeed,
     kAny,
     kAny,
     {1, 0},
     "MENU/CUTTING MENU/PREFEED"},
    {"CuttingPrior",
     &C::CommandSettingGetCuttingPrior,
     &C::CommandSettingSetCuttingPrior,
     kAny,
     kAny,
     {1, 0},
     "MENU/CUTTING MENU/CUTTING PRIOR"},
    {"CuttingAutoEnvMatch",
     &C::CommandSettingGetCuttingAutoEnvMatch,
     &C::CommandSettingSetCuttingAutoEnvMatch,
     kAny,
     kAny,
     {0, 1},
     "MENU/CUTTING MENU/AUTO ENV.MATCH"},
};

struct VectorRow {
  const char* name;
  GetVector get;
  SetVector set;
  std::vector<std::vector<int>> values;
  std::vector<const char*> stored;
};

const char* kSet1[] = {"MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.1/H1",
                       "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.1/H2",
                       "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.1/H3",
                       "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.1/H4"};
const char* kSet2[] = {"MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.2/H1",
                       "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.2/H2",
                       "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.2/H3",
                       "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.2/H4"};
const std::vector<std::vector<int>> kHeadValues = {{5, 5, 5, 5},
                                                   {-5, -5, -5, -5},
                                                   {15, 15, 15, 15},
                                                   {-15, -15, -15, -15},
                                                   {-200, -200, -200, -200},
                                                   {200, 200, 200, 200},
                                                   {-105, 5, -15, 0},
                                                   {0, 0, 0, 0}};

const std::vector<VectorRow> kVectorRows = {
    {"AdjustBiDirDetailSettingSet1",
     &C::CommandMediaSetupGetAdjustBiDirDetailSettingSet1,
     &C::CommandMediaSetupSetAdjustBiDirDetailSettingSet1,
     kHeadValues,
     {kSet1[0], kSet1[1], kSet1[2], kSet1[3]}},
    {"AdjustBiDirDetailSettingSet2",
     &C::CommandMediaSetupGetAdjustBiDirDetailSettingSet2,
     &C::CommandMediaSetupSetAdjustBiDirDetailSettingSet2,
     kHeadValues,
     {kSet2[0], kSet2[1], kSet2[2], kSet2[3]}},
    {"PrintCutAdjSetting",
     &C::CommandMediaSetupGetPrintCutAdjSetting,
     &C::CommandMediaSetupSetPrintCutAdjSetting,
     {{-500, -500}, {-5, -5}, {5, 5}, {500, 500}, {0, 0}},
     {"MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST/FEED",
      "MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST/SCAN"}},
    {"CropCutAdjSetting",
     &C::CommandMediaSetupGetCropCutAdjSetting,
     &C::CommandMediaSetupSetCropCutAdjSetting,
     {{-200, -200}, {-1, -1}, {3, 3}, {200, 200}, {0, 0}},
     {"MENU/CUTTING MENU/CROP-CUT ADJ./ADJUST/FEED",
      "MENU/CUTTING MENU/CROP-CUT ADJ./ADJUST/SCAN"}},
};

class SettingsTable : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    rig = std::make_unique<Rig>(GetParam().config);
    ASSERT_TRUE(rig->initialize());
    ASSERT_TRUE(rig->result([&](auto d) { rig->ctl->CommandGetPanelState(rig->screen.get(), d); }) <
                -19934);
  }
  bool applies(int lengthUnit, int temperatureUnit) const {
    const auto& cfg = rig->ctl->configuration;
    return (lengthUnit == kAny || lengthUnit == cfg[1]) &&
           (temperatureUnit == kAny || temperatureUnit == cfg[2]);
  }
  std::unique_ptr<Rig> rig;
};

TEST_P(SettingsTable, EveryIntSettingIsWrittenStoredAndReadBack) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  const bool emptyModeShown = !(c.getInkSlotNumber() == 8 && c.inkType == 2);
  for (const IntRow& row : kIntRows) {
    if (!applies(row.lengthUnit, row.temperatureUnit)) continue;
    if (std::string(row.name) == "EmptyMode" && !emptyModeShown) continue;
    for (int v : row.values) {
      SCOPED_TRACE(std::string(row.name) + " = " + std::to_string(v));
      ASSERT_EQ(rig->result([&](auto d) { (c.*row.set)(n, d, v); }), 0)
          << rig->printer().cursor() << " | " << rig->printer().lineUtf8(0) << " | "
          << rig->printer().lineUtf8(1);
      EXPECT_EQ(rig->printer().value(row.stored), v);
      EXPECT_EQ(rig->result([&](auto d) { (c.*row.get)(n, d); }), v);
    }
  }
}

TEST_P(SettingsTable, EveryVectorSettingIsWrittenStoredAndReadBack) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  for (const VectorRow& row : kVectorRows) {
    for (std::vector<int> v : row.values) {
      if (row.stored.size() == 4 && c.IsSingleHeadUnit()) v.resize(2);
      SCOPED_TRACE(std::string(row.name) + " = " + ::testing::PrintToString(v));
      ASSERT_EQ(rig->result([&](auto d) { (c.*row.set)(n, d, v); }), 0)
          << rig->printer().cursor() << " | " << rig->printer().lineUtf8(0) << " | "
          << rig->printer().lineUtf8(1);
      for (size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(rig->printer().value(row.stored[i]), v[i]) << row.stored[i];
      EXPECT_EQ(rig->vector([&](auto d) { (c.*row.get)(n, d); }), v);
    }
  }
}

TEST_P(SettingsTable, PeriodicCleaningModesAndIntervals) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  const std::vector<std::vector<int>> values = {{1, 10}, {2, 10}, {1, 10},  {3, 10}, {0, 10},
                                                {2, 10}, {3, 10}, {3, 990}, {3, 10}, {1, 10},
                                                {0, 10}, {3, 10}, {2, 10},  {0, 10}};
  for (const auto& v : values) {
    SCOPED_TRACE(::testing::PrintToString(v));
    ASSERT_EQ(rig->result([&](auto d) { c.CommandSettingSetPeriodicCleaning(n, d, v); }), 0)
        << rig->printer().cursor() << " | " << rig->printer().lineUtf8(0) << " | "
        << rig->printer().lineUtf8(1);
    EXPECT_EQ(rig->printer().value("MENU/SUB MENU/PERIODIC CL."), v[0]);
    if (v[0] == 2) {
      EXPECT_EQ(rig->printer().value("MENU/SUB MENU/PERIODIC CL./INTERVAL(JOB)"), v[1]);
    } else if (v[0] == 3) {
      EXPECT_EQ(rig->printer().value("MENU/SUB MENU/PERIODIC CL./INTERVAL(TIME)"), v[1]);
    }
    EXPECT_EQ(rig->vector([&](auto d) { c.CommandSettingGetPeriodicCleaning(n, d); }), v);
  }
}

INSTANTIATE_TEST_SUITE_P(Printers, SettingsTable, ::testing::ValuesIn(printerKinds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace printer_test
