// Arguments an operation refuses are answered at once with nothing sent, and a target a step
// finds it cannot reach is given up at once from the top screen; the model rules decide paths and
// compatibility.
#include "printer/error_code.h"
#include "printer/models.h"
#include "printer/operations/value_setting.h"
#include "printer_kinds.h"
#include "rig.h"

namespace printer_test {
namespace {

using C = PrinterCtrlPlugin;
using printer::ERR_UNKNOWN;
using printer::kTemperatureEntry;

size_t keysSent(Rig& rig) {
  size_t n = 0;
  for (const auto& m : rig.h.java().sent) n += m.size() == 7;
  return n;
}

TEST(Refusals, OutOfRangeTargetsAndShortVectorsSendNothing) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  using Call = std::function<void(C::Done)>;
  // A call made while the unit that configuration[entry] holds is unknown.
  auto unknown = [&c](size_t entry, Call call) -> Call {
    return [&c, entry, call](C::Done d) {
      const int unit = c.configuration[entry];
      c.configuration[entry] = -1;
      call(d);
      c.configuration[entry] = unit;
    };
  };
  const std::vector<std::pair<const char*, Call>> calls = {
      {"heater 29 C", [&](auto d) { c.CommandMediaSetupSetPrintHeater(n, d, 29); }},
      {"heater 46 C", [&](auto d) { c.CommandMediaSetupSetPrintHeater(n, d, 46); }},
      {"dryer 56 C", [&](auto d) { c.CommandMediaSetupSetDryer(n, d, 56); }},
      {"calibration 501", [&](auto d) { c.CommandMediaSetupSetCalibrationSetting(n, d, 501); }},
      {"bi-dir -201", [&](auto d) { c.CommandMediaSetupSetAdjustBiDirSimpleSetting(n, d, -201); }},
      {"force 29", [&](auto d) { c.CommandMediaSetupSetCutConfigForce(n, d, 29); }},
      {"speed 31", [&](auto d) { c.CommandMediaSetupSetCutConfigSpeed(n, d, 31); }},
      {"speed 0", [&](auto d) { c.CommandMediaSetupSetCutConfigUpSpeed(n, d, 0); }},
      {"offset 1501", [&](auto d) { c.CommandMediaSetupSetCutConfigOffset(n, d, 1501); }},
      {"offset -1", [&](auto d) { c.CommandMediaSetupSetCutConfigOffset(n, d, -1); }},
      {"feed for dry 3", [&](auto d) { c.CommandMediaSetupSetFeedForDry(n, d, 3); }},
      {"drying time 61", [&](auto d) { c.CommandMediaSetupSetDryingTime(n, d, 61); }},
      {"cutting calibration 201",
       [&](auto d) { c.CommandMediaSetupSetCuttinCalibrationScan(n, d, 201); }},
      {"sleep 125", [&](auto d) { c.CommandSettingSetSleepInterval(n, d, 125); }},
      {"vacuum 111", [&](auto d) { c.CommandSettingSetVacuumPower(n, d, 111); }},
      {"full width 3", [&](auto d) { c.CommandSettingSetFullWidth(n, d, 3); }},
      {"scan interval 101", [&](auto d) { c.CommandSettingSetScanInterval(n, d, 101); }},
      {"sheet length 1000", [&](auto d) { c.CommandSettingSetSheetRemainSetLength(n, d, 1000); }},
      {"empty mode 2", [&](auto d) { c.CommandSettingSetEmptyMode(n, d, 2); }},
      {"periodic {2, 5}",
       [&](auto d) {
         c.CommandSettingSetPeriodicCleaning(n, d, {2, 5});
       }},
      {"periodic {4, 10}",
       [&](auto d) {
         c.CommandSettingSetPeriodicCleaning(n, d, {4, 10});
       }},
      {"periodic {1}", [&](auto d) { c.CommandSettingSetPeriodicCleaning(n, d, {1}); }},
      {"heads short",
       [&](auto d) {
         c.CommandMediaSetupSetAdjustBiDirDetailSettingSet1(n, d, {0, 0});
       }},
      {"heads 201",
       [&](auto d) {
         c.CommandMediaSetupSetAdjustBiDirDetailSettingSet2(n, d, {0, 0, 201, 0});
       }},
      {"print-cut short", [&](auto d) { c.CommandMediaSetupSetPrintCutAdjSetting(n, d, {0}); }},
      {"crop-cut 201",
       [&](auto d) {
         c.CommandMediaSetupSetCropCutAdjSetting(n, d, {0, 201});
       }},
      {"cleaning heads short", [&](auto d) { c.CommandCleaningNormal(n, d, {1}); }},
      {"configuration {0, 0}",
       [&](auto d) {
         c.CommandSettingSetConfiguration(n, d, {0, 0});
       }},
      {"step 13", [&](auto d) { c.CommandManualCleaningStep(13, n, d); }},
      // Inside the range but off the panel's step grid: less than a step away, the step's press
      // count would be 0, which the printer takes as a key held down.
      {"force 32", [&](auto d) { c.CommandMediaSetupSetCutConfigForce(n, d, 32); }},
      {"bi-dir 3", [&](auto d) { c.CommandMediaSetupSetAdjustBiDirSimpleSetting(n, d, 3); }},
      {"calibration -7", [&](auto d) { c.CommandMediaSetupSetCalibrationSetting(n, d, -7); }},
      {"offset 30", [&](auto d) { c.CommandMediaSetupSetCutConfigOffset(n, d, 30); }},
      {"sleep 20", [&](auto d) { c.CommandSettingSetSleepInterval(n, d, 20); }},
      {"vacuum 15", [&](auto d) { c.CommandSettingSetVacuumPower(n, d, 15); }},
      {"heads 3",
       [&](auto d) {
         c.CommandMediaSetupSetAdjustBiDirDetailSettingSet1(n, d, {0, 3, 0, 0});
       }},
      {"heater 87 F",
       [&](auto d) {
         c.configuration[2] = 1;  // a panel in Fahrenheit steps 2 degrees from 86
         c.CommandMediaSetupSetPrintHeater(n, d, 87);
         c.configuration[2] = 0;
       }},
      // With the unit unknown only a value that one of the units shows is taken: below the
      // lowest degree comes OFF in either, and above the top of both, or between them off the
      // Fahrenheit grid, there is nothing the panel could show pending.
      {"heater 10, unit unknown",
       unknown(2, [&](auto d) { c.CommandMediaSetupSetPrintHeater(n, d, 10); })},
      {"dryer 29, unit unknown",
       unknown(2, [&](auto d) { c.CommandMediaSetupSetDryer(n, d, 29); })},
      {"heater 60, unit unknown",
       unknown(2, [&](auto d) { c.CommandMediaSetupSetPrintHeater(n, d, 60); })},
      {"heater 200, unit unknown",
       unknown(2, [&](auto d) { c.CommandMediaSetupSetPrintHeater(n, d, 200); })},
      {"heater 5000, unit unknown",
       unknown(2, [&](auto d) { c.CommandMediaSetupSetPrintHeater(n, d, 5000); })},
      {"heater 87, unit unknown",
       unknown(2, [&](auto d) { c.CommandMediaSetupSetPrintHeater(n, d, 87); })},
      {"heater 114, unit unknown",
       unknown(2, [&](auto d) { c.CommandMediaSetupSetPrintHeater(n, d, 114); })},
      {"dryer 56, unit unknown",
       unknown(2, [&](auto d) { c.CommandMediaSetupSetDryer(n, d, 56); })},
      {"dryer 132, unit unknown",
       unknown(2, [&](auto d) { c.CommandMediaSetupSetDryer(n, d, 132); })},
      {"sheet length 1000, unit unknown",
       unknown(1, [&](auto d) { c.CommandSettingSetSheetRemainSetLength(n, d, 1000); })},
      {"sheet length -1, unit unknown",
       unknown(1, [&](auto d) { c.CommandSettingSetSheetRemainSetLength(n, d, -1); })},
  };
  // Less than a step from the off-grid targets below.
  rig.printer().setValue("FUNCTION/CUT CONFIG/FORCE", 30);
  rig.printer().setValue("MENU/ADJUST BI-DIR./SIMPLE SETTING", 0);
  for (const auto& [name, call] : calls) {
    size_t before = keysSent(rig);
    EXPECT_EQ(rig.result(call), ERR_UNKNOWN) << name;
    EXPECT_EQ(keysSent(rig), before) << name;
    EXPECT_EQ(rig.printer().heldKey(), 0) << name;
  }
  // A periodic cleaning without an interval mode takes any interval.
  EXPECT_EQ(rig.result([&](auto d) { c.CommandSettingSetPeriodicCleaning(n, d, {1, 5}); }), 0);
}

TEST(Refusals, AStoredValueOffTheGridIsNotSteppedWithAHeldKey) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  rig.printer().setValue("FUNCTION/CUT CONFIG/FORCE", 33);  // set on the printer by other means
  rig.result([&](auto d) { rig.ctl->CommandGetPanelState(rig.screen.get(), d); });
  size_t before = rig.h.java().sent.size();
  EXPECT_EQ(rig.result([&](auto d) {
    rig.ctl->CommandMediaSetupSetCutConfigForce(rig.screen.get(), d, 35);
  }),
            ERR_UNKNOWN);
  for (size_t i = before; i < rig.h.java().sent.size(); ++i) {
    const auto& m = rig.h.java().sent[i];
    EXPECT_FALSE(m.size() == 7 && m[1] == 0 && m[2] == 0 && m[4] != 0) << "a hold was sent";
  }
  EXPECT_EQ(rig.printer().heldKey(), 0);
}

