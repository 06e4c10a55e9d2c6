/*
 * Builds settings pages from lists of items and checks their layout, scrolling, fields, pickers,
 * help boxes and buttons by touching them as a user would. Items are addressed by their index in
 * the list given to make(), gaps included. A picker opened from a field hangs on the scene, not on
 * the page, so the tests look for it there. What the items report is gathered in `results`, in
 * order of arrival.
 */
#include "widgets/page_layer.h"

#include <gtest/gtest.h>

#include "engine/label.h"
#include "services/localized_string.h"
#include "widget_fixture.h"
#include "widgets/picker_decimal_layer.h"
#include "widgets/picker_layer.h"

using engine::Vec2;
using Item = PageLayer::_st_page_item;
using Result = PageLayer::_st_page_result;

namespace {

constexpr engine::Color4B kTitleBlue{30, 145, 218, 255};

struct PageFixture : widgets_test::WidgetFixture {
  std::vector<Result> results;
  PageLayer* page = nullptr;
  PageFixture() { realText = true; }

  std::function<void(Result)> record() {
    return [this](Result r) { results.push_back(r); };
  }
  // The page covers the whole `design` area with a side margin of 48. The frame at the end lets it
  // be processed once before a test reads positions or touches it.
  PageLayer* make(std::vector<Item> items, bool tablet = false) {
    page = PageLayer::create(scene, tablet, design, 48, std::move(items));
    page->setPosition({0, 0});
    scene->addChild(page);
    stage->frame(kFrame);
    return page;
  }
  ScrollLayer* scroll() const { return page->scrollLayer(); }
  // Grows as the page scrolls towards its end; 0 is the top.
  float contentY() const { return scroll()->getScrollLayer()->position().y; }
  // What the field of item i shows now, in whichever face it wears.
  std::string shownText(int i) const {
    // An item has several faces and shows one at a time, so the text is taken from the visible
    // face. This is what tells a disabled field from an enabled one; "?" means that no visible
    // face has a label.
    auto* item = PageLayer::getPickerItem(page->getMainItemNode(i));
    for (auto& face : item->children())
      if (face->visible())
        for (auto& c : face->children())
          if (auto* l = dynamic_cast<engine::Label*>(c.get())) return l->string();
    return "?";
  }
  // Reads the normal face even when another one is showing, so it gives the field's stored text,
  // not its enabled state.
  std::string fieldText(int i) const {
    auto* item = PageLayer::getPickerItem(page->getMainItemNode(i));
    for (auto& c : item->normalImage()->children())
      if (auto* l = dynamic_cast<engine::Label*>(c.get())) return l->string();
    return "?";
  }
  // The middle of what item i shows (a field's or button's item, else the node), in the window.
  Vec2 at(int i) const {
    // Fields come first, since their item is reached through getPickerItem(). A button's item is a
    // direct child of its node. Anything else is hit in the middle of the node, which for a list
    // of rows need not be the middle of a row.
    engine::Node* node = page->getMainItemNode(i);
    if (engine::Node* item = PageLayer::getPickerItem(node)) return middle(item);
    for (auto& c : node->children())
      if (auto* m = dynamic_cast<engine::MenuItem*>(c.get())) return middle(m);
    return middle(node);
  }
  // Null while no picker is open, which is how the tests check that one was closed or never
  // opened.
  engine::Node* picker() const { return scene->getChildByTag(PageLayer::kPickerTag); }
  // Call this only while a picker is open: the result of picker() is used without a null check.
  Vec2 closeButton() const {
    auto* frame = static_cast<PickerFrame*>(picker());
    return frame->drum()->toWorld({frame->drum()->size().width - 60, 792});
  }
};

TEST_F(PageFixture, TopGapCountsOnlyOnPhones) {
  for (bool tablet : {true, false}) {
    make({PageLayer::TOP_GAP(tablet, 60), PageLayer::LABEL("Title", 64, kTitleBlue)});
    // Item 1 starts right under the gap, so its position shows the gap's height: 60 on a phone,
    // nothing on a tablet.
    EXPECT_EQ(page->getMainItemNode(1)->position().y, design.height - (tablet ? 0 : 60));
    page->removeFromParent();
  }
}

TEST_F(PageFixture, OnlyALongPageScrollsAndItStopsAtItsEnds) {
  make({PageLayer::GAP(300), PageLayer::LABEL("Short", 60, kit::kBody)});
  drag({540, 1000}, {540, 1400});
  EXPECT_EQ(contentY(), 0);

  make({PageLayer::GAP(1500), PageLayer::TEXT_BOX(std::string(300, 'x'), 60, kit::kBody),
        PageLayer::GAP(1500)});
  float total = scroll()->getScrollSize().height;
  ASSERT_GT(total, design.height);
  // The page is at its top, so pulling it down must leave it there.
  drag({540, 1000}, {540, 200});
  EXPECT_EQ(contentY(), 0);
  // Two drags of 1800 points each ask for far more than one page length, so the content has to
  // stop where its last point meets the bottom of the window.
  drag({540, 100}, {540, 1900}, 4);
  drag({540, 100}, {540, 1900}, 4);
  EXPECT_EQ(contentY(), total - design.height);
}

TEST_F(PageFixture, ListsAndFieldsUseTheMarginOnTabletsOnly) {
  for (bool tablet : {false, true}) {
    make({PageLayer::RADIO_BUTTON({"A", "B"}, 0, record()),
          PageLayer::PICKER_NUMBER(30, 15, 120, 15, "min", record())},
         tablet);
    for (int i : {0, 1}) {
      engine::Rect box = page->getMainItemNode(i)->worldBox();
      engine::Node* shown =
          i == 0 ? page->getMainItemNode(0) : PageLayer::getPickerItem(page->getMainItemNode(1));
      // On a tablet the margin of 48 is taken from both sides, hence the start at 48 and the width
      // less 96. The list is measured by its node, the field by the item inside the node.
      EXPECT_EQ(shown->worldBox().origin.x, tablet ? 48 : 0) << i;
      EXPECT_EQ(shown->size().width, tablet ? design.width - 96 : design.width) << i;
      (void)box;
    }
    page->removeFromParent();
  }
}

TEST_F(PageFixture, DecimalFieldOpensOnItsValueAndReportsTheChange) {
  make({PageLayer::PICKER_DECIMAL(2.5f, 0.0f, 5.0f, 0.5f, 1, "mm", record()),
        PageLayer::PICKER_DECIMAL(0.29f, 0.0f, 1.0f, 0.01f, 2, "mm", record())});
  // The store holds the value as an integer scaled by the number of decimals: 2.5 with one decimal
  // is 25.
  EXPECT_EQ(page->store(0)->scaled, 25);
  EXPECT_EQ(fieldText(0), "2.5mm");
  EXPECT_EQ(page->store(1)->scaled, 29);  // rounded, not cut to 28
  EXPECT_EQ(fieldText(1), "0.29mm");

  tap(at(0));
  frames(0.4f);
  auto* p = dynamic_cast<PickerDecimalLayer*>(picker());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getCurrentValueInt(), 25);
  Vec2 whole = p->drum()->toWorld({p->wholeWheel()->position().x, 360});
  // One row is 144 points. The whole wheel goes one row on, from 2 to 3, and comes to rest before
  // the decimal wheel goes one row back, from 5 to 0, so 2.5 becomes 3.0.
  drag(whole, whole + Vec2{0, 144}, 12);  // "3"
  frames(2.5f);
  Vec2 decimals = p->drum()->toWorld({p->decimalWheel()->position().x, 360});
  drag(decimals, decimals + Vec2{0, -144}, 12);  // "0"
  frames(2.5f);
  tap(closeButton());
  frames(0.4f);
  EXPECT_EQ(picker(), nullptr);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].type, 11);
  EXPECT_FLOAT_EQ(results[0].value, 3.0f);
  EXPECT_EQ(results[0].intValue, 30);
  // The field keeps its fixed number of decimals: "3.0mm", not "3mm".
  EXPECT_EQ(fieldText(0), "3.0mm");

  // Opening the second and closing it at once gives back exactly what it showed.
  tap(at(1));
  frames(0.4f);
  tap(closeButton());
  frames(0.4f);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].intValue, 29);
}

