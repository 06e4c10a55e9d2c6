// The link: a lost link recovered and not recovered, failing to connect, and the app going to the
// background and coming back.
#include "app/start_scene.h"
#include "app/tablet_scene.h"
#include "app/top_scene.h"
#include "app_fixture.h"
#include "engine/stage.h"

namespace apptest {
namespace {

class Link : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(a.connect()); }
  App a{options(GetParam())};
};

TEST_P(Link, ALostLinkFoundAgainReconnectsAndGoesHome) {
  a.h.printer().dropLink();
  ASSERT_TRUE(a.waitForKey("STRING_POPUP_LAYER_BASE_MSG13", 30));
  EXPECT_EQ(a.h.java().connectedKey(), a.h.printer().scanKey());
  EXPECT_FALSE(a.indicatorShown());
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  a.h.advance(1);
  EXPECT_EQ(a.find<StartScene>(), nullptr) << "the user stays with the printer";
}

TEST_P(Link, ALostLinkThatCannotBeMadeAgainLeadsToThePrinterList) {
  a.h.printer().refuseConnections(true);
  a.h.printer().dropLink();
  ASSERT_TRUE(a.waitForKey("STRING_POPUP_LAYER_BASE_MSG14", 60));
  EXPECT_FALSE(a.indicatorShown());
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  EXPECT_TRUE(a.waitFor<StartScene>(5));
}

TEST_P(Link, ATimeoutDuringTheRecoveryStartsNoSecondOne) {
  a.h.printer().refuseConnections(true);
  a.h.printer().dropLink();
  a.h.advance(0.5);
  // An operation timing out meanwhile reports the lost link again.
  a.screen()->showErrorPopup(printer::ERR_UNKNOWN, true);
  a.screen()->showErrorPopup(printer::ERR_UNKNOWN, true);
  ASSERT_TRUE(a.waitForKey("STRING_POPUP_LAYER_BASE_MSG14", 60));
  a.h.advance(10);
  int popups = 0;
  for (auto& c : a.screen()->popupLayer()->children())
    popups += dynamic_cast<PopupPlugin*>(c.get()) != nullptr;
  EXPECT_EQ(popups, 1);
}

TEST_P(Link, LeavingTheScreenDuringTheRecoveryLeavesNoIndicator) {
  a.h.printer().setSilent(true);
  a.h.printer().dropLink();
  ASSERT_TRUE(a.h.runUntil(
      [&] {
        return a.indicatorShown() &&
               a.h.java().indicator.text == a.text("STRING_LAYER_BASE_INDICATOR_MSG2");
      },
      10));
  // The indicator takes no touches, so the screen can go before the answer comes; a bare scene
  // takes its place here, with no indicator of its own to hide this one by chance.
  engine::Stage::get().replaceScene(engine::Scene::create());
  a.h.printer().setSilent(false);
  EXPECT_TRUE(a.h.runUntil([&] { return !a.indicatorShown(); }, 60));
}

TEST_P(Link, BackgroundDisconnectsAndTheReturnShowsTheList) {
  a.app->enteredBackground();
  a.h.advance(1);
  EXPECT_EQ(a.h.java().connectedKey(), "");
  a.app->enteredForeground();
  ASSERT_TRUE(a.waitFor<StartScene>(5));
  EXPECT_TRUE(a.waitForText(a.h.printer().scanKey(), 10)) << "it searches again by itself";
}

TEST_P(Link, BackgroundDuringAProcedureKeepsTheLinkAndTheScreen) {
  BaseLayer::lockPageMove();
  BaseLayer* screen = a.screen();
  a.app->enteredBackground();
  a.h.advance(1);
  EXPECT_EQ(a.h.java().connectedKey(), a.h.printer().scanKey());
  a.app->enteredForeground();
  a.h.advance(1);
  EXPECT_EQ(a.screen(), screen);
  BaseLayer::unlockPageMove();
}

