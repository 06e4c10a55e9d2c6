// Menus and the edit box, driven by touches and typing as the host delivers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/text_field.h"
#include "fake_device.h"

using namespace engine;

namespace {

struct WidgetFixture : ::testing::Test {
  enginetest::FakeDevice device;
  Stage stage;
  Scene* scene = nullptr;
  std::vector<std::string> log;

  void SetUp() override {
    // Puts the centre at (500, 500), which the taps on menus below rely on.
    stage.setDesignSize({1000, 1000});
    scene = Scene::create();
    stage.replaceScene(scene);
    stage.frame(0);
  }
  void tap(Vec2 p) {
    stage.touches().began(0, p);
    stage.touches().ended(0, p);
    stage.frame(0.016f);
  }
  SpriteItem* item(const std::string& name, Size size = {100, 100}) {
    Sprite* image = Sprite::createSolid(size, {255, 255, 255, 255});
    return SpriteItem::create(image, image, nullptr,
                              [this, name](Object*) { log.push_back(name); });
  }
};

TEST_F(WidgetFixture, MenuSitsAtTheWindowCentreAndActivatesTheItemUnderTheFinger) {
  SpriteItem* a = item("a");
  SpriteItem* b = item("b");
  Menu* menu = Menu::create({a, b});
  menu->stackHorizontally(0);  // a spans x 400..500, b 500..600, both y 450..550
  scene->addChild(menu);
  tap({450, 500});
  tap({580, 520});
  tap({300, 500});  // on no item
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  // Pressed look while the finger is down; one node serves as both images.
  stage.touches().began(0, {450, 500});
  stage.frame(0.016f);
  EXPECT_TRUE(a->isSelected());
  // Hiding the normal image to show the pressed one would hide both here, as they are the same
  // node.
  EXPECT_TRUE(a->normalImage()->visible());
  stage.touches().moved(0, {900, 900});  // slide off: released without activating
  stage.touches().ended(0, {900, 900});
  stage.frame(0.016f);
  EXPECT_FALSE(a->isSelected());
  // The log was not cleared, so these two are the entries of the first taps.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(WidgetFixture, ToggleSwitchesStateBeforeItsCallbackAndDisabledItemsIgnoreTaps) {
  // Neither state has this index, so a 1 after the first tap proves that the callback ran.
  int seen = -1;
  // Declared ahead and captured by reference, because the callback is built before create returns
  // the pointer it reads.
  ToggleItem* toggle = nullptr;
  toggle = ToggleItem::create([&](Object*) { seen = toggle->selectedIndex(); },
                              {item("off"), item("on")});
  Menu* menu = Menu::create({toggle});
  scene->addChild(menu);
  tap({500, 500});
  EXPECT_EQ(seen, 1);
  tap({500, 500});
  EXPECT_EQ(seen, 0);
  toggle->setEnabled(false);
  // Had this tap got through, the index and seen would both have become 1.
  tap({500, 500});
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(toggle->selectedIndex(), 0);
}

TEST_F(WidgetFixture, ItemThatRemovesItsOwnMenuStaysAliveUntilItsCallbackReturns) {
  Menu* menu = nullptr;
  bool destroyed = false;
  SpriteItem* self = nullptr;
  self = SpriteItem::create(Sprite::createSolid({100, 100}, {}), nullptr, nullptr, [&](Object*) {
    // Drops the last reference to the menu while its own item is still running the callback.
    menu->removeFromParent();
    EXPECT_FALSE(destroyed);
    self->setTag(3);  // still usable
  });
  menu = Menu::create({self});
  menu->onDestroy([&] { destroyed = true; });
  scene->addChild(menu);
  stage.frame(0.016f);  // only the scene holds the menu now
  tap({500, 500});
  // The other half of the check: the menu is kept only for the callback and is gone by the end of
  // the tap's frame.
  EXPECT_TRUE(destroyed);
}

// Turns the delegate calls into log lines. The log pointer has no default and must be set before
// the box gets this delegate.
struct Recorder : TextFieldDelegate {
  std::vector<std::string>* log;
  void editingBegan(TextField*) override { log->push_back("began"); }
  void editingEnded(TextField* box) override { log->push_back("ended " + box->text()); }
  void textChanged(TextField*, const std::string& text) override { log->push_back("text " + text); }
  void returned(TextField* box) override { log->push_back("return " + box->text()); }
};

TEST_F(WidgetFixture, EditBoxReturnsTypedTextBeforeTheTapThatEndsEditingIsActedOn) {
  Recorder recorder;
  recorder.log = &log;
  TextField* box = TextField::create({400, 100});
  // Set before the delegate is attached, so the log starts with the tap.
  box->setText("ab");
  box->setDelegate(&recorder);
  box->setPosition({500, 800});
  scene->addChild(box);
  Menu* menu = Menu::create({item("button")});
  scene->addChild(menu);  // the button sits at (500, 500)

  tap({500, 800});
  EXPECT_EQ(device.keyboardShown, 1);
  stage.keyboard().typed("c");
  stage.keyboard().typed("\xC3\xA9");  // é
  // Must take both bytes of the é at once: the text goes back to "abc", not to "abc" and a stray
  // lead byte.
  stage.keyboard().pressed(Keyboard::Key::Backspace);
  stage.keyboard().typed("d");
  stage.frame(0.016f);
  // One tap ends the editing and presses the button. The button's entry comes last, so its
  // callback can count on the text having been returned.
  tap({500, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"began", "text abc", "text abc\xC3\xA9", "text abc",
                                           "text abcd", "ended abcd", "return abcd", "button"}));
  EXPECT_EQ(device.keyboardHidden, 1);