TEST_F(PageFixture, StringFieldOutsideItsChoicesShowsDashes) {
  // With two choices the valid indexes are 0 and 1, so 2 has no text to show. The picker opens on
  // the first choice instead, and closing it untouched reports index 0.
  make({PageLayer::PICKER_STRING({"Off", "On"}, 2, record()),
        PageLayer::PICKER_STRING({"Off", "On"}, 1, record())});
  EXPECT_EQ(fieldText(0), "---");
  EXPECT_EQ(fieldText(1), "On");
  tap(at(0));
  frames(0.4f);
  tap(closeButton());
  frames(0.4f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].type, 9);
  EXPECT_EQ(results[0].value, 0);
  EXPECT_EQ(fieldText(0), "Off");
}

TEST_F(PageFixture, DisabledFieldShowsDashesAndOpensNothing) {
  make({PageLayer::PICKER_NUMBER(30, 15, 120, 15, "min", record())});
  EXPECT_EQ(shownText(0), "30min");
  PageLayer::getPickerItem(page->getMainItemNode(0))->setEnabled(false);
  EXPECT_EQ(shownText(0), "---");
  tap(at(0));
  frames(0.4f);
  EXPECT_EQ(picker(), nullptr);
}

TEST_F(PageFixture, DragOverAFieldScrollsWithoutOpeningIt) {
  // The gap of 3000 makes the page long enough to scroll; on a short page the drag would move
  // nothing.
  std::vector<Item> items{PageLayer::PICKER_NUMBER(30, 15, 120, 15, "min", record()),
                          PageLayer::GAP(3000)};
  make(items);
  drag(at(0), at(0) + Vec2{0, 300});
  frames(0.4f);
  EXPECT_EQ(picker(), nullptr);
  EXPECT_GT(contentY(), 0);
}

