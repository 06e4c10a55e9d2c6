// What the media screens do besides reading and saving: the test prints and the test cut, the
// batch pager's swipes, and the head height that follows the lever.
#include <algorithm>

#include "screens/common/long_press_button.h"
#include "screens/common/page_slide.h"
#include "screens/media/batch_settings_layer.h"
#include "screens/media/bidir_adj_detailed_layer.h"
#include "screens/media/heater_setting_layer.h"
#include "screens/media/print_head_height_layer.h"
#include "screens_fixture.h"
#include "services/localized_string.h"
#include "widgets/picker_frame.h"
#include "widgets/radio_button.h"

namespace screentest {
namespace {

// One test print or test cut to drive through its popups. The stem is put between "STRING_POPUP_"
// and an ending, so CUTTER_BLADE gives STRING_POPUP_CUTTER_BLADE_BTN1, _BTN2 and _SETUP.
struct Print {
  // Becomes the test's name suffix, so it must be unique in the table and hold no characters gtest
  // refuses, such as the hyphen in PRINT-CUT.
  const char* name;
  const char* row;
  int button;       // on the page
  // Compared with the name of the finished job. "TEST CUT" also selects the branch that expects no
  // print popup, so the spelling matters twice.
  const char* job;  // the printer's row that ran it
  const char* stem;
};
const Print kPrints[] = {
    {"FeedCalibration", "STRING_FEED_CALIBRATION", 0, "TEST PRINT", "FEED_CALIBRATION"},
    {"Bidirectional", "STRING_BIDIRECTIONAL_ADJUSTMENT_SIMPLE", 0, "TEST PRINT",
     "BIDIRECTIONAL_ADJ_SIMPLE"},
    {"PrintCut2", "STRING_PRINT-CUT_ADJUSTMENT", 2, "TEST PRINT 2", "PRINT-CUT_ADJ"},
    {"CutterTestCut", "STRING_CUTTER_BLADE_ADJUSTMENT", 0, "TEST CUT", "CUTTER_BLADE"},
};

class TestPrints : public ::testing::TestWithParam<Print> {};

// Taps the same button three times: declined, accepted, and then with the media taken out. The
// order matters, because the accepted run reads the first finished job and relies on the declined
// one having left none.
TEST_P(TestPrints, AskThenPrintAndWithoutMediaAskForIt) {
  const Print& p = GetParam();
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  ASSERT_NE(s.open("STRING_MEDIA_SETTINGS", p.row), nullptr);
  std::string key = std::string("STRING_POPUP_") + p.stem;

  // The first answer only closes.
  ASSERT_TRUE(s.tapButton(p.button));
  ASSERT_TRUE(s.tapKey((key + "_BTN1").c_str()));
  s.h.advance(2);
  EXPECT_TRUE(s.h.printer().finishedJobs().empty());

  ASSERT_TRUE(s.tapButton(p.button));
  ASSERT_TRUE(s.tapKey((key + "_BTN2").c_str()));
  // A print is recognised by the popup that follows it, a cut by the app going quiet with the
  // panel's cursor empty.
  bool cut = std::string(p.job) == "TEST CUT";
  if (!cut) {
    // Looked for before the wait for the finished job, since the popup belongs to a print under
    // way.
    ASSERT_TRUE(s.h.runUntil([&] { return s.screen()->isVisiblePopupForTestPrint(); }, 10))
        << "the print is followed";
  }
  ASSERT_TRUE(s.h.runUntil([&] { return !s.h.printer().finishedJobs().empty(); }, 120));
  EXPECT_EQ(s.h.printer().finishedJobs().front().name, p.job);
  if (cut) {
    ASSERT_TRUE(s.quiet(30));
    EXPECT_EQ(s.h.printer().cursor(), "") << "the head adjust brought the panel home";
  }

  s.h.advance(10);
  s.h.printer().setMedia(false);
  s.h.advance(2);
  // Counted after the media is gone and time has passed, so a job that ended late is not blamed on
  // the tap below.
  size_t jobs = s.h.printer().finishedJobs().size();
  ASSERT_TRUE(s.tapButton(p.button));
  EXPECT_TRUE(s.waitForKey((key + "_SETUP").c_str(), 5));
  s.h.advance(5);
  EXPECT_EQ(s.h.printer().finishedJobs().size(), jobs) << "nothing printed without media";
}

INSTANTIATE_TEST_SUITE_P(Media, TestPrints, ::testing::ValuesIn(kPrints),
                         [](const auto& info) { return std::string(info.param.name); });

// The batch pager, once its first page has read its values and the app has settled.
BatchSettingsLayer* openWithItsFirstPageRead(Screens& s) {
  // Null if the pager did not open, if no value page stood within 30 seconds, or if the app did
  // not go quiet. The && keeps the wait from running without a pager.
  BatchSettingsLayer* pager = s.openBatchSettings();
  bool read =
      pager &&
      s.h.runUntil([&] { return s.find<ValueScreen>() && s.find<ValueScreen>()->page(); }, 30);
  return read && s.quiet() ? pager : nullptr;
}

class Pager : public ::testing::TestWithParam<bool> {};

// Goes from page 0 to 1, back to 0, against the end at 0, and then tries a drag too short to
// count. The second after a drag lets the slide finish before the index and the pages are checked.
TEST_P(Pager, SwipesTurnThePagesWithinTheEndsAndALeftPageIsMadeAgain) {
  Screens s(GetParam(), metricTwoHeads());
  ASSERT_TRUE(s.connect());
  auto* pager = openWithItsFirstPageRead(s);
  ASSERT_NE(pager, nullptr);
  s.picture("batch_heater");

  // A swipe that starts on a value field turns the page and opens no picker.
  engine::Label* field = s.h.findLabel("35°C");
  ASSERT_NE(field, nullptr);
  engine::Rect r = field->worldBox();
  // The drag begins 300 to the right of the text's left edge, at half its height, and ends 100 to
  // the left of that edge.
  engine::Vec2 start{r.origin.x + 300, r.origin.y + r.size.height / 2};
  s.drag(start, start + engine::Vec2{-400, 0});
  s.h.advance(1);
  EXPECT_EQ(pager->currentPageIndex, 1);
  EXPECT_NE(s.find<PrintHeadHeightLayer>(), nullptr);
  EXPECT_EQ(s.find<PickerFrame>(), nullptr);
  EXPECT_EQ(s.find<HeaterSettingLayer>(), nullptr) << "the page that left is gone";
  EXPECT_TRUE(s.h.device().logged("screens", "Swipe LEFT."));

  // Back, then past the first page: nothing further.
  engine::Vec2 mid{s.h.stage().designSize().width / 2, 900};
  s.drag(mid, mid + engine::Vec2{400, 0});
  s.h.advance(1);
  // The index is already 0 here, so this second drag to the right must leave it there.
  s.drag(mid, mid + engine::Vec2{400, 0});
  s.h.advance(1);
  EXPECT_EQ(pager->currentPageIndex, 0);
  // The heater page was removed when it slid out, so its value can show again only on a page made
  // anew that has read the printer.
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.findLabel("35°C"); }, 30)) << "read again";

  // A short swipe is no swipe.
  s.drag(mid, mid + engine::Vec2{-140, 0});
  s.h.advance(1);
  EXPECT_EQ(pager->currentPageIndex, 0);
  EXPECT_TRUE(s.h.device().logged("screens", "Swipe RIGHT."));
  s.h.tap(mid);
  s.h.advance(0.5);
  EXPECT_TRUE(s.h.device().logged("screens", "onTap called."));
}

