// Error popups: each kind of answer as the printer sees it, and what the popups do to the busy
// indicator and to an operation waiting on them.
#include <algorithm>
#include <set>

#include "app/error_popups.h"
#include "app/page_ids.h"
#include "app/start_scene.h"
#include "app/top_scene.h"
#include "app_fixture.h"
#include "printer/bridge/indicator_plugin.h"

namespace apptest {
namespace {

using sim::ErrorScreen;

class ErrorPopups : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(a.connect()); }
  // Raises a printer error and waits for its popup.
  bool raise(ErrorScreen screen, int code, std::string detail = {}) {
    a.h.printer().raiseError(screen, detail);
    return a.h.runUntil(
        [&] { return BaseLayer::mIsErrorPopup && BaseLayer::mLastErrorPopupCode == code; }, 10);
  }
  App a{options(false)};
};

TEST_F(ErrorPopups, EnterAnswerPressesEnterAndClearsThePrompt) {
  ASSERT_TRUE(raise(ErrorScreen::PressEnter, printer::ERR_PRESSENTER));
  EXPECT_TRUE(a.screen()->isVisibleErrorPopup(printer::ERR_PRESSENTER));
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  a.h.advance(3);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "the prompt is gone at the printer";
  EXPECT_FALSE(a.screen()->isVisibleErrorPopup(printer::ERR_PRESSENTER));
}

TEST_F(ErrorPopups, PowerOffAnswerSwitchesThePrinterOff) {
  ASSERT_TRUE(raise(ErrorScreen::AvoidingDryUp, printer::ERR_AVOIDING_DRYUP));
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  ASSERT_TRUE(a.h.runUntil([&] { return !a.h.printer().poweredOn(); }, 20));
}

// Off to the printer list while the answer still holds POWER (a lost-link popup's OK): the app
// has let go of the printer, which stays on, and the list is not connected behind the user's back.
// One tap on the printer then connects once and opens the main menu once.
TEST_F(ErrorPopups, LeavingForThePrinterListDuringAPowerOffLeavesThePrinterAlone) {
  ASSERT_TRUE(raise(ErrorScreen::AvoidingDryUp, printer::ERR_AVOIDING_DRYUP));
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  a.h.advance(0.3);
  ASSERT_EQ(a.h.printer().heldKey(), printer::kKeyPower);
  const size_t connects = a.h.java().connectTimes.size();
  BaseLayer::movePage(page::kStartScreen, 0, nullptr);
  a.h.advance(10);
  EXPECT_EQ(a.h.java().connectTimes.size(), connects) << "connected with no tap";
  EXPECT_TRUE(a.h.printer().poweredOn());
  ASSERT_NE(a.find<StartScene>(), nullptr) << "the list went by itself";
  ASSERT_TRUE(a.waitForText(a.h.printer().scanKey(), 15));
  a.h.printer().clearError();  // seen to at the printer
  const size_t logFrom = a.h.device().logSize();
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  ASSERT_TRUE(a.mainMenuSettles());
  a.h.advance(10);
  int menus = 0;
  for (const auto& l : a.h.device().logLinesFrom(logFrom))
    menus += l.message == "storePageID main(7) sub(0)";
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(a.h.java().connectTimes.size(), connects + 1);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << BaseLayer::mLastErrorPopupCode;
}

TEST_F(ErrorPopups, AnErrorClearedAtThePrinterLetsTheWaitingOperationGoOn) {
  BaseLayer* screen = a.screen();
  screen->showIndicator("working");
  int volume = 1;
  a.ctl().CommandDrainVolume(screen, [&](int v) { volume = v; });
  ASSERT_TRUE(raise(ErrorScreen::SheetSetError, printer::ERR_SHEET_SSET));
  EXPECT_FALSE(a.indicatorShown()) << "suspended while the popup waits for the user";
  a.h.advance(3);
  EXPECT_EQ(volume, 1) << "the operation waits while the popup stands";
  a.h.printer().clearError();
  ASSERT_TRUE(a.h.runUntil([&] { return !BaseLayer::mIsErrorPopup; }, 10));
  EXPECT_FALSE(screen->isVisibleErrorPopup(printer::ERR_SHEET_SSET));
  EXPECT_TRUE(a.indicatorShown()) << "the running operation's indicator comes back";
  // It goes on from where the printer now stands, and ends rather than waiting for ever.
  EXPECT_TRUE(a.h.runUntil([&] { return volume != 1; }, 30));
  BaseLayer::hideIndicator();
}

