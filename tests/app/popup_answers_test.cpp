// Each kind of error-popup answer, as the printer sees it: the keys it gets and whether its
// prompt is gone.
#include "app/status_layer.h"
#include "app/top_scene.h"
#include "app_fixture.h"

namespace apptest {
namespace {

using sim::ErrorScreen;

// A sent message counts as a key when its size is exactly 7. The total covers the whole list,
// earlier keys included, so a test compares it with a reading taken before its tap.
int keyPackets(App& a) {
  int n = 0;
  for (auto& m : a.h.java().sent) n += m.size() == 7;
  return n;
}

// Waits for the code as well as the flag, so a popup for some other error does not pass. Gives
// false if the pair has not come within the limit of 10.
bool raise(App& a, ErrorScreen screen, int code) {
  a.h.printer().raiseError(screen);
  return a.h.runUntil(
      [&] { return BaseLayer::mIsErrorPopup && BaseLayer::mLastErrorPopupCode == code; }, 10);
}

// The name becomes part of the test's name, so it must be unique and hold no spaces or dashes. The
// button is a text key, not the caption on screen.
struct Answer {
  const char* name;
  ErrorScreen screen;
  int code;
  const char* button;
};

class KeyAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(KeyAnswers, ClearThePromptAtThePrinter) {
  const Answer& c = GetParam();
  App a(options(false));
  ASSERT_TRUE(a.connect());
  ASSERT_TRUE(raise(a, c.screen, c.code));
  // Read once the popup stands, so that keys sent while connecting are not taken for the answer.
  int before = keyPackets(a);
  ASSERT_TRUE(a.tapKey(c.button));
  a.h.advance(3);
  // Only growth is asked for, so an answer may take one key or several.
  EXPECT_GT(keyPackets(a), before);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "the prompt is gone, so no popup comes back";
}

// NowEmpty stands here twice with the same code: its popup offers two answers, and each is tried
// against a fresh prompt.
INSTANTIATE_TEST_SUITE_P(
    Prompts, KeyAnswers,
    ::testing::Values(Answer{"Enter", ErrorScreen::PressEnter, printer::ERR_PRESSENTER,
                             "STRING_POPUP_LAYER_BASE_BTN1"},
                      Answer{"EnterOfTwo", ErrorScreen::NowEmpty,
                             printer::ERR_EMPTY_DRAIN_BOTTLE_CONFIRM,
                             "STRING_POPUP_LAYER_BASE_BTN2"},
                      Answer{"LeftThenEnter", ErrorScreen::NowEmpty,
                             printer::ERR_EMPTY_DRAIN_BOTTLE_CONFIRM,
                             "STRING_POPUP_LAYER_BASE_BTN3"},
                      Answer{"EnterOfThree", ErrorScreen::CancelCropmark, printer::ERR_CROPMARK,
                             "STRING_POPUP_LAYER_BASE_BTN6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PopupAnswers, CloseSendsNothingAndTheOpenCoverIsToldAgain) {
  App a(options(false));
  ASSERT_TRUE(a.connect());
  ASSERT_TRUE(raise(a, ErrorScreen::FrontCover, printer::ERR_FRONTCOVER));
  int before = keyPackets(a);
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  // A short step lets a wrongly sent key show up in the count before the wait for the popup's
  // return begins.
  a.h.advance(0.1);
  EXPECT_EQ(keyPackets(a), before);
  EXPECT_TRUE(a.h.runUntil([&] { return BaseLayer::mIsErrorPopup; }, 5))
      << "the cover is still open";
  a.h.printer().setCover(sim::Cover::Front, false);
  EXPECT_TRUE(a.h.runUntil([&] { return !BaseLayer::mIsErrorPopup; }, 5))
      << "closed at the printer, the popup goes by itself";
}

TEST(PopupAnswers, HomeLeavesAFatalErrorForTheMainMenu) {
  App a(options(false));
  ASSERT_TRUE(a.connect());
  // Leaves the main menu first; otherwise the last wait could find TopScene already there and
  // prove nothing about the button.
  ASSERT_TRUE(a.tapKey("STRING_STATUS"));
  ASSERT_TRUE(a.waitFor<StatusLayer>(20));
  ASSERT_TRUE(a.quiet());
  ASSERT_TRUE(raise(a, ErrorScreen::ServiceCall, printer::ERR_SERVICE_CALL));
  ASSERT_TRUE(a.tapKey("STRING_POPUP_LAYER_BASE_BTN1"));
  EXPECT_TRUE(a.waitFor<TopScene>(5));
}

TEST(PopupAnswers, OnATabletAPagesPopupsGoWithThePage) {
  App a(options(true));
  ASSERT_TRUE(a.connect());
  // Held, so that the new page cannot be given the old one's address once it is freed.
  engine::Ref<BaseLayer> page = a.screen();
  ASSERT_NE(page.get(), nullptr);
  page->showPopup("for this page", page.get(), a.text("STRING_POPUP_LAYER_BASE_BTN1"), {}, -1,
                  true);
  // Seen on screen first, so that its absence at the end means it was taken away, not that it
  // never came up.
  ASSERT_TRUE(a.waitForText("for this page", 2));
  BaseLayer::movePage(0, 0, nullptr);
  a.h.advance(0.5);
  EXPECT_NE(a.screen(), page.get()) << "a new status page";
  EXPECT_FALSE(a.h.findLabel("for this page"));
}

}  // namespace
}  // namespace apptest
