// The shortcut panel: which functions each panel state offers, each function as the printer sees
// it, and a test print followed through pause, continue and cancel.
#include "app/shortcut_panel.h"
#include "app/top_scene.h"
#include "app_fixture.h"
#include "engine/menu.h"

namespace apptest {
namespace {

constexpr int kBasePoint = 0, kTestPrint = 1, kPause = 2, kSetup = 3, kCleaning = 4, kTestCut = 5,
              kSheetCut = 6, kPower = 7;

class Shortcuts : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(a.connect()); }

  engine::Node* panel() { return a.top()->getChildByTag(BaseLayer::kShortcutPanelTag); }
  engine::MenuItem* button(int i) {
    engine::Node* menu = panel()->getChildByTag(1000 + i);
    return dynamic_cast<engine::MenuItem*>(menu->getChildByTag(2000 + i));
  }
  bool open() {
    BaseLayer* s = a.top();
    engine::Node* header = s->getChildByTag(BaseLayer::kHeaderTag);
    engine::Node* toggle =
        header->getChildByTag(BaseLayer::kHeaderRightMenuTag)->getChildByTag(BaseLayer::kToggleTag);
    a.tapNode(toggle);
    return a.h.runUntil(
        [&] {
          return s->getChildByTag(BaseLayer::kShortcutBackTag)->visible() &&
                 !panel()->runningActions();
        },
        20);
  }
  std::vector<bool> enabled() {
    std::vector<bool> out;
    for (int i = 0; i < ShortcutPanel::kButtons; ++i) out.push_back(button(i)->enabled());
    return out;
  }
  // Taps a function, confirms it, and waits until its operation is over.
  bool run(int i) {
    a.tapNode(button(i));
    if (!a.tapKey("STRING_POPUP_LAYER_BASE_BTN1", 5)) return false;
    a.h.advance(0.5);
    return a.quiet(60);
  }
  std::string lastJob() {
    auto& jobs = a.h.printer().finishedJobs();
    return jobs.empty() ? "" : jobs.back().name;
  }

  App a{options(GetParam())};
};

TEST_P(Shortcuts, MediaSetUpOffersEverythingButSetupAndTheBackLayerBlocksTheScreen) {
  ASSERT_TRUE(open());
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false, true, true, true, true}));
  // The darkened area takes the touch; the menu row under it hears nothing.
  engine::Label* row = a.h.findLabel(a.text("STRING_OTHER_SETTINGS"));  // far from the panel
  ASSERT_NE(row, nullptr);
  const std::vector<std::string> before = a.h.visibleTexts();
  a.tapNode(row);
  a.h.advance(3);
  EXPECT_TRUE(a.top()->getChildByTag(BaseLayer::kShortcutBackTag)->visible());
  EXPECT_EQ(a.h.visibleTexts(), before) << "the row under the darkened area opened";
}

TEST_P(Shortcuts, AToggleTappedTwiceBeforeThePrinterAnswersLeavesThePanelWhereItBelongs) {
  float closed = panel()->position().y;
  engine::Node* header = a.top()->getChildByTag(BaseLayer::kHeaderTag);
  engine::Node* toggle =
      header->getChildByTag(BaseLayer::kHeaderRightMenuTag)->getChildByTag(BaseLayer::kToggleTag);
  // Opening waits for the printer's answer; the second tap closes before it comes.
  a.tapNode(toggle);
  a.tapNode(toggle);
  ASSERT_TRUE(a.quiet(20));
  EXPECT_FALSE(a.top()->getChildByTag(BaseLayer::kShortcutBackTag)->visible());
  EXPECT_EQ(panel()->position().y, closed);
  // Opened now, the panel comes down into the window as it always does.
  ASSERT_TRUE(open());
  EXPECT_LT(panel()->position().y, closed);
  EXPECT_LT(panel()->position().y, a.h.stage().designSize().height);
}

TEST_P(Shortcuts, EachFunctionReachesThePrinter) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(run(kCleaning));
  EXPECT_EQ(lastJob(), "NORMAL CL.");
  ASSERT_TRUE(open());
  ASSERT_TRUE(run(kTestCut));
  EXPECT_EQ(lastJob(), "TEST CUT");
  ASSERT_TRUE(open());
  ASSERT_TRUE(run(kSheetCut));
  EXPECT_EQ(lastJob(), "SHEET CUT");
}