// A screen whose wait an error popup covers can go before the error clears (a popup's Home, a
// page the user opened); its indicator must not come back for a wait that no longer exists.
TEST_F(ErrorPopups, AScreenThatGoesUnderAPopupTakesItsIndicatorAlong) {
  engine::Ref<BaseLayer> leaving = engine::make<BaseLayer>();
  a.h.stage().runningScene()->addChild(leaving.get());
  leaving->showIndicator("reading");
  ASSERT_TRUE(raise(ErrorScreen::SheetSetError, printer::ERR_SHEET_SSET));
  EXPECT_FALSE(a.indicatorShown());
  leaving->removeFromParent();
  leaving.reset();
  // The next error is told on the screen below, and cleared at the printer.
  a.h.printer().clearError();
  ASSERT_TRUE(raise(ErrorScreen::PinchRollRight, printer::ERR_PINCHROLL_RIGHT));
  a.h.printer().clearError();
  ASSERT_TRUE(a.h.runUntil([&] { return !BaseLayer::mIsErrorPopup; }, 10));
  a.h.advance(1);
  EXPECT_FALSE(a.indicatorShown()) << "no wait is left to end it";
}

// The connection screen shows its search indicator itself, not as a screen's; a screen that goes
// after it leaves that one up.
TEST_F(ErrorPopups, AScreenThatGoesLeavesANewerIndicatorAlone) {
  engine::Ref<BaseLayer> leaving = engine::make<BaseLayer>();
  a.h.stage().runningScene()->addChild(leaving.get());
  leaving->showIndicator("reconnecting");
  IndicatorPlugin::show("searching", true);
  leaving->removeFromParent();
  leaving.reset();
  a.h.advance(0.5);
  EXPECT_TRUE(a.indicatorShown());
  EXPECT_EQ(a.h.java().indicator.text, "searching");
  IndicatorPlugin::hide();
}

// Popups on stage, whichever layer holds them; with a code, only those tagged with it.
int popupsOnStage(App& a, int code = 0, engine::Node* from = nullptr) {
  if (!from) from = a.h.stage().runningScene();
  int n = dynamic_cast<PopupPlugin*>(from) != nullptr && (!code || from->tag() == code + 20300);
  for (auto& c : from->children()) n += popupsOnStage(a, code, c.get());
  return n;
}

struct Repeating {
  const char* name;
  ErrorScreen screen;
  const char* detail;
  int code;
};

void PrintTo(const Repeating& r, std::ostream* os) { *os << r.name; }

// Screens that blink or alternate change at every redraw, and every change is reported again.
class RepeatedReports : public ::testing::TestWithParam<std::tuple<Repeating, bool>> {};

TEST_P(RepeatedReports, OneStandingErrorShowsOnePopup) {
  const auto& [c, tablet] = GetParam();
  App a(options(tablet));
  ASSERT_TRUE(a.connect());
  a.h.printer().raiseError(c.screen, c.detail);
  ASSERT_TRUE(a.h.runUntil(
      [&] { return BaseLayer::mIsErrorPopup && BaseLayer::mLastErrorPopupCode == c.code; }, 10));
  a.h.advance(10);
  EXPECT_EQ(popupsOnStage(a), 1) << "twenty redraws later";
  // Cleared at the printer, the popup goes by itself or with one answer (ink and fatal ones wait
  // for it).
  a.h.printer().clearError();
  a.h.advance(3);
  a.h.tapLabel(a.text("STRING_POPUP_LAYER_BASE_BTN1"));
  a.h.advance(1);
  EXPECT_EQ(popupsOnStage(a), 0) << "one answer at most leaves none";
}

