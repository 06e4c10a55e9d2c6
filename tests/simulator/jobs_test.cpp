// Prints, cuts and cleanings: their running texts, pause and cancel, the head choice, and where
// the panel goes afterwards.

#include <gtest/gtest.h>

#include <string>

#include "app_side.h"

namespace simtest {
namespace {

// A full 16-column line, trailing spaces and all, as line() returns it. Tests use it to tell that
// a job ended on the top screen and not on a menu row.
const std::string kTop = "W1346mm  L 77.3m";

TEST(Jobs, TestPrintRunsThenReturnsToItsRow) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("F D1 R E");
  EXPECT_EQ(app.line(0), "PERFORMING      ");
  EXPECT_EQ(app.line(1), "      TEST PRINT");
  // CLEANING here is the title of the submenu that holds the TEST PRINT row, so it marks the
  // return from the job. A running cleaning shows "CLEANING..." instead.
  ASSERT_TRUE(app.waitFor(0, "CLEANING", 15));
  EXPECT_EQ(app.line(1), "TEST PRINT      ");
  ASSERT_EQ(app.printer.finishedJobs().size(), 1u);
  EXPECT_EQ(app.printer.finishedJobs()[0].name, "TEST PRINT");
  EXPECT_FALSE(app.printer.finishedJobs()[0].cancelled);
}

TEST(Jobs, PauseShowsTheCancelPromptAndHoldingPauseCancels) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("M D5 R1 D9+ap E");
  app.wait(2);
  app.send("P");
  EXPECT_EQ(app.line(0), "TO CANCEL, HOLD ");
  EXPECT_EQ(app.line(1), "  DOWN PAUSE KEY");
  // The wait is longer than the 15 seconds within which an unpaused report gets back to its row in
  // SystemReportReturnsToItsRow. A job that secretly kept running would be over by now and the
  // prompt gone.
  app.wait(20);  // paused prints do not go on
  EXPECT_EQ(app.line(0), "TO CANCEL, HOLD ");
  app.send("P");
  EXPECT_EQ(app.line(0), "PERFORMING      ");

  app.send("PWR0");  // any held key shows in heldKey
  EXPECT_EQ(app.printer.heldKey(), 0x0001);
  app.send("BLANK");
  EXPECT_EQ(app.printer.heldKey(), 0);

  // A count of 0 means the key is held until packet(0, 0) lets it go. The press itself pauses the
  // job at once; the hold then runs 0.5 + 1.0 = 1.5 seconds, and only the second part takes it
  // past the cancel limit.
  app.packet(0x0004, 0);  // PAUSE held down
  EXPECT_EQ(app.line(0), "TO CANCEL, HOLD ");
  app.wait(0.5);
  EXPECT_EQ(app.line(0), "TO CANCEL, HOLD ") << "half a second is not long enough";
  app.wait(1.0);
  app.packet(0, 0);
  EXPECT_EQ(app.line(0), "CANCELING...    ");
  // A cancelled job ends on the top screen, while the same report left to finish returns to its
  // own row. It is still recorded among the finished jobs, marked as cancelled.
  ASSERT_TRUE(app.waitFor(0, kTop, 5));
  ASSERT_EQ(app.printer.finishedJobs().size(), 1u);
  EXPECT_TRUE(app.printer.finishedJobs()[0].cancelled);
  EXPECT_EQ(app.printer.finishedJobs()[0].name, "SYSTEM REPORT");
}

TEST(Jobs, AnArrowHeldWhileAJobRunsRepeatsAtItsPaceAndTheJobGoesOn) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("F D1 R E");
  app.packet(0x0010, 0);  // DOWN held down
  // The same 1.5 seconds that cancel a job when PAUSE is held. With DOWN the running text must
  // stay and the print must still finish.
  app.wait(1.5);
  app.packet(0, 0);
  EXPECT_EQ(app.printer.heldKey(), 0);
  EXPECT_EQ(app.line(0), "PERFORMING      ");
  ASSERT_TRUE(app.waitFor(0, "CLEANING", 15));
}

