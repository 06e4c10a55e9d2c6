// The reads that change nothing on the printer, and the small operations of the function keys,
// on each kind of printer.
#include "printer/error_code.h"
#include "printer_kinds.h"
#include "rig.h"

namespace printer_test {
namespace {

using C = PrinterCtrlPlugin;
using printer::ERR_SETUP;
using printer::ERR_UNSETUP;

class Reads : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    sim::Config config = GetParam().config;
    config.inkLevels = {10, 100, 0, 30, 50, 70, 90, 80};
    if (config.model.starts_with("ZR")) config.inkLevels.resize(4);
    rig = std::make_unique<Rig>(config);
    ASSERT_TRUE(rig->initialize());
  }
  std::unique_ptr<Rig> rig;
};

TEST_P(Reads, PanelStateInkSheetAndConfiguration) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  const sim::Config& config = rig->printer().config();
  const bool media = config.mediaSetUp;
  EXPECT_EQ(rig->result([&](auto d) { c.CommandGetPanelState(n, d); }),
            media ? ERR_SETUP : ERR_UNSETUP);
  EXPECT_EQ(c.mediaSetUp, media ? 1 : 0);
  EXPECT_EQ(rig->result([&](auto d) { c.CommandGetIsInitialize(n, d); }), 1);
  EXPECT_EQ(rig->result([&](auto d) { c.CommandGetInkOrder(n, d); }), config.inkType);
  EXPECT_EQ(rig->vector([&](auto d) { c.CommandSettingGetConfiguration(n, d); }),
            (std::vector<int>{config.language == sim::Language::English ? 0 : 1, config.inch,
                              config.fahrenheit}));

  std::vector<int> levels = rig->vector([&](auto d) { c.CommandReGetInkRemain(n, d); });
  ASSERT_EQ(levels.size(), 8u);
  levels.resize(config.inkLevels.size());
  EXPECT_EQ(levels, config.inkLevels);
  EXPECT_EQ(c.inkRemain.size(), 8u);
  size_t sent = rig->h.java().sent.size();
  EXPECT_EQ(rig->vector([&](auto d) { c.CommandInkRemain(n, d); }).size(), 8u);
  EXPECT_EQ(rig->h.java().sent.size(), sent) << "a valid cache needs no keys";

  int remain = rig->result([&](auto d) { c.CommandSeetRemain(n, d); });
  // The top screen shows the length in tenths of a metre or in whole feet.
  EXPECT_EQ(remain, !media ? ERR_UNSETUP : config.inch ? 254 : 773);
}

TEST_P(Reads, SystemInformation) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  const sim::Config& config = rig->printer().config();
  EXPECT_EQ(rig->text([&](auto d) { c.CommandOtherSystemInfoModel(n, d); }), config.model);
  EXPECT_EQ(rig->text([&](auto d) { c.CommandOtherSystemInfoSerialNo(n, d); }), config.serial);
  for (auto read : {&C::CommandOtherSystemInfoInk, &C::CommandOtherSystemInfoFirmWare,
                    &C::CommandOtherSystemInfoNetMACAddress}) {
    std::string t = rig->text([&](auto d) { (c.*read)(n, d); });
    EXPECT_FALSE(t.empty());
    EXPECT_NE(t, "-20000");
    EXPECT_NE(t.back(), ' ');
  }
  for (auto read :
       {&C::CommandOtherSystemInfoNetGetIPAddress, &C::CommandOtherSystemInfoNetGetSubnetMask,
        &C::CommandOtherSystemInfoNetGetGatewayAddr}) {
    std::string t = rig->text([&](auto d) { (c.*read)(n, d); });
    EXPECT_EQ(t.size(), 15u) << t;
    EXPECT_TRUE(t[0] >= '0' && t[0] <= '9') << t;
  }
  EXPECT_TRUE(c.IsTopMessage(c.display().current().line1));
}

TEST_P(Reads, PresetsLoadAndSaveRelativeToTheCurrentOne) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  int first = rig->result([&](auto d) { c.CommandPresetGetCurrent(n, d); });
  EXPECT_EQ(first, rig->printer().currentPreset() + 1);
  for (int wanted : {1, 7, 0}) {
    int current = rig->result([&](auto d) { c.CommandPresetGetCurrent(n, d); }) - 1;
    int steps = ((wanted - current) % 8 + 8) % 8;
    ASSERT_EQ(rig->result([&](auto d) { c.CommandPresetLoad(n, d, steps); }), 0);
    EXPECT_EQ(rig->printer().currentPreset(), wanted);
  }
  ASSERT_EQ(rig->result([&](auto d) { c.CommandSettingSetSleepInterval(n, d, 45); }), 0);
  ASSERT_EQ(rig->result([&](auto d) { c.CommandPresetSave(n, d, 2); }), 0);
  EXPECT_EQ(rig->printer().currentPreset(), 2);
}

TEST_P(Reads, FunctionKeysDrainVolumeAndHeadHeight) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  EXPECT_EQ(rig->result([&](auto d) { c.CommandHeadAdjust(n, d); }), 0);
  if (c.newOptionMenu) {
    EXPECT_EQ(rig->result([&](auto d) { c.CommandDrainVolume(n, d); }),
              rig->printer().config().wasteBottle);
  }

  rig->printer().setLever(sim::Lever::Low);
  EXPECT_EQ(rig->result([&](auto d) { c.CommandMediaSetupGetHeadHeight(n, d); }), 1);
  std::vector<int> polls;
  c.CommandMediaSetupGetHeadHeightPoll(n, [&](int v) { polls.push_back(v); });
  rig->h.advance(1.5);
  rig->printer().setLever(sim::Lever::High);
  rig->h.advance(1.5);
  c.CommandMediaSetupGetHeadHeightFinish(n);
  ASSERT_TRUE(rig->h.runUntil([&] { return !polls.empty() && polls.back() == 12; }, 10))
      << ::testing::PrintToString(polls);
  EXPECT_EQ(polls.front(), 1);
  EXPECT_NE(std::find(polls.begin(), polls.end(), 0), polls.end());
  EXPECT_EQ(std::count(polls.begin(), polls.end(), 12), 1);
  EXPECT_EQ(rig->printer().value("MENU/HEAD HEIGHT"), 0);
  EXPECT_TRUE(c.IsTopMessage(c.display().current().line1));

  // Someone leaves the screen on the printer itself: 11 once, then back to the top.
  EXPECT_EQ(rig->result([&](auto d) { c.CommandMediaSetupGetHeadHeight(n, d); }), 0);
  polls.clear();
  c.CommandMediaSetupGetHeadHeightPoll(n, [&](int v) { polls.push_back(v); });
  rig->h.advance(1);
  c.CommandLeft(n);
  ASSERT_TRUE(rig->h.runUntil([&] { return !polls.empty() && polls.back() == 12; }, 10))
      << ::testing::PrintToString(polls);
  EXPECT_EQ(std::count(polls.begin(), polls.end(), 11), 1);
}

INSTANTIATE_TEST_SUITE_P(Printers, Reads, ::testing::ValuesIn(printerKinds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace printer_test
