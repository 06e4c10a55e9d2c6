// Every key path the app walks must land on the screen it expects, on every model, in both
// panel languages, with and without media.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app_side.h"

namespace simtest {
namespace {

using sim::Language;

// Text expected at one spot of the panel. Only as many columns as the text has are compared, so a
// short text such as "Ver." leaves the rest of the line open. A line of -1 lets labelLine() choose
// the line for the model.
struct Expect {
  int line;  // 0 or 1
  int column;
  std::string en;
  std::string ja;
};

// One key path and what the panel must show at its end. A case that leaves out `applies` gets the
// default and runs on every model; the name serves only the failure message.
struct PathCase {
  const char* name;
  const char* path;
  std::vector<Expect> expects;
  std::function<bool(const PathFacts&)> applies = [](const PathFacts&) { return true; };
};

// Where the label of a cleaning stands: the head choice screen on two-head models, the row
// on the others.
int labelLine(const PathFacts& f) { return f.singleHead ? 1 : 0; }

// Paths are sequences of keys, each with an optional repeat count, so R and R1 are the same. A
// part in brackets is sent only when its condition holds: [m: ...] with media, [nm: ...] without,
// with ! to negate and & to combine. For example, the print heater is F D3 R2 with media and F D1
// R2 without. The +ap in a count allows for the AUTO M.PINCH row, which only some models have
// above the target.
std::vector<PathCase> cases() {
  // These two helpers cover texts that start at column 0 of the upper and lower line. Texts
  // further right are written out as {line, column, en, ja}, like the "C" at column 13 for the
  // temperature unit.
  auto title = [](std::string en, std::string ja) { return Expect{0, 0, en, ja}; };
  auto row = [](std::string en, std::string ja) { return Expect{1, 0, en, ja}; };
  // Both languages must be padded to the same columns where a leftover character should be caught.
  // Where the value differs between models or is not of interest, the text stops early or the row
  // is left out. When a menu row is added or moved, every path that passes below it needs its D
  // count changed, in the bracketed variants too.
  return {
      {"menu title", "M", {title("MENU          ", "ﾒﾆｭｰ          ")}},
      {"length unit",
       "M D9 R1 D1 R1",
       {title("SET LENGTH    ", "ｻﾞﾝﾘｮｳ ｾｯﾃｲ   "), {1, 5, "m", "m"}}},
      {"temperature unit",
       "[m: F D3 R1] [nm: F D1 R1]",
       {title("HEATER CONFIG ", "ﾋｰﾀｰ ｾｯﾃｲ     "), {1, 13, "C", "C"}}},
      {"ink set",
       "M D6 R1 D2 R1",
       {title("INK            ", "ｲﾝｸ            "), row("Quenlix 8C      ", "Quenlix 8ｼｮｸ    ")}},
      {"firmware",
       "M D6 R D3 R",
       {title("FIRMWARE       ", "ﾌｧｰﾑｳｪｱ        "), row("Ver.", "Ver.")}},
      {"info page 1", "M O", {title("P1 DR:", "P1 DR:"), {0, 10, "PR:", "PR:"}, row("MV:", "MV:")}},
      {"info page 2",
       "M O D1",
       {title("P2 IR:", "P2 IR:"), row("IT:4 LN:0 TM:0", "IT:4 LN:0 TM:0")}},
      {"ink gauges",
       "M D8 R1",
       {title(" 1", " 1"), {0, 4, " 2", " 2"}, {0, 8, " 3", " 3"}, {0, 12, " 4", " 4"}}},
      // Settings.
      {"test print position",
       "M D5 R1 D12+ap R1",
       {title("TEST PRINT POS", "ﾃｽﾄ ﾌﾟﾘﾝﾄ ｲﾁ  "), row(" SCAN  ", " ﾖｺ    ")}},
      {"printing width",
       "M D5 R1 D3 R1",
       {title("FULL WIDTH S  ", "ﾃｲﾊﾊﾞ ｲﾝｻﾂ    "), row(" OFF   ", " ｵﾌ    ")}},
      {"preheating",
       "M D7 R1 D1 R1",
       {title("PREHEATING    ", "ﾋｰﾀｰ ｱｲﾄﾞﾘﾝｸﾞ "), row(" OFF   ", " ｵﾌ    ")}},
      {"scan interval",
       "M D5 R1 D1 R1",
       {title("SCAN INTERVAL ", "ｽｷｬﾝ ｶﾝｿｳ ｼﾞｶﾝ"), row(" 0.5", " 0.5")}},
      {"edge detection",
       "M D5 R2",
       {title("EDGE DETECTION", "ｴｯｼﾞ ｹﾝｼｭﾂ    "), row("ENABLE ", "ﾕｳｺｳ   ")}},
      {"vacuum power",
       "M D5 R1 D2 R1",
       {title("VACUUM POWER  ", "ｷｭｳﾁｬｸﾘｮｸ ｾｯﾃｲ"), row("  AUTO ", "  ｵｰﾄ  ")}},
      {"media release",
       "M D5 R1 D5 R1",
       {title("MEDIA RELEASE ", "ﾊﾘﾂｷ ﾎﾞｳｼ     "), row("DISABLE", "ﾑｺｳ    ")}},
      {"auto middle pinch",
       "M D5 R1 D6 R1",
       {title("AUTO M.PINCH  ", "ｵｰﾄ ﾐﾄﾞﾙﾋﾟﾝﾁ  ")},
       [](const PathFacts& f) { return f.autoPinch; }},
      {"empty mode",
       "M D5 R1 D10+ap R2",
       {title("EMPTY MODE    ", "ｴﾝﾌﾟﾃｨｰ ﾓｰﾄﾞ  "), row(" STOP  ", " ﾃｲｼ   ")}},
      {"sleep interval",
       "M D5 R1 D8+ap R2",
       {title("INTERVAL      ", "ｼﾞｶﾝ          "), row(" 30", " 30")}},
      {"periodic cleaning",
       "M D5 R1 D4 R1",
       {title("PERIODIC CL.  ", "ｲﾝｻﾂﾁｭｳｸﾘｰﾆﾝｸﾞ"), row("NONE          ", "ﾅｼ            ")}},
      {"sheet length",
       "M D9 R1 D1 R1",
       {title("SET LENGTH    ", "ｻﾞﾝﾘｮｳ ｾｯﾃｲ   "), row(" 77.3m", " 77.3m")}},
      {"auto display",
       "M D9 R1 D2 R1",
       {title("AUTO DISPLAY  ", "ｾｯﾄｱｯﾌﾟｼﾞ ｾｯﾃｲ"), row("ENABLE ", "ﾕｳｺｳ   ")}},
      {"prefeed",
       "M D10 R1 D3 R1",
       {title("PREFEED       ", "ｻｷｵｸﾘ         "), row("DISABLE", "ﾑｺｳ    ")}},
      {"cutting prior",
       "M D10 R1 D4 R1",
       {title("CUTTING PRIOR ", "ｶｯﾄｾｯﾃｲ ﾕｳｾﾝ  "), row("COMMAND", "ｺﾏﾝﾄﾞ  ")}},
      {"auto environment match",
       "M D10 R1 D5 R1",
       {title("AUTO ENV.MATCH", "ｼﾞﾄﾞｳｶﾝｷｮｳﾎｾｲ "), row("ENABLE ", "ﾕｳｺｳ   ")}},
      {"print light",
       "[nm: F D3 R1] [m: F D5 R1]",
       {title("PRINT LIGHT   ", "ﾌﾟﾘﾝﾄﾗｲﾄ      "),
        row(" AUTO ", "  ｵｰﾄ "),
        {1, 7, " AUTO ", "  ｵｰﾄ "}}},
      {"factory default row",
       "M D5 R1 D7+ap",
       {title("SUB MENU      ", "ｻﾌﾞﾒﾆｭｰ       "), row("FACTORY DEFAULT", "ｺｳｼﾞｮｳ ｾｯﾃｲ    ")}},
      {"system report row",
       "M D5 R1 D9+ap",
       {title("SUB MENU      ", "ｻﾌﾞﾒﾆｭｰ       "), row("SYSTEM REPORT  ", "ｼｽﾃﾑ ﾚﾎﾟｰﾄ     ")}},
      {"print memo row",
       "M D9 R1",
       {title("SHEET REMAIN  ", "ｼｰﾄｻﾞﾝﾘｮｳ ｶﾝﾘ "), row("PRINT MEMO     ", "ﾒﾓ ｲﾝｻﾂ        ")}},
      // Media settings.
      {"print heater",
       "[m: F D3 R2] [nm: F D1 R2]",
       {title("PRINT         ", "ﾌﾟﾘﾝﾄﾋｰﾀ      "), row(" 35ﾟC", " 35ﾟC")}},
      {"dryer",
       "[m: F D3 R D1 R] [nm: F D1 R D1 R]",
       {title("DRYER         ", "ﾄﾞﾗｲﾔｰ        "), row(" 40ﾟC", " 40ﾟC")}},
      {"head height",
       "M D4 R",
       {title("HEAD HEIGHT   ", "ﾍｯﾄﾞ ﾀｶｻ      "),
        row("  LOW  ", "  ﾋｸｲ  "),
        {1, 8, "  LOW  ", "  ﾋｸｲ  "}}},
      {"feed calibration",
       "M D3 R D1 R",
       {title("SETTING       ", "ｾｯﾃｲ          "), row("-1.15%  -1.15%", "-1.15%  -1.15%")}},
      {"bidirectional simple",
       "M D2 R D1 R",
       {title("SIMPLE SETTING", "ｶﾝｲ ｾｯﾃｲ      "), row("   -3", "   -3")}},
      {"bidirectional detail 1",
       "M D2 R D2 R D1 R",
       {title(" H1  H2  H3  ", " H1  H2  H3  ")},
       [](const PathFacts& f) { return !f.singleHead; }},
      {"bidirectional detail 2",
       "M D2 R D2 R D2 R",
       {title(" H1  H2  H3  ", " H1  H2  H3  ")},
       [](const PathFacts& f) { return !f.singleHead; }},
      {"bidirectional detail 1, one head",
       "M D2 R D2 R D1 R",
       {title(" H1  H2      ", " H1  H2      ")},
       [](const PathFacts& f) { return f.singleHead; }},
      {"bidirectional detail H4",
       "M D2 R D2 R D1 R R3",
       {title(" H4           ", " H4           ")},
       [](const PathFacts& f) { return !f.singleHead; }},
      {"cutter force",
       "[m: F D4 R D1 R] [nm: F D2 R2]",
       {title("FORCE         ", "ｶｯﾀｰｱﾂ        "), row("135gf", "135gf")}},
      {"cutter speed",
       "[m: F D4 R D2 R] [nm: F D2 R D1 R]",
       {title("SPEED         ", "ｿｸﾄﾞ          "), row(" 17cm/s", " 17cm/s")}},
      {"blade offset",
       "[m: F D4 R D3 R] [nm: F D2 R D2 R]",
       {title("OFFSET        ", "ｵﾌｾｯﾄ         "), row("0.250mm", "0.250mm")}},
      {"up-speed",
       "[m: F D4 R D4 R] [nm: F D2 R D3 R]",
       {title("UP-SPEED      ", "UPｿｸﾄﾞ        ")}},
      {"print-cut adjustment",
       "M D10 R2 D1 R",
       {title("F:+0.29 +0.29mm", "F:+0.29 +0.29mm"), row("S:-0.57 -0.57mm", "S:-0.57 -0.57mm")}},
      {"crop-cut adjustment", "M D10 R D1 R D1 R", {title("F:", "F:"), row("S:", "S:")}},
      {"feed for dry",
       "M D7 R2",
       {title("FEED FOR DRY  ", "ｲﾝｻﾂｺﾞ ｶﾝｿｳｵｸﾘ"), row("DISABLE", "ﾑｺｳ    ")}},
      {"drying time", "M D7 R [noh: D2] [!noh: D4] R", {title("DRYING TIME   ", "ｶﾝｿｳｼﾞｶﾝ      ")}},
      {"drying time P&C",
       "M D7 R [noh: D3] [!noh: D5] R",
       {title("DRY TIME P&C  ", "ｶﾝｿｳｼﾞｶﾝ P&C  ")}},
      {"cutting calibration feed",
       "M D10 R D2 R2",
       {title("FEED SETTING  ", "FEEDｾｯﾃｲ      "), row("-0.25%", "-0.25%")}},
      {"cutting calibration scan",
       "M D10 R D2 R D1 R",
       {title("SCAN SETTING  ", "SCANｾｯﾃｲ      ")}},
      // System information.
      {"model", "M D6 R2", {title("MODEL          ", "ﾓﾃﾞﾙ           ")}},
      {"serial number",
       "M D6 R D R",
       {title("SERIAL NO.     ", "ｼﾘｱﾙ ﾊﾞﾝｺﾞｳ    "), row("ZA12345         ", "ZA12345         ")}},
      {"ink", "M D6 R D2 R", {title("INK            ", "ｲﾝｸ            ")}},
      {"ip address", "M D6 R D4 R2", {title("IP ADDRESS     ", "IPｱﾄﾞﾚｽ        ")}},
      {"subnet mask", "M D6 R D4 R D R", {title("SUBNET MASK    ", "ｻﾌﾞﾈｯﾄﾏｽｸ      ")}},
      {"gateway", "M D6 R D4 R D2 R", {title("GATEWAY ADDR.  ", "ｹﾞｰﾄｳｪｲ ｱﾄﾞﾚｽ  ")}},
      {"mac address", "M D6 R D4 R D3 R", {title("MAC ADDRESS    ", "MAC ｱﾄﾞﾚｽ      ")}},
      // Maintenance items.
      {"wiper item",
       "M D5 R D11+ap R",
       {title("MAINTENANCE   ", "ﾒﾝﾃﾅﾝｽ        "), row("REPLACE WIPER  ", "ﾜｲﾊﾟｰ ｺｳｶﾝ     ")}},
      {"knife item", "M D5 R D11+ap R D", {row("REPLACE KNIFE  ", "ｶｯﾀｰ ｺｳｶﾝ      ")}},
      {"tray item", "M D5 R D11+ap R D2", {row("TRAY CLEANING  ", "ﾄﾚｲ ｾﾝｼﾞｮｳ     ")}},
      {"bottle item", "M D5 R D11+ap R D3", {row("DRAIN BOTTLE   ", "ﾊｲｴｷ ﾎﾞﾄﾙ      ")}},
      {"drain tray item", "M D5 R D11+ap R D4", {row("DRAIN TRAY     ", "ﾄﾚｲ ﾊｲｼｭﾂ      ")}},
      {"manual cleaning item",
       "[m: F D R D4] [nm: F R D3]",
       {title("CLEANING      ", "ｸﾘｰﾆﾝｸﾞ       "), row("MANUAL CL.     ", "ﾏﾆｭｱﾙ          ")}},
      // Rows that test prints return to.
      {"calibration print row", "M D3 R", {title("CALIBRATION   ", "ｷｬﾘﾌﾞﾚｰｼｮﾝ    ")}},
      {"bidirectional print row", "M D2 R", {title("ADJUST BI-DIR.", "ｿｳﾎｳｺｳ ﾁｮｳｾｲ  ")}},
      {"detail print row", "M D2 R D2 R", {title("DETAIL SETTING", "ｼｮｳｻｲ ｾｯﾃｲ    ")}},
      {"print-cut print row", "M D10 R2 D2", {title("PRINT-CUT ADJ.", "ｲﾝｻﾂ-ｶｯﾄ ｲﾁｱﾜｾ")}},
      {"crop-cut print row", "M D10 R D1 R", {title("CROP-CUT ADJ. ", "ｸﾛｯﾌﾟｶｯﾄ ｲﾁｱﾜｾ")}},
      {"general test print row",
       "F D1 R",
       {title("CLEANING      ", "ｸﾘｰﾆﾝｸﾞ       "), row("TEST PRINT     ", "ﾃｽﾄ ﾌﾟﾘﾝﾄ      ")},
       [](const PathFacts& f) { return f.media; }},
      {"test cut row",
       "F D4 R",
       {title("CUT CONFIG    ", "ｶｯﾄ ｾｯﾃｲ      "), row("TEST CUT       ", "ﾃｽﾄ ｶｯﾄ        ")},
       [](const PathFacts& f) { return f.media; }},
      // Presets.
      {"load", "M D1 R2", {title("LOAD          ", "ﾖﾋﾞﾀﾞｼ        ")}},
      {"save", "M D1 R D1 R", {title("SAVE          ", "ﾎｿﾞﾝ          ")}},
      {"preset item", "M D1", {row("PRESET        ", "ﾌﾟﾘｾｯﾄ        ")}},
  };
}

std::vector<PathCase> cleaningCases() {
  return {
      {"normal cleaning",
       "[m: F D R D] [nm: F R] [2h: R]",
       {{-1, 0, "NORMAL CL.   ", "ﾉｰﾏﾙ         "}}},
      {"medium cleaning",
       "[m: F D R D2] [nm: F R D] [2h: R]",
       {{-1, 0, "MEDIUM CL.   ", "ﾐﾃﾞｨｱﾑ       "}}},
      {"powerful cleaning",
       "[m: F D R D3] [nm: F R D2] [2h: R]",
       {{-1, 0, "POWERFUL CL. ", "ﾊﾟﾜﾌﾙ        "}}},
      {"super cleaning",
       "M D5 R D10+ap R [8s&!it2: D] [2h: R]",
       {{-1, 0, "SUPER CL.    ", "ｽｰﾊﾟｰ ｸﾘｰﾆﾝｸﾞ"}}},
      {"damper cleaning",
       "M D5 R D10+ap R [8s&!it2: D2] [8s&it2: D] [2h: R]",
       {{1, 0, "DAMPER CL.   ", "ﾀﾞﾝﾊﾟｰｸﾘｰﾆﾝｸﾞ"}},
       [](const PathFacts& f) { return f.eightSlots; }},
      {"ink circulation",
       "M D5 R D10+ap R [8s&!it2: D3] [2h: R]",
       {{1, 0, "CIRCULATE INK  ", "ｲﾝｸ ｼﾞｭﾝｶﾝ     "}},
       [](const PathFacts& f) { return f.eightSlots && !f.inkType2; }},
  };
}

using Param = std::tuple<const char*, Language, bool>;

// Runs the path tables once for each combination of model, language and media. The parameter is a
// plain tuple, so the positions read in config() must stay in step with the order of the
// generators in Combine() below.
class KeyPaths : public ::testing::TestWithParam<Param> {
 protected:
  sim::Config config() const {
    sim::Config c;
    c.model = std::get<0>(GetParam());
    c.language = std::get<1>(GetParam());
    c.mediaSetUp = std::get<2>(GetParam());
    return c;
  }

