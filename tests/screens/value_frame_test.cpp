// What the frame of the value screens does apart from the main road: a failed write is tried
// again and its popup's button takes the user home or leaves them on the page, as each value
// says; an answer that cuts an operation short is neither a value nor a success, and a screen
// that has gone is touched by nothing that comes after it.
#include "app/top_scene.h"
#include "engine/stage.h"
#include "screens/settings/settings_sleep_setting_layer.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

constexpr const char* kPrintHeater = "FUNCTION/HEATER CONFIG/PRINT";

bool errorShown(Screens& s, int code) {
  return s.h.runUntil(
      [&] { return BaseLayer::mIsErrorPopup && BaseLayer::mLastErrorPopupCode == code; }, 15);
}

TEST(ValueFrame, AFailedWriteIsSentAgainByTheNextSave) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  s.h.printer().setValue(kPrintHeater, 35);
  ASSERT_NE(s.open("STRING_MEDIA_SETTINGS", "STRING_HEATER_SETTINGS"), nullptr);
  ASSERT_TRUE(s.pick(0, 3));  // 35 to 38 °C
  s.h.printer().setSilent(true);
  ASSERT_TRUE(s.save());
  ASSERT_TRUE(errorShown(s, printer::ERR_UNKNOWN));
  s.h.printer().setSilent(false);
  ASSERT_TRUE(s.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  EXPECT_EQ(s.h.printer().value(kPrintHeater), 35);
  // The panel falls back from the menu the write left it in.
  s.h.advance(65);

  ASSERT_TRUE(s.save());
  ASSERT_TRUE(s.quiet(30));
  EXPECT_EQ(s.h.printer().value(kPrintHeater), 38) << "the same choice is sent again";
  EXPECT_FALSE(BaseLayer::mIsErrorPopup);
}

// One value of a media screen changed alone, so that its write is the one that fails.
struct FailedWrite {
  const char* name;
  const char* row;
  int field, rows, wheel;
  int saveButton;
  bool goesHome;
};
const FailedWrite kFailedWrites[] = {
    {"CutterForce", "STRING_CUTTER_BLADE_ADJUSTMENT", 0, 2, 0, 1, false},
    {"CutterSpeed", "STRING_CUTTER_BLADE_ADJUSTMENT", 1, 1, 0, 1, true},
    {"CutterOffset", "STRING_CUTTER_BLADE_ADJUSTMENT", 2, 2, 1, 1, true},
    {"CutterUpSpeed", "STRING_CUTTER_BLADE_ADJUSTMENT", 3, 1, 0, 1, true},
    {"CutDistanceFeed", "STRING_CUT_DISTANCE_CORRECTION", 0, 1, 0, 0, false},
    {"CutDistanceScan", "STRING_CUT_DISTANCE_CORRECTION", 1, 1, 0, 0, true},
};

void PrintTo(const FailedWrite& w, std::ostream* os) { *os << w.name; }

