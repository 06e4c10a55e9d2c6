// The one-page screens against the stand-in printer: each cleaning reaches the printer with the
// chosen strength and heads; the maintenance actions with theirs; the test print writes its
// position only when it changed.
#include "maintenance_fixture.h"
#include "screens/maintenance/one_page_screens.h"
#include "widgets/popup_plugin.h"

namespace mnt {
namespace {

// The model name is all that sets the one-head printer apart here; rows with twoHeads set run on a
// default sim::Config instead.
sim::Config oneHead() {
  sim::Config c;
  c.model = "ZR-810";
  return c;
}

// Opens the screen and waits for its page.
template <class T>
T* openScreen(Rig& r, int main, int sub) {
  // The move is followed by two waits, up to 10 s for the layer of type T and up to 30 s for its
  // page with the busy indicator gone. Null means that one of them ran out, so callers assert on
  // the result before they touch the screen.
  BaseLayer::movePage(main, sub, nullptr);
  T* screen = r.shown<T>();
  if (!screen || !r.h.runUntil([&] { return r.find<PageLayer>() && !r.indicatorShown(); }, 30))
    return nullptr;
  return screen;
}

// True once the newest finished job matches both name and detail, the panel is back at its top
// screen and the indicator is hidden. Waiting for the app as well as the printer is what lets
// callers check right afterwards that no popup was left.
bool finishedJob(Rig& r, const std::string& name, const std::string& detail) {
  return r.h.runUntil(
      [&] {
        const auto& jobs = r.printer().finishedJobs();
        return !jobs.empty() && jobs.back().name == name && jobs.back().detail == detail &&
               r.printer().cursor().empty() && !r.indicatorShown();
      },
      90);
}

struct CleaningCase {
  const char* name;
  bool twoHeads;
  // Serves three ways: rows to turn the wheel from its first entry, the cleaningType expected
  // afterwards, and the index into the confirmation messages. It must stay within 0 to 2.
  int strength;
  const char* headRow;  // the radio row tapped; null leaves it untouched
  const char* job;
  // The heads as the printer records them with the job; empty on a one-head printer.
  const char* detail;
};

// The first row touches no radio button and still expects "A", which pins head A as the default on
// two-head printers.
const CleaningCase kCleanings[] = {
    {"NormalDefaultHeads", true, 0, nullptr, "NORMAL CL.", "A"},
    {"MediumHeadB", true, 1, "STRING_CLEANING_CLEANING_TXT6", "MEDIUM CL.", "B"},
    {"PowerfulBothHeads", true, 2, "STRING_CLEANING_CLEANING_TXT7", "POWERFUL CL.", "AB"},
    {"OneHeadNormal", false, 0, nullptr, "NORMAL CL.", ""},
    {"OneHeadPowerful", false, 2, nullptr, "POWERFUL CL.", ""},
};

class Cleaning : public ::testing::TestWithParam<CleaningCase> {};

TEST_P(Cleaning, ReachesThePrinterWithTheChosenStrengthAndHeads) {
  const CleaningCase& c = GetParam();
  Rig r(options(false, c.twoHeads ? sim::Config{} : oneHead()));
  ASSERT_TRUE(r.connect());
  auto* screen = openScreen<CleaningCleaningLayer>(r, page::kCleaning, page::cleaning::CLEANING);
  ASSERT_TRUE(screen);
  // Compares two booleans, so the label must be present with two heads and absent with one.
  EXPECT_EQ(r.h.findLabel(apptest::App::text("STRING_CLEANING_CLEANING_TXT4")) != nullptr,
            c.twoHeads)
      << "the head choice shows on two-head printers only";
  EXPECT_TRUE(r.printer().finishedJobs().empty()) << "opening sends nothing";
  // A strength of 0 still opens and closes the picker without turning it, which checks that a
  // visit alone leaves the first entry chosen.
  ASSERT_TRUE(r.pick(r.find<PageLayer>(), c.strength));
  EXPECT_EQ(screen->cleaningType, c.strength);
  if (c.headRow) {
    ASSERT_TRUE(r.tapKey(c.headRow));
  }
  ASSERT_TRUE(r.tapButton(r.find<PageLayer>()));
  // Indexed by strength: POWERFUL, strength 2, must be confirmed with MSG4.
  const char* messages[] = {"STRING_POPUP_CLEANING_CLEANING_MSG2",
                            "STRING_POPUP_CLEANING_CLEANING_MSG3",
                            "STRING_POPUP_CLEANING_CLEANING_MSG4"};
  ASSERT_TRUE(r.waitForText(apptest::App::text(messages[c.strength])));
  ASSERT_TRUE(r.tapKey("STRING_POPUP_CLEANING_CLEANING_BTN2"));
  EXPECT_TRUE(finishedJob(r, c.job, c.detail));
  EXPECT_EQ(r.find<PopupPlugin>(), nullptr) << "success shows nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, Cleaning, ::testing::ValuesIn(kCleanings),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST has no parameter and runs once as Cleaning.CancelSendsNothing, while the table's
// cases run under Table/Cleaning. A test filter has to cover both names.
TEST(Cleaning, CancelSendsNothing) {
  Rig r(options(false));
  ASSERT_TRUE(r.connect());
  ASSERT_TRUE(openScreen<CleaningCleaningLayer>(r, page::kCleaning, page::cleaning::CLEANING));
  ASSERT_TRUE(r.tapButton(r.find<PageLayer>()));
  ASSERT_TRUE(r.tapKey("STRING_POPUP_CLEANING_CLEANING_BTN1"));
  // Nothing signals that a job was not sent, so time is allowed for a stray one to turn up.
  r.h.advance(10);
  EXPECT_TRUE(r.printer().finishedJobs().empty());
  EXPECT_FALSE(r.indicatorShown());
}

struct ActionCase {
  const char* name;
  int sub;
  bool twoHeads;
  const char* headRow;
  const char* popupYes;
  const char* job;
  const char* detail;
};

// Only the SUPER CL. rows vary in detail: "A" by default, "AB" with both heads chosen, empty on
// one head. The damper and circulation jobs record no heads even on a two-head printer.
const ActionCase kActions[] = {
    {"InkRenewalDefault", page::maintenance::INK_RENUEWAL, true, nullptr,
     "STRING_POPUP_INK_RENUEWAL_BTN2", "SUPER CL.", "A"},
    {"InkRenewalBoth", page::maintenance::INK_RENUEWAL, true, "STRING_INK_RENUEWAL_PAGE0_TXT5",
     "STRING_POPUP_INK_RENUEWAL_BTN2", "SUPER CL.", "AB"},
    {"InkRenewalOneHead", page::maintenance::INK_RENUEWAL, false, nullptr,
     "STRING_POPUP_INK_RENUEWAL_BTN2", "SUPER CL.", ""},
    {"Damper", page::maintenance::DAMPER_CLEANING, true, nullptr,
     "STRING_POPUP_DAMPER_CLEANING_BTN2", "DAMPER CL.", ""},
    {"Circulation", page::maintenance::SPECIAL_COLOR_INK_CIRCULATION, true, nullptr,
     "STRING_POPUP_SPECIAL_COLOR_INK_CIRCULATION_BTN2", "CIRCULATE INK", ""},
};

class Action : public ::testing::TestWithParam<ActionCase> {};

TEST_P(Action, ChecksThePanelConfirmsAndRuns) {
  const ActionCase& c = GetParam();
  Rig r(options(false, c.twoHeads ? sim::Config{} : oneHead()));
  ASSERT_TRUE(r.connect());
  // One layer class serves all the actions; the sub page number decides which one it runs.
  ASSERT_TRUE(openScreen<MaintenanceActionLayer>(r, page::kMaintenance, c.sub));
  if (c.headRow) {
    ASSERT_TRUE(r.tapKey(c.headRow));
  }
  ASSERT_TRUE(r.tapButton(r.find<PageLayer>()));
  ASSERT_TRUE(r.tapKey(c.popupYes));
  EXPECT_TRUE(finishedJob(r, c.job, c.detail));
  EXPECT_EQ(r.find<PopupPlugin>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, Action, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Action, StartWhileThePrinterShowsAnErrorSendsNothing) {
  Rig r(options(false));
  ASSERT_TRUE(r.connect());
  ASSERT_TRUE(
      openScreen<MaintenanceActionLayer>(r, page::kMaintenance, page::maintenance::INK_RENUEWAL));
  // Raised only after the screen has settled, so it is the start button that meets the error and
  // not the opening of the page.
  r.printer().raiseError(sim::ErrorScreen::CoverR);
  r.h.advance(2);
  // Popups are taken away so that the next tap reaches the page's button. The error itself stays
  // raised on the printer, which is the condition under test.
  for (PopupPlugin* p = r.find<PopupPlugin>(); p; p = r.find<PopupPlugin>()) p->removeFromParent();
  ASSERT_TRUE(r.tapButton(r.find<PageLayer>()));
  r.h.advance(2);
  EXPECT_FALSE(r.h.findLabel(apptest::App::text("STRING_POPUP_INK_RENUEWAL_MSG1")))
      << "no confirmation while the panel is not idle";
  EXPECT_TRUE(r.printer().finishedJobs().empty());
}

TEST(TestPrint, WritesThePositionOnlyWhenChangedThenPrints) {
  Rig r(options(false));
  ASSERT_TRUE(r.connect());
  const char* pos = "MENU/SUB MENU/TEST PRINT POS";
  int before = r.printer().value(pos);
  auto* screen = openScreen<TestPrintLayer>(r, page::kCleaning, page::cleaning::TEST_PRINT);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->currentPosition, before);
  // Positions are 0 (TXT1) and 1 (TXT2). From 0 the test taps TXT2 and expects 1 - 0 = 1, so it
  // holds whichever position the printer starts with.
  const char* other = before == 0 ? "STRING_TEST_PRINT_TXT2" : "STRING_TEST_PRINT_TXT1";
  ASSERT_TRUE(r.tapKey(other));
  ASSERT_TRUE(r.tapButton(r.find<PageLayer>()));
  ASSERT_TRUE(r.tapKey("STRING_POPUP_TEST_PRINT_BTN2"));
  ASSERT_TRUE(r.h.runUntil([&] { return screen->isVisiblePopupForTestPrint(); }, 30))
      << "the progress popup of the running print";
  EXPECT_EQ(r.printer().value(pos), 1 - before) << "the changed position was written first";
  EXPECT_EQ(screen->currentPosition, 1 - before);
}

TEST(TestPrint, AWriteCutShortByAnErrorIsNotTakenAsDone) {
  Rig r(options(false));
  ASSERT_TRUE(r.connect());
  auto* screen = openScreen<TestPrintLayer>(r, page::kCleaning, page::cleaning::TEST_PRINT);
  ASSERT_TRUE(screen);
  // currentPosition is what the screen believes the printer holds, not the row the user tapped; it
  // moves only when a write succeeds.
  int before = screen->currentPosition;
  ASSERT_TRUE(r.tapKey(before == 0 ? "STRING_TEST_PRINT_TXT2" : "STRING_TEST_PRINT_TXT1"));
  ASSERT_TRUE(r.tapButton(r.find<PageLayer>()));
  ASSERT_TRUE(r.tapKey("STRING_POPUP_TEST_PRINT_BTN2"));
  // The printer stops with a fault while the position is written; its popup ends the write.
  r.printer().raiseError(sim::ErrorScreen::MotorError, "0123");
  r.h.advance(10);
  EXPECT_FALSE(screen->isVisiblePopupForTestPrint()) << "no print was started";
  EXPECT_EQ(screen->currentPosition, before) << "the next start writes again";
  EXPECT_FALSE(r.indicatorShown());
}

// The printer stands at Scan; the opening read is cut short by the user's answer to an error
// popup, so the screen does not know the position. Choosing Feed then writes it before the print.
TEST(TestPrint, AReadCutShortLeavesThePositionUnknownAndAChoiceIsWritten) {
  Rig r(options(false));
  ASSERT_TRUE(r.connect());
  const char* pos = "MENU/SUB MENU/TEST PRINT POS";
  // Set to 1 so that a read which breaks off with 0 can be told from the true value.
  r.printer().setValue(pos, 1);
  r.printer().setLinkDelay(0.3);  // time for a prompt to come up while the screen reads
  // openScreen would not do here: it waits until the indicator is gone, and by then the read to be
  // interrupted would be over.
  BaseLayer::movePage(page::kCleaning, page::cleaning::TEST_PRINT, nullptr);
  auto* screen = r.shown<TestPrintLayer>();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(r.h.runUntil([&] { return !r.printer().cursor().empty(); }, 5)) << "reading";
  r.printer().raiseError(sim::ErrorScreen::PressEnter);
  ASSERT_TRUE(r.h.runUntil([&] { return BaseLayer::mIsErrorPopup; }, 10));
  r.ctl().setInterruptResult(screen, true);  // the answer that ends the waiting read
  r.printer().clearError();
  r.printer().setLinkDelay(0);
  ASSERT_TRUE(r.h.runUntil([&] { return r.find<PageLayer>() && !r.indicatorShown(); }, 30));
  // -1 differs from both positions, so whichever row is chosen next counts as a change and gets
  // written.
  EXPECT_EQ(screen->currentPosition, -1) << "a cut-short 0 is not Feed";
  for (PopupPlugin* p = r.find<PopupPlugin>(); p; p = r.find<PopupPlugin>()) p->removeFromParent();
  // The flag is static and the popups were removed by hand, so it is cleared by hand too.
  BaseLayer::mIsErrorPopup = false;
  r.h.advance(65);  // the panel falls back to its top screen

  // Had the screen kept 0, this choice of Feed would look unchanged, the write would be skipped
  // and the print would run at the printer's 1.
  ASSERT_TRUE(r.tapKey("STRING_TEST_PRINT_TXT1"));
  ASSERT_TRUE(r.tapButton(r.find<PageLayer>()));
  ASSERT_TRUE(r.tapKey("STRING_POPUP_TEST_PRINT_BTN2"));
  ASSERT_TRUE(r.h.runUntil([&] { return screen->isVisiblePopupForTestPrint(); }, 30));
  EXPECT_EQ(r.printer().value(pos), 0) << "the print runs at Feed, as chosen";
}

TEST(TestPrint, WithoutMediaAsksForItAndPrintsNothing) {
  sim::Config c;
  c.mediaSetUp = false;
  Rig r(options(false, c));
  ASSERT_TRUE(r.connect());
  ASSERT_TRUE(openScreen<TestPrintLayer>(r, page::kCleaning, page::cleaning::TEST_PRINT));
  // No confirmation is tapped: the request for media must follow the start button directly.
  ASSERT_TRUE(r.tapButton(r.find<PageLayer>()));
  EXPECT_TRUE(r.waitForText(apptest::App::text("STRING_POPUP_TEST_PRINT_MSG2")));
  EXPECT_TRUE(r.printer().finishedJobs().empty());
}

TEST(Scenes, FactoriesKnowTheirTypesOnly) {
  Rig r(options(false));
  ASSERT_TRUE(r.connect());
  // Numbers without a screen, above the range or below it, give null. The last check shows that a
  // known type does give a scene.
  EXPECT_EQ(CleaningScene::createScene(3), nullptr);
  EXPECT_EQ(MaintenanceScene::createScene(10), nullptr);
  EXPECT_EQ(MaintenanceScene::createScene(-1), nullptr);
  EXPECT_NE(MaintenanceScene::createScene(MaintenanceScene::FELT_REPLACEMENT), nullptr);
}

}  // namespace
}  // namespace mnt
