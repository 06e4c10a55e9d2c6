// Faults that tests cause: error screens and how each clears, blinking ones, link trouble; and
// power, sleep and the set-up screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_side.h"

namespace simtest {
namespace {

using E = sim::ErrorScreen;
using sim::Cover;

// The display's first line at rest under the default configuration. The tests take its return as
// the sign that an error screen has gone.
const std::string kTop = "W1346mm  L 77.3m";

// What makes an error screen go away. Never stands for screens that none of the other remedies is
// expected to clear; doClear() takes those down through the simulator itself.
enum class Clear {
  Enter,
  CloseFront,
  CloseLeft,
  CloseRight,
  CloseSlot,
  CloseValve,
  LeverHigh,
  LeverLow,
  BottleIn,
  Media,
  Power,
  ByItself,
  Never
};

// `line1` is compared whole, so it must hold all 16 columns, padding included.
struct ErrorCase {
  E screen;
  const char* line1;
  Clear clear;
};

// Some screens share a first line, such as the four pinch roll errors and the two temperature
// ones, so this table cannot tell them apart; DetailsOnLineTwo looks at second lines.
// InkSlotBlinking has no row here and is tested by InkScreenBlinksItsSlots.
const std::vector<ErrorCase> kErrors{
    {E::CancelCropmark, "CANCEL CROPMARK ", Clear::Enter},
    {E::DryUpWarning, "DRY-UP MAY      ", Clear::CloseLeft},
    {E::FrontCover, "CLOSE FRONT     ", Clear::CloseFront},
    {E::CoverL, "CLOSE COVER L   ", Clear::CloseLeft},
    {E::CoverR, "CLOSE COVER R   ", Clear::CloseRight},
    {E::CloseTheCover, "CLOSE THE COVER ", Clear::CloseFront},
    {E::PressEnter, "PRESS THE ENTER ", Clear::Enter},
    {E::AvoidingDryUp, "AVOIDING DRY-UP ", Clear::Power},
    {E::SetSolCartridge, "SET SOL CRT.    ", Clear::Never},
    {E::ChangeSolClLiquid, "CHANGE          ", Clear::Enter},
    {E::WiperTrayNotFilled, "WIPER TRAY      ", Clear::Enter},
    {E::CloseWasteValve, "CLOSE           ", Clear::CloseValve},
    {E::SheetSetError, "SHEET SET ERROR ", Clear::Never},
    {E::PinchRollRight, "PINCHROLL ERROR ", Clear::Never},
    {E::PinchRollLeft, "PINCHROLL ERROR ", Clear::Never},
    {E::PinchRollLower, "PINCHROLL ERROR ", Clear::Never},
    {E::PinchRollPosition, "PINCHROLL ERROR ", Clear::Never},
    {E::SheetNotLoaded, "SHEET NOT LOADED", Clear::Media},
    {E::EndOfSheet, "END OF THE SHEET", Clear::Media},
    {E::DataError, "DATA ERROR      ", Clear::ByItself},
    {E::HeadHeightHigh, "SET HEAD HEIGHT ", Clear::LeverHigh},
    {E::HeadHeightLow, "SET HEAD HEIGHT ", Clear::LeverLow},
    {E::CheckDrainBottle, "CHECK           ", Clear::Enter},
    {E::InstallDrainBottle, "INSTALL         ", Clear::BottleIn},
    {E::Finished, "FINISHED?       ", Clear::Enter},
    {E::TimeForMaintenance, "TIME FOR        ", Clear::Enter},
    {E::TimeForWiperReplace, "TIME FOR        ", Clear::Enter},
    {E::RemoveMediaClamps, "REMOVE          ", Clear::Enter},
    {E::HeatingTimeout, "HEATING TIMEOUT ", Clear::Enter},
    {E::CropmarkNotFound, "CROPMARK ERROR  ", Clear::Enter},
    {E::AlignPointInvalid, "ALIGN POINT POSI", Clear::Enter},
    {E::WrongCartridge, "WRONG CARTRIDGE ", Clear::Never},
    {E::SheetTooSmall, "SHEET TOO SMALL ", Clear::Enter},
    {E::CantPrintCrop, "CAN'T PRINT CROP", Clear::Enter},
    {E::TakeUpSetError, "TU SET ERROR    ", Clear::Never},
    {E::OptionDryer, "OPTION DRYER IS ", Clear::Never},
    {E::CloseSlotCover, "CLOSE SLOT      ", Clear::CloseSlot},
    {E::MotorError, "MOTOR ERROR     ", Clear::Never},
    {E::ScanMotorError, "SCAN MOTOR ERROR", Clear::Never},
    {E::TemperatureLow, "TEMPERATURE IS  ", Clear::Never},
    {E::TemperatureHigh, "TEMPERATURE IS  ", Clear::Never},
    {E::MotorProtection, "CANCELED FOR    ", Clear::Enter},
    {E::PumpProtection, "CANCELED FOR    ", Clear::Enter},
    {E::ServiceCall, "SERVICE CALL    ", Clear::Never},
    {E::EmptyDrainBottle, "EMPTY           ", Clear::Enter},
    {E::NowEmpty, "NOW EMPTY?      ", Clear::Enter},
    {E::ChangeClLiquidForWiper, "CHANGE CL-LIQUID", Clear::Enter},
    {E::CleaningError, "CLEANING.ERROR  ", Clear::Enter},
    {E::HeadProtection, "HEAD PROTECTION ", Clear::Enter},
    {E::ChangeNewInkCartridge, "CHANGE TO NEW   ", Clear::Never},
    {E::MidPinchNotSet, "SOME MID.PINCHS ", Clear::Never},
};

// Applies one remedy and then lets time pass, so the caller can read the settled display straight
// away.
void doClear(AppSide& app, Clear clear) {
  sim::Printer& p = app.printer;
  switch (clear) {
    case Clear::Enter:
      app.send("E");
      break;
    case Clear::CloseFront:
      p.setCover(Cover::Front, false);
      break;
    case Clear::CloseLeft:
      p.setCover(Cover::Left, false);
      break;
    case Clear::CloseRight:
      p.setCover(Cover::Right, false);
      break;
    case Clear::CloseSlot:
      p.setCover(Cover::Slot, false);
      break;
    case Clear::CloseValve:
      p.setValve(false);
      break;
    case Clear::LeverHigh:
      p.setLever(sim::Lever::High);
      break;
    case Clear::LeverLow:
      p.setLever(sim::Lever::Low);
      break;
    case Clear::BottleIn:
      p.setBottle(true);
      break;
    case Clear::Media:
      p.setMedia(true);
      break;
    case Clear::Power:
      // The first press switches the printer off and drops the link, so the app has to connect
      // again before the second press switches it on.
      p.powerButton();
      app.connect();
      p.powerButton();
      break;
    case Clear::ByItself:
      break;
    case Clear::Never:
      // No key or part clears these, so the simulator is told to remove the error.
      p.clearError();
      break;
  }
  // Leaves time for redraws, for the start-up after Power and for a ByItself screen to run out.
  app.wait(3.5);
}

TEST(Errors, EachShowsAndClearsAsItWould) {
  for (const ErrorCase& c : kErrors) {
    // A new printer for each row, so an error or an open cover cannot leak into the next one.
    AppSide app;
    ASSERT_TRUE(app.connect());
    app.printer.raiseError(c.screen, "");
    // Redraws come every 0.5 s, so 1.1 s gives two of them, and an alternating screen has shown
    // both its texts in `current` and `previous`.
    app.wait(1.1);
    // Alternating screens show their own text every other redraw.
    auto shown = [&] { return app.current[0] == c.line1 || app.previous[0] == c.line1; };
    EXPECT_TRUE(shown()) << static_cast<int>(c.screen);
    // The wrong remedy leaves it standing.
    if (c.clear != Clear::Enter) {
      // A ByItself screen must still stand here, about 1.75 s after it was raised, and be gone
      // after the 3.5 s in doClear().
      app.send("E");
      app.wait(0.6);
      EXPECT_TRUE(shown()) << static_cast<int>(c.screen) << " cleared by ENTER";
    }
    if (c.clear != Clear::ByItself) {
      // Rows cleared by ENTER go through this wait too, so their screen has to stand for half a
      // minute before the key is sent.
      app.wait(30);
      EXPECT_TRUE(shown()) << static_cast<int>(c.screen) << " went away by itself";
    }
    doClear(app, c.clear);
    EXPECT_EQ(app.line(0), kTop) << static_cast<int>(c.screen) << " not cleared";
  }
}

// ENTER clears this screen in the table above; here UP leaves it standing and PAUSE clears it.
TEST(Errors, PauseAnswersTheCropmarkQuestion) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.printer.raiseError(E::CancelCropmark);
  app.send("U");
  EXPECT_EQ(app.line(0), "CANCEL CROPMARK ");
  app.send("P");
  EXPECT_EQ(app.line(0), kTop);
}

TEST(Errors, ErrorScreensInJapanese) {
  sim::Config config;
  config.language = sim::Language::Japanese;
  AppSide app(config);
  ASSERT_TRUE(app.connect());
  app.printer.raiseError(E::CoverR);
  app.wait(0.6);
  // A voicing mark takes a column of its own, so ﾊﾞ fills two and the text still comes to 16.
  EXPECT_EQ(app.line(0), sjis("ｶﾊﾞｰ R ｦ        "));
  EXPECT_EQ(app.line(1), sjis("      ﾄｼﾞﾃｸﾀﾞｻｲ "));
  app.printer.setCover(Cover::Right, false);
  // The cover is closed first, so the next screen is raised on a display free of the earlier
  // error.
  app.printer.raiseError(E::TemperatureHigh);
  app.wait(0.6);
  EXPECT_EQ(app.line(0), sjis("ｺｳｵﾝｴﾗｰ: ﾃﾞﾝｹﾞﾝｦ"));
}

// The eight slots fill columns 4 to 11, slot n at column n + 3, so "2,7" must blink columns 5 and
// 10. A column blinks if it differs between two successive redraws.
TEST(Errors, CartridgeScreensBlinkTheNamedSlots) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.printer.raiseError(E::WrongCartridge, "2,7");
  app.wait(1.1);
  for (int redraw = 0; redraw < 2; ++redraw) {
    const std::string now = app.current[1];
    const std::string before = app.previous[1];
    EXPECT_EQ(now.substr(0, 4), "    ");
    for (int column = 4; column < 12; ++column) {
      const bool blinking = column == 5 || column == 10;
      EXPECT_EQ(now[static_cast<size_t>(column)] != before[static_cast<size_t>(column)], blinking)
          << column;
    }
    EXPECT_EQ(now.substr(12), "    ");
    // One more redraw shifts `current` into `previous`, so the second pass compares the opposite
    // change.
    app.wait(0.5);
  }
}