TEST_F(PageFixture, HelpBoxPushesTheItemsBelowAndBringsThemBack) {
  float w = design.width - 96;
  auto* body = PageLayer::createCollapsibleBody(false, static_cast<int>(w), {PageLayer::GAP(400)});
  ASSERT_EQ(body->size().height, 400);
  make({PageLayer::COLLAPSIBLE_TEXT_BOX1("Help", body), PageLayer::GAP(100),
        PageLayer::BUTTON("images/en/txt_save.png", {504, 162}, record())});
  float before = page->getMainItemNode(2)->position().y;
  float height = scroll()->getScrollSize().height;
  // The box is centred and w wide, so this point is 45 points in from its right edge and 45 below
  // the top of the page. At a width of 1080, w is 984 and x is 540 + 492 - 45 = 987.
  tap({design.width / 2 + w / 2 - 45, design.height - 45});
  frames(0.35f);
  EXPECT_NEAR(page->getMainItemNode(2)->position().y, before - 400, 0.01);
  EXPECT_EQ(scroll()->getScrollSize().height, height + 400);
  scroll()->scrollToPoint({0, 30});
  // The page is scrolled by 30, so the same spot of the box is 30 points higher. Closing must also
  // take the scroll position back to 0.
  tap({design.width / 2 + w / 2 - 45, design.height - 45 + 30});
  frames(0.35f);
  EXPECT_NEAR(page->getMainItemNode(2)->position().y, before, 0.01);
  EXPECT_EQ(contentY(), 0);
}

TEST_F(PageFixture, ButtonAndRadioReportTheirResults) {
  make({PageLayer::BUTTON("images/en/txt_save.png", {504, 162}, record()),
        PageLayer::RADIO_BUTTON({"One", "Two"}, 0, record()),
        PageLayer::RADIO_BUTTON({"Fixed"}, 0, {})});
  tap(at(0));
  // The button takes 162 points and each list row 144, so this is the middle of "Two". The next
  // tap lands in the middle of "Fixed", below both rows of the first list.
  tap({200, design.height - 162 - 144 - 72});
  tap({200, design.height - 162 - 288 - 72});  // no call-back: shown, not changeable
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].type, 7);
  EXPECT_EQ(results[1].type, 8);
  EXPECT_EQ(results[1].value, 1);
}

TEST_F(PageFixture, LeavingThePageTakesItsPickerAlong) {
  make({PageLayer::PICKER_NUMBER(30, 15, 120, 15, "min", record())});
  // No waiting here: the picker must be in the scene as soon as its field is tapped, even while it
  // is still sliding in.
  tap(at(0));
  ASSERT_NE(picker(), nullptr);
  page->removeFromParent();
  EXPECT_EQ(picker(), nullptr);
}

struct PagePictures : PageFixture, ::testing::WithParamInterface<engine::Size> {
  void SetUp() override {
    design = GetParam();
    PageFixture::SetUp();
    if (!startPictures()) GTEST_SKIP() << "no offscreen GL here";
  }
};

TEST_P(PagePictures, SettingsPageWithHelpAndPicker) {
  bool tablet = design.width > 2000;
  int width = static_cast<int>(design.width) - 96;
  auto* body = PageLayer::createCollapsibleBody(
      tablet, width,
      {PageLayer::GAP(60),
       PageLayer::TEXT_BOX("Sets how long the printer waits before it goes to sleep. A shorter "
                           "time saves power.",
                           52, kit::kBody),
       PageLayer::GAP(100)});
  make({PageLayer::TOP_GAP(tablet, 60), PageLayer::TITLE_LABEL(tablet, "Sleep", 64, kTitleBlue),
        PageLayer::GAP(100), PageLayer::PICKER_NUMBER(30, 15, 120, 15, "min", record()),
        PageLayer::GAP(60), PageLayer::RADIO_BUTTON({"Off", "On"}, 1, record()), PageLayer::GAP(60),
        PageLayer::BUTTON(LocalizedString("LOCALIZED_IMAGE_PATH") + "txt_save.png", {504, 162},
                          record()),
        PageLayer::GAP(100), PageLayer::COLLAPSIBLE_TEXT_BOX1("Help", body), PageLayer::GAP(60),
        PageLayer::STEP_LABEL(3, 12), PageLayer::GAP(100)},
       tablet);
  picture("page_settings");
  // Gaps count as items: the help box is item 9 and the number field, tapped below, item 3. The
  // field lies above the help box, so opening the box does not move it.
  engine::Node* help = page->getMainItemNode(9);
  tap(help->toWorld({help->size().width - 45, 45}));
  frames(0.4f);
  picture("page_help_open");
  tap(at(3));
  frames(0.4f);
  picture("page_picker_open");
}

INSTANTIATE_TEST_SUITE_P(Geometry, PagePictures,
                         ::testing::Values(widgets_test::kPhone, widgets_test::kTablet),
                         widgets_test::geometryName);

}  // namespace
