// What the procedure frame does when a step does not go its way: an answer cut short by an error
// popup, a failed step on a page with nothing left to press, a second tap on a running step's
// button, a start while the printer is busy.
#include "maintenance_fixture.h"
#include "printer/protocol.h"
#include "screens/maintenance/one_page_screens.h"
#include "widgets/popup_plugin.h"

namespace mnt {
namespace {

// A fresh rig is built per test, so no lock, popup or page of one test's screens carries over
// through it. The tests share one pattern: bring the screen to a known page, disturb the printer
// or tap again, then check page, lock and popup together.
class ProcedureFaults : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on a connected
  // printer.
  void SetUp() override { ASSERT_TRUE(r.connect()); }

  // Opens the wiper replacement and starts it; the printer's first prompt then waits.
  ProcedureLayer* start() {
    // Null means the start page did not settle or the confirmation could not be tapped. A non-null
    // screen does not prove that page 502 was reached, because the last wait's result is not
    // returned; the tests check the page themselves.
    BaseLayer::movePage(page::kMaintenance, page::maintenance::WIPER_REPLACEMENT, nullptr);
    ProcedureLayer* screen = r.shown<ProcedureLayer>();
    if (!screen || !r.settleOn(*screen, ProcedureLayer::kStartPageTag)) return nullptr;
    r.tapButton(r.page(*screen));
    if (!r.tapKey("STRING_POPUP_WIPER_REPLACEMENT_BTN2")) return nullptr;
    r.h.runUntil([&] { return screen->currentPageTag == 502 && screen->stepRunning(); }, 10);
    return screen;
  }
  // Counts over the whole log of sent messages, so a caller takes the count before and after and
  // compares. The length test comes first, which keeps bytes 3 and 4 from being read in a shorter
  // message. Those two bytes form the key code high byte first: 0x01 and 0x02 would give 0x0102.
  int enters() {
    int n = 0;
    for (const auto& m : r.h.java().sent)
      n += m.size() == 7 && (m[3] << 8 | m[4]) == printer::kKeyEnter;
    return n;
  }