TEST(Errors, MotorErrorAlternatesWithItsCode) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.printer.raiseError(E::MotorError, "0123");
  app.wait(1.1);
  // Which of the two texts is showing depends on the moment, so the test first finds the phase and
  // then names the lines. The code check starts at the colon, column 4.
  const bool codeNow = app.current[1].rfind("CODE:", 0) == 0;
  const std::string& codeLine = codeNow ? app.current[1] : app.previous[1];
  const std::string& adviceLine = codeNow ? app.previous[1] : app.current[1];
  EXPECT_EQ(codeLine.substr(4, 5), ":0123");
  EXPECT_EQ(adviceLine, "  TURN POWER OFF");
  EXPECT_EQ(app.current[0], "MOTOR ERROR     ");
}

TEST(Errors, DryUpWarningAlternatesWithItsPrompt) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.printer.raiseError(E::DryUpWarning);
  app.wait(1.1);
  std::vector<std::string> tops{app.previous[0], app.current[0]};
  // Sorting removes the phase: whichever text came last, the one starting with C is first.
  std::sort(tops.begin(), tops.end());
  EXPECT_EQ(tops[0], "CLOSE COVER L   ");
  EXPECT_EQ(tops[1], "DRY-UP MAY      ");
}

// Raising an error replaces the one on display, so nothing is cleared in between. The detail
// string lands in a different place per screen: at column 0 for the service call, after "CODE:"
// for the scan motor, and in the last four columns for the temperature.
TEST(Errors, DetailsOnLineTwo) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.printer.raiseError(E::ServiceCall, "0042");
  app.wait(0.6);
  EXPECT_EQ(app.line(1), "0042            ");
  app.printer.raiseError(E::ScanMotorError, "0456");
  app.wait(0.6);
  EXPECT_EQ(app.line(1).substr(0, 9), "CODE:0456");
  app.printer.raiseError(E::PinchRollPosition, "12");
  app.wait(0.6);
  EXPECT_NE(app.line(1).find("12"), std::string::npos);
  app.printer.raiseError(E::PinchRollLower);
  app.wait(0.6);
  EXPECT_EQ(app.line(1), " LOWER PINCHROLL");
  app.printer.raiseError(E::TemperatureLow, "0150");
  app.wait(0.6);
  EXPECT_EQ(app.line(1), "TOO LOW     0150");
}