// Swipes quicker than a slide: on, back and on again within 0.3 s. Every page but the last
// one asked for leaves, however many have the same page's tag on the way.
TEST_P(Pager, SwipesWithinOneSlideLeaveOnlyTheLastPage) {
  // The pager is taken as soon as the heater page exists, without waiting for its values, so the
  // swipes also meet a page that may still be reading.
  Screens s(GetParam(), metricTwoHeads());
  ASSERT_TRUE(s.connect());
  auto* pager = s.openBatchSettings();
  ASSERT_NE(pager, nullptr);
  ASSERT_TRUE(s.h.runUntil([&] { return s.find<HeaterSettingLayer>(); }, 30));
  // The index goes 0, 1, 0, 1, with 0.05 seconds after each step, so new slides begin while
  // earlier ones still run.
  for (bool back : {false, true, false}) {
    pager->moveBySwipe(back);
    s.h.advance(0.05);
  }
  s.h.advance(2);
  EXPECT_EQ(pager->currentPageIndex, 1);
  // The children are counted because a lookup by tag could be satisfied by a leaving page that
  // carries the same tag as the shown one.
  EXPECT_EQ(pager->pages()->children().size(), 1u);
  EXPECT_EQ(pager->pages()->shown()->tag(), 1);
  EXPECT_EQ(s.find<HeaterSettingLayer>(), nullptr) << "no page left behind the one shown";
}

