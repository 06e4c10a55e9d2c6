// Every setting written and read back on every kind of printer that has it, with what the
// printer stored under the row's menu place checked after each write.
#include "printer/operations/setting_table.h"
#include "printer_kinds.h"
#include "rig.h"

namespace printer_test {
namespace {

using C = PrinterCtrlPlugin;
using GetVector = void (C::*)(engine::Node*, C::DoneVector);
using SetVector = void (C::*)(engine::Node*, C::Done, std::vector<int>);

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
  // Whether the values of that unit are the inch or °F ones on this printer.
  bool imperial(printer::SettingUnit unit) const {
    const auto& cfg = rig->ctl->configuration;
    if (unit == printer::kLengthUnit) return cfg[1] == 1;
    if (unit == printer::kTemperatureUnit) return cfg[2] == 1;
    return false;
  }
  std::unique_ptr<Rig> rig;
};

TEST_P(SettingsTable, EveryIntSettingIsWrittenStoredAndReadBack) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  const bool emptyModeShown = !(c.getInkSlotNumber() == 8 && c.inkType == 2);
  for (const printer::SettingRow& row : printer::settingRows()) {
    if (!row.shownOn(c)) continue;
    if (std::string(row.name) == "EmptyMode" && !emptyModeShown) continue;
    for (int v : row.valuesIn(imperial(row.unit))) {
      SCOPED_TRACE(std::string(row.name) + " = " + std::to_string(v));
      ASSERT_EQ(rig->result([&](auto d) { (c.*row.set)(n, d, v); }), 0)
          << rig->printer().cursor() << " | " << rig->printer().lineUtf8(0) << " | "
          << rig->printer().lineUtf8(1);
      EXPECT_EQ(rig->printer().value(row.menu), v);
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