// Each slot takes two columns, its digit and then a second character. Slot 3 has its digit at
// column 4, so column 5 is the one of the four that must change between redraws.
TEST(Errors, InkScreenBlinksItsSlots) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.printer.raiseError(E::InkSlotBlinking, "3");
  app.wait(1.1);
  for (int slot = 0; slot < 4; ++slot) {
    const size_t column = static_cast<size_t>(2 * slot);
    // The digit may be in either redraw, so this check does not depend on the blink's phase.
    const bool shown =
        app.current[0][column] == '1' + slot || app.previous[0][column] == '1' + slot;
    EXPECT_TRUE(shown) << slot;
    const bool differs = app.current[0][column + 1] != app.previous[0][column + 1];
    EXPECT_EQ(differs, slot == 2) << slot;
  }
  EXPECT_EQ(app.current[1].substr(0, 8).find('5'), 0u);
}

TEST(Errors, OpeningACoverOutsideAProcedureStopsThePrinter) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("M D5");
  app.printer.setCover(Cover::Front, true);
  app.wait(0.6);
  EXPECT_EQ(app.line(0), "CLOSE FRONT     ");
  app.send("D2");  // keys do nothing meanwhile
  app.printer.setCover(Cover::Front, false);
  app.wait(0.6);
  // The menu row from before the error is back. Had D2 been taken, the cursor would stand
  // elsewhere.
  EXPECT_EQ(app.line(1), "SUB MENU        ");
}