TEST(Jobs, SystemReportReturnsToItsRow) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("M D5 R1 D9+ap E");
  ASSERT_TRUE(app.waitFor(1, "SYSTEM REPORT", 15));
  EXPECT_EQ(app.line(0), "SUB MENU        ");
}

TEST(Jobs, TwoHeadCleaningChoosesHeadsAndCountsDown) {
  AppSide app;  // ZQ-810: two heads
  ASSERT_TRUE(app.connect());
  app.send("F D R D R");
  EXPECT_EQ(app.line(0), "NORMAL CL.      ");
  // Columns 3 and 4 show the chosen heads, both at first. RIGHT then UP leaves head A alone, and
  // the job's detail must later name just that head.
  EXPECT_EQ(app.line(1).substr(3, 2), "AB");
  app.send("R U");
  EXPECT_EQ(app.line(1).substr(3, 2), "A ");
  app.send("E");
  EXPECT_EQ(app.line(0), "CLEANING...     ");
  const std::string first = app.line(1).substr(11, 5);
  app.wait(3);
  // This compares strings, not numbers. It works because both samples are cut from the same five
  // columns, so an earlier digit outweighs a later one as long as the time keeps its fixed width.
  EXPECT_LT(app.line(1).substr(11, 5), first) << "the time left goes down";
  ASSERT_TRUE(app.waitFor(0, "NORMAL CL.", 20));
  EXPECT_EQ(app.printer.finishedJobs().back().detail, "A");
  app.send("F");
  EXPECT_EQ(app.line(0), kTop);
}

TEST(Jobs, OneHeadCleaningStartsOnItsRow) {
  sim::Config config;
  config.model = "ZR-710";
  config.mediaSetUp = false;
  AppSide app(config);
  ASSERT_TRUE(app.connect());
  app.send("F R R");
  EXPECT_EQ(app.line(1), "NORMAL CL.      ") << "RIGHT opens nothing on one head";
  app.send("E");
  EXPECT_EQ(app.line(0), "CLEANING...     ");
  ASSERT_TRUE(app.waitFor(1, "NORMAL CL.", 20));
  EXPECT_EQ(app.line(0), "CLEANING        ");
}

TEST(Jobs, InkControlRowsFollowSlotsAndInkType) {
  sim::Config config;
  config.inkType = 2;
  AppSide app(config);
  ASSERT_TRUE(app.connect());
  // With ink type 2, SUPER CL. is the first row and DAMPER CL. the last. With type 4 below,
  // another row comes first and CIRCULATE INK follows, which is why that path needs D3.
  app.send("M D5 R D10 R");
  EXPECT_EQ(app.line(1), "SUPER CL.       ");
  app.send("D");
  EXPECT_EQ(app.line(1), "DAMPER CL.      ");
  app.send("D");
  EXPECT_EQ(app.line(1), "DAMPER CL.      ") << "nothing below";
  app.send("R E");
  EXPECT_EQ(app.line(0), "NOW PROCESSING..");
  ASSERT_TRUE(app.waitFor(1, "DAMPER CL.", 20));

  AppSide full;  // ink type 4: circulation is there
  ASSERT_TRUE(full.connect());
  full.send("M D5 R D10 R D3 R E");
  EXPECT_EQ(full.line(0), "CIRCULATING INK ");
  ASSERT_TRUE(full.waitFor(1, "CIRCULATE INK", 20));
}

TEST(Jobs, CutsAndBasePoint) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("F D4 R E");
  EXPECT_EQ(app.line(0), "PERFORMING      ");
  EXPECT_EQ(app.line(1), "      TEST CUT  ");
  ASSERT_TRUE(app.waitFor(1, "TEST CUT       ", 10));
  EXPECT_EQ(app.line(0), "CUT CONFIG      ");
  // The first F leaves CUT CONFIG for the top screen and the second opens the FUNCTION rows. Sheet
  // cutting then ends at the top, so the next path needs a single F.
  app.send("F F D2 E");
  EXPECT_EQ(app.line(0), "SHEET CUTTING...");
  ASSERT_TRUE(app.waitFor(0, kTop, 10));
  app.send("F E");
  EXPECT_EQ(app.line(0), kTop);
  EXPECT_EQ(app.line(1), "B               ");
  app.send("M");
  EXPECT_EQ(app.line(0), "MENU            ");
  ASSERT_EQ(app.printer.finishedJobs().size(), 3u);
  EXPECT_EQ(app.printer.finishedJobs()[2].name, "BASE POINT");
}

