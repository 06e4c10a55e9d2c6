// Procedures, cleanings, prints and cuts run to their end on each kind of printer, with the
// operator doing at the machine what the prompts ask; what the printer did is checked.
#include "engine/stage.h"
#include "printer/error_code.h"
#include "printer_kinds.h"
#include "rig.h"

namespace printer_test {
namespace {

using C = PrinterCtrlPlugin;
using Start = void (C::*)(engine::Node*, C::Done);
using Step = void (C::*)(int, engine::Node*, C::Done);

// One row drives a whole procedure through member pointers: start is called once, then step with
// 1, 2 and so on, each call made after the one before has answered.
struct Procedure {
  const char* job;  // what the printer records when it has finished
  Start start;
  Step step;
  // Highest step number, inclusive: 4 means the loop calls step with 1, 2, 3 and 4.
  int steps;
};

// The rows run in this order on one rig, so each procedure has to bring the printer back to its
// top screen before the next can start. The job text must equal the recorded name exactly, because
// finished() compares whole strings.
const std::vector<Procedure> kProcedures = {
    {"REPLACE WIPER", &C::CommandMaintenanceReplaceWiper, &C::CommandMaintenanceReplaceWiperStep,
     4},
    {"REPLACE KNIFE", &C::CommandMaintenanceReplaceKnife, &C::CommandMaintenanceReplaceKnifeStep,
     4},
    {"TRAY CLEANING", &C::CommandMaintenanceTrayCleaning, &C::CommandMaintenanceTrayCleaningStep,
     8},
    {"DRAIN TRAY", &C::CommandMaintenanceDrainTray, &C::CommandMaintenanceDrainTrayStep, 6},
    {"DRAIN BOTTLE", &C::CommandMaintenanceDrainBottle, &C::CommandMaintenanceDrainBottleStep, 2},
    {"MANUAL CL.", &C::CommandManualCleaning, &C::CommandManualCleaningStep, 12},
};

class Jobs : public ::testing::TestWithParam<Kind> {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can use rig without
  // checking it.
  void SetUp() override {
    rig = std::make_unique<Rig>(GetParam().config);
    ASSERT_TRUE(rig->initialize());
    // The answer is dropped on purpose: a kind without media is a valid start, and the tests
    // branch on mediaSetUp() themselves.
    panelState();
  }
  int panelState() {
    return rig->result([&](auto d) { rig->ctl->CommandGetPanelState(rig->screen.get(), d); });
  }
  // Searches every job recorded on this rig, not just the latest, so an earlier run of the same
  // name also satisfies it. An empty detail matches any detail; a cancelled job never counts.
  bool finished(const std::string& job, const std::string& detail = "") {
    for (const auto& j : rig->printer().finishedJobs())
      if (j.name == job && (detail.empty() || j.detail == detail) && !j.cancelled) return true;
    return false;
  }
  std::string where() { return rig->printer().lineUtf8(0) + " | " + rig->printer().lineUtf8(1); }
  std::unique_ptr<Rig> rig;
};

TEST_P(Jobs, EveryProcedureRunsStepByStepToItsEnd) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  rig->printer().setOperator(true);
  for (const Procedure& p : kProcedures) {
    SCOPED_TRACE(p.job);
    ASSERT_EQ(rig->result([&](auto d) { (c.*p.start)(n, d); }), 0) << where();
    for (int s = 1; s <= p.steps; ++s) {
      // A step starts from the prompt the previous one left, so a failure ends the test rather
      // than trying the following steps.
      ASSERT_EQ(rig->result([&](auto d) { (c.*p.step)(s, n, d); }), 0)
          << "step " << s << ": " << where();
    }
    // The last step can answer while the printer is still finishing, so the job list is read only
    // once the top screen shows.
    ASSERT_TRUE(rig->h.runUntil([&] { return c.IsTopMessage(c.display().current().line1); }, 20));
    EXPECT_TRUE(finished(p.job)) << where();
    // A procedure may hold back errors while it runs, but must release them by its end, or the
    // next screen would miss them.
    EXPECT_TRUE(c.suppressedErrors().empty());
    rig->settle();
  }
}

TEST_P(Jobs, CleaningsRunOnTheChosenHeads) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  using Cleaning = void (C::*)(engine::Node*, C::Done, std::vector<int>);
  const std::vector<std::pair<const char*, Cleaning>> cleanings = {
      {"NORMAL CL.", &C::CommandCleaningNormal},
      {"MEDIUM CL.", &C::CommandCleaningMedium},
      {"POWERFUL CL.", &C::CommandCleaningPowerful},
      {"SUPER CL.", &C::CommandMaintenanceSuperCleaning},
  };
  // The choice {1, 0} below is recorded as "A" where there is a choice of heads. On a single head
  // unit the empty string makes finished() accept any detail.
  const std::string heads = c.IsSingleHeadUnit() ? "" : "A";
  for (const auto& [job, run] : cleanings) {
    SCOPED_TRACE(job);
    ASSERT_EQ(rig->result([&](auto d) { (c.*run)(n, d, {1, 0}); }, 60), 0) << where();
    EXPECT_TRUE(finished(job, heads)) << where();
    rig->settle();
  }
  // Four-slot printers have no damper cleaning.
  if (c.getInkSlotNumber() == 8) {
    ASSERT_EQ(rig->result([&](auto d) { c.CommandMaintenanceDamperCleaning(n, d, {}); }, 60), 0)
        << where();
    EXPECT_TRUE(finished("DAMPER CL.")) << where();
    rig->settle();
  }
  // Both conditions must hold: an eight-slot printer with ink type 2 is left out as well as every
  // four-slot one.
  if (c.getInkSlotNumber() == 8 && c.inkType != 2) {
    ASSERT_EQ(rig->result([&](auto d) { c.CommandMaintenanceCirculateInk(n, d); }, 60), 0)
        << where();
    EXPECT_TRUE(finished("CIRCULATE INK")) << where();
  }
}