TEST(Link, StatusFirstThenGlyphsThenRedrawsEveryPeriod) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  // connect() itself delivers one status frame and eight glyph frames, before any time passes.
  ASSERT_GE(app.frames.size(), 9u);
  EXPECT_EQ(app.frames[0], Bytes{0x01});
  for (size_t i = 1; i <= 8; ++i) EXPECT_EQ(app.frames[i][0], 0x05) << i;
  // 0.45 s and then 0.55 s close in on the 0.5 s period from both sides. After 5.55 s in all, 11
  // periods are complete.
  app.wait(0.45);
  EXPECT_EQ(app.commits, 0) << "the first redraw comes one period after the status frame";
  app.wait(0.1);
  EXPECT_EQ(app.commits, 1);
  app.wait(5.0);
  EXPECT_EQ(app.commits, 11);
  // The gauge bars are in the glyphs the ink screens name.
  app.send("M D8 R1");
  // A display byte below 8 is not a character but the number of a loaded glyph, so it serves as an
  // index into `glyphs`.
  const uint8_t full = static_cast<uint8_t>(app.line(0)[2]);
  ASSERT_LT(full, 8);
  // 0x1F sets all five columns of a row; the bottom row stays blank.
  EXPECT_EQ(app.glyphs[full][0], 0x1F);
  EXPECT_EQ(app.glyphs[full][7], 0x00);
  const uint8_t rest = static_cast<uint8_t>(app.line(0)[3]);
  ASSERT_LT(rest, 8);
  // 0x1C is binary 11100, the three left columns. Two cells have ten columns, and 80 % of them is
  // 8, which is 5 + 3.
  EXPECT_EQ(app.glyphs[rest][0], 0x1C) << "80 % is a full cell and three columns";
}

TEST(Link, BothMenuGenerationsLoadTheBarsInOtherSlots) {
  sim::Config old;
  old.newMenu = false;
  AppSide a;
  AppSide b(old);
  ASSERT_TRUE(a.connect());
  ASSERT_TRUE(b.connect());
  a.send("M D8 R1");
  b.send("M D8 R1");
  // The numbers differ but the shapes match, so a reader has to follow the glyph frames instead of
  // fixed slot numbers.
  EXPECT_NE(a.line(0)[2], b.line(0)[2]);
  EXPECT_EQ(a.glyphs[static_cast<size_t>(a.line(0)[2])],
            b.glyphs[static_cast<size_t>(b.line(0)[2])]);
  b.send("M M O");
  EXPECT_EQ(b.line(0).substr(0, 3), "P1 ");
  EXPECT_EQ(b.line(1), std::string(16, ' ')) << "the old menu has nothing on line 2";
  b.send("D");
  EXPECT_EQ(b.line(0).substr(0, 3), "P1 ") << "and no second page";
}