class FailedWrites : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(FailedWrites, ThePopupsButtonGoesHomeOrStaysAsTheValueSays) {
  const FailedWrite& w = GetParam();
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  ValueScreen* screen = s.open("STRING_MEDIA_SETTINGS", w.row);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(s.pick(w.field, w.rows, w.wheel));
  s.h.printer().setSilent(true);
  ASSERT_TRUE(s.tapButton(w.saveButton));
  ASSERT_TRUE(errorShown(s, printer::ERR_UNKNOWN));
  s.h.printer().setSilent(false);
  ASSERT_TRUE(s.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  s.h.advance(3);
  const char* want = w.goesHome ? "the button takes the user home" : "the user stays on the page";
  EXPECT_EQ(s.find<TopScene>() != nullptr, w.goesHome) << want;
  EXPECT_EQ(s.screen() == screen, !w.goesHome) << want;
}

INSTANTIATE_TEST_SUITE_P(Media, FailedWrites, ::testing::ValuesIn(kFailedWrites),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValueFrame, AReadCutShortByTheAnswerToAnErrorBuildsNoPage) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  ASSERT_TRUE(s.tapKey("STRING_MEDIA_SETTINGS"));
  s.h.advance(1);
  // The printer stops at a prompt while the screen reads; a slow link leaves time for it.
  s.h.printer().setLinkDelay(0.3);
  ASSERT_TRUE(s.tapKey("STRING_HEATER_SETTINGS"));
  s.h.advance(2);
  s.h.printer().raiseError(sim::ErrorScreen::PressEnter);
  ASSERT_TRUE(errorShown(s, printer::ERR_PRESSENTER));
  auto* screen = dynamic_cast<ValueScreen*>(s.screen());
  ASSERT_NE(screen, nullptr);
  // What an answer that ends the waiting operation does.
  s.ctl().setInterruptResult(screen, true);
  s.h.advance(10);
  EXPECT_EQ(screen->page(), nullptr) << "a cut-short 0 is not the heater's OFF";
  EXPECT_FALSE(s.indicatorShown());
}

// A list read that times out answers with the one-element error list; a list of the wrong length
// is no value to show, whatever its first element.
TEST(ValueFrame, AListReadOfTheWrongLengthBuildsNoPage) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  BaseLayer::movePage(1, 7, nullptr);  // the print-and-cut adjustment, a feed and scan pair
  // The panel check has answered and the read walks to the pair, which never shows.
  ASSERT_TRUE(
      s.h.runUntil([&] { return s.h.printer().cursor().starts_with("MENU/CUTTING MENU"); }, 10));
  s.h.printer().setSilent(true);
  ASSERT_TRUE(errorShown(s, printer::ERR_UNKNOWN));
  auto* screen = dynamic_cast<ValueScreen*>(s.screen());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->page(), nullptr) << "the time-out's list is no adjustment";
}

TEST(ValueFrame, AScreenThatGoesWhileItReadsTakesItsIndicatorAlong) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  ASSERT_TRUE(s.tapKey("STRING_MEDIA_SETTINGS"));
  s.h.advance(1);
  s.h.printer().setSilent(true);
  ASSERT_TRUE(s.tapKey("STRING_HEATER_SETTINGS"));
  ASSERT_TRUE(s.h.runUntil([&] { return s.indicatorShown(); }, 5));
  // The indicator takes no touches, so the screen can go before its read answers; a bare scene
  // takes its place here, with no indicator of its own to hide this one by chance.
  engine::Stage::get().replaceScene(engine::Scene::create());
  s.h.printer().setSilent(false);
  EXPECT_TRUE(s.h.runUntil([&] { return !s.indicatorShown(); }, 30));
}

TEST(ValueFrame, AWriteThatEndsAfterTheScreenHasGoneTouchesNothing) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  ASSERT_NE(s.open("STRING_OTHER_SETTINGS", "STRING_SLEEP_SETTING"), nullptr);
  ASSERT_TRUE(s.pick(0, 1));
  s.h.printer().setSilent(true);
  ASSERT_TRUE(s.save());
  BaseLayer::movePage(7, 0, nullptr);
  ASSERT_TRUE(s.waitFor<TopScene>(5));
  s.h.printer().setSilent(false);
  s.h.advance(10);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "no popup from the gone screen's time-out";
  EXPECT_NE(s.find<TopScene>(), nullptr);
}

// A screen that has left the stage but is still held (by a leaving pane or pager, say) is gone:
// a step it posted and an answer posted to it do nothing.
TEST(ValueFrame, AScreenHeldAfterItLeftTheStageHearsNoLateStepOrAnswer) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  engine::Ref<ValueScreen> screen(s.open("STRING_OTHER_SETTINGS", "STRING_SLEEP_SETTING"));
  ASSERT_TRUE(screen);
  ASSERT_TRUE(s.quiet(10));
  int heard = 0;
  screen->later([&] { ++heard; });
  BaseLayer::printerCtrl()->CommandSettingGetConfiguration(
      screen.get(), screen->guard([&](std::vector<int>) { ++heard; }));
  screen->removeFromParent();
  s.h.advance(1);
  EXPECT_EQ(heard, 0);
}

