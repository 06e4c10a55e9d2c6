// Value screens: one counted packet moves a value as far as it says, numbers stop at their ends,
// options wrap, ENTER stores; presets really copy the media settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_side.h"

namespace simtest {
namespace {

const char kHalf = '\x00';  // the half-step glyph's slot
// Key mask bits as a key packet carries them.
constexpr uint16_t kUp = 0x0008, kDown = 0x0010, kLeft = 0x0020, kRight = 0x0040, kEnter = 0x0080;

struct ValueCase {
  const char* name;
  const char* path;     // from the top screen to after ENTER
  // A std::string, not a C string, because the text may contain kHalf, a zero byte that would end
  // a C string early.
  std::string stored;   // line 2 from column 0 afterwards
  std::string pending;  // line 2 from the pending column afterwards
  const char* id;       // the stored value
  // Numbers are held as scaled integers: 1.0sec is 10, 0.500mm is 500 and 70.0m is 700. For
  // options it is the position in the list, such as 2 for SHEET.
  int value;
  int pendingColumn = 8;
  bool fahrenheit = false;
};

// Expected values rest on the printer's starting settings. The bidirectional setting starts at -35
// and moves 5 a press: one UP gives -30, eight give 5, fourteen DOWNs give -105. The print heater
// starts at 35 C, so five DOWNs reach 30 and the sixth reaches OFF, stored as 0. Printing width
// starts at option 0: DOWN goes on to 1, while UP wraps to the last, 2.
std::vector<ValueCase> valueCases() {
  return {
      {"scan interval up five tenths", "M D5 R1 D1 R1 U5 E", " 1.0sec", " 1.0sec",
       "MENU/SUB MENU/SCAN INTERVAL", 10},
      {"scan interval down to OFF and no further", "M D5 R1 D1 R1 D9 E", "  OFF  ", "  OFF  ",
       "MENU/SUB MENU/SCAN INTERVAL", 0},
      {"sleep interval in fifteens", "M D5 R1 D8+ap R2 U4 E", " 90min", " 90min",
       "MENU/SUB MENU/SLEEP/INTERVAL", 90},
      {"sleep interval stops at 120", "M D5 R1 D8+ap R2 U40 E", "120min", "120min",
       "MENU/SUB MENU/SLEEP/INTERVAL", 120},
      {"vacuum power from AUTO", "M D5 R1 D2 R1 D6 E", " 50%", " 50%", "MENU/SUB MENU/VACUUM POWER",
       50},
      {"printing width wraps down", "M D5 R1 D3 R1 U E", " SHEET ", " SHEET ",
       "MENU/SUB MENU/FULL WIDTH S", 2},
      {"printing width down walks forward", "M D5 R1 D3 R1 D E", " FULL  ", " FULL  ",
       "MENU/SUB MENU/FULL WIDTH S", 1},
      {"print light up twice from AUTO", "F D5 R1 U2 E", "  OFF ", "  OFF ", "FUNCTION/PRINT LIGHT",
       1, 7},
      {"print heater to OFF", "F D3 R2 D6 E", " OFF  ", " OFF  ", "FUNCTION/HEATER CONFIG/PRINT",
       0},
      {"print heater from OFF", "F D3 R2 D6 U6 E",
       " 35\xDF"
       "C",
       " 35\xDF"
       "C",
       "FUNCTION/HEATER CONFIG/PRINT", 35},
      {"print heater stops at 45", "F D3 R2 U30 E",
       " 45\xDF"
       "C",
       " 45\xDF"
       "C",
       "FUNCTION/HEATER CONFIG/PRINT", 45},
      {"dryer from 40 down to OFF", "F D3 R D1 R D11 E", " OFF  ", " OFF  ",
       "FUNCTION/HEATER CONFIG/DRYER", 0},
      {"blade offset in 0.025 mm", "F D4 R D3 R U10 E", "0.500mm", "0.500mm",
       "FUNCTION/CUT CONFIG/OFFSET", 500},
      {"cutter force in fives", "F D4 R D1 R D21 E", " 30gf", " 30gf", "FUNCTION/CUT CONFIG/FORCE",
       30},
      {"feed for dry two downs from DISABLE", "M D7 R2 D D E", "ENABLE ", "ENABLE ",
       "MENU/HEATER MENU/FEED FOR DRY", 1},
      {"feed calibration in 0.05 %", "M D3 R D1 R U25 E", "+0.10%", "+0.10%",
       "MENU/CALIBRATION/SETTING", 10},
      {"bidirectional half steps", "M D2 R D1 R U E", "   -3 ", "   -3 ",
       "MENU/ADJUST BI-DIR./SIMPLE SETTING", -30},
      {"bidirectional half a step", "M D2 R D1 R U8 E", std::string("   +") + kHalf,
       std::string("   +") + kHalf, "MENU/ADJUST BI-DIR./SIMPLE SETTING", 5},
      {"bidirectional ten and a half down", "M D2 R D1 R D14 E", std::string("  -10") + kHalf,
       std::string("  -10") + kHalf, "MENU/ADJUST BI-DIR./SIMPLE SETTING", -105},
      {"cutting calibration", "M D10 R D2 R2 U30 E", "+0.05%", "+0.05%",
       "MENU/CUTTING MENU/CALIBRATION/FEED SETTING", 5},
      {"sheet length", "M D9 R1 D1 R1 D73 E", " 70.0m", " 70.0m", "MENU/SHEET REMAIN/SET LENGTH",
       700},
      {"edge detection toggles", "M D5 R2 U E", "DISABLE", "DISABLE",
       "MENU/SUB MENU/EDGE DETECTION", 0},
      {"print heater in F from OFF", "F D3 R2 D6 U3 E",
       " 90\xDF"
       "F",
       " 90\xDF"
       "F",
       "FUNCTION/HEATER CONFIG/PRINT", 90, 8, true},
      {"print heater in F stops at 112", "F D3 R2 U40 E",
       "112\xDF"
       "F",
       "112\xDF"
       "F",
       "FUNCTION/HEATER CONFIG/PRINT", 112, 8, true},
  };
}

// ENTER must bring both columns to the same value, so stored and pending texts are checked along
// with the printer's number.
TEST(Values, StepStopWrapAndStore) {
  for (const ValueCase& c : valueCases()) {
    sim::Config config;
    config.fahrenheit = c.fahrenheit;
    // A new printer for each case, because a value stored by one would shift the starting point of
    // the next.
    AppSide app(config);
    ASSERT_TRUE(app.connect());
    app.wait(0.6);
    app.send(c.path);
    EXPECT_EQ(app.line(1).substr(0, c.stored.size()), c.stored)
        << c.name << ": |" << app.printer.lineUtf8(1) << "|";
    EXPECT_EQ(app.line(1).substr(static_cast<size_t>(c.pendingColumn), c.pending.size()), c.pending)
        << c.name;
    EXPECT_EQ(app.printer.value(c.id), c.value) << c.name;
  }
}

TEST(Values, LeavingWithoutEnterKeepsTheStoredValue) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("M D5 R1 D8+ap R2 U4");
  // Four steps of 15 from 30 give 90 in the pending column, while the stored column still reads
  // 30.
  EXPECT_EQ(app.line(1), " 30min   90min  ");
  app.send("M");
  EXPECT_EQ(app.printer.value("MENU/SUB MENU/SLEEP/INTERVAL"), 30);
}

// The four columns are edited one after another and stored by a single ENTER on the last page.
TEST(Values, HeadColumnsStepEachColumnAndTheFourthOnItsOwnPage) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("M D2 R D2 R D1 R");
  EXPECT_EQ(app.line(0), " H1  H2  H3     ");
  // Concatenated piece by piece, since a zero byte inside a plain literal would cut the text off
  // there.
  EXPECT_EQ(app.line(1), std::string("-10") + kHalf + " +" + kHalf + "  +1" + kHalf + "    ");
  // Each press is half a step, held as 5. H1 goes from -105 up three to -90, H2 from 5 down one to
  // 0, H3 from 15 down three to 0. The last RIGHT turns to the page of H4.
  app.send("U3 R D R D3 R");
  EXPECT_EQ(app.line(0), " H4             ");
  EXPECT_EQ(app.line(1), "  0             ");
  app.send("U E");
  EXPECT_EQ(app.line(0), "DETAIL SETTING  ");
  EXPECT_EQ(app.line(1), "SETTING NO.1    ");
  const std::string set = "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.1/H";
  EXPECT_EQ(app.printer.value(set + "1"), -90);
  EXPECT_EQ(app.printer.value(set + "2"), 0);
  EXPECT_EQ(app.printer.value(set + "3"), 0);
  EXPECT_EQ(app.printer.value(set + "4"), 5);
}