INSTANTIATE_TEST_SUITE_P(Layouts, Link, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

// On a tablet the page in the pane may run the recovery that the main screen joined; both go in
// one teardown when the scene changes, the page while the main screen is half destroyed already.
TEST(LostLink, ARecoveryThatGoesWithItsJoinerInOneTeardownTouchesNeither) {
  App a(options(true));
  ASSERT_TRUE(a.connect());
  ASSERT_NE(a.screen(), a.top()) << "a page stands in the pane";
  a.h.printer().setSilent(true);
  a.h.printer().dropLink();
  a.screen()->RePeripheralSearch();
  a.top()->RePeripheralSearch();
  engine::Stage::get().replaceScene(engine::Scene::create());
  a.h.advance(1);
  a.h.printer().setSilent(false);
  EXPECT_TRUE(a.h.runUntil([&] { return !a.indicatorShown(); }, 60));
}

// The app may end with the printer list still to come in (back in front, no frame since): the
// list that enters as everything is taken down finds no application object and touches none.
TEST(LostLink, ThePrinterListEnteringAsTheAppEndsTouchesNoApp) {
  App a(options(false));
  ASSERT_TRUE(a.connect());
  a.app->enteredBackground();
  a.h.advance(1);
  a.app->enteredForeground();
}

// Back in front, away again and back before a frame has run (the app stopped in between): the
// printer list of the first return is the one that comes in, not a second beside it.
TEST(LostLink, TwoReturnsWithNoFrameBetweenPutUpOnePrinterList) {
  App a(options(false));
  ASSERT_TRUE(a.connect());
  a.app->enteredBackground();
  a.h.advance(1);
  a.app->enteredForeground();
  engine::Scene* first = a.h.stage().pendingScene();
  ASSERT_NE(first, nullptr);
  a.app->enteredBackground();
  a.app->enteredForeground();
  EXPECT_EQ(a.h.stage().pendingScene(), first);
  EXPECT_TRUE(a.waitFor<StartScene>(5));
}

TEST(Connecting, ARefusedConnectionIsToldAndTheListStays) {
  App a(options(false));
  ASSERT_TRUE(a.toList());
  a.h.printer().refuseConnections(true);
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  ASSERT_TRUE(a.waitForKey("STRING_POPUP_SCENE_START_MSG1", 30));
  EXPECT_FALSE(a.indicatorShown());
  ASSERT_TRUE(a.tapKey("STRING_POPUP_SCENE_START_BTN1"));
  a.h.advance(0.5);
  EXPECT_TRUE(a.h.findLabel(a.h.printer().scanKey()));
  a.h.printer().refuseConnections(false);
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  EXPECT_TRUE(a.waitFor<TopScene>(30)) << "another try connects";
}

TEST(Connecting, ALastAttemptThatEndsDisconnectedIsAFailureToo) {
  harness::Options slow = options(false);
  slow.reportDelay = 3;
  App a(slow);
  ASSERT_TRUE(a.toList());
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  EXPECT_TRUE(a.indicatorShown());
  // The link reports its last attempt as a disconnect rather than a failure, before Bluetooth
  // has said anything of its own.
  a.find<StartScene>()->callbackStatus(2);
  ASSERT_TRUE(a.waitForKey("STRING_POPUP_SCENE_START_MSG1", 0.5));
  EXPECT_FALSE(a.indicatorShown());
}

// Link reports that come a second late, so that a search ends while a printer connects.
harness::Options slowReports() {
  harness::Options slow = options(false);
  slow.reportDelay = 1;
  return slow;
}

// From the printer list: a search started by the user, then a tap on the printer.
bool searchThenTap(App& a) {
  if (!a.toList()) return false;
  a.find<StartScene>()->onUpdate(nullptr);
  return a.tap(a.h.printer().scanKey());
}

// A search the user started ending while a printer connects: the busy indicator stays the
// connection's until the main menu takes over, so the list takes no second tap that would close
// the link being made and connect again.
TEST(Connecting, ASearchEndingWhileAPrinterConnectsKeepsTheIndicator) {
  App a(slowReports());
  ASSERT_TRUE(searchThenTap(a));
  double hiddenAt = -1;
  ASSERT_TRUE(a.h.runUntil(
      [&] {
        const bool listStays = a.find<StartScene>() && !a.h.stage().pendingScene();
        if (listStays && !a.indicatorShown() && hiddenAt < 0) hiddenAt = a.h.now();
        return a.find<TopScene>() != nullptr;
      },
      30));
  EXPECT_LT(hiddenAt, 0) << "the list took taps at " << hiddenAt << " s, the printer connecting";
  EXPECT_EQ(a.h.java().connectTimes.size(), 1u);
}

// A printer that takes the link and answers only long after: each attempt waits its time and the
// list says that it could not connect. The answer that comes after that connects nothing.
TEST(Connecting, APrinterThatAnswersAfterTheAttemptsGaveUpConnectsNothing) {
  App a(options(false));
  ASSERT_TRUE(a.toList());
  a.h.printer().setLinkDelay(15);
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  ASSERT_TRUE(a.waitForKey("STRING_POPUP_SCENE_START_MSG1", 40));
  a.h.advance(40);
  EXPECT_NE(a.find<StartScene>(), nullptr);
  EXPECT_EQ(a.find<TopScene>(), nullptr) << "the app went to the main menu by itself";
  EXPECT_FALSE(a.h.printer().connected());
}

// The list told to open a page on connecting while the user's own tap is connecting: a search
// that ends then starts no second connection over the one being made.
TEST(Connecting, TheListConnectsByItselfOnlyWhenNoPrinterIsConnecting) {
  App a(slowReports());
  ASSERT_TRUE(searchThenTap(a));
  a.app->openPageOnConnect(0, 0);
  ASSERT_TRUE(a.waitFor<TopScene>(30));
  EXPECT_EQ(a.h.java().connectTimes.size(), 1u);
  EXPECT_EQ(a.h.java().replacedLinks, 0);
}

// Sent to the background while the printer it was connected to is being initialised, the app
// lets go of that link: back in front it shows a fresh printer list, and nothing connects again
// before the user taps a printer there. The initialisation under way must not go on to open the
// main menu over the closed link, whose error would look for the printer and connect by itself.
TEST(Connecting, TheBackgroundDuringTheInitialisationLeavesThePrinterForTheList) {
  harness::Options stops = options(false);
  stops.pauseWhileStopped = true;  // as a phone does, no frame runs in the background
  App a(stops);
  ASSERT_TRUE(a.toList());
  StartScene* list = a.find<StartScene>();
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  ASSERT_TRUE(a.h.runUntil([&] { return a.h.printer().connected(); }, 10));
  a.h.advance(0.3);
  ASSERT_EQ(a.find<StartScene>(), list) << "the initialisation is over before the test";
  a.app->enteredBackground();
  a.h.advance(5);
  a.app->enteredForeground();
  a.h.advance(60);
  EXPECT_EQ(a.h.java().connectTimes.size(), 1u) << "the app connected by itself";
  EXPECT_FALSE(a.h.printer().connected());
  EXPECT_EQ(a.find<TopScene>(), nullptr) << "the main menu opened for a printer let go of";
  StartScene* shown = a.find<StartScene>();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, list) << "the list that was connecting is the one shown";
  EXPECT_TRUE(a.h.findLabel(a.h.printer().scanKey())) << "it searches again by itself";
  EXPECT_FALSE(a.indicatorShown());
}