// A phone page that opens as the link goes meets the loss in its first check, before its scene is
// on stage, and the main menu it replaces hears of it only while it fades out. The page must look
// for the printer once it stands, not keep its busy indicator up over a dead link for good.
TEST(ValueFrame, APageOpenedAsTheLinkGoesLooksForThePrinter) {
  harness::Options o = apptest::options(false, {metricTwoHeads()});
  o.reportDelay = 0.1;  // the loss is reported during the fade
  Screens s(o);
  ASSERT_TRUE(s.connect());
  s.h.printer().dropLink();
  BaseLayer::movePage(5, 12, nullptr);  // what the main menu's system report row does
  EXPECT_TRUE(s.waitForKey("STRING_POPUP_LAYER_BASE_MSG13", 40))
      << "the indicator says \"" << s.h.java().indicator.text << "\"";
  EXPECT_FALSE(s.indicatorShown());
}

// A page that meets the lost link while the main menu is still looking for the printer joins that
// search. When the main menu goes with its search unfinished, the page takes it over, rather
// than keep its busy indicator up with nothing left to end it.
TEST(ValueFrame, APageThatJoinedARecoveryTakesItOverWhenItsScreenGoes) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  s.h.printer().setSilent(true);  // found again, but slow to answer
  s.h.printer().dropLink();
  const std::string searching = s.text("STRING_LAYER_BASE_INDICATOR_MSG2");
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.java().indicator.text == searching; }, 5));
  // A stray end of the indicator let the user tap the system report row meanwhile.
  BaseLayer::movePage(5, 12, nullptr);
  s.h.advance(2);
  s.h.printer().setSilent(false);
  EXPECT_TRUE(s.waitForKey("STRING_POPUP_LAYER_BASE_MSG13", 60))
      << "the indicator says \"" << s.h.java().indicator.text << "\"";
  EXPECT_FALSE(s.indicatorShown());
}

// On the phone a page's first read runs while the menu fades out, and an error the read meets
// then is reported to the menu, which is leaving with whatever it shows. The page that comes asks
// for the error itself, before the read times out, with one popup that is not made again at
// every report, and shows itself busy again once the error is answered.
TEST(ValueFrame, AnErrorMetWhileThePageComesInIsAskedOnThePage) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  s.h.printer().setRedrawPeriod(600);  // a panel that stands still redraws only on keys
  const size_t logFrom = s.h.device().logSize();
  BaseLayer::movePage(5, 9, nullptr);  // the main menu's sleep setting row
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.stage().inTransition(); }, 2));
  s.h.printer().raiseError(sim::ErrorScreen::PressEnter);
  const printer::Interrupts& in = s.ctl().interrupts();
  ASSERT_TRUE(s.h.runUntil([&] { return in.interruptPending || !s.h.stage().inTransition(); }, 2));
  ASSERT_TRUE(s.h.stage().inTransition()) << "met only once the page stood";
  ASSERT_TRUE(s.h.runUntil([&] { return !s.h.stage().inTransition(); }, 2));
  s.h.advance(1);
  BaseLayer* page = s.screen();
  ASSERT_NE(dynamic_cast<SettingsSleepSettingLayer*>(page), nullptr);
  EXPECT_TRUE(page->isVisibleErrorPopup(printer::ERR_PRESSENTER))
      << "the read waits on an error that no popup asks for";
  int shown = 0, replaced = 0;
  for (const auto& l : s.h.device().logLinesFrom(logFrom)) {
    shown += l.message == "showErrorPopup ERR_PRESSENTER";
    replaced += l.message == "#### hideAllErrorPopup ####";
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(replaced, 0) << "a popup made again at a report";
  // Answered, the read goes on and the page shows it busy again, until the read has its value:
  // on a printer that answers keys at once that may take less than a fifth of a second.
  ASSERT_TRUE(s.tapKey("STRING_POPUP_LAYER_BASE_BTN1", 1));
  EXPECT_TRUE(s.h.runUntil([&] { return s.indicatorShown(); }, 0.2));
  EXPECT_FALSE(BaseLayer::mIsErrorPopup);
  EXPECT_TRUE(s.h.runUntil([&] { return !s.indicatorShown(); }, 10)) << "the read never ended";
  s.h.advance(1);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "code " << BaseLayer::mLastErrorPopupCode;
}