TEST(Link, KeepAlivesAndTheirAnswers) {
  sim::Config config;
  config.keepAliveMisses = 2;
  AppSide app(config);
  ASSERT_TRUE(app.connect());
  app.wait(30);
  // Six in 30 s is one every 5 s. The 20 s below leave room for about four, more than the two
  // misses configured.
  EXPECT_EQ(app.keepAlives, 6);
  EXPECT_TRUE(app.printer.connected());
  app.answerKeepAlives = false;
  app.wait(20);
  EXPECT_FALSE(app.printer.connected()) << "unanswered keep-alives drop the link";
  EXPECT_EQ(app.disconnects, 1);
}

TEST(Link, DroppedRefusedAndSilent) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  EXPECT_FALSE(app.connect()) << "one link at a time";
  app.printer.dropLink();
  EXPECT_EQ(app.disconnects, 1);
  // The frame count is taken after the drop; if it stays the same over 2 s, redraws no longer
  // reach the app.
  const size_t frames = app.frames.size();
  app.wait(2);
  EXPECT_EQ(app.frames.size(), frames);
  app.printer.refuseConnections(true);
  EXPECT_FALSE(app.connect());
  app.printer.refuseConnections(false);
  ASSERT_TRUE(app.connect());
  // Silence holds back the frames, not the keys: the commit count stands still, yet the menu
  // opened by M appears once frames flow again.
  app.printer.setSilent(true);
  const int commits = app.commits;
  app.send("M");
  app.wait(2);
  EXPECT_EQ(app.commits, commits);
  app.printer.setSilent(false);
  app.wait(0.6);
  EXPECT_EQ(app.line(0), "MENU            ") << "keys still worked while silent";
}

TEST(Link, FragmentsDelayAndAnotherPeriod) {
  AppSide app;
  // The fragment size, delay and period are set before connecting, so they hold from the first
  // frame on.
  app.printer.setFragmentSize(5);
  app.printer.setLinkDelay(0.3);
  app.printer.setRedrawPeriod(0.2);
  ASSERT_TRUE(app.connect());
  app.wait(1);
  const int commits = app.commits;
  app.wait(1);
  // 1 s at a period of 0.2 s is five redraws, with one either way for a redraw that falls on the
  // edge of the interval.
  EXPECT_NEAR(app.commits - commits, 5, 1);
  app.frames.clear();
  app.send("M");
  // send() moves time by just 0.05 s, less than the 0.3 s delay.
  EXPECT_NE(app.line(0), "MENU            ") << "the key is still on its way";
  app.wait(0.55);
  EXPECT_EQ(app.line(0), "MENU            ");
  int textFrames = 0;
  for (const Bytes& frame : app.frames) {
    if (frame[0] == 0x15) {
      ++textFrames;
      // Byte 1 also counts the column and the row, so the text is two shorter. At five characters
      // a piece, a 16-column line needs four frames and a whole display eight.
      EXPECT_LE(frame[1] - 2, 5);
    }
  }
  EXPECT_GE(textFrames, 8);
}

TEST(Link, MalformedInputAndHugePressCountsDoNoHarm) {
  AppSide app;
  app.printer.setGarbled(true);
  ASSERT_TRUE(app.connect());
  // The last entry has the shape of a real packet, with count 1 and all 16 key bits set; the
  // display must still be at rest afterwards.
  for (const Bytes& junk : {Bytes{}, Bytes{0x00}, Bytes{0x10, 0x10}, Bytes{1, 2, 3}, Bytes(8, 0xFF),
                            Bytes{0x00, 0x00, 0x01, 0xFF, 0xFF, 0x00, 0x00}}) {
    app.printer.receive(junk);
  }
  app.wait(1);
  EXPECT_EQ(app.line(0), kTop);
  app.packet(0x0002, 1);
  // The largest count a packet can carry. packet() moves no time, so the check below also needs
  // the printer to redraw on the key itself.
  app.packet(0x0010, 0xFFFF);
  EXPECT_EQ(app.line(1), "CUTTING MENU    ") << "DOWN stops at the last row";
  app.packet(0x0008, 0xFFFF);
  EXPECT_EQ(app.line(1), "MEDIA FEED      ");
  app.wait(2);
  EXPECT_EQ(app.line(0), "MENU            ") << "garbled frames leave the display whole";
}