TEST_P(Jobs, PrintsAndCutsNeedMediaAndStart) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  const std::vector<std::pair<const char*, Start>> prints = {
      {"TEST PRINT", &C::CommandFunctionTestPrint},
      {"TEST PRINT", &C::CommandMediaSetupCalibrationTestPrint},
      {"TEST PRINT", &C::CommandMediaSetupAdjustBiDirTestPrint},
      {"TEST PRINT", &C::CommandMediaSetupAdjustBiDirDetailSettingTestPrint},
      {"TEST PRINT", &C::CommandMediaSetupPrintCutAdjTestPrint},
      {"TEST PRINT 2", &C::CommandMediaSetupPrintCutAdjTestPrint2},
      {"TEST PRINT", &C::CommandMediaSetupCropCutAdjTestPrint},
      {"TEST PRINT 2", &C::CommandMediaSetupCropCutAdjTestPrint2},
      {"PRINT MEMO", &C::CommandSettingSheetRemainPrintMemo},
      {"SYSTEM REPORT", &C::CommandSettingSystemReport},
  };
  const bool media = rig->printer().mediaSetUp();
  for (const auto& [job, start] : prints) {
    SCOPED_TRACE(job);
    // Several commands record the same "TEST PRINT", so the name alone could be matched by an
    // earlier row. The count taken here must grow by exactly one, for example from 2 to 3, and the
    // newest record must carry the name.
    size_t before = rig->printer().finishedJobs().size();
    if (!media) {
      EXPECT_EQ(rig->result([&](auto d) { (c.*start)(n, d); }), printer::ERR_UNSETUP);
      continue;
    }
    ASSERT_EQ(rig->result([&](auto d) { (c.*start)(n, d); }), 0) << where();
    EXPECT_FALSE(c.suppressedErrors().empty());  // its pause prompt is the monitor's
    // The monitor follows the print until the printer is back in a menu, then leaves it.
    int state = 0;
    ASSERT_TRUE(rig->h.runUntil(
        [&] {
          // Each check sends a fresh state request and waits for its answer; anything but 1 keeps
          // the polling going.
          state = rig->result([&](auto d) { c.CommandFunctionTestPrintState(n, d); });
          return state == 1;
        },
        120))
        << state << " " << where();
    EXPECT_TRUE(c.suppressedErrors().empty());
    ASSERT_EQ(rig->result([&](auto d) { c.CommandFunctionTestPrintFinish(n, d); }), 0) << where();
    EXPECT_EQ(rig->printer().finishedJobs().size(), before + 1);
    EXPECT_EQ(rig->printer().finishedJobs().back().name, job);
    rig->settle();
  }
  if (!media) {
    EXPECT_EQ(rig->result([&](auto d) { c.CommandMediaSetupSetCutConfigTestCut(n, d); }),
              printer::ERR_UNSETUP);
    EXPECT_EQ(rig->result([&](auto d) { c.CommandFunctionSheetCut(n, d); }), printer::ERR_UNSETUP);
    EXPECT_EQ(rig->result([&](auto d) { c.CommandSettingBasePoint(n, d); }), printer::ERR_UNSETUP);
    // Covers the refused prints of the loop as well as the cuts: a refusal must leave no job
    // behind.
    EXPECT_TRUE(rig->printer().finishedJobs().empty());
    return;
  }
  ASSERT_EQ(rig->result([&](auto d) { c.CommandSettingBasePoint(n, d); }), 0) << where();
  EXPECT_TRUE(finished("BASE POINT"));
  rig->settle();
  ASSERT_EQ(rig->result([&](auto d) { c.CommandFunctionSheetCut(n, d); }, 60), 0) << where();
  EXPECT_TRUE(finished("SHEET CUT"));
}

