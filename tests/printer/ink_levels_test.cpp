// The ink levels of the second information page: a value is read as levels only at the length of
// one of the two slot counts, and the read copies them into its eight slots.
#include "printer/operations/panel_screens.h"
#include "rig.h"

namespace printer_test {
namespace {

TEST(InkLevels, OnlyAValueOfFourOrEightSlotsIsLevels) {
  struct Case {
    const char* value;
    std::optional<std::vector<int>> levels;
  };
  const Case cases[] = {
      {"A9-1", std::vector<int>{100, 90, 0, 10}},
      {"5A-0129A", std::vector<int>{50, 100, 0, 0, 10, 20, 90, 100}},
      {"", std::nullopt},
      {"A9-12", std::nullopt},
      {"5A-0129A1", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(printer::screens::inkLevels(c.value), c.levels) << '"' << c.value << '"';
}

// The printer's frames: a text at a line's start, and the redraw that shows it.
constexpr unsigned char kText = 0x15, kRedraw = 0x41;

void showLine(PrinterCtrlPlugin& c, int line, const std::string& text) {
  std::vector<unsigned char> f = {kText, static_cast<unsigned char>(text.size() + 2), 0,
                                  static_cast<unsigned char>(line)};
  f.insert(f.end(), text.begin(), text.end());
  c.callbackNotify(f.data(), static_cast<unsigned>(f.size()));
}

// A page whose value runs on into the second line (15 letters) is no reading: the read answers
// with empty slots, and writes nothing past them.
TEST(InkLevels, ALongerValueOnThePageIsNoReading) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  PrinterCtrlPlugin& c = *rig.ctl;
  // The printer walks to the page but stays quiet; the page the read sees is this one.
  rig.printer().setSilent(true);
  std::vector<std::vector<int>> answers;
  c.CommandReGetInkRemain(rig.screen.get(), [&](std::vector<int> v) { answers.push_back(v); });
  rig.h.advance(2);
  showLine(c, 0, "P2 IR:5A-0129A5A");
  showLine(c, 1, "0129A IT:1 LN:0 ");
  unsigned char redraw = kRedraw;
  c.callbackNotify(&redraw, 1);
  rig.h.advance(0.5);
  rig.printer().setSilent(false);
  ASSERT_TRUE(rig.h.runUntil([&] { return !answers.empty(); }, 20));
  EXPECT_EQ(answers.front(), std::vector<int>(8, 0));
}

}  // namespace
}  // namespace printer_test