TEST_P(Shortcuts, PauseAndBasePointNeedNoConfirmation) {
  ASSERT_TRUE(open());
  int keys = 0;
  for (auto& m : a.h.java().sent) keys += m.size() == 7;
  a.tapNode(button(kPause));
  EXPECT_TRUE(a.indicatorShown());
  EXPECT_TRUE(a.quiet(5)) << "the indicator goes after the printer had time to pause";
  int after = 0;
  for (auto& m : a.h.java().sent) after += m.size() == 7;
  EXPECT_GT(after, keys) << "PAUSE reached the printer";
  ASSERT_TRUE(open());
  a.tapNode(button(kBasePoint));
  a.h.advance(0.5);
  int main = -1, sub = -1;
  a.app->getCurrentPageID(&main, &sub);
  EXPECT_EQ(main, 6) << "the base point page";
}

// The pause waits two seconds for the printer to settle, then takes its indicator down. A link
// lost in those seconds puts up the recovery's indicator; that one stays while the search runs,
// or the user could leave the screen whose recovery is under way.
TEST_P(Shortcuts, ThePauseLeavesAnIndicatorPutUpMeanwhile) {
  ASSERT_TRUE(open());
  a.tapNode(button(kPause));
  ASSERT_TRUE(a.indicatorShown());
  a.h.printer().setSilent(true);  // the printer is found, but the link is slow to come back
  a.h.printer().dropLink();
  const std::string searching = a.text("STRING_LAYER_BASE_INDICATOR_MSG2");
  ASSERT_TRUE(a.h.runUntil([&] { return a.h.java().indicator.text == searching; }, 1.5));
  a.h.advance(2);
  EXPECT_TRUE(a.indicatorShown()) << "the pause took the recovery's indicator down";
  a.h.printer().setSilent(false);
  EXPECT_TRUE(a.waitForKey("STRING_POPUP_LAYER_BASE_MSG13", 40));
}

// Opened on a printer that is not initialised, the panel initialises it first and ends its
// indicator a second after. A link lost meanwhile ends the initialisation with a timeout, and
// its recovery's indicator stays as the search goes on.
TEST(ShortcutOpen, TheInitialisationLeavesAnIndicatorPutUpMeanwhile) {
  constexpr uint16_t kMenuKey = 0x0002;
  constexpr double kMenuFallsBack = 65;
  App a(options(false));
  a.launch();
  ASSERT_TRUE(a.waitForText(a.h.printer().scanKey(), 15));
  a.h.printer().pressKey(kMenuKey);  // the quick initialisation gives up in a menu
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  ASSERT_TRUE(a.mainMenuSettles());
  ASSERT_FALSE(a.ctl().initialized);
  a.h.advance(kMenuFallsBack);
  engine::Node* header = a.top()->getChildByTag(BaseLayer::kHeaderTag);
  a.tapNode(
      header->getChildByTag(BaseLayer::kHeaderRightMenuTag)->getChildByTag(BaseLayer::kToggleTag));
  const std::string initialising = a.text("STRING_LAYER_BASE_INDICATOR_MSG");
  ASSERT_TRUE(a.h.runUntil([&] { return a.h.java().indicator.text == initialising; }, 5));
  a.h.advance(1);
  a.h.printer().setSilent(true);
  a.h.printer().dropLink();
  const std::string searching = a.text("STRING_LAYER_BASE_INDICATOR_MSG2");
  ASSERT_TRUE(a.h.runUntil([&] { return a.h.java().indicator.text == searching; }, 2));
  a.h.advance(8);  // the initialisation's timeout and the second after it
  EXPECT_TRUE(a.indicatorShown()) << "the panel took the recovery's indicator down";
  a.h.printer().setSilent(false);
  EXPECT_TRUE(a.waitForKey("STRING_POPUP_LAYER_BASE_MSG13", 40));
}

TEST_P(Shortcuts, PowerOffThenTheOffPrinterOffersOnlyPowerOn) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(run(kPower));
  ASSERT_TRUE(a.h.runUntil([&] { return !a.h.printer().poweredOn(); }, 20));
  // The printer reports itself off; the user answers that first.
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  a.h.advance(1);
  ASSERT_TRUE(open());
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false, false, false, true}));
  ASSERT_TRUE(run(kPower));
  EXPECT_TRUE(a.h.runUntil([&] { return a.h.printer().poweredOn(); }, 30));
}

TEST_P(Shortcuts, WithoutMediaOnlyCleaningAndPowerAreOffered) {
  a.h.printer().setMedia(false);
  a.h.advance(2);
  ASSERT_TRUE(open());
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, true, false, false, true}));
  (void)kSetup;
}