TEST_P(Jobs, FactoryDefaultRestoresTheSettingsAndTakesTheMediaOff) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  // Moves the interval away from 30 first, so that reading 30 afterwards proves the reset and not
  // merely an untouched setting.
  ASSERT_EQ(rig->result([&](auto d) { c.CommandSettingSetSleepInterval(n, d, 90); }), 0);
  ASSERT_EQ(rig->result([&](auto d) { c.CommandSettingFactoryDefault(n, d); }, 30), 0) << where();
  EXPECT_EQ(rig->printer().value("MENU/SUB MENU/SLEEP/INTERVAL"), 30);
  EXPECT_FALSE(rig->printer().mediaSetUp());
  EXPECT_EQ(panelState(), printer::ERR_UNSETUP);
}

TEST_P(Jobs, TestCutRunsAndLeavesTheCutterSettings) {
  C& c = *rig->ctl;
  engine::Node* n = rig->screen.get();
  if (!rig->printer().mediaSetUp()) GTEST_SKIP() << "needs media";
  ASSERT_EQ(rig->result([&](auto d) { c.CommandMediaSetupSetCutConfigTestCut(n, d); }, 60), 0)
      << where();
  EXPECT_TRUE(finished("TEST CUT"));
}

// Names each instance after its kind; GoogleTest needs these names to be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Printers, Jobs, ::testing::ValuesIn(printerKinds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace printer_test