  // Each case gets its own AppSide, so a path starts from a fresh top screen and cannot be upset
  // by where the previous one ended or by what it changed.
  void check(const PathCase& c) {
    AppSide app(config());
    const PathFacts facts = app.facts();
    // The facts come from the configuration, so they are available before connecting. A case that
    // does not apply ends here without sending a key and counts as passed.
    if (!c.applies(facts)) return;
    // A failed ASSERT returns from check() only. The caller's loop goes on, so one bad connection
    // does not hide the results of the remaining paths.
    ASSERT_TRUE(app.connect());
    app.wait(0.6);
    app.send(c.path);
    const Language lang = config().language;
    for (const Expect& e : c.expects) {
      const int line = e.line < 0 ? labelLine(facts) : e.line;
      // The conversion must come before size() is taken. A half-width kana is one byte in
      // Shift_JIS, the same as one panel column, but three in UTF-8. The Japanese menu title has 4
      // kana and 10 spaces: 14 bytes here, matching the 14 columns of "MENU" with its padding,
      // against 22 in UTF-8.
      const std::string want = sjis(pick(lang, e.en, e.ja));
      // EXPECT rather than ASSERT, so that a wrong screen reports both of its lines. The message
      // counts lines from 1 and prints the panel text as UTF-8 so that a terminal can show it.
      EXPECT_EQ(app.line(line).substr(static_cast<size_t>(e.column), want.size()), want)
          << c.name << " via " << c.path << ", line " << line + 1 << " is |"
          << app.printer.lineUtf8(line) << "|";
    }
  }
};

TEST_P(KeyPaths, LeadToTheirScreens) {
  // Both tables run inside one test per combination, so the case name and path in the message are
  // what identify a failing entry.
  for (const PathCase& c : cases()) check(c);
  for (const PathCase& c : cleaningCases()) check(c);
}

TEST_P(KeyPaths, TopScreenAndWayBack) {
  AppSide app(config());
  ASSERT_TRUE(app.connect());
  app.wait(0.6);
  const Language lang = config().language;
  if (config().mediaSetUp) {
    EXPECT_EQ(app.line(0), "W1346mm  L 77.3m");
    EXPECT_EQ(app.line(1), std::string(16, ' '));
  } else {
    EXPECT_EQ(app.line(0), sjis(pick(lang, "SETUP SHEET     ", "ｼｰﾄ ﾉ ﾄﾘﾂｹ      ")));
  }
  // Taken from the panel after the checks above, so the loop below works with and without media
  // and in either language.
  const std::string top = app.line(0);
  // MENU and FUNCTION lead back to the top from anywhere in the menus.
  for (const char* path :
       {"M D5 R1 D8+ap R2 M", "F D1 R F", "M D6 R D4 R D3 R M", "M D10 R2 D1 R M M"}) {
    // All four paths run on the same connection, each starting where the last one ended. If one
    // does not get back to the top, the failures after it may only be its consequence. "F D1 R F"
    // opens CLEANING with media and HEATER CONFIG without, and must return from both. The last
    // path ends in M twice, the others in a single key.
    app.send(path);
    EXPECT_EQ(app.line(0), top) << path;
  }
}

// A model added here is run through every path in both languages, with and without media: 6 models
// x 2 x 2 give 24 combinations now. Its differences must then be covered by the conditions in the
// paths or by `applies`.
const char* const kModels[] = {"ZQ-910", "ZQ-810", "ZQ-710", "ZR-810", "ZR-710", "ZQ2-810"};

INSTANTIATE_TEST_SUITE_P(
    AllModels, KeyPaths,
    ::testing::Combine(::testing::ValuesIn(kModels),
                       ::testing::Values(Language::English, Language::Japanese), ::testing::Bool()),
    [](const ::testing::TestParamInfo<Param>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and requires them
      // to be unique, so the dashes have to go. ZQ2-810 in Japanese without media becomes
      // "ZQ2810_ja_nomedia", still distinct from "ZQ810_ja_nomedia".
      std::string name = std::get<0>(info.param);
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      name += std::get<1>(info.param) == Language::English ? "_en" : "_ja";
      name += std::get<2>(info.param) ? "_media" : "_nomedia";
      return name;
    });

}  // namespace
}  // namespace simtest
