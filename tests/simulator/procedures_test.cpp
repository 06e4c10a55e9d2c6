// Each guided procedure walked to its end by keys and covers alone, in both languages, with the
// branches that skipping an already satisfied prompt gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_side.h"

namespace simtest {
namespace {

using sim::Cover;
using sim::Language;

// Plays guided procedures on a simulated printer and checks its two-line display after each
// action. The screen constants hold the expected English and Japanese texts; small builders pair
// an action with one of them as a Move, and a Procedure joins a list of moves to the name of the
// job it must leave behind. walk() runs such a list on an AppSide of its own: act, let time pass,
// compare, and finally look at the finished jobs. The fixture's parameters choose the model and
// the language, so the same lists serve every combination.
struct Screen {
  std::string en1, en2, ja1, ja2;
};

// The screens the procedures show; line 2 is compared over its first 15 bytes.
const Screen kOpenL{"OPEN COVER L    ", "               ", "ｶﾊﾞｰ L ｦ        ", "       ｱｹﾃｸﾀﾞｻｲ"};
const Screen kCloseL{"CLOSE COVER L   ", "               ", "ｶﾊﾞｰ L ｦ        ", "      ﾄｼﾞﾃｸﾀﾞｻｲ"};
const Screen kOpenR{"OPEN COVER R    ", "               ", "ｶﾊﾞｰ R ｦ        ", "       ｱｹﾃｸﾀﾞｻｲ"};
const Screen kCloseR{"CLOSE COVER R   ", "               ", "ｶﾊﾞｰ R ｦ        ", "      ﾄｼﾞﾃｸﾀﾞｻｲ"};
const Screen kOpenFront{"OPEN FRONT      ", "          COVER", "ﾌﾛﾝﾄｶﾊﾞｰ ｦ      ",
                        "       ｱｹﾃｸﾀﾞｻｲ"};
const Screen kCloseFront{"CLOSE FRONT     ", "          COVER", "ﾌﾛﾝﾄｶﾊﾞｰ ｦ      ",
                         "      ﾄｼﾞﾃｸﾀﾞｻｲ"};
const Screen kFinished{"FINISHED?       ", "               ", "ｼｭｳﾘｮｳｺﾞ ENTER  ",
                       "  ｷｰ ｦ ｵｼﾃｸﾀﾞｻｲ"};
const Screen kRemoveRail{"REMOVE CUT      ", "          RAIL ", "ｶｯﾄ ﾚｰﾙ ｦ       ",
                         "     ﾊｽﾞｼﾃｸﾀﾞｻｲ"};
const Screen kReplaceRail{"REPLACE CUT     ", "          RAIL ", "ｶｯﾄ ﾚｰﾙ ｦ       ",
                          "     ﾄﾘﾂｹﾃｸﾀﾞｻｲ"};
const Screen kOpenValve{"OPEN            ", "    WASTE VALVE", "ﾊｲｴｷ ﾊﾞﾙﾌﾞ ｦ    ",
                        "       ｱｹﾃｸﾀﾞｻｲ"};
const Screen kCloseValve{"CLOSE           ", "    WASTE VALVE", "ﾊｲｴｷ ﾊﾞﾙﾌﾞ ｦ    ",
                         "      ﾄｼﾞﾃｸﾀﾞｻｲ"};
const Screen kEmptyBottle{"EMPTY          ", "   DRAIN BOTTLE", "ﾊｲｴｷ ｦ ｽﾃﾃｸﾀﾞｻｲ",
                          "               "};
const Screen kResetCounter{"RESET DRAIN     ", "        COUNTER", "ﾊｲｴｷ ﾉ ｶｳﾝﾄ ｦ   ",
                           "        ﾘｾｯﾄｼﾏｽ"};
const Screen kFilling{"FILLING LIQUID  ", "", "ｼﾞｭｳﾃﾝﾁｭｳ..     ", ""};
const Screen kProcessing{"NOW PROCESSING..", "               ", "ｼﾊﾞﾗｸ ｵﾏﾁｸﾀﾞｻｲ..",
                         "               "};
const Screen kBlank{"                ", "               ", "                ", "               "};
const Screen kItemWiper{"MAINTENANCE   ", "REPLACE WIPER  ", "ﾒﾝﾃﾅﾝｽ        ", "ﾜｲﾊﾟｰ ｺｳｶﾝ     "};
const Screen kItemKnife{"MAINTENANCE   ", "REPLACE KNIFE  ", "ﾒﾝﾃﾅﾝｽ        ", "ｶｯﾀｰ ｺｳｶﾝ      "};
const Screen kItemTray{"MAINTENANCE   ", "TRAY CLEANING  ", "ﾒﾝﾃﾅﾝｽ        ", "ﾄﾚｲ ｾﾝｼﾞｮｳ     "};
const Screen kItemBottle{"MAINTENANCE   ", "DRAIN BOTTLE   ", "ﾒﾝﾃﾅﾝｽ        ", "ﾊｲｴｷ ﾎﾞﾄﾙ      "};
const Screen kItemDrainTray{"MAINTENANCE   ", "DRAIN TRAY     ", "ﾒﾝﾃﾅﾝｽ        ",
                            "ﾄﾚｲ ﾊｲｼｭﾂ      "};
const Screen kItemManual{"CLEANING      ", "MANUAL CL.     ", "ｸﾘｰﾆﾝｸﾞ       ", "ﾏﾆｭｱﾙ          "};
const Screen kTop{"W1346mm  L 77.3m", "", "W1346mm  L 77.3m", ""};

// One thing done to the printer, then the screen it must show.
struct Move {
  enum Kind { Keys, Open, Close, OpenValve, CloseValve, Wait } kind;
  // Read for Keys moves only; the other builders pass an empty string.
  const char* keys = "";
  // Read for Open and Close only; in the other kinds Front is just a filler.
  Cover cover = Cover::Front;
  // Not owned, and dereferenced after the move without a null check, so each move has to name a
  // screen.
  const Screen* then = nullptr;
};

// Stores the address of `then`, so the argument must outlive the move: pass one of the constants
// above, not a temporary. The braces fill Move by position, so reordering its fields breaks these
// builders.
Move keys(const char* path, const Screen& then) { return {Move::Keys, path, Cover::Front, &then}; }
Move open(Cover c, const Screen& then) { return {Move::Open, "", c, &then}; }
Move close(Cover c, const Screen& then) { return {Move::Close, "", c, &then}; }
Move openValve(const Screen& then) { return {Move::OpenValve, "", Cover::Front, &then}; }
Move closeValve(const Screen& then) { return {Move::CloseValve, "", Cover::Front, &then}; }
Move waitFor(const Screen& then) { return {Move::Wait, "", Cover::Front, &then}; }

struct Procedure {
  const char* name;
  const char* job;  // the finished job it leaves
  std::vector<Move> moves;
};

const Cover L = Cover::Left;
const Cover R = Cover::Right;

// Paths start from the top screen, and the lists end there with a last key. Variants differ in
// when a cover is closed. In "wiper", ENTER at FINISHED? with cover R still open asks to close it,
// and closing it gives the item screen. In the second variant the cover is closed first: FINISHED?
// stays, and ENTER then goes straight to the item screen. Likewise, closing R before the waste
// valve opens makes the opened valve lead to OPEN COVER R at once, without CLOSE COVER R in
// between.
std::vector<Procedure> procedures() {
  return {
      {"wiper",
       "REPLACE WIPER",
       {keys("M D5 R D11+ap R E", kOpenR), open(R, kFinished), keys("E", kCloseR),
        close(R, kItemWiper), keys("M", kTop)}},
      {"wiper, cover closed before ENTER",
       "REPLACE WIPER",
       {keys("M D5 R D11+ap R E", kOpenR), open(R, kFinished), close(R, kFinished),
        keys("E", kItemWiper), keys("M", kTop)}},
      {"knife",
       "REPLACE KNIFE",
       {keys("M D5 R D11+ap R D E", kOpenFront), open(Cover::Front, kFinished),
        keys("E", kCloseFront), close(Cover::Front, kItemKnife), keys("M", kTop)}},
      {"tray cleaning",
       "TRAY CLEANING",
       {keys("M D5 R D11+ap R D2", kItemTray), keys("E", kOpenR), open(R, kOpenValve),
        openValve(kCloseR), close(R, kOpenR), open(R, kCloseValve), closeValve(kFinished),
        keys("E", kCloseR), close(R, kFilling), waitFor(kItemTray), keys("M", kTop)}},
      {"tray cleaning, cover closed before the valve opens",
       "TRAY CLEANING",
       {keys("M D5 R D11+ap R D2 E", kOpenR), open(R, kOpenValve), close(R, kOpenValve),
        openValve(kOpenR), open(R, kCloseValve), closeValve(kFinished), close(R, kFinished),
        keys("E", kFilling), waitFor(kItemTray), keys("M", kTop)}},
      {"drain bottle",
       "DRAIN BOTTLE",
       {keys("M D5 R D11+ap R D3 E", kEmptyBottle), keys("E", kResetCounter),
        keys("E", kItemBottle), keys("M", kTop)}},
      {"manual cleaning",
       "MANUAL CL.",
       {keys("[m: F D R D4] [nm: F R D3] E", kOpenL), open(L, kRemoveRail), keys("E", kCloseL),
        close(L, kOpenL), open(L, kOpenR), open(R, kFinished), keys("E", kCloseR),
        close(R, kCloseL), close(L, kOpenL), open(L, kReplaceRail), keys("E", kCloseL),
        close(L, kItemManual), keys("F", kTop)}},
      {"manual cleaning, covers closed at FINISHED",
       "MANUAL CL.",
       {keys("[m: F D R D4] [nm: F R D3] E", kOpenL), open(L, kRemoveRail), close(L, kRemoveRail),
        keys("E", kOpenL), open(L, kOpenR), open(R, kFinished), close(R, kFinished),
        close(L, kFinished), keys("E", kOpenL), open(L, kReplaceRail), keys("E", kCloseL),
        close(L, kItemManual), keys("F", kTop)}},
  };
}

// Parameter 0 is the model name and parameter 1 the display language.
class Procedures : public ::testing::TestWithParam<std::tuple<const char*, Language>> {
 protected:
  // Compares only as many bytes as the expected text has after conversion. Both checks are
  // EXPECTs, so a wrong first line still lets the second be reported.
  void expectScreen(AppSide& app, const Screen& s, const std::string& where) {
    const Language lang = std::get<1>(GetParam());
    // The length has to be taken after the conversion: a half-width kana is one byte in Shift-JIS
    // but three in UTF-8, so the source string's size would cover too many columns.
    const std::string want1 = sjis(pick(lang, s.en1, s.ja1));
    const std::string want2 = sjis(pick(lang, s.en2, s.ja2));
    EXPECT_EQ(app.line(0).substr(0, want1.size()), want1)
        << where << ": |" << app.printer.lineUtf8(0) << "|";
    EXPECT_EQ(app.line(1).substr(0, want2.size()), want2)
        << where << ": |" << app.printer.lineUtf8(1) << "|";
  }