  log.clear();
  tap({500, 800});
  stage.keyboard().typed("!");
  stage.keyboard().pressed(Keyboard::Key::Enter);
  stage.frame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"began", "text abcd!", "ended abcd!", "return abcd!"}));
  // The recorder is a local and dies before the fixture's stage and scene, so the box must let go
  // of it first.
  box->setDelegate(nullptr);
}

// A field with a byte limit takes of each piece typed the whole characters that still fit, and
// nothing of a character that would end past the limit.
TEST_F(WidgetFixture, EditBoxWithALimitTakesOnlyWholeCharactersThatFit) {
  // Characters of 2, 3 and 4 bytes. With the limit of 6, "ab" and the smile fill it exactly, while
  // "abc" and the smile would need 7, so the smile is left out whole.
  const std::string e = "\xC3\xA9", a = "\xE3\x81\x82", smile = "\xF0\x9F\x98\x80";
  struct Case {
    std::vector<std::string> typed;
    std::string kept;
  } cases[] = {
      {{"abcdefg"}, "abcdef"},
      {{"abcde", e}, "abcde"},
      {{"abcd", e}, "abcd" + e},
      {{"abc", a + a}, "abc" + a},
      {{"ab", smile}, "ab" + smile},
      {{"abc", smile}, "abc"},
      {{"ab", "c" + smile + "d"}, "abc"},  // nothing after a character that does not fit
      {{a + a, "x"}, a + a},
  };
  TextField* box = TextField::create({400, 100});
  box->setMaxBytes(6);
  box->setPosition({500, 800});
  scene->addChild(box);
  for (const Case& c : cases) {
    // All cases share one box, so each starts by emptying it.
    box->setText("");
    tap({500, 800});
    for (const std::string& piece : c.typed) stage.keyboard().typed(piece);
    stage.keyboard().pressed(Keyboard::Key::Backspace);
    stage.keyboard().typed("Z");
    stage.keyboard().pressed(Keyboard::Key::Enter);
    stage.frame(0.016f);
    // Backspace gives back the last character, and the room it took is there again.
    std::string expected = c.kept;
    size_t end = expected.size();
    // Steps back over continuation bytes (10xxxxxx) to the byte that starts the last character.
    // For "ab" and the smile, end goes from 6 to 2, which leaves "ab" before the Z. The kept text
    // must not be empty, or the first decrement would wrap around.
    do --end;
    while (end > 0 && (static_cast<unsigned char>(expected[end]) & 0xC0) == 0x80);
    expected = expected.substr(0, end) + "Z";
    EXPECT_EQ(box->text(), expected) << ::testing::PrintToString(c.typed);
  }
}

}  // namespace