// Each target lies only in its printer's own unit's range, so neither unit's check may stand in
// for the unknown one.
TEST(Refusals, WithTheTemperatureUnitUnknownATargetOfEitherUnitIsTaken) {
  for (const auto& [fahrenheit, target] : {std::pair{false, 40}, std::pair{true, 96}}) {
    SCOPED_TRACE(fahrenheit ? "F" : "C");
    sim::Config config;
    config.fahrenheit = fahrenheit;
    Rig rig(config);
    ASSERT_TRUE(rig.connect());
    rig.ctl->configuration = {0, 0, -1};
    rig.result([&](auto d) { rig.ctl->CommandGetPanelState(rig.screen.get(), d); });
    EXPECT_EQ(rig.result([&](auto d) {
      rig.ctl->CommandMediaSetupSetPrintHeater(rig.screen.get(), d, target);
    }),
              0);
    EXPECT_EQ(rig.printer().value("FUNCTION/HEATER CONFIG/PRINT"), target);
  }
}

// A save that its walk finds cannot reach its target once it stands on the setting's screen (a
// stored value off the grid or beyond its range, or with the unit unknown a target the stepping
// cannot count to or a pending value it carried past the target) ends at once with the failure its
// wait would give. It leaves the menu without storing what may be pending, so the printer is at its
// top screen and the next read works.
TEST(Refusals, AStepThatCannotReachItsTargetLeavesTheMenuAtOnce) {
  constexpr const char* kHeater = "FUNCTION/HEATER CONFIG/PRINT";
  constexpr const char* kForce = "FUNCTION/CUT CONFIG/FORCE";
  constexpr const char* kHead = "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.1/H1";
  constexpr const char* kFeed = "MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST/FEED";
  constexpr const char* kInterval = "MENU/SUB MENU/PERIODIC CL./INTERVAL(TIME)";
  constexpr int kTimeMode = 3;
  struct Case {
    const char* name;
    bool fahrenheit;
    const char* stored;  // set on the printer by other means, and kept
    int value;
    std::function<void(C&, engine::Node*, C::Done)> save;
    std::function<int(Rig&)> read;
  };
  auto first = [](Rig& r, auto get) { return r.vector([&](auto d) { get(*r.ctl, d); }).front(); };
  const Case cases[] = {
      // Stepped as in Celsius, 86 from OFF is 57 presses, more than either unit's range needs.
      {"a Fahrenheit heater, unit unknown", true, kHeater, 0,
       [](C& c, engine::Node* n, C::Done d) {
         c.configuration[kTemperatureEntry] = -1;
         c.CommandMediaSetupSetPrintHeater(n, d, 86);
       },
       [](Rig& r) {
         return r.result(
             [&](auto d) { r.ctl->CommandMediaSetupGetPrintHeater(r.screen.get(), d); });
       }},
      // Four presses move a Fahrenheit panel 8 degrees, past the target, which it cannot step
      // back to.
      {"a Fahrenheit heater overshot, unit unknown", true, kHeater, 100,
       [](C& c, engine::Node* n, C::Done d) {
         c.configuration[kTemperatureEntry] = -1;
         c.CommandMediaSetupSetPrintHeater(n, d, 104);
       },
       [](Rig& r) {
         return r.result(
             [&](auto d) { r.ctl->CommandMediaSetupGetPrintHeater(r.screen.get(), d); });
       }},
      {"a force off its grid", false, kForce, 33,
       [](C& c, engine::Node* n, C::Done d) { c.CommandMediaSetupSetCutConfigForce(n, d, 35); },
       [](Rig& r) {
         return r.result(
             [&](auto d) { r.ctl->CommandMediaSetupGetCutConfigForce(r.screen.get(), d); });
       }},
      {"a head beyond its range", false, kHead, 300,
       [](C& c, engine::Node* n, C::Done d) {
         c.CommandMediaSetupSetAdjustBiDirDetailSettingSet1(n, d, {-200, 0, 0, 0});
       },
       [&](Rig& r) {
         return first(r, [&](C& c, C::DoneVector d) {
           c.CommandMediaSetupGetAdjustBiDirDetailSettingSet1(r.screen.get(), d);
         });
       }},
      {"a feed beyond its range", false, kFeed, 2000,
       [](C& c, engine::Node* n, C::Done d) {
         c.CommandMediaSetupSetPrintCutAdjSetting(n, d, {-500, 0});
       },
       [&](Rig& r) {
         return first(r, [&](C& c, C::DoneVector d) {
           c.CommandMediaSetupGetPrintCutAdjSetting(r.screen.get(), d);
         });
       }},
      {"an interval off its grid", false, kInterval, 15,
       [](C& c, engine::Node* n, C::Done d) {
         c.CommandSettingSetPeriodicCleaning(n, d, {kTimeMode, 30});
       },
       [&](Rig& r) {
         auto v =
             r.vector([&](auto d) { r.ctl->CommandSettingGetPeriodicCleaning(r.screen.get(), d); });
         return v.size() == 2 ? v[1] : v.front();
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    sim::Config config;
    config.fahrenheit = k.fahrenheit;
    Rig rig(config);
    ASSERT_TRUE(rig.initialize());
    rig.printer().setValue("MENU/SUB MENU/PERIODIC CL.", kTimeMode);
    rig.printer().setValue(k.stored, k.value);
    rig.result([&](auto d) { rig.ctl->CommandGetPanelState(rig.screen.get(), d); });
    const double start = rig.h.now();
    int answer = kNoAnswer;
    k.save(*rig.ctl, rig.screen.get(), [&](int v) { answer = v; });
    ASSERT_TRUE(rig.h.runUntil([&] { return answer != kNoAnswer; }, 90));
    EXPECT_EQ(answer, ERR_UNKNOWN);
    EXPECT_LT(rig.h.now() - start, printer::Waiter::kDefaultTimeout) << "no wait ran out";
    EXPECT_EQ(rig.printer().value(k.stored), k.value);
    EXPECT_EQ(rig.printer().cursor(), "") << "the menu is left";
    EXPECT_EQ(rig.printer().heldKey(), 0);
    EXPECT_EQ(k.read(rig), k.value) << "the next read walks from the top";
  }
}

TEST(ModelRules, CapabilitiesAndCompatibility) {
  using namespace printer::models;
  struct Case {
    const char* key;
    int slots;
    bool singleHead, autoPinch, offeredKey;
  };
  // The list offers a key that names a supported model anywhere in it.
  const std::vector<Case> cases = {
      {"ZR-810/ZA1", 4, true, false, true},   {"ZQ-910/ZA1", 8, false, false, true},
      {"ZQ-710/ZA1", 8, false, false, true},  {"ZR-710/ZA1", 4, true, false, true},
      {"ZQ2-910/ZA1", 8, false, true, false}, {"ZQ2-810/ZA1", 8, false, true, false},
      {"ZQ-810", 8, false, false, true},      {"BT ZQ-810 hall/ZA1", 8, false, false, true},
      {"ZX-810/ZA1", 8, false, false, false}, {"", 8, false, false, false},
  };
  for (const auto& c : cases) {
    std::string model = modelOf(c.key);
    EXPECT_EQ(inkSlots(model), c.slots) << c.key;
    EXPECT_EQ(singleHeadUnit(model), c.singleHead) << c.key;
    EXPECT_EQ(noOptionalHeater(model), c.singleHead) << c.key;
    EXPECT_EQ(autoPinch(model), c.autoPinch) << c.key;
    EXPECT_EQ(offered(c.key), c.offeredKey) << c.key;
  }
  EXPECT_TRUE(allowedVersions("ZQ-810", true, 2.7, ""));
  EXPECT_FALSE(allowedVersions("ZQ-810", true, 2.8, ""));
  EXPECT_TRUE(allowedVersions("ZR-710", true, 2.2, ""));
  // The old menu: the firmware number after the first four characters decides.
  EXPECT_TRUE(allowedVersions("ZQ-710", false, 0, "Ver.2.70"));
  EXPECT_FALSE(allowedVersions("ZQ-710", false, 0, "Ver.2.60"));
  // A model outside the supported list is not compatible.
  EXPECT_FALSE(allowedVersions("ZQ2-910", true, 2.7, ""));
  for (int t : {2, 3, 13}) EXPECT_TRUE(allowedInkType(t));
  for (int t : {-1, 1, 6, 14}) EXPECT_FALSE(allowedInkType(t));
}

}  // namespace
}  // namespace printer_test