TEST(Values, FeedAndScanMoveWithDownAndRightAndMenuGoesBackToTheList) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("M D10 R2 D1 R D150 L20");
  // Steps are 0.01 mm: 150 DOWNs take the feed from +0.29 to +1.79, and 20 LEFTs take the scan
  // from -0.57 to -0.77.
  EXPECT_EQ(app.line(0), "F:+0.29 +1.79mm ");
  EXPECT_EQ(app.line(1), "S:-0.57 -0.77mm ");
  app.send("E");
  EXPECT_EQ(app.line(0), "F:+1.79 +1.79mm ");
  app.send("M");
  EXPECT_EQ(app.line(0), "PRINT-CUT ADJ.  ");
  app.send("M");
  EXPECT_EQ(app.line(0), "W1346mm  L 77.3m");
  EXPECT_EQ(app.printer.value("MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST/SCAN"), -77);
}

TEST(Values, PeriodicCleaningIntervalBehindRight) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("M D5 R1 D4 R1 R");
  EXPECT_EQ(app.line(0), "PERIODIC CL.    ") << "RIGHT opens nothing for NONE";
  // Option 2 is stored before RIGHT is pressed again; this time it opens the interval page.
  app.send("D2 E R");
  EXPECT_EQ(app.line(0), "INTERVAL(JOB)   ");
  EXPECT_EQ(app.line(1), "  50      50    ");
  // Five presses of 10 jobs take the interval from 50 to 100.
  app.send("U5 E L");
  EXPECT_EQ(app.line(1), "INTERVAL(JOB)   ");
  EXPECT_EQ(app.printer.value("MENU/SUB MENU/PERIODIC CL."), 2);
  EXPECT_EQ(app.printer.value("MENU/SUB MENU/PERIODIC CL./INTERVAL(JOB)"), 100);
}