// A save that an error screen cuts on the printer's first menu screen, its walk's other keys
// taken, is not lost: once the cover is closed the printer is led back to its top screen and the
// save walks again, on the phone and the tablet, whether the popup goes by itself or is answered.
TEST(ValueFrame, ASaveCutOnTheFirstMenuScreenWalksAgain) {
  constexpr const char* kFeed = "MENU/CALIBRATION/SETTING";
  const struct { bool tablet, answered; } kCases[] = {{false, false}, {true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tablet ? "tablet, answered" : "phone, unanswered");
    Screens s(c.tablet, metricTwoHeads());
    ASSERT_TRUE(s.connect());
    s.h.printer().setValue(kFeed, 125);
    ASSERT_NE(s.open("STRING_MEDIA_SETTINGS", "STRING_FEED_CALIBRATION"), nullptr);
    ASSERT_TRUE(s.pick(0, 1));  // 1.25 % to 2.25 %
    // The error screen comes up as the printer shows its first menu screen, the walk's other keys
    // a frame behind.
    sim::Printer& printer = s.h.printer();
    bool raised = false;
    printer.setOnDisplay([&] {
      if (raised || printer.cursor() != "MENU/MEDIA FEED") return;
      raised = true;
      printer.raiseError(sim::ErrorScreen::FrontCover);
    });
    ASSERT_TRUE(s.tapButton(1));
    ASSERT_TRUE(errorShown(s, printer::ERR_FRONTCOVER));
    s.h.advance(3);
    EXPECT_EQ(printer.value(kFeed), 125);
    printer.setCover(sim::Cover::Front, false);
    if (c.answered) {
      s.h.advance(0.5);
      ASSERT_TRUE(s.tapKey("STRING_POPUP_LAYER_BASE_BTN1", 1));
    }
    EXPECT_TRUE(s.h.runUntil([&] { return s.h.printer().value(kFeed) == 225; }, 4))
        << "the save stopped at " << s.h.printer().lineUtf8(0);
    EXPECT_TRUE(s.h.runUntil([&] { return s.h.printer().cursor().empty(); }, 2))
        << "the menu is left";
    EXPECT_TRUE(s.h.runUntil([&] { return !s.indicatorShown(); }, 2));
    s.h.advance(6);
    EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "code " << BaseLayer::mLastErrorPopupCode;
    printer.setOnDisplay(nullptr);
  }
}

