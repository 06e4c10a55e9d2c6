// Error popups: each kind of answer as the printer sees it, and what the popups do to the busy
// indicator and to an operation waiting on them.
#include "app/error_popups.h"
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
}

// The next page's operations start while the last page fades out with its popup still up.
TEST_F(ErrorPopups, ACodeRepeatedOnTheNextPageIsToldThereAndLeavesNoIndicator) {
  BaseLayer* leaving = a.screen();
  leaving->showErrorPopup(printer::ERR_PRESSENTER, true);
  ASSERT_TRUE(leaving->isVisibleErrorPopup(printer::ERR_PRESSENTER));
  engine::Ref<BaseLayer> next = engine::make<BaseLayer>();
  a.h.stage().runningScene()->addChild(next.get());
  next->showIndicator("reading");
  next->showErrorPopup(printer::ERR_PRESSENTER, true);  // its read ended with the same code
  EXPECT_TRUE(next->isVisibleErrorPopup(printer::ERR_PRESSENTER));
  EXPECT_FALSE(a.indicatorShown()) << "nothing runs any more";
  next->removeFromParent();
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
  EXPECT_FALSE(app::ErrorPopups::message(printer::ERR_SOLCRT).empty())
      << "a message whose detail was never read falls back to a text";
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