INSTANTIATE_TEST_SUITE_P(Layouts, Pager, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

struct PagerScreen {
  const char* language;
  engine::Size window;
};

class PagerLook : public ::testing::TestWithParam<PagerScreen> {};

// The pages stand a little below the pager; on a tablet the pager stands inside the window, and
// what a page has there (the German heater page's help box) would show as a line under the dots.
TEST_P(PagerLook, NothingOfAPageShowsUnderItsDots) {
  services::reloadLocalizedStrings();
  harness::Options o = apptest::options(true, {metricTwoHeads()});
  o.language = GetParam().language;
  o.window = GetParam().window;
  Screens s(std::move(o));
  ASSERT_TRUE(s.connect());
  auto* pager = openWithItsFirstPageRead(s);
  ASSERT_NE(pager, nullptr);
  if (!s.picture(std::string("batch_dots_") + GetParam().language)) GTEST_SKIP() << "no GL here";
  const pictures::Snapshot& picture = *s.lastPicture();
  engine::Node* bar = pager->getChildByTag(BatchSettingsLayer::kIndicatorTag);
  engine::Node* dot = bar->children().front().get();
  // World y grows upward, so a node's local origin gives its lower edge. The strip searched lies
  // between the pages' lower edge and that of the dots.
  float dotsBottom = dot->toWorld({0, 0}).y;
  float pagesBottom = pager->pages()->toWorld({0, 0}).y;
  float left = pager->toWorld({0, 0}).x, width = pager->size().width;
  float pixel = 1 / picture.pixelsPerPoint();
  // The bar and the window around the pager are light; a page's lines and texts are not.
  constexpr int kLight = 235;
  // Samples pixel centres: half a pixel in, then whole pixels. At 2 pixels a point, pixel is 0.5
  // and the samples fall at 0.25, 0.75, 1.25 and so on from the edge.
  for (float y = pagesBottom + pixel / 2; y < dotsBottom; y += pixel)
    for (float x = left + pixel / 2; x < left + width; x += pixel) {
      uint32_t p = picture.pixel({x, y});
      // Takes the lowest of the three colour channels in the upper bytes and ignores the lowest
      // byte. White gives 255, while a pure red gives 0 and so counts as dark too.
      int darkest = std::min({int(p >> 24), int(p >> 16 & 0xff), int(p >> 8 & 0xff)});
      if (darkest < kLight) {
        ADD_FAILURE() << "a dark pixel (" << darkest << ") at " << x << ", " << y
                      << ", under the dots (" << dotsBottom << ") and above the pages' edge ("
                      << pagesBottom << ")";
        // Stops at the first dark pixel, so a line across the page gives one failure and not
        // hundreds.
        return;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Tablets, PagerLook,
                         ::testing::Values(PagerScreen{"de", {1280, 800}},
                                           PagerScreen{"de", {2560, 1600}},
                                           PagerScreen{"en", {1280, 800}}),
                         [](const auto& info) {
                           // The width is part of the name because German runs at two window
                           // sizes: de1280, de2560 and en1280.
                           return std::string(info.param.language) +
                                  std::to_string(static_cast<int>(info.param.window.width));
                         });

// Page 1 of the head height, once it has slid in and follows the lever.
RadioButton* leverRadio(PrintHeadHeightLayer* screen) {
  // The tag is checked first because the cast and item 5 below hold for page 1 alone. During a
  // change of page the result is null, so callers wait for a non-null one before they use it.
  if (screen->pages()->shownTag() != PrintHeadHeightLayer::kPage1) return nullptr;
  auto* page = static_cast<PageLayer*>(screen->pages()->shown());
  return dynamic_cast<RadioButton*>(page->getMainItemNode(5));
}

TEST(HeadHeight, FollowsTheLeverUntilOkThenUnlocks) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  ASSERT_TRUE(s.tapKey("STRING_MEDIA_SETTINGS"));
  s.h.advance(1);
  ASSERT_TRUE(s.tapKey("STRING_PRINT-HEAD_HEIGHT"));
  ASSERT_TRUE(s.waitFor<PrintHeadHeightLayer>(10));
  auto* screen = s.find<PrintHeadHeightLayer>();
  s.h.advance(1);
  EXPECT_EQ(s.h.printer().cursor(), "") << "opening sends nothing";

  engine::Node* page0 = screen->pages()->shown();
  // Item 7 holds the button as its first child, on the start page and on page 1 alike.
  auto* start = static_cast<PageLayer*>(page0)->getMainItemNode(7);
  s.tapCentre(start->children().front().get());
  ASSERT_TRUE(s.h.runUntil([&] { return leverRadio(screen) != nullptr; }, 15));
  EXPECT_TRUE(s.app->getPageMoveLocked());
  s.h.advance(1);
  EXPECT_EQ(leverRadio(screen)->selectedIndex(), 1) << "the lever starts low";
  s.h.printer().setLever(sim::Lever::High);
  // Index 0 stands for the high lever and 1 for the low one. The radio must move without a tap,
  // from what the printer reports.
  ASSERT_TRUE(s.h.runUntil([&] { return leverRadio(screen)->selectedIndex() == 0; }, 5));

  auto* page1 = static_cast<PageLayer*>(screen->pages()->shown());
  s.tapCentre(page1->getMainItemNode(7)->children().front().get());
  ASSERT_TRUE(s.h.runUntil([&] { return screen->pages()->shownTag() == 0; }, 20));
  // The lock taken when page 1 came up must be gone once the start page shows again, or the user
  // could not leave the screen.
  EXPECT_FALSE(s.app->getPageMoveLocked());
  ASSERT_TRUE(s.quiet(5));
  EXPECT_EQ(s.h.printer().cursor(), "");
}

TEST(HeadHeight, APollThatEndsWithoutTheTopDisplayReleasesTheLock) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  BaseLayer::movePage(1, 2, nullptr);
  ASSERT_TRUE(s.waitFor<PrintHeadHeightLayer>(10));
  auto* screen = s.find<PrintHeadHeightLayer>();
  s.h.advance(1);
  // Starts the lever page directly, in place of the tap on the start button.
  screen->onStart();
  ASSERT_TRUE(s.h.runUntil([&] { return leverRadio(screen) != nullptr; }, 15));
  s.h.advance(1);
  // The printer stops answering while the lever is being polled, so the poll ends in an error and
  // not through OK. The lock and the busy indicator must be released on this path as well.
  s.h.printer().setSilent(true);
  ASSERT_TRUE(s.h.runUntil([&] { return BaseLayer::mIsErrorPopup; }, 15)) << "the poll timed out";
  s.h.printer().setSilent(false);
  EXPECT_FALSE(s.app->getPageMoveLocked());
  EXPECT_FALSE(s.indicatorShown());
  ASSERT_TRUE(s.h.runUntil([&] { return screen->pages()->shownTag() == 0; }, 5));
}

}  // namespace
}  // namespace screentest

