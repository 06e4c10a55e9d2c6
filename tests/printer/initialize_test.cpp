// Initialisation against the stand-in printer: what the controller learns of each kind of printer.
#include "rig.h"

namespace printer_test {
namespace {

struct Kind {
  const char* model;
  sim::Language language;
  bool newMenu, inch, fahrenheit, media;
  int inkType;
};

class Initialisation : public ::testing::TestWithParam<Kind> {};

TEST_P(Initialisation, LearnsLanguageUnitsInkAndVersions) {
  const Kind k = GetParam();
  sim::Config c;
  c.model = k.model;
  c.language = k.language;
  c.newMenu = k.newMenu;
  c.inch = k.inch;
  c.fahrenheit = k.fahrenheit;
  c.mediaSetUp = k.media;
  c.inkType = k.inkType;
  Rig rig(c);
  ASSERT_TRUE(rig.initialize()) << rig.printer().lineUtf8(0) << "|" << rig.printer().lineUtf8(1);
  auto& ctl = *rig.ctl;
  EXPECT_EQ(ctl.configuration, (std::vector<int>{k.language == sim::Language::Japanese ? 1 : 0,
                                                 k.inch ? 1 : 0, k.fahrenheit ? 1 : 0}));
  EXPECT_EQ(ctl.newOptionMenu, k.newMenu);
  EXPECT_EQ(ctl.inkType, k.inkType);
  EXPECT_EQ(ctl.inkRemain.size(), ctl.getInkSlotNumber() == 8 || k.newMenu == false ? 8u : 4u);
  EXPECT_TRUE(ctl.checkCompatibility());
}

INSTANTIATE_TEST_SUITE_P(
    Printers, Initialisation,
    ::testing::Values(Kind{"ZQ-810", sim::Language::English, true, false, false, true, 4},
                      Kind{"ZQ-910", sim::Language::Japanese, true, true, true, false, 3},
                      Kind{"ZR-710", sim::Language::English, true, true, false, true, 2},
                      Kind{"ZQ-710", sim::Language::English, false, false, true, true, 4},
                      Kind{"ZR-810", sim::Language::Japanese, false, true, false, false, 2},
                      Kind{"ZQ-810", sim::Language::Japanese, false, false, false, true, 3}));

}  // namespace
}  // namespace printer_test

namespace printer_test {
namespace {

TEST(QuickInitialisation, CompletesFromTheTopScreenAndGivesUpInsideAMenu) {
  Rig rig;
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  EXPECT_EQ(rig.result([&](auto d) { c.CommandInitialize(rig.screen.get(), d, true); }, 60), 0);
  EXPECT_TRUE(c.initialized);

  c.CommandResetVariable();
  c.CommandMenu(rig.screen.get());
  rig.h.advance(1);
  EXPECT_EQ(rig.result([&](auto d) { c.CommandInitialize(rig.screen.get(), d, true); }), 0);
  EXPECT_FALSE(c.initialized);
  EXPECT_EQ(c.configuration, (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(rig.result([&](auto d) { c.CommandGetIsInitialize(rig.screen.get(), d); }), 0);
  EXPECT_TRUE(c.checkCompatibility()) << "an uninitialised printer blocks no screen";

  // A run that gives up after one that completed leaves no language behind, so it must not
  // count as initialised either.
  c.CommandMenu(rig.screen.get());  // back to the top screen
  rig.h.advance(1);
  ASSERT_TRUE(rig.initialize());
  c.CommandMenu(rig.screen.get());
  rig.h.advance(1);
  EXPECT_EQ(rig.result([&](auto d) { c.CommandInitialize(rig.screen.get(), d, true); }), 0);
  EXPECT_FALSE(c.initialized) << "the main menu initialises again before the next page";
}

// The connection screen's quick run can start while a screen's full run is under way; it resets
// what the full run had learned, so the full run's end leaves the controller uninitialised and
// the next page initialises again, rather than walking the menus in no panel language.
TEST(QuickInitialisation, AQuickRunDuringAFullOneLeavesItUninitialised) {
  Rig rig;
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  int full = kNoAnswer;
  c.CommandInitialize(
      rig.screen.get(), [&](int r) { full = r; }, false);
  ASSERT_TRUE(rig.h.runUntil([&] { return c.configuration[0] != -1; }, 10));
  engine::Ref<engine::Node> other = engine::Node::create();
  rig.h.stage().runningScene()->addChild(other.get());
  c.CommandInitialize(
      other.get(), [](int) {}, true);
  ASSERT_TRUE(rig.h.runUntil([&] { return full != kNoAnswer; }, 60));
  EXPECT_FALSE(c.initialized);
  EXPECT_EQ(rig.result([&](auto d) { c.CommandGetIsInitialize(rig.screen.get(), d); }), 0);
}

TEST(QuickInitialisation, AModelOutsideTheSupportedListIsNotCompatible) {
  sim::Config config;
  config.model = "ZQ2-810";
  Rig rig(config);
  ASSERT_TRUE(rig.initialize());
  EXPECT_FALSE(rig.ctl->checkCompatibility());
}

// The old option menu ends on an ink read. A fatal error raised there, whose popup answers
// "stop" at once, cuts the read short; the initialisation has finished its walk and still reports
// its 0 whole, so the page that asked for it opens.
TEST(OldMenuInitialisation, AnAnswerDuringTheLastInkReadDoesNotCutTheEndShort) {
  sim::Config config;
  config.model = "ZQ-710";
  config.newMenu = false;
  Rig rig(config);
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  auto answers = std::make_shared<Answers<int>>();
  c.CommandInitialize(
      rig.screen.get(),
      [answers, &c](int r) {
        answers->values.push_back(r);
        answers->cutShort.push_back(c.wasCutShort());
      },
      false);
  ASSERT_TRUE(rig.h.runUntil([&] { return !c.firmwareText.empty(); }, 60));
  ASSERT_TRUE(
      rig.h.runUntil([&] { return rig.printer().cursor().find("INK") != std::string::npos; }, 10))
      << rig.printer().cursor();
  rig.printer().raiseError(sim::ErrorScreen::PumpProtection);
  ASSERT_TRUE(rig.h.runUntil([&] { return !rig.popups.empty(); }, 10));
  rig.answer(true);
  rig.h.runUntil([&] { return answers->any(); }, 20);
  rig.h.advance(1);
  EXPECT_EQ(answers->values, std::vector<int>{0});
  EXPECT_EQ(answers->cutShort, std::vector<bool>{false});
  EXPECT_TRUE(c.initialized);
}

}  // namespace
}  // namespace printer_test
