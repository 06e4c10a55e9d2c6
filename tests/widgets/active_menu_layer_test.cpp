/*
 * Drives a real menu widget with taps, drags and counted time, and checks row geometry,
 * call-backs, sliding sub-lists, scroll position, arrows and pictures. The call-backs write their
 * names into `ran`, so a test reads what a touch did from that list and from the positions of
 * nodes. The helpers dereference `menu`, so a menu has to be made before they are used. The suites
 * that take a window size run once for the phone and once for the tablet.
 */
#include "widgets/active_menu_layer.h"

#include <gtest/gtest.h>

#include "widget_fixture.h"

using engine::Vec2;
using Row = ActiveMenuLayer::_st_activemenu_list;
using Sub = ActiveMenuLayer::_st_activemenu_item;

namespace {

struct MenuFixture : widgets_test::WidgetFixture {
  std::vector<std::string> ran;
  ActiveMenuLayer* menu = nullptr;
  MenuFixture() { realText = true; }

  // The name is captured by value and outlives the caller's string, but the call-back writes
  // through `this`, so it must not run after the fixture is gone.
  ActiveMenuLayer::Callback run(std::string name) {
    return [this, name](engine::Object*) { ran.push_back(name); };
  }
  std::vector<Sub> subs(const char* const* titles, int count) {
    std::vector<Sub> out;
    for (int i = 0; i < count; ++i) out.push_back({titles[i], run(titles[i])});
    return out;
  }
  // Four rows: "Cleaning" opens three sub-rows, "Media" six.
  std::vector<Row> rows() {
    static const char* cleaning[] = {"Normal", "Medium", "Powerful"};
    static const char* media[] = {"Heater", "Feed", "Cutter", "Print & cut", "Crop", "Head"};
    return {{"images/img_status.png", "Status", run("status"), {}},
            {"images/img_cleaning1.png", "Cleaning", {}, subs(cleaning, 3)},
            {nullptr, "Media", {}, subs(media, 6)},
            {nullptr, "Settings", run("settings"), {}}};
  }
  // The frame at the end lets the new menu be processed once before a test measures or touches it.
  // An earlier menu is not taken out here; tests that build a second one remove the first
  // themselves.
  ActiveMenuLayer* make(engine::Size size, bool arrow, std::vector<Row> r) {
    menu = ActiveMenuLayer::create(scene, size, r, arrow);
    menu->setPosition({0, 0});
    scene->addChild(menu);
    stage->frame(kFrame);
    return menu;
  }
  engine::Node* content() const { return menu->scrollLayer()->getScrollLayer(); }
  // The middle of main row i while the content is at the top.
  Vec2 row(int i) const {
    // y grows upwards, so rows count down from the menu's height: at 1600 high with a pitch of
    // 246, row 1 is at 1600 - (246 + 123) = 1231. Open lists and scrolling are not counted; tests
    // add those shifts.
    return {200, menu->size().height - (menu->mainRowPitch() * i + menu->mainRowPitch() / 2.f)};
  }
  // Returns the content's child that holds the tagged item, not the item itself, because the
  // holder is what moves when a list above it opens. Null when no row has this index.
  engine::Node* rowMenu(int i) const {
    for (auto& c : content()->children())
      if (c->getChildByTag(ActiveMenuLayer::kItemTag + i)) return c.get();
    return nullptr;
  }
};

TEST_F(MenuFixture, LengthsFollowTheWidth) {
  make({1080, 1600}, false, rows());
  EXPECT_EQ(menu->mainRowPitch(), 246);
  EXPECT_EQ(menu->subRowHeight(), 168);
  EXPECT_EQ(menu->subListOffset(), 26);
  menu->removeFromParent();
  make({540, 1600}, false, rows());
  EXPECT_EQ(menu->mainRowPitch(), 123);
  EXPECT_EQ(menu->subRowHeight(), 84);
  EXPECT_EQ(menu->subListOffset(), 13);
}

TEST_F(MenuFixture, PlainRowsRunTheirCallbackOnATapOnly) {
  make({1080, 1600}, false, rows());
  tap(row(3));
  // The drag starts on "Status" and travels 200 points, so it must count as scrolling. The wait
  // after it gives a late call-back time to show up.
  drag(row(0), row(0) + Vec2{0, 200});
  frames(1.5f);
  EXPECT_EQ(ran, std::vector<std::string>{"settings"});
}

TEST_F(MenuFixture, SubListsOpenInTimeAndPushTheRowsBelow) {
  make({1080, 1600}, false, rows());
  float settingsY = rowMenu(3)->position().y;
  tap(row(1));  // three sub-rows: 0.1 s
  frames(0.05f);
  // Halfway through, the row must still be on its way down, which tells a slide from a jump.
  EXPECT_GT(rowMenu(3)->position().y, settingsY - 3 * 168);
  frames(0.1f);
  EXPECT_NEAR(rowMenu(3)->position().y, settingsY - 3 * 168, 0.01);
  // Five flags for four rows: the filler has the index after the last row.
  EXPECT_EQ(menu->getOpenSubItemList(), (std::vector<bool>{false, true, false, false, false}));

  // row(2) assumes closed lists, so the tap goes 504 points lower, where the first open list has
  // pushed "Media". Both lists stay open, and 3 + 6 sub-rows shift "Settings" by 9 * 168 = 1512.
  tap(row(2) - Vec2{0, 3 * 168});  // six sub-rows: 0.2 s
  frames(0.15f);
  EXPECT_GT(rowMenu(3)->position().y, settingsY - 9 * 168);
  frames(0.1f);
  EXPECT_NEAR(rowMenu(3)->position().y, settingsY - 9 * 168, 0.01);

  // A sub-row runs its own call-back.
  tap(row(2) + Vec2{0, -3 * 168 - 110 - 84});
  EXPECT_EQ(ran, std::vector<std::string>{"Heater"});
}

TEST_F(MenuFixture, ClosingGoesBackToTheTopAndOpeningStaysPut) {
  std::vector<Row> many = rows();
  for (int i = 0; i < 5; ++i) many.push_back({nullptr, "More", run("more"), {}});
  make({1080, 1600}, false, many);  // 9 rows of 246 overflow 1600: a 100-point filler
  // The rows take 2214 points and the filler makes it 2314; with the list open the content is 2818
  // high.
  float base = 9 * 246 + 100;
  tap(row(1));
  frames(0.2f);
  EXPECT_EQ(menu->scrollLayer()->getScrollSize().height, base + 3 * 168);
  menu->scrollLayer()->scrollToPoint({0, 50});
  // Scrolled by 50, the content sits 50 points higher, and so does the row to hit.
  tap(row(1) + Vec2{0, 50});
  frames(0.2f);
  EXPECT_EQ(menu->scrollLayer()->getScrollSize().height, base);
  EXPECT_EQ(menu->getCurrentScrollPosY(), 0);
}

TEST_F(MenuFixture, FillerReachesTheBottomOfAShortMenu) {
  make({1080, 1600}, false, rows());
  engine::Node* filler = content()->getChildByTag(ActiveMenuLayer::kItemTag + 4);
  ASSERT_NE(filler, nullptr);
  EXPECT_EQ(filler->size().height, 1600 - 4 * 246);
}

TEST_F(MenuFixture, SavedListsAreRestoredAtOnce) {
  make({1080, 1600}, false, rows());
  float settingsY = rowMenu(3)->position().y;
  // Four rows and nine sub-rows make 984 + 1512 = 2496 points, more than the menu's 1600, so a
  // scroll position of 40 can be reached.
  menu->setOpenSubItemList({false, true, true, false, false}, 40, 0);
  for (int i = 0; i < 6; ++i) stage->frame(kFrame);  // each list's done step waits a frame
  EXPECT_NEAR(rowMenu(3)->position().y, settingsY - 9 * 168, 0.01);
  EXPECT_EQ(menu->getCurrentScrollPosY(), 40);
}

TEST_F(MenuFixture, TabletMenuMarksTheFirstPlainRow) {
  make({1080, 1600}, true, rows());
  auto arrow = [&](int i) { return find(menu, ActiveMenuLayer::kArrowTag + i); };
  EXPECT_TRUE(arrow(0)->visible());
  // Rows 1 and 2 open lists, so row 3 is the next plain one.
  EXPECT_FALSE(arrow(3)->visible());
  menu->showButtonArrowByIndex(3);
  EXPECT_FALSE(arrow(0)->visible());
  EXPECT_TRUE(arrow(3)->visible());
  menu->hideButtonArrow();
  EXPECT_FALSE(arrow(3)->visible());
  menu->removeFromParent();
  make({1080, 1600}, false, rows());
  EXPECT_FALSE(find(menu, ActiveMenuLayer::kArrowTag)->visible());
}

// Rows overlap by design: each row's picture reaches 22 points (scaled) into the next one as a
// shadow, and an open list's first sub-row starts under its row's picture. A tap anywhere in such
// a band runs the row drawn in front, and only that one.
struct MenuBands : MenuFixture, ::testing::WithParamInterface<engine::Size> {
  void SetUp() override {
    // The parameter goes into `design` before the base set-up runs, and the menu is made after it,
    // because make() needs the scene and the stage.
    design = GetParam();
    MenuFixture::SetUp();
    fresh();
  }
  // The phone menu spans the window; the tablet's takes 30 % of it.
  void fresh() {
    if (menu) menu->removeFromParent();
    float width = design.width > 2000 ? design.width * 0.3f : design.width;
    make({width, design.height - 300}, false, rows());
    ran.clear();
  }
  engine::Rect box(int row) const {
    return find(content(), ActiveMenuLayer::kItemTag + row)->worldBox();
  }
  // What one tap at height y did: the call-backs run and the lists opened.
  std::vector<std::string> tapAt(float y) {
    // `ran` is not emptied here and lists opened earlier are reported too, so a caller that wants
    // one tap's effect clears or rebuilds first.
    tap({box(0).origin.x + 200, y});
    frames(0.3f);
    std::vector<std::string> did = ran;
    std::vector<bool> open = menu->getOpenSubItemList();
    for (size_t i = 0; i < open.size(); ++i)
      if (open[i]) did.push_back("open " + std::to_string(i));
    return did;
  }
};

TEST_P(MenuBands, ATapInAnOverlapRunsTheRowInFront) {
  const std::vector<std::string> runs[] = {{"status"}, {"open 1"}, {"open 2"}, {"settings"}};
  for (int upper : {0, 1, 2}) {
    fresh();
    float bottom = box(upper).origin.y, top = box(upper + 1).origin.y + box(upper + 1).size.height;
    ASSERT_GT(top - bottom, 20 * menu->mainRowPitch() / 246.f) << "rows " << upper << " overlap";
    // Both edges of the band belong to the upper row, drawn in front; just below it, the lower.
    for (auto [y, row] :
         {std::pair{top - 0.5f, upper}, {bottom + 0.5f, upper}, {bottom - 0.5f, upper + 1}}) {
      // A new menu for each tap keeps an opened list or a recorded name out of the next result.
      // The heights measured above still hold, since the same rows are built at the same size.
      fresh();
      EXPECT_EQ(tapAt(y), runs[row]) << "below row " << upper << ", at " << y;
    }
  }
}

TEST_P(MenuBands, TheTopOfAFirstSubRowUnderItsRowClosesTheList) {
  ASSERT_EQ(tapAt(middle(find(content(), ActiveMenuLayer::kItemTag + 1)).y),
            std::vector<std::string>{"open 1"});
  float bottom = box(1).origin.y;
  // The first sub-row, just clear of its row's picture, then its top under that picture.
  EXPECT_EQ(tapAt(bottom - 0.5f), (std::vector<std::string>{"Normal", "open 1"}));
  // Without this, "Normal" from the previous tap would be reported again.
  ran.clear();
  EXPECT_EQ(tapAt(bottom + 0.5f), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Geometry, MenuBands,
                         ::testing::Values(widgets_test::kPhone, widgets_test::kTablet),
                         widgets_test::geometryName);

struct MenuPictures : MenuFixture, ::testing::WithParamInterface<engine::Size> {
  void SetUp() override {
    design = GetParam();
    MenuFixture::SetUp();
    if (!startPictures()) GTEST_SKIP() << "no offscreen GL here";
  }
};

TEST_P(MenuPictures, RowsAndAnOpenList) {
  bool tablet = design.width > 2000;
  engine::Size size = tablet ? engine::Size{900, design.height - 200}
                             : engine::Size{design.width, design.height - 200};
  make(size, tablet, rows());
  picture("menu_closed");
  tap(row(1));
  frames(0.3f);
  picture("menu_open");
}

INSTANTIATE_TEST_SUITE_P(Geometry, MenuPictures,
                         ::testing::Values(widgets_test::kPhone, widgets_test::kTablet),
                         widgets_test::geometryName);

}  // namespace