namespace screentest {
namespace {

TEST(HeldArrow, TheFeedArrowsStandWhereTheirNodeSaysRightUnderTheirHeading) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  BaseLayer::movePage(1, 5, nullptr);
  ASSERT_NE(s.shownScreen(), nullptr);
  std::vector<MenuItemSpriteLongPress*> arrows;
  // A std::function, because the lambda calls itself to walk the whole tree.
  std::function<void(engine::Node*)> look = [&](engine::Node* n) {
    if (auto* a = dynamic_cast<MenuItemSpriteLongPress*>(n)) arrows.push_back(a);
    for (auto& c : n->children()) look(c.get());
  };
  look(s.screen());
  ASSERT_EQ(arrows.size(), 2u);
  engine::Node* node = arrows[0]->parent()->parent();
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  ASSERT_EQ(node->size(), (engine::Size{564, 186}));
  for (auto* arrow : arrows) {
    engine::Vec2 at = arrow->parent()->position();
    // Positions are relative to the 564 wide node: the up arrow stands at its middle, 282, and the
    // other at 486.
    float x = arrow->tag() == BIDirAdjDetailedLayer::kUpTag ? 282 : 486;
    EXPECT_EQ(at.x, x) << "arrow " << arrow->tag();
    EXPECT_EQ(at.y, 105) << "arrow " << arrow->tag();
  }
  engine::Label* heading = s.h.findLabel(s.text("STRING_BIDIRECTIONAL_ADJ_MEDIAFEED"));
  ASSERT_NE(heading, nullptr);
  engine::Rect box = node->worldBox();
  // The lower edge of the heading must meet the upper edge of the node, to within one point.
  EXPECT_NEAR(heading->worldBox().origin.y, box.origin.y + box.size.height, 1)
      << "no gap between the heading and the arrows";
}

TEST(HeldArrow, IsReleasedWhenTheScreenGoes) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  BaseLayer::movePage(1, 5, nullptr);
  ASSERT_NE(s.shownScreen(), nullptr);
  auto* arrow = s.find<MenuItemSpriteLongPress>();
  ASSERT_NE(arrow, nullptr);
  engine::Rect r = arrow->worldBox();
  // Worked out while the arrow exists. The touch ends at this stored point after the page move,
  // when the arrow must no longer be used.
  engine::Vec2 at{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  s.h.stage().touches().began(4242, at);
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.printer().heldKey() != 0; }, 2)) << "held while down";
  BaseLayer::movePage(7, 0, nullptr);
  // The finger is still down here, so the release has to come from the screen going away and not
  // from the end of the touch.
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.printer().heldKey() == 0; }, 5));
  // The late end of the touch must neither reach the arrow that is gone nor press the key again.
  s.h.stage().touches().ended(4242, at);
  s.h.advance(1);
  EXPECT_EQ(s.h.printer().heldKey(), 0);
}

}  // namespace
}  // namespace screentest
