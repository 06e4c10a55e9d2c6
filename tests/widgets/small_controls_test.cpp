/*
 * Checks the radio list, the collapsible help box, the gesture listener and the captioned menu
 * item, by touching them at computed window points and reading back their state and callbacks. The
 * fixtures build a control, put it in the scene and run a frame before any finger goes down. Touch
 * points are derived from the same sizes and anchors the controls are placed with, so a change of
 * layout must be carried into both. The parameterised tests at the end also save pictures, in
 * phone and tablet geometry.
 */
#include <gtest/gtest.h>

#include "engine/label.h"
#include "widget_fixture.h"
#include "widgets/collapsible_text_box_layer.h"
#include "widgets/event_listener_gesture.h"
#include "widgets/menu_item_label_sprite.h"
#include "widgets/radio_button.h"

using engine::Vec2;

namespace {

struct RadioFixture : widgets_test::WidgetFixture {
  std::vector<int> told;
  RadioButton* list = nullptr;
  // Set in the constructor because SetUp() reads it to choose the device.
  RadioFixture() { realText = true; }
  RadioButton* make(bool disabled, int selected = 0) {
    list = RadioButton::create(
        scene, static_cast<int>(design.width), {"タテ", "ヨコ", "タカサ"}, selected,
        [this](int i) { told.push_back(i); }, disabled);
    list->setAnchor({0, 1});
    list->setPosition({0, 1500});
    scene->addChild(list);
    stage->frame(kFrame);
    return list;
  }
  // The middle of option i's label row, in window points.
  Vec2 option(int i) const { return {300, 1500 - 72 - 144.f * i}; }
  // Lines on option i's pictures: 1 top, 2 bottom.
  int lines(int i) {
    auto* toggle = static_cast<engine::ToggleItem*>(find(list, RadioButton::kToggleTag + i));
    // A line is a 1-point-high child of the picture's first child; above 72, the middle of a
    // 144-point row, it is the top one. The bits are combined, so 3 means both.
    int found = 0;
    for (auto& c : toggle->selectedItem()->children()[0]->children())
      if (c->size().height == 1) found |= c->position().y > 72 ? 1 : 2;
    return found;
  }
};

TEST_F(RadioFixture, ThreeOptionsStackFromTheTopWithLinesBetween) {
  make(false);
  EXPECT_EQ(list->size().height, 432);
  // Each menu sits at its row's middle: 432 - 72 = 360 for the first, then 144 lower each time.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(list->getChildByTag(RadioButton::kMenuTag + i)->position().y, 360 - 144 * i);
  // The list's outer edges have no line: the first row has only a bottom one, the last only a top
  // one.
  EXPECT_EQ(lines(0), 2);
  EXPECT_EQ(lines(1), 3);
  EXPECT_EQ(lines(2), 1);
}

TEST_F(RadioFixture, TapChecksOneOptionAndTellsEveryTime) {
  make(false);
  tap(option(2));
  EXPECT_EQ(list->selectedIndex(), 2);
  tap(option(2));
  EXPECT_EQ(list->selectedIndex(), 2);
  EXPECT_EQ(told, (std::vector<int>{2, 2}));
  // Selecting from code tells no one, so the count stays at two. Index 3 is past the last option:
  // it leaves nothing checked and reads back as -1.
  list->setSelect(1);
  EXPECT_EQ(list->selectedIndex(), 1);
  list->setSelect(3);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(RadioFixture, DisabledListIgnoresTapsButFollowsSetSelect) {
  make(true, 0);
  tap(option(1));
  EXPECT_EQ(list->selectedIndex(), 0);
  EXPECT_TRUE(told.empty());
  list->setSelect(2);
  EXPECT_EQ(list->selectedIndex(), 2);
}

struct BoxFixture : widgets_test::WidgetFixture {
  std::vector<int> moves;
  CollapsibleTextBoxLayer* box = nullptr;
  engine::Node* body = nullptr;
  BoxFixture() { realText = true; }
  void make(const std::string& title = "Help") {
    float w = design.width - 96;
    body = engine::ColorLayer::create(kit::kWhite, {w, 400});
    auto* text = engine::Label::create("Keep the drain bottle upright while you take it out.",
                                       kit::kFont, 52, {w - 40, 0});
    text->setColor(kit::kBody);
    text->setPosition({w / 2, 300});
    body->addChild(text);
    box = CollapsibleTextBoxLayer::create(
        scene, {w, 90}, kit::createFillRect({w, 90}, {137, 137, 137, 255}),
        engine::Sprite::create("images/btn_plus.png"),
        engine::Sprite::create("images/btn_minus.png"), title, kit::kWhite, body,
        [this](const engine::Node*, int d) { moves.push_back(d); });
    box->setAnchor({0.5f, 1});
    box->setPosition({design.width / 2, 1500});
    scene->addChild(box);
    stage->frame(kFrame);
  }
  // The middle of the header's last 90 points: 540 + 492 - 45 = 987 across, and 1500 - 45 = 1455
  // up.
  Vec2 icon() const { return {design.width / 2 + (design.width - 96) / 2 - 45, 1455}; }
};

// The title's extent in the header bar's points: (left, right).
std::pair<float, float> titleSpan(engine::Node* header) {
  for (auto& c : header->children())
    if (auto* l = dynamic_cast<engine::Label*>(c.get())) {
      // The size is taken before scaling, so a title shrunk to fit would measure too wide without
      // the factor.
      float half = l->size().width * l->scale() / 2;
      return {l->position().x - half, l->position().x + half};
    }
  return {0, 0};
}

TEST_F(BoxFixture, ATitleStaysClearOfTheToggleHoweverLong) {
  const float w = design.width - 96;
  // The toggle's left edge when it sits flush with the header's right end.
  const float toggleLeft = w - engine::Sprite::create("images/btn_plus.png")->size().width;
  struct Case {
    std::string title;
    bool centred;
  };
  for (const Case& c :
       {Case{"Help", true}, Case{"Über die Vorschubkalibrierung und ihre Werte", false},
        Case{std::string(200, 'W'), false}}) {
    make(c.title);
    auto [left, right] = titleSpan(box->getChildByTag(CollapsibleTextBoxLayer::kHeaderTag));
    EXPECT_GE(left, 0) << c.title;
    EXPECT_LT(right, toggleLeft) << c.title;
    if (c.centred) {
      EXPECT_NEAR((left + right) / 2, w / 2, 0.5);
    }
    // make() adds a new box for each case, so the old one has to leave the scene first.
    box->removeFromParent();
  }
}

TEST_F(BoxFixture, IconSlidesTheBodyInAndOut) {
  make();
  EXPECT_EQ(body->position().y, 0);
  tap(icon());
  EXPECT_EQ(moves, std::vector<int>{400});  // at once, as the slide starts
  // 0.35 s outlasts the slide. The body ends lower by its own height of 400, the same distance the
  // callback was given; closing gives -400.
  frames(0.35f);
  EXPECT_NEAR(body->position().y, -400, 0.01);
  EXPECT_TRUE(box->isOpen());
  tap(icon());
  frames(0.35f);
  EXPECT_NEAR(body->position().y, 0, 0.01);
  EXPECT_EQ(moves, (std::vector<int>{400, -400}));
  EXPECT_EQ(box->getDescription(), "<CollapsibleTextBoxLayer | Tag = -1>");
}

struct GestureFixture : widgets_test::WidgetFixture {
  std::vector<std::string> heard;
  EventListenerGesture* gesture = nullptr;
  void SetUp() override {
    WidgetFixture::SetUp();
    engine::Node* owner = engine::Layer::create();
    scene->addChild(owner);
    gesture = EventListenerGesture::create();
    gesture->onTap = [this](Vec2) { heard.push_back("tap"); };
    gesture->onLongTapBegan = [this](Vec2) { heard.push_back("long"); };
    gesture->onLongTapEnded = [this](Vec2) { heard.push_back("long-end"); };
    // The number is the enum's value: in the strokes tested below, 1 is up, 2 down, 3 left and 4
    // right.
    gesture->onSwipe = [this](EventListenerGesture::SwipeDirection d) {
      heard.push_back("swipe" + std::to_string(static_cast<int>(d)));
    };
    // Far longer than stroke(), which takes three frames or 0.05 s, so a stroke does not become a
    // long tap.
    gesture->setLongTapThreshouldSeconds(1.0f);
    gesture->addTo(owner);
  }
  void stroke(Vec2 by) {
    down({500, 900});
    move(Vec2{500, 900} + by);
    up(Vec2{500, 900} + by);
  }
};

// At the default distance 10.9 is still a tap and 11 a swipe. Equal parts, as in (-30, 30), count
// as sideways: left rather than up.
TEST_F(GestureFixture, SwipesNeedMoreThanTheThresholdAndTiesGoSideways) {
  struct Case {
    Vec2 by;
    const char* heard;
  } cases[] = {{{0, 10}, "tap"},      {{0, 11}, "swipe1"},   {{0, -11}, "swipe2"},
               {{-30, 30}, "swipe3"}, {{30, -30}, "swipe4"}, {{10.9f, 0}, "tap"}};
  for (const Case& c : cases) {
    heard.clear();
    stroke(c.by);
    EXPECT_EQ(heard, std::vector<std::string>{c.heard}) << c.by.x << "," << c.by.y;
  }
}

TEST_F(GestureFixture, HeldTouchIsALongTapOnce) {
  down({500, 900});
  // Passes the 1 s limit from SetUp(). After that the touch stays a long tap: the 100-point move
  // gives no swipe and the lift no plain tap.
  frames(1.2f);
  move({560, 1000});  // too late to become a swipe
  up({560, 1000});
  EXPECT_EQ(heard, (std::vector<std::string>{"long", "long-end"}));
}

TEST_F(GestureFixture, SecondFingerIsNotFollowed) {
  down({500, 900}, 1);
  down({100, 100}, 2);
  // 300 points would be a swipe if this finger counted; the first one never moves, so its lift
  // gives the single tap.
  move({100, 400}, 2);
  up({100, 400}, 2);
  up({500, 900}, 1);
  EXPECT_EQ(heard, std::vector<std::string>{"tap"});
}

TEST_F(GestureFixture, ThresholdsRefuseZeroAndBelow) {
  EXPECT_FALSE(gesture->setSwipeThreshouldDistance(0));
  EXPECT_FALSE(gesture->setLongTapThreshouldSeconds(-1));
  EXPECT_TRUE(gesture->setSwipeThreshouldDistance(150));
  // 100 points would be a swipe by default but falls short of the 150 just accepted. The refused
  // -1 s has no effect either, as the stroke ends in a plain tap.
  stroke({0, 100});
  EXPECT_EQ(heard, std::vector<std::string>{"tap"});
}

// The base is already a gtest Test, so only the parameter interface is added. The design size must
// be stored before the base SetUp() runs, as that sizes the stage.
struct ControlPictures : widgets_test::WidgetFixture, ::testing::WithParamInterface<engine::Size> {
  void SetUp() override {
    realText = true;
    design = GetParam();
    WidgetFixture::SetUp();
    // Skipping in SetUp() keeps the test body from running at all.
    if (!startPictures()) GTEST_SKIP() << "no offscreen GL here";
  }
};

TEST_P(ControlPictures, CaptionItemShowsItsCaptionOnEveryPicture) {
  int taps = 0;
  auto* caption = engine::Label::create("Print", kit::kFont, 56);
  caption->setColor(kit::kWhite);
  engine::SpriteItem* item = MenuItemLabelSprite::create(
      caption, engine::Sprite::create("images/btn_01.png"),
      engine::Sprite::create("images/btn_01_s.png"), nullptr, [&](engine::Object*) { ++taps; });
  // The cast gives null if the first child is not a label, and the ASSERT then ends the test
  // before the pointer is used.
  auto* pressedCaption = dynamic_cast<engine::Label*>(item->pressedImage()->children()[0].get());
  ASSERT_NE(pressedCaption, nullptr);
  EXPECT_EQ(pressedCaption->string(), "Print");
  EXPECT_EQ(pressedCaption->style().size, 56);
  auto* menu = engine::Menu::create({item});
  menu->setPosition({design.width / 2, design.height / 2});
  scene->addChild(menu);
  // The finger stays down while the first picture is drawn, because the pressed look is gone once
  // it lifts.
  down({design.width / 2, design.height / 2});
  picture("caption_item_pressed");
  up({design.width / 2, design.height / 2});
  picture("caption_item");
  EXPECT_EQ(taps, 1);
}

TEST_P(ControlPictures, RadioListAndHelpBox) {
  auto* list = RadioButton::create(
      scene, static_cast<int>(design.width), {"Vertical", "Horizontal", "Height"}, 0, [](int) {},
      false);
  // The list starts 100 below the top and is 3 * 144 = 432 high, so it ends at 532, clear of the
  // box that starts at 700.
  list->setAnchor({0, 1});
  list->setPosition({0, design.height - 100});
  scene->addChild(list);
  float w = design.width - 96;
  auto* body = engine::ColorLayer::create(kit::kWhite, {w, 300});
  auto* text = engine::Label::create(
      "Keep the drain bottle upright while you take it out, and empty it into a container.",
      kit::kFont, 52, {w - 96, 0});
  text->setColor(kit::kBody);
  text->setPosition({w / 2, 150});
  body->addChild(text);
  auto* box = CollapsibleTextBoxLayer::create(
      scene, {w, 90}, kit::createFillRect({w, 90}, {245, 231, 211, 255}),
      engine::Sprite::create("images/btn_plus.png"), engine::Sprite::create("images/btn_minus.png"),
      "Cautions", kit::kBody, body, [](const engine::Node*, int) {});
  box->setAnchor({0.5f, 1});
  box->setPosition({design.width / 2, design.height - 700});
  scene->addChild(box);
  stage->frame(kFrame);
  picture("controls_closed");
  tap({200, design.height - 100 - 72 - 144});  // "Horizontal": options take taps on their text
  // The toggle's middle is 45 below the header's top at 700; across, that is 987 on the phone and
  // 2467 on the tablet.
  tap({design.width / 2 + w / 2 - 45, design.height - 745});
  frames(0.4f);
  EXPECT_EQ(list->selectedIndex(), 1);
  EXPECT_TRUE(box->isOpen());
  picture("controls_open");
}

// Runs each picture test at 1080 x 1920 and at 2560 x 1600, with the geometry as part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Geometry, ControlPictures,
                         ::testing::Values(widgets_test::kPhone, widgets_test::kTablet),
                         widgets_test::geometryName);

}  // namespace
