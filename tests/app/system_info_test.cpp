// The system-information screen: what the printer reports, and the nickname kept across a
// restart of the app.
#include "app/start_scene.h"
#include "app/system_info_scene.h"
#include "app_fixture.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/text_field.h"

namespace apptest {
namespace {

class SystemInfo : public ::testing::TestWithParam<bool> {
 protected:
  // Opens the nickname editor of the first printer in the list, with its text typed away.
  engine::TextField* openNicknameEditor(App& a) {
    if (!a.toList()) return nullptr;
    engine::Node* info = nullptr;
    std::function<void(engine::Node*)> findInfo = [&](engine::Node* n) {
      if (n->tag() == StartScene::kInfoTagBase && dynamic_cast<engine::MenuItem*>(n)) info = n;
      for (auto& c : n->children()) findInfo(c.get());
    };
    findInfo(a.find<StartScene>());
    if (!info) return nullptr;
    a.tapNode(info);
    if (!a.waitFor<SystemInfoScene>(5) || !a.waitForText("ZA12345", 60)) return nullptr;
    a.find<SystemInfoScene>()->onModNickName(nullptr);
    a.h.advance(0.2);
    engine::TextField* box = a.find<engine::TextField>();
    if (!box) return nullptr;
    a.tapNode(box);
    for (size_t i = 0; i < box->text().size(); ++i)
      a.h.stage().keyboard().pressed(engine::Keyboard::Key::Backspace);
    return box;
  }
};

// What can be seen of a node: its box, cut by the clips of the nodes above it.
engine::Rect seen(const engine::Node& n) {
  engine::Rect r = n.worldBox();
  for (const engine::Node* p = n.parent(); p; p = p->parent())
    if (std::optional<engine::Rect> clip = p->clipBox()) r = r.intersect(*clip);
  return r;
}

TEST_P(SystemInfo, ShowsWhatThePrinterReportsAndKeepsANewNickname) {
  App a(options(GetParam()));
  ASSERT_TRUE(a.toList());
  StartScene* start = a.find<StartScene>();
  engine::Node* info = nullptr;
  std::function<void(engine::Node*)> findInfo = [&](engine::Node* n) {
    if (n->tag() == StartScene::kInfoTagBase && dynamic_cast<engine::MenuItem*>(n)) info = n;
    for (auto& c : n->children()) findInfo(c.get());
  };
  findInfo(start);
  ASSERT_NE(info, nullptr);
  a.tapNode(info);
  ASSERT_TRUE(a.waitFor<SystemInfoScene>(5));
  ASSERT_TRUE(a.waitForText("ZA12345", 60)) << "the serial number, read from the printer";
  EXPECT_TRUE(a.quiet());
  EXPECT_TRUE(a.h.findLabel("ZQ-810"));
  SystemInfoScene* screen = a.find<SystemInfoScene>();
  EXPECT_EQ(screen->nicknameLabel->string(), "ZQ-810/ZA12345");

  screen->onModNickName(nullptr);
  auto* box = a.find<engine::TextField>();
  ASSERT_NE(box, nullptr);
  a.h.advance(0.2);
  a.tapNode(box);
  for (size_t i = 0; i < box->text().size(); ++i)
    a.h.stage().keyboard().pressed(engine::Keyboard::Key::Backspace);
  a.h.stage().keyboard().typed("Workshop");
  a.h.advance(0.1);
  // The tap on OK ends editing first, so the typed text is what is kept.
  ASSERT_TRUE(a.tapKey("STRING_POPUP_SCENE_SYSTEM_INFO_BTN2"));
  EXPECT_EQ(screen->nicknameLabel->string(), "Workshop");

  screen->onGotoStart(nullptr);
  ASSERT_TRUE(a.waitForText("Workshop", 15)) << "the list shows the nickname";
  EXPECT_TRUE(a.h.runUntil([&] { return a.h.java().connectedKey().empty(); }, 1))
      << "the list's printer is let go: " << a.h.java().connectedKey();

  // The app started again on the same device (a new controller and database module, the
  // splash, a new search) finds it again.
  ASSERT_TRUE(a.app->launched());
  ASSERT_TRUE(a.waitForText("Workshop", 20));
}

// The editor takes no more of a name than is kept, in whole characters, so the nickname read back
// is the one the field showed.
TEST_P(SystemInfo, ANicknameIsTakenOnlyAsFarAsItIsKept) {
  App a(options(GetParam()));
  engine::TextField* box = openNicknameEditor(a);
  ASSERT_NE(box, nullptr);
  std::string typed = "a";
  for (int i = 0; i < 100; ++i) typed += "\xE3\x81\x82";  // あ, three bytes each
  a.h.stage().keyboard().typed(typed);
  a.h.advance(0.1);
  const std::string shown = box->text();
  EXPECT_EQ(shown, typed.substr(0, 1 + 84 * 3)) << "whole characters, up to 255 bytes";
  ASSERT_TRUE(a.tapKey("STRING_POPUP_SCENE_SYSTEM_INFO_BTN2"));
  SystemInfoScene* screen = a.find<SystemInfoScene>();
  EXPECT_EQ(screen->nickname, shown);
  DataCtrlDbModule* db = a.app->getDataBase();
  db->dbInitialize("pocketdeck");
  std::vector<std::string> kept = db->getPrinterNameArray({screen->printerKey});
  db->dbFinalize();
  EXPECT_EQ(kept, std::vector<std::string>{shown}) << "what the field showed comes back whole";
}

TEST_P(SystemInfo, ALongNicknameStaysInsideItsFieldItsRowAndThePrinterList) {
  App a(options(GetParam()));
  engine::TextField* box = openNicknameEditor(a);
  ASSERT_NE(box, nullptr);
  const std::string name =
      "Glossy vinyl 1370 mm, outdoor banners, the workshop's left-hand printer";
  a.h.stage().keyboard().typed(name);
  a.h.advance(0.1);
  const engine::Rect field = box->worldBox();
  auto* text = a.find<engine::Label>(box);
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->string(), name);
  ASSERT_GT(text->size().width, field.size.width) << "the name is meant to be wider than the field";
  auto inside = [&](const char* when) {
    engine::Rect s = seen(*text);
    EXPECT_GE(s.minX(), field.minX()) << when << ": text seen left of the field";
    EXPECT_LE(s.maxX(), field.maxX())
        << when << ": text seen " << s.maxX() - field.maxX() << " points right of the field";
  };
  inside("typing");
  EXPECT_LE(text->worldBox().maxX(), field.maxX()) << "while typing, the last letters are in view";