TEST(Values, HeadHeightShowsTheLeverAndEnterStoresIt) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("M D4 R");
  EXPECT_EQ(app.line(1), "  LOW     LOW   ");
  // Moving the lever changes the right column only; the left one keeps the stored height until
  // ENTER.
  app.printer.setLever(sim::Lever::High);
  app.wait(0.6);
  EXPECT_EQ(app.line(1), "  LOW     HIGH  ");
  // Longer than the minute after which other menus return to the top.
  app.wait(90);  // the head height screen does not fall back to the top
  EXPECT_EQ(app.line(0), "HEAD HEIGHT     ");
  app.send("E");
  EXPECT_EQ(app.line(0), "MENU            ");
  EXPECT_EQ(app.line(1), "HEAD HEIGHT     ");
  EXPECT_EQ(app.printer.value("MENU/HEAD HEIGHT"), 0);
}

TEST(Values, MenusFallBackToTheTopAfterAMinute) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("M D5 R1 D8+ap R2");
  // 59 s must leave the menu up, and 1.5 s more crosses the one-minute limit.
  app.wait(59);
  EXPECT_EQ(app.line(0), "INTERVAL        ");
  app.wait(1.5);
  EXPECT_EQ(app.line(0), "W1346mm  L 77.3m");
}

TEST(Values, TemperaturesFollowTheUnitAndStayInRange) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  app.send("F D3 R2 U10 E F");  // 45 C, the top of the range
  ASSERT_EQ(app.printer.value("FUNCTION/HEATER CONFIG/PRINT"), 45);
  app.send("M D1 R D1 R E E M");  // kept in preset 1 as well
  app.printer.powerButton();
  ASSERT_TRUE(app.connect());
  app.send("PWR+M E E U E");
  // 45 C is 113 F, but the Fahrenheit steps are 2 apart and end at 112, so the converted value
  // lands there.
  EXPECT_EQ(app.printer.value("FUNCTION/HEATER CONFIG/PRINT"), 112) << "113 F is off the F steps";
  app.send("F D3 R2");
  // The literal is split after \xDF because a following F would be read as another hex digit of
  // the escape.
  EXPECT_EQ(app.line(1),
            "112\xDF"
            "F   112\xDF"
            "F   ");
  // Lowers the stored heater by one step before loading preset 1. Without that the value would
  // already be 112, and the check could not show that the preset was converted.
  app.send("D E F M D1 R2 E M");
  EXPECT_EQ(app.printer.value("FUNCTION/HEATER CONFIG/PRINT"), 112)
      << "the preset was converted too";
}