// An error that comes and goes while the page comes in is reported only to the menu that leaves,
// and the page finds the panel calm: nobody is left to answer the report, and the read that it
// held goes on by itself rather than standing busy for as long as the printer redraws.
TEST(ValueFrame, AnErrorGoneBeforeThePageStandsLetsItsReadGoOn) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  s.h.printer().setRedrawPeriod(0.05);  // the whole error within the page's fade
  BaseLayer::movePage(5, 9, nullptr);   // the main menu's sleep setting row
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.stage().inTransition(); }, 2));
  s.h.printer().raiseError(sim::ErrorScreen::PressEnter);
  const printer::Interrupts& in = s.ctl().interrupts();
  ASSERT_TRUE(s.h.runUntil([&] { return in.interruptPending || !s.h.stage().inTransition(); }, 2));
  s.h.printer().clearError();
  ASSERT_TRUE(s.h.runUntil([&] { return !in.errorOnPanel() || !s.h.stage().inTransition(); }, 2));
  ASSERT_TRUE(s.h.stage().inTransition()) << "met and gone only once the page stood";
  ASSERT_TRUE(s.h.runUntil([&] { return !s.h.stage().inTransition(); }, 2));
  BaseLayer* page = s.screen();
  ASSERT_NE(dynamic_cast<SettingsSleepSettingLayer*>(page), nullptr);
  EXPECT_TRUE(s.h.runUntil([&] { return !s.indicatorShown(); }, 20))
      << "the read stands held for an answer nobody asks for";
  EXPECT_FALSE(in.interruptPending);
  EXPECT_FALSE(page->isVisibleErrorPopup(printer::ERR_PRESSENTER));
  EXPECT_FALSE(page->isVisibleErrorPopup(printer::ERR_UNKNOWN)) << "the read failed";
}

// A save that an error screen cuts short goes on once the error has gone from the panel, from
// the screen the printer goes back to (its menu, not the idle screen), whether the popup goes by
// itself or is answered first, and whether or not the printer redraws while nothing changes.
struct CutSave {
  const char* name;
  bool answered;       // OK tapped as soon as the printer is back in its menu
  double redrawAfter;  // the printer's redraw period from the cover's closing on
};
const CutSave kCutSaves[] = {
    {"ThePopupGoesWithTheError", false, 0.5},
    {"AnsweredOnAPrinterThatRedrawsOnlyOnKeys", true, 600},
    {"UnansweredOnAPrinterThatRedrawsOnlyOnKeys", false, 600},
};

void PrintTo(const CutSave& c, std::ostream* os) { *os << c.name; }

class CutSaves : public ::testing::TestWithParam<CutSave> {};

TEST_P(CutSaves, GoOnOnceTheCoverIsClosed) {
  const CutSave& c = GetParam();
  constexpr const char* kFeed = "MENU/CALIBRATION/SETTING";
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  s.h.printer().setValue(kFeed, 125);
  ASSERT_NE(s.open("STRING_MEDIA_SETTINGS", "STRING_FEED_CALIBRATION"), nullptr);
  ASSERT_TRUE(s.pick(0, 1));  // 1.25 % to 2.25 %
  // A slow link, so that the cover opens while the save stands in the printer's menu.
  s.h.printer().setLinkDelay(0.1);
  ASSERT_TRUE(s.tapButton(1));
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.printer().cursor() == kFeed; }, 10));
  s.h.printer().setLinkDelay(0);
  s.h.printer().raiseError(sim::ErrorScreen::FrontCover);
  ASSERT_TRUE(errorShown(s, printer::ERR_FRONTCOVER));
  s.h.advance(3);
  // From the redraw already due on, the printer redraws at this period.
  s.h.printer().setRedrawPeriod(c.redrawAfter);
  s.h.printer().setCover(sim::Cover::Front, false);
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.printer().cursor() == kFeed; }, 2));
  s.h.advance(0.6);  // the menu's redraw has come
  if (c.answered) {
    ASSERT_TRUE(s.tapKey("STRING_POPUP_LAYER_BASE_BTN1", 1));
  }
  EXPECT_TRUE(s.h.runUntil([&] { return !BaseLayer::mIsErrorPopup; }, 2))
      << "the cover popup stands after the cover is closed";
  EXPECT_TRUE(s.h.runUntil([&] { return s.h.printer().value(kFeed) == 225; }, 4))
      << "the save stopped at " << s.h.printer().lineUtf8(1);
  EXPECT_TRUE(s.h.runUntil([&] { return s.h.printer().cursor().empty(); }, 4))
      << "the menu is left";
  s.h.advance(6);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "code " << BaseLayer::mLastErrorPopupCode;
}

INSTANTIATE_TEST_SUITE_P(ValueFrame, CutSaves, ::testing::ValuesIn(kCutSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screentest