// The close of a link the app let go of (the printer's information page left for the list) is
// heard as the finger goes down on the printer, so the screens are told of it on the engine turn
// that the lift connects. That old close is not the new connection's failure: the list says
// nothing, and the printer connects once.
TEST(Connecting, ACloseHeardAsThePrinterIsTappedIsNotTheConnectionsFailure) {
  for (bool tablet : {false, true}) {
    SCOPED_TRACE(tablet ? "tablet" : "phone");
    App a(options(tablet));
    ASSERT_TRUE(a.toList());
    a.h.advance(1);
    a.app->getPrinterCtrl()->callbackStatus(2);  // the link's report of the close
    ASSERT_TRUE(a.h.tapLabel(a.h.printer().scanKey()));
    EXPECT_FALSE(a.waitForKey("STRING_POPUP_SCENE_START_MSG1", 1))
        << "the list says that it could not connect while the printer connects";
    EXPECT_TRUE(a.mainMenuSettles());
    EXPECT_TRUE(a.h.printer().connected());
    EXPECT_EQ(a.h.java().connectTimes.size(), 1u);
  }
}

TEST(Connecting, OnlySupportedModelsAreListed) {
  sim::Config second;
  second.model = "ZQ2-810";
  second.serial = "ZB00001";
  App a(options(false, {sim::Config{}, second}));
  ASSERT_TRUE(a.toList());
  EXPECT_EQ(a.find<StartScene>()->printers(), std::vector<std::string>{"ZQ-810/ZA12345"});
  EXPECT_FALSE(a.h.findLabel("ZQ2-810/ZB00001"));
}

}  // namespace
}  // namespace apptest