// What a watch of the key packets learns from the printer: the value a packet's presses step
// where it lands, told as the packet arrives, and the presses that cross that value's range.
TEST(Values, APacketLandsOnTheValueItStepsWhoseRangeIsCountedInEitherUnit) {
  struct Case {
    const char* name;
    const char* path;  // from the top screen
    uint16_t keys;
    std::string stepped;
  };
  const std::string heater = "FUNCTION/HEATER CONFIG/PRINT";
  const std::string heads = "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.1/H";
  const std::string pair = "MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST/";
  // An empty `stepped` means the packet changes no value. RIGHT between head columns only moves
  // the cursor, whereas LEFT on the adjust screen steps the scan. One more RIGHT in the path
  // selects H2 instead of H1.
  const std::vector<Case> cases = {
      {"the top screen", "", kDown, ""},
      {"a list", "M D5 R1", kDown, ""},
      {"a value screen", "F D3 R2", kUp, heater},
      {"ENTER on it", "F D3 R2", kEnter, ""},
      {"a head column", "M D2 R D2 R D1 R R", kDown, heads + "2"},
      {"between head columns", "M D2 R D2 R D1 R", kRight, ""},
      {"the feed", "M D10 R2 D1 R", kUp, pair + "FEED"},
      {"the scan", "M D10 R2 D1 R", kLeft, pair + "SCAN"},
      {"the periodic interval", "M D5 R1 D4 R1 D2 E R", kUp,
       "MENU/SUB MENU/PERIODIC CL./INTERVAL(JOB)"},
  };
  for (const Case& c : cases) {
    AppSide app;
    ASSERT_TRUE(app.connect());
    app.wait(0.6);
    app.send(c.path);
    std::vector<std::string> landed;
    // Installed after the path has been sent, so only the packet under test is recorded. It
    // captures locals by reference and is valid within this pass of the loop only.
    app.printer.setOnKeys([&](const sim::Bytes& packet) {
      // The key mask travels high byte first in bytes 3 and 4: 0x00 and 0x10 give kDown, 0x0010.
      landed.push_back(app.printer.steppedBy(static_cast<uint16_t>(packet[3] << 8 | packet[4])));
    });
    app.packet(c.keys, 1);
    app.wait(0.1);
    // Comparing whole vectors also requires that exactly one packet arrived.
    EXPECT_EQ(landed, std::vector<std::string>{c.stepped}) << c.name;
  }
  struct Span {
    std::string name;
    int metric, imperial;  // presses in mm and C, in inch and F
  };
  // The heater's Celsius range is OFF, then 30 to 45 by ones: 1 + 15 = 16 presses. In Fahrenheit
  // it is OFF, then 86 to 112 by twos: 1 + 13 = 14. Three width options lie two presses apart, and
  // an unknown name yields 0.
  const std::vector<Span> spans = {
      {heater, 16, 14},
      {"FUNCTION/HEATER CONFIG/DRYER", 26, 23},
      {"MENU/SHEET REMAIN/SET LENGTH", 999, 999},
      {"FUNCTION/CUT CONFIG/FORCE", 54, 54},
      {"MENU/SUB MENU/FULL WIDTH S", 2, 2},
      {heads + "1", 80, 80},
      {pair + "SCAN", 1000, 1000},
      {"MENU/NO SUCH VALUE", 0, 0},
  };
  AppSide app;
  for (const Span& s : spans) {
    EXPECT_EQ(app.printer.pressesAcross(s.name, false), s.metric) << s.name;
    EXPECT_EQ(app.printer.pressesAcross(s.name, true), s.imperial) << s.name;
  }
}

TEST(Presets, SaveAndLoadCopyTheMediaSettingsOnly) {
  AppSide app;
  ASSERT_TRUE(app.connect());
  const std::string heater = "FUNCTION/HEATER CONFIG/PRINT";
  const std::string sleep = "MENU/SUB MENU/SLEEP/INTERVAL";
  // Save the settings as preset 3 (two DOWNs from the current preset 0), asked to confirm.
  app.send("M D1 R D1 R D2");
  EXPECT_EQ(app.line(1), " NO.3           ");
  app.send("E");
  EXPECT_EQ(app.line(1).substr(11, 3), "OK?");
  app.send("E");
  EXPECT_EQ(app.line(0), "PRESET          ");
  app.send("M");
  // Presets count from 0 here, so NO.3 is 2; saving has also made it the current one.
  EXPECT_EQ(app.printer.currentPreset(), 2);

  app.send("F D3 R2 U5 E F M D5 R1 D8+ap R2 U2 E M");
  // Both settings must differ from what was saved, or the checks after LOAD would prove nothing;
  // hence ASSERT.
  ASSERT_EQ(app.printer.value(heater), 40);
  ASSERT_EQ(app.printer.value(sleep), 60);

  app.send("M O");
  EXPECT_EQ(app.line(0).substr(10, 4), "PR:2");
  app.send("M M D1 R2");
  EXPECT_EQ(app.line(1), " NO.3           ") << "LOAD opens on the current preset";
  // Unlike saving, loading takes a single ENTER with no OK? step.
  app.send("E");
  EXPECT_EQ(app.line(0), "PRESET          ");
  EXPECT_EQ(app.printer.value(heater), 35) << "media settings come back";
  EXPECT_EQ(app.printer.value(sleep), 60) << "other settings stay";
}

}  // namespace
}  // namespace simtest