  // Builds a new printer per call, so covers, valves and jobs of one procedure do not reach the
  // next. A failed ASSERT returns from this function only; the caller's loop goes on with the next
  // procedure.
  void walk(const Procedure& p) {
    sim::Config config;
    config.model = std::get<0>(GetParam());
    config.language = std::get<1>(GetParam());
    AppSide app(config);
    ASSERT_TRUE(app.connect());
    app.wait(0.6);
    int step = 0;
    for (const Move& move : p.moves) {
      switch (move.kind) {
        case Move::Keys:
          app.send(move.keys);
          break;
        case Move::Open:
        case Move::Close:
          // Both cover kinds share this body; the comparison turns the kind into the open flag.
          app.printer.setCover(move.cover, move.kind == Move::Open);
          app.wait(0.6);
          break;
        case Move::OpenValve:
        case Move::CloseValve:
          app.printer.setValve(move.kind == Move::OpenValve);
          app.wait(0.6);
          break;
        case Move::Wait: {
          const Language lang = std::get<1>(GetParam());
          // The outcome is not looked at here. If the text does not come within the limit, the
          // comparison below fails and shows what was displayed instead.
          app.waitFor(0, sjis(pick(lang, move.then->en1, move.then->ja1)), 30);
          break;
        }
      }
      // Incremented before use, so the first move is reported as move 1.
      expectScreen(app, *move.then, std::string(p.name) + ", move " + std::to_string(++step));
    }
    // Must stop the walk when no job was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(app.printer.finishedJobs().empty()) << p.name;
    EXPECT_EQ(app.printer.finishedJobs().back().name, p.job);
  }
};

TEST_P(Procedures, WalkToTheirEnd) {
  for (const Procedure& p : procedures()) walk(p);
}

// Draining ends on the top screen after a blank moment and the processing text.
TEST_P(Procedures, DrainTrayEndsOnTheTopScreen) {
  // Kept out of the table because it ends differently: closing the valve leads to CLOSE COVER R
  // with no FINISHED? prompt, and closing the cover runs on to the top screen without a key. The
  // blank screen is compared right after the cover's short wait, before the waits for the later
  // texts.
  walk({"drain tray",
        "DRAIN TRAY",
        {keys("M D5 R D11+ap R D4", kItemDrainTray), keys("E", kOpenR), open(R, kOpenValve),
         openValve(kCloseR), close(R, kOpenR), open(R, kCloseValve), closeValve(kCloseR),
         close(R, kBlank), waitFor(kProcessing), waitFor(kTop)}});
}

// With the operator switched on, the test itself touches no cover; it sends keys and lets time
// pass.
TEST_P(Procedures, OperatorDoesTheHandsButNeverPressesEnter) {
  sim::Config config;
  config.model = std::get<0>(GetParam());
  config.language = std::get<1>(GetParam());
  AppSide app(config);
  ASSERT_TRUE(app.connect());
  app.printer.setOperator(true);
  app.wait(0.6);
  app.send("M D5 R D11+ap R E");
  expectScreen(app, kOpenR, "start");
  app.wait(2.0);
  expectScreen(app, kOpenR, "before 3 s");
  // 2.0 and 1.5 add up to 3.5 s, just past the 3 s after which the cover has been opened.
  app.wait(1.5);
  expectScreen(app, kFinished, "after 3 s");
  app.wait(20);
  expectScreen(app, kFinished, "still waiting for ENTER");
  app.send("E");
  expectScreen(app, kCloseR, "after ENTER");
  app.wait(3.5);
  expectScreen(app, kItemWiper, "cover closed by the operator");
  // Asks the printer for the cover itself, as the item screen alone would not prove that it was
  // closed.
  EXPECT_FALSE(app.printer.coverOpen(R));
}

// Three models times two languages give six runs of each TEST_P above.
INSTANTIATE_TEST_SUITE_P(Models, Procedures,
                         ::testing::Combine(::testing::Values("ZQ-810", "ZQ2-810", "ZR-710"),
                                            ::testing::Values(Language::English,
                                                              Language::Japanese)),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the dash has to go: "ZQ-810" in English becomes "ZQ810_en".
                           std::string name = std::get<0>(info.param);
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name +
                                  (std::get<1>(info.param) == Language::English ? "_en" : "_ja");
                         });

}  // namespace
}  // namespace simtest
