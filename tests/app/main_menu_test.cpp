// The main menus: the rows each printer gets in each layout, the open chain before a page, and
// the phone menu's open groups kept across a visit to a page.
#include "app/error_popups.h"
#include "app/main_menu_rows.h"
#include "app/shortcut_panel.h"
#include "app/start_scene.h"
#include "app/status_layer.h"
#include "app/tablet_scene.h"
#include "app/top_scene.h"
#include "app_fixture.h"
#include "engine/stage.h"

namespace apptest {
namespace {

sim::Config printer(const char* model, int inkType) {
  sim::Config c;
  c.model = model;
  c.inkType = inkType;
  return c;
}

// Connects to the first printer from the list and waits for the layout's main menu.
bool connect(App& a, bool tablet) {
  if (!a.toList(a.h.printer().scanKey())) {
    // Printers the list leaves out are connected to directly, as the list would.
    if (!a.find<StartScene>()) return false;
    a.ctl().Connect(a.h.printer().scanKey());
  } else if (!a.tap(a.h.printer().scanKey())) {
    return false;
  }
  return tablet ? a.waitFor<TabletScene>(20) : a.waitFor<TopScene>(20);
}

struct Case {
  const char* name;
  sim::Config config;
  bool tablet;
  app::menu::Variant variant;
  bool special, damper, empty, pinch, led;
};

class MenuVariants : public ::testing::TestWithParam<Case> {};

TEST_P(MenuVariants, RowsFollowTheModelAndTheInkSet) {
  const Case& v = GetParam();
  App a(options(v.tablet, {v.config}));
  ASSERT_TRUE(connect(a, v.tablet));
  EXPECT_EQ(app::menu::variantOf(a.ctl()), v.variant);
  a.h.advance(1);
  auto shows = [&](const char* key) { return a.h.findLabel(a.text(key)) != nullptr; };
  ASSERT_TRUE(a.tapKey("STRING_MAINTENANCE"));
  a.h.advance(1);
  EXPECT_TRUE(shows("STRING_WIPER_REPLACEMENT"));
  EXPECT_EQ(shows("STRING_SPECIAL_COLOR_INK_CIRCULATION"), v.special);
  EXPECT_EQ(shows("STRING_DAMPER_CLEANING"), v.damper);
  // Closed again, so that the settings group stands in view.
  ASSERT_TRUE(a.tapKey("STRING_MAINTENANCE"));
  a.h.advance(1);
  ASSERT_TRUE(a.tapKey("STRING_OTHER_SETTINGS"));
  a.h.advance(1);
  EXPECT_TRUE(shows("STRING_VERSION_INFO"));
  EXPECT_EQ(shows("STRING_OPERATION_AT_EMPTY_WHILE_PRINTING"), v.empty);
  EXPECT_EQ(shows("STRING_AUTOMATIC_MIDDLE_PINCH"), v.pinch);
  EXPECT_EQ(shows("STRING_LED_ILLUMINATION"), v.led);
  EXPECT_FALSE(shows("STRING_FELT_REPLACEMENT")) << "no menu offers page (3, 1)";
}

INSTANTIATE_TEST_SUITE_P(
    Printers, MenuVariants,
    ::testing::Values(Case{"EightColourPhone", printer("ZQ-810", 4), false, app::menu::k8Color,
                           true, true, true, false, true},
                      Case{"SevenColourPhone", printer("ZQ-810", 3), false, app::menu::k7Color,
                           false, false, true, false, true},
                      Case{"SevenColourTablet", printer("ZQ-810", 10), true, app::menu::k7Color,
                           false, true, true, false, true},
                      Case{"FourColourPhone", printer("ZQ-910", 2), false, app::menu::k4Color,
                           false, false, false, false, true},
                      Case{"FourColourTablet", printer("ZQ-710", 5), true, app::menu::k4Color,
                           false, true, false, false, true},
                      Case{"FourSlotPhone", printer("ZR-810", 4), false, app::menu::k4InkSlot,
                           false, false, true, false, false},
                      Case{"EightColourV2", printer("ZQ2-810", 4), false, app::menu::k8ColorV2,
                           true, true, true, true, true},
                      Case{"FourColourV2Phone", printer("ZQ2-810", 9), false, app::menu::k4ColorV2,
                           false, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenu, PhoneKeepsItsOpenGroupsAcrossAPageAndForgetsThemOnANewConnection) {
  App a(options(false));
  ASSERT_TRUE(connect(a, false));
  ASSERT_TRUE(a.tapKey("STRING_CLEANING"));
  a.h.advance(1);
  ASSERT_TRUE(a.tapKey("STRING_STATUS"));
  ASSERT_TRUE(a.waitFor<StatusLayer>(20));
  ASSERT_TRUE(a.h.runUntil([&] { return !a.indicatorShown(); }, 30));
  std::vector<bool> saved = a.app->getMenuOpenStateList();
  ASSERT_GE(saved.size(), 3u);
  EXPECT_TRUE(saved[2]) << "the cleaning group was open";
  BaseLayer::movePage(7, 0, nullptr);
  ASSERT_TRUE(a.waitFor<TopScene>(5));
  a.h.advance(1);
  EXPECT_TRUE(a.h.findLabel(a.text("STRING_MANUAL_CLEANING"))) << "reopened without a tap";

  BaseLayer::movePage(8, 0, nullptr);
  ASSERT_TRUE(a.waitFor<StartScene>(5));
  EXPECT_TRUE(a.app->getMenuOpenStateList().empty());
  EXPECT_EQ(a.app->getMenuPosY(), 0);
  EXPECT_EQ(a.h.java().connectedKey(), "") << "page (8, 0) disconnects";
}

TEST(MainMenu, TheOpenChainInitialisesAPrinterThatThisConnectionHasNot) {
  App a(options(false));
  ASSERT_TRUE(connect(a, false));
  // As after a connection whose quick initialisation did not finish.
  a.ctl().initialized = false;
  ASSERT_TRUE(a.tapKey("STRING_STATUS"));
  ASSERT_TRUE(a.h.runUntil([&] { return a.indicatorShown(); }, 5));
  EXPECT_EQ(a.h.java().indicator.text, a.text("STRING_SCENE_TOP_INDICATOR_MSG"));
  ASSERT_TRUE(a.waitFor<StatusLayer>(60));
  EXPECT_TRUE(a.ctl().initialized);
}

TEST(MainMenu, APanelThatIsNotIdleShowsItsErrorAndOpensNoPage) {
  App a(options(false));
  ASSERT_TRUE(connect(a, false));
  a.h.advance(2);
  a.h.printer().raiseError(sim::ErrorScreen::CoverL);
  a.h.advance(2);
  // The cover popup from the interrupt is already up; the tap adds nothing.
  ASSERT_TRUE(a.waitForText(a.ctl().getErrorMessage(printer::ERR_COVER_L), 5));
  EXPECT_TRUE(BaseLayer::mIsErrorPopup);
  a.h.tapLabel(a.text("STRING_POPUP_LAYER_BASE_BTN1"));
  a.h.advance(0.5);
  ASSERT_TRUE(a.tapKey("STRING_STATUS"));
  a.h.advance(3);
  EXPECT_EQ(a.find<StatusLayer>(), nullptr);
  EXPECT_NE(a.find<TopScene>(), nullptr);
}

}  // namespace
}  // namespace apptest

namespace apptest {
namespace {

class StartPage : public ::testing::TestWithParam<bool> {};

TEST_P(StartPage, ConnectsToTheFirstPrinterAndOpensThePageByItself) {
  App a(options(GetParam()));
  a.launch();
  a.app->openPageOnConnect(0, 0);
  ASSERT_TRUE(a.waitFor<StatusLayer>(30));
  int main = -1, sub = -1;
  a.app->getCurrentPageID(&main, &sub);
  EXPECT_EQ(main, 0);
  EXPECT_FALSE(a.app->takeStartPage()) << "once only";
}

INSTANTIATE_TEST_SUITE_P(Layouts, StartPage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

// A page the main menu opens by itself (the tablet's status page; on the phone one asked for by
// the screen) opens on every connection of the session: the page moves of an earlier connection,
// and the main menu's own, are no page the user asked for.
class OwnPage : public ::testing::TestWithParam<bool> {};

TEST_P(OwnPage, OpensOnEveryConnectionOfTheSession) {
  const bool tablet = GetParam();
  App a(options(tablet));
  ASSERT_TRUE(a.connect());
  for (int connection = 1; connection <= 2; ++connection) {
    SCOPED_TRACE(connection);
    if (!tablet) dynamic_cast<MainMenuLayer&>(*a.top()).openOwnPage(page::kStatus, 0);
    EXPECT_TRUE(a.waitFor<StatusLayer>(30));
    ASSERT_TRUE(a.quiet());
    BaseLayer::movePage(page::kStartScreen, 0, nullptr);
    ASSERT_TRUE(a.waitForText(a.h.printer().scanKey(), 15));
    ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
    ASSERT_TRUE(a.mainMenuSettles());
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, OwnPage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace apptest

namespace apptest {
namespace {

// Connects and opens the status page, once it is quiet; its back button, or null.
engine::Node* backOnStatus(App& a) {
  if (!a.connect() || !a.tapKey("STRING_STATUS") || !a.waitFor<StatusLayer>(20) || !a.quiet())
    return nullptr;
  engine::Node* header = a.screen()->getChildByTag(BaseLayer::kHeaderTag);
  return header->getChildByTag(BaseLayer::kHeaderLeftMenuTag)->children().front().get();
}

// The page moves the log tells of since it was last cleared.
int pageMoves(App& a) {
  int moves = 0;
  for (const auto& l : a.h.device().logLines()) moves += l.message.starts_with("storePageID ");
  return moves;
}

TEST(Gates, BackWithAHeadAdjustmentOwedRunsItFirstAndThenGoesBack) {
  App a(options(false));
  engine::Node* back = backOnStatus(a);
  ASSERT_NE(back, nullptr);
  BaseLayer::needHeadAdjust(true);
  a.tapNode(back);
  EXPECT_TRUE(a.h.runUntil([&] { return a.indicatorShown(); }, 2)) << "the adjustment runs";
  ASSERT_TRUE(a.waitFor<TopScene>(60));
  EXPECT_FALSE(BaseLayer::mNeedHeadAdjust);
}

// The printer switched off during the adjustment that Back owed: the answer to its popup takes
// the user home, and Back's own move is not made on top of it, so the main menu comes once.
TEST(Gates, AnAnswerThatEndsTheOwedAdjustmentIsTheOnlyPageMove) {
  App a(options(false));
  engine::Node* back = backOnStatus(a);
  ASSERT_NE(back, nullptr);
  // Quick redraws, so the adjustment hears the answer while its screen still fades out.
  a.h.printer().setRedrawPeriod(0.1);
  BaseLayer::needHeadAdjust(true);
  a.tapNode(back);
  ASSERT_TRUE(a.h.runUntil([&] { return a.indicatorShown(); }, 2));
  a.h.printer().powerButton();
  ASSERT_TRUE(a.h.runUntil([&] { return a.find<PopupPlugin>() != nullptr; }, 20));
  a.h.device().clearLog();
  a.tapNode(a.find<engine::MenuItem>(a.find<PopupPlugin>()));
  ASSERT_TRUE(a.waitFor<TopScene>(20));
  a.h.advance(3);
  EXPECT_EQ(pageMoves(a), 1);
  EXPECT_FALSE(BaseLayer::mNeedHeadAdjust);
  BaseLayer::needHeadAdjust(false);
}

// Back tapped again while the owed adjustment runs (an error popup hid its indicator, say): the
// second tap starts no adjustment of its own, whose MENU presses would cross the first's, and the
// main menu comes once.
TEST(Gates, BackTappedAgainDuringTheOwedAdjustmentMovesOnce) {
  App a(options(false));
  engine::Node* back = backOnStatus(a);
  ASSERT_NE(back, nullptr);
  BaseLayer::needHeadAdjust(true);
  a.h.printer().setSilent(true);
  a.h.device().clearLog();
  a.tapNode(back);
  ASSERT_TRUE(a.h.runUntil([&] { return a.indicatorShown(); }, 2));
  a.tapNode(back);
  a.h.printer().setSilent(false);
  ASSERT_TRUE(a.waitFor<TopScene>(30));
  a.h.advance(3);
  EXPECT_EQ(pageMoves(a), 1);
  EXPECT_FALSE(BaseLayer::mNeedHeadAdjust);
  BaseLayer::needHeadAdjust(false);
}

// The tablet's main menu stays while its pages come and go: every row tapped with an adjustment
// owed runs it and then opens its page, not only the first.
TEST(Gates, EachTabletRowThatOwesAnAdjustmentRunsItAndOpensItsPage) {
  App a(options(true));
  ASSERT_TRUE(a.connect());
  ASSERT_TRUE(a.waitFor<StatusLayer>(30));
  ASSERT_TRUE(a.quiet());
  const std::string adjusting = a.text("STRING_LAYER_BASE_INDICATOR_MSG");
  struct Row {
    const char* key;
    int main;
  };
  for (Row row : {Row{"STRING_PRESET", page::kPreset}, Row{"STRING_STATUS", page::kStatus}}) {
    SCOPED_TRACE(row.key);
    BaseLayer::needHeadAdjust(true);
    a.h.device().clearLog();
    ASSERT_TRUE(a.h.tapLabel(a.text(row.key)));
    EXPECT_TRUE(a.h.runUntil(
        [&] { return a.indicatorShown() && a.h.java().indicator.text == adjusting; }, 5));
    ASSERT_TRUE(a.quiet(60));
    a.h.advance(1);
    EXPECT_FALSE(BaseLayer::mNeedHeadAdjust);
    int main = -1;
    a.app->getCurrentPageID(&main, nullptr);
    EXPECT_EQ(main, row.main);
    EXPECT_EQ(pageMoves(a), 1);
  }
  BaseLayer::needHeadAdjust(false);
}

TEST(Gates, AHeadAdjustmentWhoseScreenGoesLeavesNoIndicator) {
  App a(options(false));
  engine::Node* back = backOnStatus(a);
  ASSERT_NE(back, nullptr);
  BaseLayer::needHeadAdjust(true);
  a.h.printer().setSilent(true);
  a.tapNode(back);
  ASSERT_TRUE(a.h.runUntil([&] { return a.indicatorShown(); }, 2));
  // The indicator takes no touches, so the screen can go before the answer comes; a bare scene
  // takes its place here, with no indicator of its own to hide this one by chance.
  engine::Stage::get().replaceScene(engine::Scene::create());
  a.h.printer().setSilent(false);
  EXPECT_TRUE(a.h.runUntil([&] { return !a.indicatorShown(); }, 30));
  BaseLayer::needHeadAdjust(false);
}

TEST(Gates, TheLockRefusesTheBackButtonWithItsPopup) {
  App a(options(false));
  engine::Node* back = backOnStatus(a);
  ASSERT_NE(back, nullptr);
  BaseLayer::lockPageMove();
  a.tapNode(back);
  EXPECT_TRUE(a.waitForKey("STRING_POPUP_LAYER_BASE_MSG9", 2));
  a.h.advance(1);
  EXPECT_NE(a.find<StatusLayer>(), nullptr);
  BaseLayer::unlockPageMove();
}

TEST(Gates, AResultCutShortByAnErrorPopupIsNoResult) {
  App a(options(false));
  ASSERT_TRUE(a.connect());
  bool called = false;
  auto done = app::unlessCutShort([&](int) { called = true; });
  a.screen()->showIndicator("step");
  a.ctl().setCutShort(true);
  done(0);
  a.ctl().setCutShort(false);
  EXPECT_FALSE(called) << "no next step after an answer that ended the operation";
  EXPECT_FALSE(a.indicatorShown());
  done(0);
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace apptest

namespace apptest {
namespace {

TEST(TabletEntry, ABlankPanelAsksForTheStatusPageThreeSecondsLater) {
  App a(options(true));
  ASSERT_TRUE(a.toList());
  a.h.printer().powerButton();
  a.h.advance(2);
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  ASSERT_TRUE(a.waitFor<TabletScene>(30));
  a.h.advance(1);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "nothing asked yet";
  std::string off = a.ctl().getErrorMessage(printer::ERR_POWER);
  EXPECT_TRUE(a.waitForText(off, 10)) << "the open chain reports the switched-off printer";
}

// The first page the tablet opens by itself gives way to a page the user asks for while it is on
// its way, whichever way they ask and however long the way: the user's page is the only page
// move, and the status page's reads never run.
enum class Way { kAtOnce, kInitialising, kAdjustingTheHead };  // what the first page waits for

struct AskedPage {
  const char* name;
  Way way;
  const char* indicator;  // the key of the indicator's text while the first page waits
  void (*ask)(App&);
  const char* move;  // the one page move expected
};
void PrintTo(const AskedPage& c, std::ostream* os) { *os << c.name; }

void tapPresets(App& a) { ASSERT_TRUE(a.h.tapLabel(a.text("STRING_PRESET"))); }
// What the shortcut panel's base point button runs; while the first page waits behind the busy
// indicator no finger reaches the button itself.
void shortcutBasePoint(App& a) { a.top()->shortcuts().onShortcutBasepoint(); }

class TabletFirstPage : public ::testing::TestWithParam<AskedPage> {
 protected:
  void TearDown() override { BaseLayer::needHeadAdjust(false); }
};

TEST_P(TabletFirstPage, GivesWayToThePageTheUserAsksForMeanwhile) {
  const AskedPage& c = GetParam();
  App a(options(true));
  ASSERT_TRUE(a.toList());
  // As after a page left with the head raised on the last connection.
  BaseLayer::needHeadAdjust(c.way == Way::kAdjustingTheHead);
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  ASSERT_TRUE(a.h.runUntil([&] { return a.find<TabletScene>() != nullptr; }, 30));
  // As after a connection whose quick initialisation did not finish.
  if (c.way == Way::kInitialising) a.ctl().initialized = false;
  a.h.device().clearLog();
  if (c.indicator) {
    ASSERT_TRUE(a.h.runUntil([&] { return a.indicatorShown(); }, 5));
    ASSERT_EQ(a.h.java().indicator.text, a.text(c.indicator));
  }
  ASSERT_NO_FATAL_FAILURE(c.ask(a));
  ASSERT_TRUE(a.quiet(60));
  a.h.advance(3);
  std::vector<std::string> moves;
  for (const auto& l : a.h.device().logLines())
    if (l.message.starts_with("storePageID ")) moves.push_back(l.message);
  EXPECT_EQ(moves, std::vector<std::string>{c.move});
  EXPECT_EQ(a.find<StatusLayer>(), nullptr) << "the status page was built as well";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TabletFirstPage,
    ::testing::Values(AskedPage{"MenuRow", Way::kAtOnce, nullptr, tapPresets,
                                "storePageID main(4) sub(0)"},
                      AskedPage{"ShortcutPanelWhileInitialising", Way::kInitialising,
                                "STRING_SCENE_TABLE_INDICATOR_MSG", shortcutBasePoint,
                                "storePageID main(6) sub(0)"},
                      AskedPage{"ShortcutPanelWhileAdjustingTheHead", Way::kAdjustingTheHead,
                                "STRING_LAYER_BASE_INDICATOR_MSG", shortcutBasePoint,
                                "storePageID main(6) sub(0)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InterruptMonitor, TheStatusBarFollowsEachNewCodeOnce) {
  App a(options(false));
  ASSERT_TRUE(a.connect());
  TopScene* top = a.find<TopScene>();
  a.h.printer().setMedia(false);
  EXPECT_TRUE(a.waitForKey("STRING_LAYER_BASE_TXT1", 10)) << "no media set up";
  int heard = 0;
  int other = a.h.stage().events().add(BaseLayer::kInterruptEvent, [&](void*) { ++heard; });
  top->postInterruptEventMonitor(printer::ERR_SLEEP);
  top->postInterruptEventMonitor(printer::ERR_SLEEP);
  EXPECT_EQ(heard, 1) << "the same code is posted once";
  a.h.stage().events().remove(other);
  EXPECT_TRUE(a.h.findLabel(a.text("STRING_LAYER_BASE_TXT5")));
}

}  // namespace
}  // namespace apptest
