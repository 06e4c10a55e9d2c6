// Every operation answers exactly once, whatever happens midway: the printer falls silent, the
// link drops, or an error appears and the user answers its popup.
#include "printer/error_code.h"
#include "printer/operations/setting_table.h"
#include "rig.h"

namespace printer_test {
namespace {

using C = PrinterCtrlPlugin;
using Answer = std::function<void(int)>;

struct Op {
  std::string name;
  std::function<void(Rig&, Answer)> start;
};

#define OP(name)                                                     \
  {                                                                  \
#name, [](Rig & r, Answer a) { r.ctl->name(r.screen.get(), a); } \
  }
#define OP_ARG(name, ...)                                                         \
  {                                                                               \
#name, [](Rig & r, Answer a) { r.ctl->name(r.screen.get(), a, __VA_ARGS__); } \
  }
#define OP_VECTOR(name)                                                                          \
  {                                                                                              \
#name,                                                                                       \
        [](Rig & r,                                                                              \
           Answer a) { r.ctl->name(r.screen.get(), [a](std::vector<int> v) { a(v.front()); }); } \
  }
#define OP_TEXT(name)                                                                         \
  {                                                                                           \
#name, [](Rig & r, Answer a) { r.ctl->name(r.screen.get(), [a](const char*) { a(0); }); } \
  }
#define OP_STEP(name, n)                                                   \
  {                                                                        \
#name #n, [](Rig & r, Answer a) { r.ctl->name(n, r.screen.get(), a); } \
  }

const std::vector<Op>& otherOperations() {
  static const std::vector<Op> ops = {
      {"CommandInitialize",
       [](Rig& r, Answer a) { r.ctl->CommandInitialize(r.screen.get(), a, false); }},
      OP(CommandGetPanelState),
      OP_VECTOR(CommandInkRemain),
      OP_VECTOR(CommandReGetInkRemain),
      OP(CommandSeetRemain),
      OP(CommandGetInkOrder),
      OP(CommandGetIsInitialize),
      OP_VECTOR(CommandSettingGetConfiguration),
      OP_VECTOR(CommandSettingGetPeriodicCleaning),
      OP_ARG(CommandSettingSetPeriodicCleaning, {3, 200}),
      OP(CommandSettingBasePoint),
      OP(CommandSettingFactoryDefault),
      OP(CommandSettingSheetRemainPrintMemo),
      OP(CommandSettingSystemReport),
      OP_ARG(CommandSettingSetConfiguration, {0, 1, 1}),
      OP(CommandSettingSetConfigurationStep1),
      OP(CommandSettingSetConfigurationStep2),
      OP_ARG(CommandCleaningNormal, {1, 1}),
      OP_ARG(CommandCleaningMedium, {1, 0}),
      OP_ARG(CommandCleaningPowerful, {0, 1}),
      OP_ARG(CommandMaintenanceSuperCleaning, {1, 1}),
      OP_ARG(CommandMaintenanceDamperCleaning, {}),
      OP(CommandMaintenanceCirculateInk),
      OP(CommandManualCleaning),
      OP_STEP(CommandManualCleaningStep, 1),
      OP_STEP(CommandManualCleaningStep, 6),
      OP_STEP(CommandManualCleaningStep, 12),
      OP(CommandMaintenanceReplaceWiper),
      OP_STEP(CommandMaintenanceReplaceWiperStep, 2),
      OP(CommandMaintenanceReplaceKnife),
      OP_STEP(CommandMaintenanceReplaceKnifeStep, 4),
      OP(CommandMaintenanceTrayCleaning),
      OP_STEP(CommandMaintenanceTrayCleaningStep, 6),
      OP(CommandMaintenanceDrainTray),
      OP_STEP(CommandMaintenanceDrainTrayStep, 5),
      OP(CommandMaintenanceDrainBottle),
      OP_STEP(CommandMaintenanceDrainBottleStep, 2),
      OP(CommandPauseContinue),
      OP(CommandHeadAdjust),
      OP(CommandDrainVolume),
      OP(CommandFunctionPowerOn),
      OP(CommandFunctionPowerOff),
      OP(CommandFunctionPowerOffStep1),
      OP_TEXT(CommandOtherSystemInfoModel),
      OP_TEXT(CommandOtherSystemInfoSerialNo),
      OP_TEXT(CommandOtherSystemInfoInk),
      OP_TEXT(CommandOtherSystemInfoFirmWare),
      OP_TEXT(CommandOtherSystemInfoNetGetIPAddress),
      OP_TEXT(CommandOtherSystemInfoNetGetSubnetMask),
      OP_TEXT(CommandOtherSystemInfoNetGetGatewayAddr),
      OP_TEXT(CommandOtherSystemInfoNetMACAddress),
      OP_VECTOR(CommandMediaSetupGetAdjustBiDirDetailSettingSet1),
      OP_ARG(CommandMediaSetupSetAdjustBiDirDetailSettingSet1, {10, 20, 30, 40}),
      OP_VECTOR(CommandMediaSetupGetAdjustBiDirDetailSettingSet2),
      OP_ARG(CommandMediaSetupSetAdjustBiDirDetailSettingSet2, {-10, -20, -30, -40}),
      OP_VECTOR(CommandMediaSetupGetPrintCutAdjSetting),
      OP_ARG(CommandMediaSetupSetPrintCutAdjSetting, {150, -20}),
      OP_VECTOR(CommandMediaSetupGetCropCutAdjSetting),
      OP_ARG(CommandMediaSetupSetCropCutAdjSetting, {10, 20}),
      OP(CommandMediaSetupGetHeadHeight),
      OP(CommandMediaSetupCalibrationTestPrint),
      OP(CommandMediaSetupAdjustBiDirTestPrint),
      OP(CommandMediaSetupAdjustBiDirDetailSettingTestPrint),
      OP(CommandMediaSetupPrintCutAdjTestPrint),
      OP(CommandMediaSetupPrintCutAdjTestPrint2),
      OP(CommandMediaSetupCropCutAdjTestPrint),
      OP(CommandMediaSetupCropCutAdjTestPrint2),
      OP(CommandFunctionTestPrint),
      OP(CommandMediaSetupSetCutConfigTestCut),
      OP(CommandFunctionSheetCut),
      OP(CommandFunctionTestPrintState),
      OP(CommandFunctionTestPrintFinish),
      OP(CommandPresetGetCurrent),
      OP_ARG(CommandPresetLoad, 3),
      OP_ARG(CommandPresetSave, 1),
      OP(CommandSearchWithCallback),
      OP(CommandReConnectWithCallback),
  };
  return ops;
}

// The operations above, then a read and a write of every setting row.
const std::vector<Op>& operations() {
  static const std::vector<Op> ops = [] {
    std::vector<Op> all = otherOperations();
    for (const printer::SettingRow& row : printer::settingRows()) {
      all.push_back({std::string(row.name) + " read", [get = row.get](Rig& r, Answer a) {
                       (r.ctl.get()->*get)(r.screen.get(), a);
                     }});
      all.push_back({std::string(row.name) + " write",
                     [set = row.set, v = row.values.front()](Rig& r, Answer a) {
                       (r.ctl.get()->*set)(r.screen.get(), a, v);
                     }});
    }
    return all;
  }();
  return ops;
}

enum class Fault { kSilent, kLinkDrop, kErrorAnswered };

struct Case {
  Fault fault;
  double after;  // seconds after the start
};

class Faults : public ::testing::TestWithParam<Case> {};

TEST_P(Faults, EveryOperationAnswersExactlyOnce) {
  const Case k = GetParam();
  for (const Op& op : operations()) {
    SCOPED_TRACE(op.name);
    Rig rig;
    ASSERT_TRUE(rig.initialize());
    rig.result([&](auto d) { rig.ctl->CommandGetPanelState(rig.screen.get(), d); });
    auto answers = std::make_shared<int>(0);
    op.start(rig, [answers](int) { ++*answers; });
    rig.h.advance(k.after);
    switch (k.fault) {
      case Fault::kSilent:
        rig.printer().setSilent(true);
        break;
      case Fault::kLinkDrop:
        rig.printer().dropLink();
        break;
      case Fault::kErrorAnswered:
        rig.printer().raiseError(sim::ErrorScreen::PressEnter);
        break;
    }
    // The screen answers a popup once it stands.
    rig.h.runUntil(
        [&] {
          if (k.fault == Fault::kErrorAnswered && !rig.popups.empty() &&
              !rig.ctl->interrupts().interruptAnswer)
            rig.answer(true);
          return *answers > 0;
        },
        130);
    rig.h.advance(6);
    EXPECT_EQ(*answers, 1);
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  static const char* const kNames[] = {"Silent", "LinkDrop", "ErrorAnswered"};
  return std::string(kNames[static_cast<int>(info.param.fault)]) +
         (info.param.after < 1 ? "AtOnce" : "Later");
}

// How long an operation waits for a printer that has fallen silent: the standard 5 s, and a
// minute only for the writes that the printer may take that long over.
TEST(Silence, EndsTheWaitAfterTheOperationsOwnTime) {
  const struct {
    Op op;
    double seconds;
  } kWaits[] = {
      {OP(CommandSettingGetSheetRemainSetLength), 5},
      {OP_ARG(CommandSettingSetSheetRemainSetLength, 10), 60},
      {OP(CommandSettingGetSleepInterval), 5},
  };
  for (const auto& w : kWaits) {
    SCOPED_TRACE(w.op.name);
    Rig rig;
    ASSERT_TRUE(rig.initialize());
    rig.printer().setSilent(true);
    double start = rig.h.now(), answered = -1;
    int code = kNoAnswer;
    w.op.start(rig, [&](int c) {
      code = c;
      answered = rig.h.now();
    });
    rig.h.runUntil([&] { return answered >= 0; }, 70);
    EXPECT_EQ(code, printer::ERR_UNKNOWN);
    EXPECT_NEAR(answered - start, w.seconds, 1);
  }
}

// Keys that reach the printer while an error screen stands are taken by it, and the printer stays
// where they left it. A read or a save whose walk to its setting, or whose way out of it, an error
// screen took makes those moves again once the error is gone and its popup answered, and ends
// with the printer's value rather than waiting for a screen that never comes.
struct TakenKeys {
  const char* name;
  bool save;
  bool atTheSetting;  // the error comes as the printer shows the setting (its value stored)
};

TEST(TakenKeys, AReadOrASaveMovesAgainOnceTheErrorHasGone) {
  constexpr const char* kDrying = "MENU/HEATER MENU/DRYING TIME";
  constexpr int kStored = 4, kTarget = 7;
  const TakenKeys kCases[] = {
      {"the read's walk", false, false},
      {"the read's way out", false, true},
      {"the save's walk", true, false},
      {"the save's way out", true, true},
  };
  for (const TakenKeys& k : kCases) {
    SCOPED_TRACE(k.name);
    Rig rig;
    ASSERT_TRUE(rig.initialize());
    rig.printer().setValue(kDrying, kStored);
    rig.printer().setLinkDelay(0.2);  // the keys are on their way as the error comes up
    int answer = kNoAnswer;
    auto done = [&](int v) { answer = v; };
    if (k.save)
      rig.ctl->CommandMediaSetupSetDryingTime(rig.screen.get(), done, kTarget);
    else
      rig.ctl->CommandMediaSetupGetDryingTime(rig.screen.get(), done);
    if (k.atTheSetting) {
      ASSERT_TRUE(rig.h.runUntil(
          [&] {
            return rig.printer().cursor() == kDrying &&
                   rig.printer().value(kDrying) == (k.save ? kTarget : kStored);
          },
          10));
    }
    rig.printer().raiseError(sim::ErrorScreen::FrontCover);
    ASSERT_TRUE(rig.h.runUntil([&] { return !rig.popups.empty(); }, 5));
    rig.h.advance(2);
    rig.printer().setCover(sim::Cover::Front, false);
    rig.h.advance(2);
    rig.answer(false);  // the popup's OK
    ASSERT_TRUE(rig.h.runUntil([&] { return answer != kNoAnswer; }, 10));
    EXPECT_EQ(answer, k.save ? 0 : kStored);
    EXPECT_EQ(rig.printer().value(kDrying), k.save ? kTarget : kStored);
    EXPECT_EQ(rig.printer().cursor(), "") << "the menu is left";
  }
}

// Media loaded while an error stands (behind an open cover) changes the FUNCTION menu's rows: the
// walk made again is the one for the media the top screen now shows, not for the media the
// operation began with, which ends on another row where no setting ever shows.
TEST(TakenKeys, AWalkAgainFollowsTheMediaTheErrorLeft) {
  constexpr const char* kSpeed = "FUNCTION/CUT CONFIG/SPEED";
  constexpr int kStored = 12;
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  rig.printer().setValue(kSpeed, kStored);
  rig.printer().setMedia(false);
  rig.h.advance(1);  // the top screen without media reaches the app
  ASSERT_EQ(rig.result([&](auto d) { rig.ctl->CommandGetPanelState(rig.screen.get(), d); }),
            printer::ERR_UNSETUP);
  rig.printer().setLinkDelay(0.2);  // the walk is on its way as the error comes up
  int answer = kNoAnswer;
  rig.ctl->CommandMediaSetupGetCutConfigSpeed(rig.screen.get(), [&](int v) { answer = v; });
  rig.printer().raiseError(sim::ErrorScreen::FrontCover);
  ASSERT_TRUE(rig.h.runUntil([&] { return !rig.popups.empty(); }, 5));
  rig.printer().setMedia(true);
  rig.h.advance(2);
  rig.printer().setCover(sim::Cover::Front, false);
  rig.h.advance(2);
  rig.answer(false);  // the popup's OK
  const double answered = rig.h.now();
  ASSERT_TRUE(rig.h.runUntil([&] { return answer != kNoAnswer; }, 20));
  EXPECT_EQ(answer, kStored);
  EXPECT_LT(rig.h.now() - answered, printer::Waiter::kDefaultTimeout) << "no wait ran out";
  EXPECT_EQ(rig.printer().cursor(), "") << "the menu is left";
}

// A walk that an error screen stopped inside a menu leaves by the menu's way out once the error
// has gone, whether or not its popup was answered, instead of waiting for a screen that never
// comes while the printer stands in its menu for a minute: a read or a save then walks again and
// ends with the printer's value, an action (a preset saved relative to the current one) ends at
// once with its failure, and in every case the printer is back at its top screen for the next.
struct LeftInAMenu {
  const char* name;
  const char* where;  // where the error comes up: the printer's cursor, once the run is in `state`
  int state;
  bool answered;
  std::function<void(Rig&, std::function<void(int)>)> start;
  int expected;
  bool saves;  // the setting holds the new value afterwards
};

TEST(TakenKeys, AWalkLeftInAMenuGoesOutToTheTop) {
  constexpr const char* kCalibration = "MENU/CALIBRATION/SETTING";
  constexpr int kStored = 35, kTarget = -5;
  auto save = [](Rig& r, std::function<void(int)> d) {
    r.ctl->CommandMediaSetupSetCalibrationSetting(r.screen.get(), d, kTarget);
  };
  auto read = [](Rig& r, std::function<void(int)> d) {
    r.ctl->CommandMediaSetupGetCalibrationSetting(r.screen.get(), d);
  };
  auto preset = [](Rig& r, std::function<void(int)> d) {
    r.ctl->CommandPresetSave(r.screen.get(), d, 2);
  };
  auto cleaning = [](Rig& r, std::function<void(int)> d) {
    r.ctl->CommandCleaningNormal(r.screen.get(), d, {1, 1});
  };
  // The feed/scan screen, whose MENU only goes back to its list: its step keys are taken.
  constexpr const char* kFeedScan = "MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST";
  constexpr int kFeed = 25, kScan = -30;
  auto pair = [](Rig& r, std::function<void(int)> d) {
    r.ctl->CommandMediaSetupSetPrintCutAdjSetting(r.screen.get(), d, {kFeed, kScan});
  };
  constexpr int kModelRead = 1;
  auto model = [](Rig& r, std::function<void(int)> d) {
    r.ctl->CommandOtherSystemInfoModel(r.screen.get(), [d](const char* text) {
      d(std::string(text) == "ZQ-810" ? kModelRead : printer::ERR_UNKNOWN);
    });
  };
  const LeftInAMenu kCases[] = {
      {"a save, answered", "MENU/MEDIA FEED", 0, true, save, 0, true},
      {"a save, unanswered", "MENU/MEDIA FEED", 0, false, save, 0, true},
      {"a read, unanswered", "MENU/MEDIA FEED", 0, false, read, kStored, false},
      {"a system information read", "MENU/MEDIA FEED", 0, true, model, kModelRead, false},
      {"a feed/scan save", kFeedScan, 2, false, pair, 0, false},
      // The slot's keys have left but not arrived.
      {"a preset save, answered", "MENU/PRESET/SAVE", 1, true, preset, printer::ERR_UNKNOWN, false},
      {"a cleaning, unanswered", "FUNCTION/BASE POINT", 0, false, cleaning, printer::ERR_UNKNOWN,
       false},
  };
  for (const LeftInAMenu& k : kCases) {
    SCOPED_TRACE(k.name);
    Rig rig;
    ASSERT_TRUE(rig.initialize());
    rig.printer().setValue(kCalibration, kStored);
    const int preset = rig.printer().currentPreset();
    rig.printer().setLinkDelay(0.2);  // the rest of the walk is on its way
    // Unanswered, the popup goes with its error, as the app's popups do.
    if (!k.answered) rig.ctl->interrupts().setOnEnded([&](int) { rig.answer(false); });
    int answer = kNoAnswer;
    k.start(rig, [&](int v) { answer = v; });
    ASSERT_TRUE(rig.h.runUntil(
        [&] {
          return rig.printer().cursor() == k.where &&
                 rig.ctl->getState(rig.screen.get()) == k.state;
        },
        5));
    rig.printer().raiseError(sim::ErrorScreen::FrontCover);
    ASSERT_TRUE(rig.h.runUntil([&] { return !rig.popups.empty(); }, 5));
    rig.h.advance(3);
    rig.printer().setCover(sim::Cover::Front, false);
    if (k.answered) {
      rig.h.advance(1);
      rig.answer(false);  // the popup's OK
    }
    const double closed = rig.h.now();
    ASSERT_TRUE(rig.h.runUntil([&] { return answer != kNoAnswer; }, 20));
    EXPECT_EQ(answer, k.expected);
    EXPECT_LT(rig.h.now() - closed, printer::Waiter::kDefaultTimeout) << "no wait ran out";
    EXPECT_EQ(rig.printer().value(kCalibration), k.saves ? kTarget : kStored);
    if (k.where == kFeedScan) {
      EXPECT_EQ(rig.printer().value(std::string(kFeedScan) + "/FEED"), kFeed);
      EXPECT_EQ(rig.printer().value(std::string(kFeedScan) + "/SCAN"), kScan);
    }
    if (k.expected == printer::ERR_UNKNOWN) {
      EXPECT_EQ(rig.printer().currentPreset(), preset);
      EXPECT_TRUE(rig.printer().finishedJobs().empty());
    }
    rig.h.advance(1);
    EXPECT_EQ(rig.printer().cursor(), "") << "the menu is left";
    EXPECT_EQ(rig.result([&](auto d) { read(rig, d); }), k.saves ? kTarget : kStored)
        << "the next operation walks from the top";
  }
}

// A cleaning that an error broke into and that ends on the printer's top screen (the error took
// the media, and with it the row the cleaning started from) ends with its failure there, as a
// cut action does, not after a wait for the row that never comes back.
TEST(TakenKeys, ACleaningAnErrorBrokeIntoEndsAtTheTopScreen) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  rig.result([&](auto d) { rig.ctl->CommandGetPanelState(rig.screen.get(), d); });
  int answer = kNoAnswer;
  rig.ctl->CommandCleaningNormal(rig.screen.get(), [&](int v) { answer = v; }, {1, 1});
  ASSERT_TRUE(rig.h.runUntil([&] { return rig.printer().cursor().rfind("JOB ", 0) == 0; }, 10));
  rig.printer().raiseError(sim::ErrorScreen::EndOfSheet);
  ASSERT_TRUE(rig.h.runUntil([&] { return !rig.popups.empty(); }, 5));
  rig.h.advance(2);
  rig.printer().clearError();
  rig.h.advance(1);
  rig.answer(false);  // the popup's OK, and the cleaning goes on
  ASSERT_TRUE(rig.h.runUntil([&] { return rig.printer().cursor() == ""; }, 30));
  const double atTheTop = rig.h.now();
  ASSERT_TRUE(rig.h.runUntil([&] { return answer != kNoAnswer; }, 20));
  EXPECT_EQ(answer, printer::ERR_UNKNOWN);
  // The printer redraws every half second: the top screen's first redraw ends it.
  constexpr double kFirstRedraw = 1;
  EXPECT_LT(rig.h.now() - atTheTop, kFirstRedraw) << "no wait ran out";
  EXPECT_EQ(rig.printer().cursor(), "");
}

INSTANTIATE_TEST_SUITE_P(Midway, Faults,
                         ::testing::Values(Case{Fault::kSilent, 0.05}, Case{Fault::kSilent, 1.2},
                                           Case{Fault::kLinkDrop, 0.05},
                                           Case{Fault::kLinkDrop, 1.2},
                                           Case{Fault::kErrorAnswered, 0.05},
                                           Case{Fault::kErrorAnswered, 1.2}),
                         caseName);

}  // namespace
}  // namespace printer_test

namespace printer_test {
namespace {

// Malformed frames among the good ones are dropped whole and change nothing.
TEST(Garbled, OperationsWorkThroughMalformedFrames) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  rig.printer().setGarbled(true);
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  for (int v : {45, 120, 15}) {
    ASSERT_EQ(rig.result([&](auto d) { c.CommandSettingSetSleepInterval(n, d, v); }), 0);
    EXPECT_EQ(rig.printer().value("MENU/SUB MENU/SLEEP/INTERVAL"), v);
    EXPECT_EQ(rig.result([&](auto d) { c.CommandSettingGetSleepInterval(n, d); }), v);
  }
  EXPECT_EQ(rig.text([&](auto d) { c.CommandOtherSystemInfoModel(n, d); }), "ZQ-810");
  EXPECT_TRUE(rig.popups.empty());
}

}  // namespace
}  // namespace printer_test