TEST(Jobs, RunningTextsInJapanese) {
  sim::Config config;
  config.language = sim::Language::Japanese;
  AppSide app(config);
  ASSERT_TRUE(app.connect());
  app.send("F D1 R E");
  EXPECT_EQ(app.line(0), sjis("ﾃｽﾄ ﾌﾟﾘﾝﾄ ｼﾃｲﾏｽ "));
  // The Japanese running text fits on the upper line, so the lower one must be blank, with nothing
  // left over from the menu row.
  EXPECT_EQ(app.line(1), std::string(16, ' '));
  app.send("P");
  EXPECT_EQ(app.line(0), sjis("PAUSEｷｰ ｵｼﾂﾂﾞｹﾙﾄ"));
  EXPECT_EQ(app.line(1), sjis(" ﾃﾞｰﾀ ｦ ｷｬﾝｾﾙｼﾏｽ"));
  app.packet(0x0004, 0);
  app.wait(1.5);
  app.packet(0, 0);
  EXPECT_EQ(app.line(0), sjis("ｷｬﾝｾﾙ ｼﾃｲﾏｽ...  "));
  ASSERT_TRUE(app.waitFor(0, kTop, 5));
  app.send("F D4 R E");
  EXPECT_EQ(app.line(0), sjis("ﾃｽﾄ ｶｯﾄ ｼﾃｲﾏｽ   "));
  ASSERT_TRUE(app.waitFor(1, sjis("ﾃｽﾄ ｶｯﾄ        "), 10));
  app.send("F F D2 E");
  EXPECT_EQ(app.line(0), sjis("ｼｰﾄｶｯﾄ ｼﾃｲﾏｽ... "));
  ASSERT_TRUE(app.waitFor(0, kTop, 10));
  app.send("F D R D R E");
  EXPECT_EQ(app.line(0), sjis("ｸﾘｰﾆﾝｸﾞ ｼﾃｲﾏｽ..."));
}

TEST(Jobs, FactoryDefaultResetsValuesAndTakesTheMediaOff) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  // Moves the interval from its default of 30 up to 60 and stores it, so that the later 30 proves
  // a reset and not an untouched value.
  app.send("M D5 R1 D8+ap R2 U2 E M");
  ASSERT_EQ(app.printer.value("MENU/SUB MENU/SLEEP/INTERVAL"), 60);
  app.send("M D5 R1 D7+ap E");
  EXPECT_EQ(app.line(1), "FACTORY DEFAULT ");
  app.send("M");
  EXPECT_EQ(app.line(0), "SETUP SHEET     ");
  EXPECT_EQ(app.printer.value("MENU/SUB MENU/SLEEP/INTERVAL"), 30);
  EXPECT_FALSE(app.printer.mediaSetUp());
  // With media on, HEATER CONFIG is reached with F D3; here F D1 is enough, because two of the
  // rows above it are gone.
  app.send("F D1");
  EXPECT_EQ(app.line(1), "HEATER CONFIG   ") << "without media the FUNCTION rows move up";
}

TEST(Jobs, AdjustmentPrintWithoutMediaAsksForASheet) {
  sim::Config config;
  config.mediaSetUp = false;
  AppSide app(config);
  ASSERT_TRUE(app.connect());
  app.send("M D3 R E");
  EXPECT_EQ(app.line(0), "SHEET NOT LOADED");
  // Loading a sheet clears the message and brings back the menu, but does not start the refused
  // print: the job list stays empty.
  app.printer.setMedia(true);
  app.wait(0.6);
  EXPECT_EQ(app.line(0), "CALIBRATION     ");
  EXPECT_TRUE(app.printer.finishedJobs().empty());
}

}  // namespace
}  // namespace simtest