TEST_P(Shortcuts, ATestPrintIsPausedContinuedAndCancelled) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(run(kTestPrint) || a.h.findLabel(a.text("STRING_POPUP_LAYER_BASE_MSG10")));
  ASSERT_TRUE(a.waitForKey("STRING_POPUP_LAYER_BASE_MSG10", 10)) << "the progress popup";
  // Pause, and confirm.
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN11"));
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN3"));
  std::string paused = a.ctl().getErrorMessage(printer::ERR_PAUSE_CANCEL);
  ASSERT_TRUE(a.waitForText(paused, 20)) << "the printer's pause prompt, offering continue";
  EXPECT_FALSE(a.indicatorShown());
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN5"));
  ASSERT_TRUE(a.waitForKey("STRING_POPUP_LAYER_BASE_MSG10", 20)) << "printing again";
  // Pause again, and cancel this time.
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN11"));
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN3"));
  ASSERT_TRUE(a.waitForText(paused, 20));
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN4"));
  ASSERT_TRUE(a.h.runUntil([&] { return !a.h.printer().finishedJobs().empty(); }, 60));
  EXPECT_EQ(lastJob(), "TEST PRINT");
  EXPECT_TRUE(a.h.printer().finishedJobs().back().cancelled);
  a.h.advance(5);
  EXPECT_FALSE(a.screen()->isVisiblePopupForTestPrint());
  EXPECT_FALSE(a.indicatorShown());
}

// A popup answered just as the print ends opens no follow-up: a pause confirmed then would leave
// its indicator up, with no poll left to take it down.
TEST_P(Shortcuts, APopupAnsweredAsThePrintEndsOpensNoOther) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(run(kTestPrint) || a.h.findLabel(a.text("STRING_POPUP_LAYER_BASE_MSG10")));
  ASSERT_TRUE(a.waitForKey("STRING_POPUP_LAYER_BASE_MSG10", 10)) << "the progress popup";
  sim::Printer& printer = a.h.printer();
  ASSERT_TRUE(a.h.runUntil([&] { return !printer.finishedJobs().empty(); }, 60));
  // Back and forth between progress and pause confirmation, until the monitor's poll sees the
  // print finished; some poll lands while the closing popup is leaving.
  constexpr int kMostAnswers = 40;
  constexpr double kNextPopup = 1;  // well past the closing popup's leaving
  auto shows = [&](const char* key) { return a.h.findLabel(a.text(key)) != nullptr; };
  auto either = [&] {
    return shows("STRING_POPUP_LAYER_BASE_MSG10") || shows("STRING_POPUP_LAYER_BASE_MSG11");
  };
  int answers = 0;
  for (; answers < kMostAnswers && a.h.runUntil(either, kNextPopup); ++answers)
    a.tapKey(shows("STRING_POPUP_LAYER_BASE_MSG10") ? "STRING_POPUP_LAYER_BASE_BTN11"
                                                    : "STRING_POPUP_LAYER_BASE_BTN2",
             0);
  EXPECT_LT(answers, kMostAnswers) << "the print's popups came back after it ended";
  a.h.advance(5);
  EXPECT_FALSE(a.screen()->isVisiblePopupForTestPrint());
  EXPECT_FALSE(a.indicatorShown());
}

// A test print whose walk a motor error ends is no print: the error stays, and no progress
// popup or monitor follows for a print that never started.
TEST_P(Shortcuts, ATestPrintCutShortByAnErrorShowsNoProgress) {
  ASSERT_TRUE(open());
  a.tapNode(button(kTestPrint));
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1", 5));
  a.h.printer().raiseError(sim::ErrorScreen::MotorError, "0123");
  ASSERT_TRUE(
      a.h.runUntil([&] { return BaseLayer::mLastErrorPopupCode == printer::ERR_MOTOR_ERROR; }, 10));
  // The monitor would take a progress popup down again once it saw the error: watch throughout.
  EXPECT_FALSE(a.h.runUntil([&] { return a.screen()->isVisiblePopupForTestPrint(); }, 5))
      << "a progress popup came up";
  EXPECT_TRUE(a.screen()->isVisibleErrorPopup(printer::ERR_MOTOR_ERROR));
  EXPECT_FALSE(a.indicatorShown());
  EXPECT_TRUE(a.h.printer().finishedJobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, Shortcuts, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace apptest