INSTANTIATE_TEST_SUITE_P(
    BlinkingAndAlternating, RepeatedReports,
    ::testing::Combine(::testing::Values(Repeating{"InkSlots", ErrorScreen::InkSlotBlinking, "1,3",
                                                   printer::ERR_INK},
                                         Repeating{"SetCartridge", ErrorScreen::SetSolCartridge,
                                                   "1,3", printer::ERR_SOLCRT},
                                         Repeating{"WrongCartridge", ErrorScreen::WrongCartridge,
                                                   "2", printer::ERR_WRONG_CARTRIDGE},
                                         Repeating{"MotorErrorAndItsCode", ErrorScreen::MotorError,
                                                   "0123", printer::ERR_MOTOR_ERROR},
                                         Repeating{"DryUpAndItsPrompt", ErrorScreen::DryUpWarning,
                                                   "", printer::ERR_COVER_L}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "OnATablet" : "OnAPhone");
    });

// The ink screen's popup is an error popup like the others: it goes once the ink screen has
// gone, and the popup of the error that shows instead takes its place rather than stacking over
// it.
TEST_F(ErrorPopups, TheInkPopupGoesWithTheInkError) {
  ASSERT_TRUE(raise(ErrorScreen::InkSlotBlinking, printer::ERR_INK, "2"));
  a.h.printer().clearError();
  EXPECT_TRUE(a.h.runUntil([&] { return popupsOnStage(a) == 0; }, 3)) << "unanswered";
  EXPECT_FALSE(BaseLayer::mIsErrorPopup);
  ASSERT_TRUE(raise(ErrorScreen::InkSlotBlinking, printer::ERR_INK, "2"));
  a.h.printer().raiseError(ErrorScreen::PressEnter);
  a.h.advance(3);
  EXPECT_EQ(popupsOnStage(a), 1);
  EXPECT_EQ(popupsOnStage(a, printer::ERR_PRESSENTER), 1);
}

// A popup told as an operation's result goes with its error too, though no check reports the
// panel then: on a tablet the first page, refused by an open cover, leaves the pane with no page
// that listens; a running test print sets its pause prompt aside, and with it every idle report.
TEST(ErrorPopupsUnreported, AnOperationsErrorPopupGoesWithItsError) {
  for (bool tablet : {true, false}) {
    SCOPED_TRACE(tablet ? "a tablet's refused first page" : "an error set aside on a phone");
    App a(options(tablet));
    if (tablet) a.h.printer().setCover(sim::Cover::Front, true);
    ASSERT_TRUE(a.connect());
    if (!tablet) {
      a.ctl().interrupts().suppress(printer::ERR_PAUSE_CANCEL, a.screen());
      a.h.printer().raiseError(ErrorScreen::SheetTooSmall);
      a.h.advance(1);
      a.screen()->showErrorPopup(printer::ERR_SHEET_TOO_SMALL, true);
    }
    const int code = tablet ? printer::ERR_FRONTCOVER : printer::ERR_SHEET_TOO_SMALL;
    ASSERT_TRUE(a.h.runUntil([&] { return popupsOnStage(a, code) == 1; }, 5));
    a.h.advance(3);
    ASSERT_EQ(popupsOnStage(a, code), 1) << "it stands while its error does";
    if (tablet)
      a.h.printer().setCover(sim::Cover::Front, false);
    else
      a.h.printer().clearError();
    EXPECT_TRUE(a.h.runUntil([&] { return popupsOnStage(a) == 0; }, 3)) << "unanswered";
  }
}

// A motor error takes turns with its code on the panel; when the advice is read before the code,
// the popup names the motor error at once and gets its code on the next turn.
TEST_F(ErrorPopups, AMotorErrorSaysSoWhicheverScreenIsReadFirst) {
  const std::string withCode = a.text("STRING_ERR_MOTOR_ERROR");
  const std::string unknown = app::ErrorPopups::message(printer::ERR_UNKNOWN);
  for (double offset : {0.0, 0.5}) {  // the two turns the panel may be at
    SCOPED_TRACE(offset);
    a.h.advance(offset);
    a.h.printer().raiseError(ErrorScreen::MotorError, "0123");
    ASSERT_TRUE(a.h.runUntil([&] { return popupsOnStage(a) > 0; }, 5));
    EXPECT_EQ(a.h.findLabel(unknown), nullptr) << "the unknown error stands in for it";
    a.h.advance(3);
    std::string want = withCode.substr(0, withCode.find("[CODE]")) + "0123";
    const std::vector<std::string> texts = a.h.visibleTexts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return t.rfind(want, 0) == 0;
    })) << ::testing::PrintToString(texts);
    EXPECT_EQ(popupsOnStage(a), 1);
    a.h.printer().clearError();
    ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));  // a fatal error waits for its answer
    a.h.advance(2);
    ASSERT_EQ(popupsOnStage(a), 0);
  }
}