TEST(Power, HoldingPowerDropsTheLinkAndSwitchesOn) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  // PWR0 sends the POWER bit with count 0, which holds the key down, and BLANK sends no keys,
  // which lets it go. The printer must be off after 1.5 s of holding.
  app.send("PWR0");
  app.wait(1.5);
  app.send("BLANK");
  EXPECT_EQ(app.disconnects, 1);
  EXPECT_FALSE(app.printer.poweredOn());
  ASSERT_TRUE(app.connect()) << "the radio stays up";
  app.wait(0.6);
  EXPECT_EQ(app.line(0), std::string(16, ' '));
  app.send("M E");
  EXPECT_EQ(app.line(0), std::string(16, ' ')) << "switched off it takes only POWER";
  // Power brings up a start-up text first, so the resting display is waited for instead of read at
  // once.
  app.send("PWR");
  EXPECT_EQ(app.line(0), " Tarnwick Corp. ");
  ASSERT_TRUE(app.waitFor(0, kTop, 4));
}

TEST(Power, SetupScreensChangeLanguageAndUnits) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.printer.powerButton();
  // The button dropped the link, so a new one is needed before keys can be sent.
  ASSERT_TRUE(app.connect());
  // POWER together with MENU opens the set-up screens. On each, UP changes the value and ENTER
  // keeps it and goes on, from language to length to temperature; the screens after the language
  // already appear in Japanese.
  app.send("PWR+M");
  EXPECT_EQ(app.line(0), "MENU LANGUAGE   ");
  EXPECT_EQ(app.line(1), "ENGLISH         ");
  app.send("U");
  EXPECT_EQ(app.line(1), "JAPANESE        ");
  app.send("E");
  EXPECT_EQ(app.line(0), sjis("ﾅｶﾞｻ ﾀﾝｲ        "));
  EXPECT_EQ(app.line(1).substr(8, 7), sjis("   ﾐﾘ  "));
  app.send("U");
  EXPECT_EQ(app.line(1).substr(8, 7), sjis("  ｲﾝﾁ  "));
  app.send("E");
  EXPECT_EQ(app.line(0), sjis("ｵﾝﾄﾞ ﾀﾝｲ        "));
  // 0xDF is the panel's degree sign. The literal is split because "C" is a hex digit and would
  // otherwise be read as part of the escape.
  EXPECT_EQ(app.line(1).substr(8, 7),
            " \xDF"
            "C    ");
  app.send("U E");
  // The resting line in the new units: 1346 mm is 53.0 inches and 77.3 m is about 254 feet.
  EXPECT_EQ(app.line(0), "W 53.0\"  L  254'");
  app.send("M");
  EXPECT_EQ(app.line(0), sjis("ﾒﾆｭｰ            "));
  // 35 C is exactly 95 F, so the stored value has moved to a neighbouring step.
  EXPECT_EQ(app.printer.value("FUNCTION/HEATER CONFIG/PRINT"), 96) << "35 C in F, on the F steps";
  app.send("O D1");
  EXPECT_EQ(app.line(1), "IT:4 LN:1 TM:1  ");
}

TEST(Power, SleepSendsThePowerNoticeAndMenuWakes) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  // 29 minutes and then 61 s end one second past half an hour without a key, so the notice must
  // fall between the two checks.
  app.wait(29 * 60);
  EXPECT_EQ(app.powerNotices, 0);
  app.wait(61);
  EXPECT_EQ(app.powerNotices, 1);
  EXPECT_TRUE(app.printer.asleep());
  EXPECT_EQ(app.line(0), std::string(16, ' '));
  EXPECT_TRUE(app.printer.connected()) << "asleep the link stays";
  // FUNCTION leaves a sleeping printer dark; MENU wakes it to the resting display and does not
  // open the menu.
  app.send("F");
  EXPECT_EQ(app.line(0), std::string(16, ' '));
  app.send("M");
  EXPECT_EQ(app.line(0), kTop);
}

}  // namespace
}  // namespace simtest
