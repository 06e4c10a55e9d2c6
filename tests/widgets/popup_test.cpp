/*
 * Shows message, edit box and picture popups on a scene and checks their height, their buttons and
 * the moment they close. Buttons are found by tag, 100 to 102 in the order of their labels, and
 * tapped in the middle; their call-backs write into `pressed`. A popup removes itself when a
 * button is pressed, so the tests watch it through a weak reference and do not use the plain
 * pointer after that.
 */
#include "widgets/popup_plugin.h"

#include <gtest/gtest.h>

#include "widget_fixture.h"

using engine::Vec2;

namespace {

struct PopupFixture : widgets_test::WidgetFixture {
  std::vector<std::string> pressed;
  PopupFixture() { realText = true; }

  // The call-back also checks its argument: it must be the popup itself, since an owner reads
  // things such as the edited text from it.
  PopupPlugin::Callback record(std::string name) {
    return [this, name](engine::Object* popup) {
      EXPECT_NE(dynamic_cast<PopupPlugin*>(popup), nullptr);
      pressed.push_back(name);
    };
  }
  // The high z-order puts the popup in front of what a test has already added to the scene.
  PopupPlugin* show(PopupPlugin* popup) {
    scene->addChild(popup, 10001);
    stage->frame(kFrame);
    return popup;
  }
  // Measures the dialog box, a child of the popup, and not the popup, which also covers the dimmed
  // area around the box.
  static float dialogHeight(PopupPlugin* p) {
    return p->getChildByTag(PopupPlugin::kDialogTag)->size().height;
  }
  // The button has to exist: the result of find() is used at once, without a null check.
  void press(PopupPlugin* p, int tag) { tap(middle(find(p, tag))); }
};

TEST_F(PopupFixture, ShortMessagesGiveTheSmallestDialogs) {
  EXPECT_EQ(dialogHeight(show(PopupPlugin::create("Saved.", scene, "OK", {}))), 524);
  EXPECT_EQ(dialogHeight(show(
                PopupPlugin::createWithEditBox("Name", scene, "Cancel", {}, "OK", {}, "Front"))),
            616);
  EXPECT_EQ(dialogHeight(show(PopupPlugin::create("Choose", scene, "A", {}, "B", {}, "C", {}))),
            812);
  // A long message grows the dialog.
  std::string longText(400, 'a');
  EXPECT_GT(dialogHeight(show(PopupPlugin::create(longText, scene, "OK", {}))), 524);
}

TEST_F(PopupFixture, EachButtonRunsItsOwnCallbackAndCloses) {
  // Pressing a button closes the popup, so each tag needs a new one. The order in `pressed` then
  // shows that no button ran another's call-back.
  for (int tag : {100, 101, 102}) {
    auto* p = show(PopupPlugin::create("Which?", scene, "One", record("one"), "Two", record("two"),
                                       "Three", record("three")));
    engine::Weak<PopupPlugin> alive(p);
    press(p, tag);
    EXPECT_FALSE(alive);
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(PopupFixture, EmptySecondLabelGivesOneWideButton) {
  // An empty label means no button, even though a call-back comes with it. The first button then
  // gets the full width of 900 instead of the 450 of a half button.
  auto* p = show(PopupPlugin::create("Sure?", scene, "OK", record("ok"), "", record("never")));
  EXPECT_EQ(find(p, 101), nullptr);
  EXPECT_EQ(find(p, 100)->size().width, 900);
  press(p, 100);
  EXPECT_EQ(pressed, std::vector<std::string>{"ok"});
}

TEST_F(PopupFixture, EachHalfButtonHasALineAlongItsRightEdge) {
  auto* p = show(PopupPlugin::create("Sure?", scene, "No", {}, "Yes", {}));
  for (int tag : {100, 101}) {
    auto* button = dynamic_cast<engine::SpriteItem*>(find(p, tag));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size().width, 450);
    // Both faces, normal and pressed, carry it.
    for (engine::Node* face : {button->normalImage(), button->pressedImage()}) {
      int lines = 0;
      // The line is 1 wide and centred at 449.5, so it fills the last point of the 450 wide
      // button. Exactly one per face is expected.
      for (const auto& c : face->children())
        if (c->size() == engine::Size{1, 144} && c->position().x == 450 - 0.5f) ++lines;
      EXPECT_EQ(lines, 1) << "button " << tag;
    }
  }
}

TEST_F(PopupFixture, NullOwnerClosesWithoutRunningCallbacks) {
  // Without an owner the given call-back is dropped, but the button must still close the popup.
  auto* p = show(PopupPlugin::create("Bye", nullptr, "OK", record("ok")));
  engine::Weak<PopupPlugin> alive(p);
  press(p, 100);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(pressed.empty());
}

TEST_F(PopupFixture, NullOrEmptyMessagesAndNoPicturesDoNotCrash) {
  // Null stands in for the message and for labels in turn. 524 is the height of a one-button
  // dialog with a short message, so null or empty text and an empty picture list add nothing to
  // it.
  const char* none = nullptr;
  EXPECT_EQ(dialogHeight(show(PopupPlugin::create(none, scene, none, {}))), 524);
  EXPECT_EQ(dialogHeight(show(PopupPlugin::create("", scene, "OK", {}, none, {}))), 524);
  auto* p = show(PopupPlugin::createWithImage(none, scene, "OK", record("ok"), {}));
  EXPECT_EQ(dialogHeight(p), 524);
  press(p, 100);
  EXPECT_EQ(pressed, std::vector<std::string>{"ok"});
}

TEST_F(PopupFixture, FieldYieldsTheTextOfItsLastReturn) {
  std::string seen;
  // The call-back reads the text from the popup it is handed, so the popup must still be alive and
  // hold its text while the call-back runs.
  auto* p = show(PopupPlugin::createWithEditBox(
      "Printer name", scene, "Cancel", {}, "OK",
      [&](engine::Object* o) { seen = static_cast<PopupPlugin*>(o)->getEditText(); }, "Front"));
  EXPECT_EQ(p->getEditText(), "Front");
  // The tap gives the field the keyboard; the typed text is then added after the "Front" it opened
  // with.
  tap(middle(find(p, PopupPlugin::kEditTag)));
  stage->keyboard().typed(" room");
  stage->frame(kFrame);
  EXPECT_EQ(p->getEditText(), "Front");  // typed, not returned yet
  // Enter is what takes the typed text over. Until then getEditText() still gives the earlier
  // text.
  stage->keyboard().pressed(engine::Keyboard::Key::Enter);
  stage->frame(kFrame);
  EXPECT_EQ(p->getEditText(), "Front room");
  press(p, 101);
  EXPECT_EQ(seen, "Front room");
}

TEST_F(PopupFixture, TouchesOnTheDimmedAreaDoNothing) {
  int below = 0;
  auto* item = engine::SpriteItem::create(kit::createFillRect({1080, 200}, kit::kWhite), nullptr,
                                          nullptr, [&](engine::Object*) { ++below; });
  auto* menu = engine::Menu::create({item});
  menu->setPosition({540, 150});
  scene->addChild(menu);
  auto* p = show(PopupPlugin::create("Wait", scene, "OK", record("ok")));
  engine::Weak<PopupPlugin> alive(p);
  // The point lies on the item and outside the dialog. The touch must neither reach the item nor
  // close the popup.
  tap({540, 150});
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(alive);
  EXPECT_TRUE(pressed.empty());
}

struct PopupPictures : PopupFixture, ::testing::WithParamInterface<engine::Size> {
  void SetUp() override {
    design = GetParam();
    PopupFixture::SetUp();
    if (!startPictures()) GTEST_SKIP() << "no offscreen GL here";
  }
};

TEST_P(PopupPictures, EveryFormLooksRight) {
  // Long runs without a space, with Japanese text between them, make the message break inside
  // words and over several lines.
  std::string text =
      std::string(41, 'a') + " ポップアップの高さの変化を確認します。" + std::string(55, 'b');
  auto* one = show(PopupPlugin::create(text, scene, "OK", {}));
  picture("popup_one");
  // Each popup is closed before the next one is shown, so no picture has an older popup behind it.
  press(one, 100);
  auto* two =
      show(PopupPlugin::create("Start the cleaning now?", scene, "Cancel", {}, "Start", {}));
  picture("popup_two");
  press(two, 100);
  auto* three =
      show(PopupPlugin::create(std::string(41, 'a'), scene, "OK", {}, "Cancel", {}, "Other", {}));
  picture("popup_three");
  press(three, 100);
  auto* edit = show(PopupPlugin::createWithEditBox("プリセット名を変更", scene, "Cancel", {}, "OK",
                                                   {}, "プリセット"));
  picture("popup_edit");
  press(edit, 100);
  auto* image = show(PopupPlugin::createWithImage(
      "Ink is running out.", scene, "OK", {},
      {"images/animation/animation_err_ink_0.png", "images/animation/animation_err_ink_1.png"}));
  picture("popup_image");
  press(image, 100);
}

INSTANTIATE_TEST_SUITE_P(Geometry, PopupPictures,
                         ::testing::Values(widgets_test::kPhone, widgets_test::kTablet),
                         widgets_test::geometryName);

}  // namespace