// Two errors that take turns on the panel: the popup of the first stays, with its button, until
// it is answered or its error has ended; it does not swap with the other at every redraw.
TEST_F(ErrorPopups, TwoErrorsTakingTurnsKeepTheFirstPopup) {
  std::set<int> shown;  // the popup's code after each redraw
  auto turns = [&](int n) {
    for (int i = 0; i < n; ++i) {
      a.h.printer().raiseError(i % 2 ? ErrorScreen::PinchRollRight : ErrorScreen::SheetSetError);
      a.h.advance(0.5);
      if (BaseLayer::mIsErrorPopup) shown.insert(BaseLayer::mLastErrorPopupCode);
      EXPECT_LE(popupsOnStage(a), 1);
    }
  };
  turns(20);
  ASSERT_EQ(shown.size(), 1u) << "the popup swapped";
  // One of the two is always missing from the last redraw: one look for the quiet that would end
  // it goes on at each frame, not one more for each redraw.
  constexpr size_t kFewPosted = 8;
  EXPECT_LT(a.h.stage().postedWaiting(), kFewPosted) << "work piles up at every redraw";
  EXPECT_EQ(popupsOnStage(a, *shown.begin()), 1);
  // Answered, the popup of whichever error shows next comes up, and stays in its turn.
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  turns(3);
  shown.clear();
  turns(16);
  EXPECT_EQ(shown.size(), 1u) << "the popup swapped";
  EXPECT_EQ(popupsOnStage(a), 1);
  // Both ended: no popup is left.
  a.h.printer().clearError();
  EXPECT_TRUE(a.h.runUntil([&] { return popupsOnStage(a) == 0; }, 3));
}

// A popup that tells the user an operation failed has no error on the panel behind it: neither
// the idle panel nor a newer error's popup, come and gone, takes it away; only its answer does.
TEST_F(ErrorPopups, AFailuresPopupStaysUntilItIsAnswered) {
  using printer::ERR_UNSETUP;
  BaseLayer* screen = a.screen();
  for (int code : {printer::ERR_UNKNOWN, printer::ERR_PRIVATE_DAMAGE_HEAD, ERR_UNSETUP}) {
    SCOPED_TRACE(code);
    screen->showErrorPopup(code, false);
    const std::string failed =
        app::ErrorPopups::message(code == ERR_UNSETUP ? code : printer::ERR_UNKNOWN);
    ASSERT_TRUE(a.waitForText(failed, 1));
    a.h.advance(3);  // the idle panel reports itself at every redraw
    EXPECT_NE(a.h.findLabel(failed), nullptr) << "gone with the idle panel";
    ASSERT_TRUE(raise(ErrorScreen::PressEnter, printer::ERR_PRESSENTER));
    a.h.printer().clearError();
    const std::string pressEnter = app::ErrorPopups::message(printer::ERR_PRESSENTER);
    ASSERT_TRUE(a.h.runUntil([&] { return !a.h.findLabel(pressEnter); }, 3));
    a.h.advance(1);
    EXPECT_NE(a.h.findLabel(failed), nullptr) << "gone with a newer error's popup";
    ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
    a.h.advance(1);
    EXPECT_EQ(popupsOnStage(a), 0);
  }
}

// A printer asleep, told from the panel, is a state the user ends at the printer: its popup goes
// with the idle panel, unlike a failure's.
TEST_F(ErrorPopups, ASleepToldFromThePanelGoesWithTheIdlePanel) {
  a.h.printer().sleepNow();
  ASSERT_TRUE(a.h.runUntil(
      [&] {
        return BaseLayer::mIsErrorPopup && BaseLayer::mLastErrorPopupCode == printer::ERR_SLEEP;
      },
      10));
  a.h.printer().pressKey(printer::kKeyMenu);  // wakes it
  EXPECT_TRUE(a.h.runUntil([&] { return popupsOnStage(a) == 0; }, 5)) << "unanswered";
}