namespace printer_test {
namespace {

// An error popup that stands before the cleaning's item is seen does not skip the cleaning.
TEST(MendedFaults, AnErrorBeforeTheItemStillRunsTheCleaning) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  rig.result([&](auto d) { c.CommandGetPanelState(n, d); });
  // 1 stands for "no answer yet", which works because the expected answer is 0.
  int result = 1;
  // Started directly rather than through rig.result, because the test has to act while the
  // cleaning is under way.
  c.CommandCleaningNormal(n, [&](int v) { result = v; }, {1, 1});
  c.interrupts().interruptPending = true;  // a popup stands
  rig.h.advance(1.5);
  rig.answer(false);
  ASSERT_TRUE(rig.h.runUntil([&] { return result != 1; }, 60));
  EXPECT_EQ(result, 0) << rig.printer().lineUtf8(0) << " | " << rig.printer().lineUtf8(1) << " "
                       << rig.printer().cursor();
  // Guards the back() below, which is undefined on an empty list.
  ASSERT_FALSE(rig.printer().finishedJobs().empty());
  EXPECT_EQ(rig.printer().finishedJobs().back().name, "NORMAL CL.");
}

// The drain tray's last steps see the prompts they wait for instead of raising them as errors.
TEST(MendedFaults, DrainTrayStepsSeeTheirOwnPrompts) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  rig.printer().setOperator(true);
  ASSERT_EQ(rig.result([&](auto d) { c.CommandMaintenanceDrainTray(n, d); }), 0);
  for (int s = 1; s <= 5; ++s)
    ASSERT_EQ(rig.result([&](auto d) { c.CommandMaintenanceDrainTrayStep(s, n, d); }), 0);
  int last = 1;
  c.CommandMaintenanceDrainTrayStep(6, n, [&](int v) {
    ASSERT_EQ(v, 0);
    // Step 7 is posted to the stage, so it starts after step 6's callback has returned. If the
    // check above fails, it leaves only this lambda: step 7 is never posted, last stays 1 and the
    // wait below fails.
    engine::Stage::get().post(
        [&] { c.CommandMaintenanceDrainTrayStep(7, n, [&](int w) { last = w; }); });
  });
  ASSERT_TRUE(rig.h.runUntil([&] { return last != 1; }, 20));
  EXPECT_EQ(last, 0);
  EXPECT_TRUE(std::find(rig.popups.begin(), rig.popups.end(), printer::ERR_NOW_PROCESSING) ==
              rig.popups.end());
}

// With cover R closed while the valve prompt stands, closing the valve skips the cover prompt:
// the panel goes blank, then shows the processing text. The valve step answers 1 rather than
// raising the blank as an error, and the printer drains the tray by itself.
TEST(MendedFaults, DrainTrayValveStepSeesTheBlankWhenCoverRIsAlreadyClosed) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  sim::Printer& p = rig.printer();
  using R = sim::Cover;
  // Each step with what the user does at the machine while it runs.
  const std::vector<std::pair<int, std::function<void()>>> steps = {
      {1, [&] { p.setCover(R::Right, true); }},
      {2, [&] { p.setValve(true); }},
      {3, [&] { p.setCover(R::Right, false); }},
      {4, [&] { p.setCover(R::Right, true); }},
      {5, [&] {
         // The order matters: the cover is closed first and given time to register, so the printer
         // finds it closed when the valve follows.
         p.setCover(R::Right, false);
         rig.h.advance(1);
         p.setValve(false);
       }}};
  ASSERT_EQ(rig.result([&](auto d) { c.CommandMaintenanceDrainTray(n, d); }), 0);
  for (const auto& [step, hands] : steps) {
    SCOPED_TRACE(step);
    // Step 5 really answers 1, so the waiting value has to be a different one.
    int result = kNoAnswer;
    c.CommandMaintenanceDrainTrayStep(step, n, [&](int v) { result = v; });
    // Lets the step begin watching the panel before anything changes at the machine.
    rig.h.advance(1);
    hands();
    ASSERT_TRUE(rig.h.runUntil([&] { return result != kNoAnswer; }, 20))
        << p.lineUtf8(0) << " | " << p.lineUtf8(1) << "; popups " << rig.popups.size();
    EXPECT_EQ(result, step == 5 ? 1 : 0);
  }
  EXPECT_TRUE(rig.popups.empty()) << rig.popups.front();
  // No further step is sent; the empty cursor marks the end of the drain, and only then is the job
  // list read.
  ASSERT_TRUE(rig.h.runUntil([&] { return p.cursor().empty(); }, 20)) << p.cursor();
  ASSERT_FALSE(p.finishedJobs().empty());
  EXPECT_EQ(p.finishedJobs().back().name, "DRAIN TRAY");
}

}  // namespace
}  // namespace printer_test