  // False picks the phone layout.
  Rig r{options(false)};
};

TEST_F(ProcedureFaults, AStepCutShortByAMotorErrorStaysOnItsPageAndLetsTheUserLeave) {
  ProcedureLayer* screen = start();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(r.locked());
  r.printer().raiseError(sim::ErrorScreen::MotorError, "0123");
  ASSERT_TRUE(r.h.runUntil([&] { return !screen->stepRunning(); }, 10));
  // The extra time lets a wrongly queued page change show itself; checking at once could pass too
  // early.
  r.h.advance(3);
  EXPECT_EQ(screen->currentPageTag, 502) << "the cut-short 0 is not taken as the work done";
  EXPECT_FALSE(r.locked()) << "nothing runs and no button leads on";
  EXPECT_TRUE(BaseLayer::mIsErrorPopup);
}

TEST_F(ProcedureFaults, AStepThatTimesOutLeavesThePageAndFreesTheLock) {
  ProcedureLayer* screen = start();
  ASSERT_TRUE(screen);
  // The panel falls silent: the step gives up after its wait.
  r.printer().setSilent(true);
  // The limit has to outlast the step's own time-out, since no answer will come to end it sooner.
  ASSERT_TRUE(r.h.runUntil([&] { return !screen->stepRunning(); }, 20));
  EXPECT_EQ(screen->currentPageTag, 502);
  EXPECT_TRUE(r.find<PopupPlugin>()) << "the error popup tells why";
  EXPECT_FALSE(r.locked());
  EXPECT_TRUE(screen->checkPageMoveLocked()) << "the shell lets the user go";
}

TEST_F(ProcedureFaults, ASecondTapWhileTheStepRunsSendsNoSecondEnter) {
  // With the operator at work the opening prompt is met without the test's help, so the procedure
  // can move on from 502 to 503.
  r.printer().setOperator(true);
  ProcedureLayer* screen = start();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(r.settleOn(*screen, 503)) << screen->currentPageTag << " " << r.printer().cursor()
                                        << " " << screen->stepRunning() << r.indicatorShown();
  // Set after page 503 has settled, so the way there runs at normal speed. The next taps come 0.05
  // after the first, well inside the 0.3 delay, while the step is still waiting.
  r.printer().setLinkDelay(0.3);  // the step's answer takes a while to come back
  r.h.advance(1);
  // Taken right before the first tap, so Enter keys sent on the way to 503 do not count.
  int before = enters();
  ASSERT_TRUE(r.tapButton(r.page(*screen)));
  r.h.advance(0.05);
  EXPECT_TRUE(screen->stepRunning());
  ASSERT_TRUE(r.tapButton(r.page(*screen)));
  ASSERT_TRUE(r.tapButton(r.page(*screen)));
  ASSERT_TRUE(r.h.runUntil([&] { return screen->currentPageTag == 504; }, 10));
  EXPECT_EQ(enters() - before, 1);
  EXPECT_TRUE(r.h.runUntil([&] { return screen->currentPageTag == 506 && !r.locked(); }, 30));
}

TEST_F(ProcedureFaults, TheStartButtonOfALeavingStartPageDoesNothing) {
  BaseLayer::movePage(page::kMaintenance, page::maintenance::WIPER_REPLACEMENT, nullptr);
  ProcedureLayer* screen = r.shown<ProcedureLayer>();
  ASSERT_TRUE(screen && r.settleOn(*screen, ProcedureLayer::kStartPageTag));
  // Kept from before the start, because once page 502 comes, asking the rig for the page would no
  // longer give this one.
  PageLayer* startPage = r.page(*screen);
  ASSERT_TRUE(r.tapButton(startPage));
  ASSERT_TRUE(r.tapKey("STRING_POPUP_WIPER_REPLACEMENT_BTN2"));
  ASSERT_TRUE(r.h.runUntil([&] { return screen->currentPageTag == 502; }, 10));
  // The start page is still sliding out, its button in reach; the printer is in its dialogue.
  ASSERT_LT(std::abs(startPage->position().x), screen->size().width / 2);
  ASSERT_TRUE(r.tapButton(startPage));
  r.h.advance(3);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "no second panel check";
  EXPECT_EQ(r.find<PopupPlugin>(), nullptr);
  // The lock still belongs to the first start, whose step waits on 502 because no operator is
  // switched on; the stray tap must not release it.
  EXPECT_TRUE(r.locked());
  EXPECT_EQ(screen->currentPageTag, 502);
}

TEST_F(ProcedureFaults, StartWhileThePrinterShowsAnErrorAsksNothingAndTakesNoLock) {
  BaseLayer::movePage(page::kMaintenance, page::maintenance::TRAY_CLEANING, nullptr);
  ProcedureLayer* screen = r.shown<ProcedureLayer>();
  ASSERT_TRUE(screen && r.settleOn(*screen, ProcedureLayer::kStartPageTag));
  r.printer().raiseError(sim::ErrorScreen::CoverR);
  ASSERT_TRUE(r.h.runUntil([&] { return BaseLayer::mIsErrorPopup; }, 10));
  // Closes the popup so that the start button can be reached. The error itself is not cleared at
  // the printer, and that is what the start has to notice.
  ASSERT_TRUE(r.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  r.h.advance(1);
  ASSERT_TRUE(r.tapButton(r.page(*screen)));
  r.h.advance(2);
  EXPECT_FALSE(r.h.findLabel(apptest::App::text("STRING_POPUP_TRAY_CLEANING_MSG1")));
  EXPECT_FALSE(r.locked());
  EXPECT_EQ(screen->currentPageTag, ProcedureLayer::kStartPageTag);
}

TEST_F(ProcedureFaults, AFailedCounterResetStillReturnsToTheStartPage) {
  r.printer().setOperator(true);
  BaseLayer::movePage(page::kMaintenance, page::maintenance::DRAIN_BOTTLE, nullptr);
  ProcedureLayer* screen = r.shown<ProcedureLayer>();
  ASSERT_TRUE(screen && r.settleOn(*screen, ProcedureLayer::kStartPageTag));
  ASSERT_TRUE(r.tapButton(r.page(*screen)));
  ASSERT_TRUE(r.tapKey("STRING_POPUP_DRAIN_BOTTLE_BTN2"));
  ASSERT_TRUE(r.settleOn(*screen, 502));
  ASSERT_TRUE(r.tapButton(r.page(*screen)));
  ASSERT_TRUE(r.settleOn(*screen, 503));
  // Silence begins on page 503, after the earlier steps have had their answers, so the failure
  // falls on the step that this page's button sends.
  r.printer().setSilent(true);
  ASSERT_TRUE(r.tapButton(r.page(*screen)));
  ASSERT_TRUE(r.settleOn(*screen, ProcedureLayer::kStartPageTag));
  EXPECT_TRUE(r.find<PopupPlugin>()) << "the error popup stands over the start page";
  EXPECT_FALSE(r.locked());
}

TEST_F(ProcedureFaults, TheLastPagesButtonLeadsToTheCleaning) {
  r.printer().setOperator(true);
  ProcedureLayer* screen = start();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(r.settleOn(*screen, 503));
  ASSERT_TRUE(r.tapButton(r.page(*screen)));
  ASSERT_TRUE(r.settleOn(*screen, 506));
  // The lock is already free although the page still has a button: that button leaves the
  // procedure instead of sending a further step.
  EXPECT_FALSE(r.locked());
  ASSERT_TRUE(r.tapButton(r.page(*screen)));
  EXPECT_TRUE(r.waitFor<CleaningCleaningLayer>());
  // Zero matches neither expected value, so an id that was not filled in fails the checks.
  int main = 0, sub = 0;
  r.app->getCurrentPageID(&main, &sub);
  EXPECT_EQ(main, 2);
  EXPECT_EQ(sub, 1);
}

}  // namespace
}  // namespace mnt