// An error's end answers the operation only for the popup that holds it: the ink popup, which
// the popups of newer errors leave standing, ends under a fatal error's popup, whose answer (stop)
// stands.
TEST_F(ErrorPopups, AnErrorEndedUnderANewerPopupLeavesThatOneHolding) {
  ASSERT_TRUE(raise(ErrorScreen::InkSlotBlinking, printer::ERR_INK, "2"));
  ASSERT_TRUE(raise(ErrorScreen::ServiceCall, printer::ERR_SERVICE_CALL, "0042"));
  const std::string ink = app::ErrorPopups::message(printer::ERR_INK);
  ASSERT_NE(a.h.findLabel(ink), nullptr) << "the ink popup stands under the newer one";
  ASSERT_TRUE(a.h.runUntil([&] { return !a.h.findLabel(ink); }, 3)) << "the ink error ended";
  a.h.advance(1);
  EXPECT_TRUE(BaseLayer::mIsErrorPopup);
  EXPECT_TRUE(a.ctl().interrupts().interruptAnswer) << "the fatal error's stop was undone";
  EXPECT_EQ(popupsOnStage(a, printer::ERR_SERVICE_CALL), 1);
}

// An operation's result that names an error on the panel holds back no other error's popup: only
// a popup the user reads as the panel's error does, and the next error is told at once.
TEST_F(ErrorPopups, AResultsPopupHoldsBackNoOtherError) {
  BaseLayer* screen = a.screen();
  screen->showErrorPopup(printer::ERR_SHEET_SSET, true);
  a.h.printer().raiseError(ErrorScreen::PinchRollRight);
  const printer::Interrupts& in = a.ctl().interrupts();
  ASSERT_TRUE(a.h.runUntil([&] { return in.lastErrorCode == printer::ERR_PINCHROLL_RIGHT; }, 2));
  EXPECT_TRUE(screen->isVisibleErrorPopup(printer::ERR_PINCHROLL_RIGHT)) << "held back";
  EXPECT_FALSE(screen->isVisibleErrorPopup(printer::ERR_SHEET_SSET));
}

// On a printer that redraws only on keys the quiet after a redraw ends the errors that redraw no
// longer showed, and only those: the error it showed still stands, with its popup.
TEST_F(ErrorPopups, TheQuietEndsOnlyWhatTheLastRedrawNoLongerShowed) {
  BaseLayer* screen = a.screen();
  screen->showErrorPopup(printer::ERR_SHEET_SSET, true);  // an operation's end, watched too
  a.h.printer().raiseError(ErrorScreen::PinchRollRight);
  a.h.printer().setRedrawPeriod(600);  // after the redraw already due, none
  ASSERT_TRUE(
      a.h.runUntil([&] { return screen->isVisibleErrorPopup(printer::ERR_PINCHROLL_RIGHT); }, 2));
  a.h.advance(5);
  EXPECT_TRUE(screen->isVisibleErrorPopup(printer::ERR_PINCHROLL_RIGHT));
  EXPECT_TRUE(BaseLayer::mIsErrorPopup);
}

// The end of the printer's busy state brings back the indicator of the operation that runs,
// unless an error popup stands and waits for the user: then it stays suspended for the answer.
TEST_F(ErrorPopups, AnActivitysEndBringsBackTheIndicatorUnlessAPopupWaits) {
  BaseLayer* screen = a.screen();
  for (bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "a popup waits" : "no popup");
    screen->showIndicator("working");
    app::ErrorPopups::fromInterrupt(*screen, printer::ERR_NOW_PROCESSING);
    if (popup) app::ErrorPopups::fromInterrupt(*screen, printer::ERR_PRESSENTER);
    app::ErrorPopups::fromInterrupt(*screen, printer::ERR_CLEAR_ERROR);
    EXPECT_EQ(IndicatorPlugin::isShow(), !popup);
    screen->hideErrorPopup(printer::ERR_PRESSENTER);
    BaseLayer::mIsErrorPopup = false;
    BaseLayer::hideIndicator();
  }
}