  a.h.stage().keyboard().pressed(engine::Keyboard::Key::Enter);
  a.h.advance(0.1);
  text = a.find<engine::Label>(box);
  ASSERT_NE(text, nullptr);
  inside("typed");
  EXPECT_GE(text->worldBox().minX(), field.minX()) << "once typed, the name shows from its start";
  ASSERT_TRUE(a.tapKey("STRING_POPUP_SCENE_SYSTEM_INFO_BTN2"));

  // Kept whole; shown on its row, it ends before the edit button.
  SystemInfoScene* screen = a.find<SystemInfoScene>();
  EXPECT_EQ(screen->nickname, name);
  const std::string shown = screen->nicknameLabel->string(), ellipsis = "\xE2\x80\xA6";
  EXPECT_TRUE(shown == name || (shown.ends_with(ellipsis) &&
                                name.starts_with(shown.substr(0, shown.size() - ellipsis.size()))))
      << shown;
  EXPECT_LT(screen->nicknameLabel->worldBox().maxX(),
            a.find<engine::MenuItem>(screen->nicknameLabel->parent())->worldBox().minX());
  // The editor opens on the whole name, not on what the row shows of it.
  screen->onModNickName(nullptr);
  a.h.advance(0.2);
  EXPECT_EQ(a.find<engine::TextField>()->text(), name);
  ASSERT_TRUE(a.tapKey("STRING_POPUP_SCENE_SYSTEM_INFO_BTN1"));

  // The printer list shows it the same way, ending before the info button.
  screen->onGotoStart(nullptr);
  engine::Label* listed = nullptr;
  std::function<void(engine::Node*)> findName = [&](engine::Node* n) {
    auto* l = dynamic_cast<engine::Label*>(n);
    if (l && l->string().starts_with("Glossy vinyl")) listed = l;
    for (auto& c : n->children()) findName(c.get());
  };
  ASSERT_TRUE(a.h.runUntil(
      [&] {
        if (StartScene* start = a.find<StartScene>()) findName(start);
        return listed != nullptr;
      },
      15));
  EXPECT_LT(listed->worldBox().maxX(),
            a.find<engine::MenuItem>(listed->parent())->worldBox().minX())
      << "\"" << listed->string() << "\" runs under the info button";
}

INSTANTIATE_TEST_SUITE_P(Layouts, SystemInfo, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

TEST(SystemInfoValues, ErrorTextsAreNotShown) {
  EXPECT_FALSE(SystemInfoScene::isValue(nullptr));
  // An error code as text is the only thing kept back; a value of digits alone, longer than any
  // int holds (a serial number, a MAC address without colons), is a value.
  const std::pair<const char*, bool> kTexts[] = {
      {"-20000", false},
      {"-19935", false},
      {"-19934.9", true},
      {"-19934", true},
      {"ZQ-810", true},
      {"192.168.0.1", true},
      {"", true},
      {"12345678901", true},
      {"001122334455", true},
      {"99999999999999999999", true},
      {"-99999999999", false},
  };
  for (auto [text, shown] : kTexts) EXPECT_EQ(SystemInfoScene::isValue(text), shown) << text;
}

}  // namespace
}  // namespace apptest