TEST_F(ErrorPopups, AFatalErrorStaysUnderANewOneAndTheSameCodeIsShownOnce) {
  ASSERT_TRUE(raise(ErrorScreen::ServiceCall, printer::ERR_SERVICE_CALL, "0042"));
  BaseLayer* screen = a.screen();
  a.h.advance(2);
  screen->showErrorPopup(printer::ERR_SERVICE_CALL, true);
  int popups = 0;
  for (auto& c : screen->popupLayer()->children())
    popups += dynamic_cast<PopupPlugin*>(c.get()) != nullptr;
  EXPECT_EQ(popups, 1) << "a repeated code stacks nothing";
  screen->showErrorPopup(printer::ERR_DATA_ERROR, true);
  EXPECT_TRUE(screen->isVisibleErrorPopup(printer::ERR_SERVICE_CALL));
  EXPECT_TRUE(screen->isVisibleErrorPopup(printer::ERR_DATA_ERROR));
  // The service call goes on being reported; the popup under the newer one already tells it.
  a.h.advance(2);
  EXPECT_EQ(popupsOnStage(a, printer::ERR_SERVICE_CALL), 1);
}

// The next page's operations start while the last page fades out with its popup still up.
TEST_F(ErrorPopups, ACodeRepeatedOnTheNextPageIsToldThereAndLeavesNoIndicator) {
  BaseLayer* leaving = a.screen();
  leaving->showErrorPopup(printer::ERR_PRESSENTER, true);
  ASSERT_TRUE(leaving->isVisibleErrorPopup(printer::ERR_PRESSENTER));
  engine::Ref<BaseLayer> next = engine::make<BaseLayer>();
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(next.get());
  a.h.stage().replaceScene(scene, 0.3f);
  a.h.advance(0.05);
  ASSERT_TRUE(a.h.stage().inTransition());
  next->showIndicator("reading");
  next->showErrorPopup(printer::ERR_PRESSENTER, true);  // its read ended with the same code
  EXPECT_TRUE(next->isVisibleErrorPopup(printer::ERR_PRESSENTER));
  EXPECT_FALSE(a.indicatorShown()) << "nothing runs any more";
}

TEST_F(ErrorPopups, AnOperationOverLeavesNoIndicatorToComeBack) {
  BaseLayer* screen = a.screen();
  screen->showIndicator("a step");
  // A failed pre-check reported after its operation ended.
  screen->showErrorPopup(printer::ERR_PRESSENTER, false);
  EXPECT_FALSE(a.indicatorShown());
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  a.h.advance(1);
  EXPECT_FALSE(a.indicatorShown()) << "nothing runs, so nothing is restarted";
}

TEST_F(ErrorPopups, CodesWithoutAPopupOfTheirOwnStillTellTheUser) {
  BaseLayer* screen = a.screen();
  // An operation that needs media and has none.
  screen->showErrorPopup(printer::ERR_UNSETUP, true);
  EXPECT_TRUE(a.waitForText(app::ErrorPopups::message(printer::ERR_UNSETUP), 2));
  a.tapKey("STRING_POPUP_LAYER_BASE_BTN1");
  a.h.advance(0.5);
  // A code outside the table: the unknown-error message, untagged.
  screen->showErrorPopup(-20001, true);
  EXPECT_TRUE(a.waitForText(app::ErrorPopups::message(printer::ERR_UNKNOWN), 2));
  a.tapKey("STRING_POPUP_LAYER_BASE_BTN1");
  a.h.advance(0.5);
  // A motor error whose code was never read still says that it is a motor error, without the
  // code.
  screen->showErrorPopup(printer::ERR_MOTOR_ERROR, true);
  const std::string motor = app::ErrorPopups::message(printer::ERR_MOTOR_ERROR);
  EXPECT_TRUE(a.waitForText(motor, 2));
  EXPECT_EQ(motor.rfind("A motor error occurred. Switch", 0), 0u) << motor;
}

TEST_F(ErrorPopups, TheBusyIndicatorShowsThePrinterAtWorkAndGoesWhenItIsIdle) {
  BaseLayer* screen = a.screen();
  screen->showErrorPopup(printer::ERR_NOW_PROCESSING, true);
  EXPECT_TRUE(a.indicatorShown());
  EXPECT_TRUE(IndicatorPlugin::mLastMessage.empty()) << "the printer's text is not remembered";
  a.h.advance(2);  // the idle panel reports itself
  EXPECT_FALSE(a.indicatorShown());
}

}  // namespace
}  // namespace apptest
