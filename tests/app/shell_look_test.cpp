// The shell's own pictures as a person sees them. Drawn where offscreen GL is at hand (into
// snapshots/ as well): each ink slot's level stands out from its cartridge's window on every ink
// set, and the open shortcut panel meets the header with no strip of the darkened screen between,
// nor a blend with it, at windows of several densities.
// Each shortcut caption keeps inside its tile in every language, and every text of the main menu
// and the status page, the status bar's among them, stands inside the window, under no button,
// drawn whole (no GL needed).
#include <algorithm>
#include <memory>
#include <string>

#include "app/shortcut_panel.h"
#include "app_fixture.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "services/localized_string.h"
#include "support/drawn_text.h"
#include "support/pictures/snapshot.h"
#include "support/placed_text.h"
#include "widgets/scroll_layer.h"

namespace apptest {
namespace {

// The largest difference in one colour channel between two drawn pixels.
int step(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {24, 16, 8})
    most = std::max(most, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
  return most;
}

std::unique_ptr<pictures::Snapshot> draw(App& a, const std::string& name) {
  auto picture = pictures::Snapshot::create(a.h.stage().designSize());
  if (!picture) return nullptr;
  a.h.stage().setRenderer(picture.get());
  a.h.stage().setNeedsRedraw();
  a.h.advance(1.0 / 60);
  a.h.stage().setRenderer(nullptr);
  picture->save(name);
  return picture;
}

// An edge with less than this step in every channel reads as no edge at a phone's size.
constexpr int kVisibleStep = 40;

TEST(InkLook, EveryLevelStandsOutFromItsCartridgeOnEveryInkSet) {
  struct Case {
    int inkType;
    const char* model;
  };
  const Case cases[] = {
      {2, "ZQ-810"},  {3, "ZQ-810"}, {4, "ZQ-810"},  {5, "ZQ-810"},  {7, "ZQ-810"},
      {8, "ZQ-810"},  {9, "ZQ-810"}, {10, "ZQ-810"}, {11, "ZQ-810"}, {12, "ZQ-810"},
      {13, "ZQ-810"}, {2, "ZR-810"}, {4, "ZR-810"},  {9, "ZR-810"},
  };
  for (const Case& c : cases) {
    const std::string name = "ink" + std::to_string(c.inkType) + "_" + c.model;
    SCOPED_TRACE(name);
    sim::Config printer;
    printer.inkType = c.inkType;
    printer.model = c.model;
    printer.inkLevels = std::vector<int>(c.model == std::string("ZR-810") ? 4 : 8, 50);
    App a(options(false, {printer}));
    ASSERT_TRUE(a.connect());
    ASSERT_TRUE(a.tapKey("STRING_STATUS"));
    ASSERT_TRUE(a.waitFor<StatusLayer>(20));
    ASSERT_TRUE(a.quiet());
    std::vector<engine::Node*> bars;
    auto* list =
        dynamic_cast<ScrollLayer*>(a.find<StatusLayer>()->getChildByTag(StatusLayer::kListTag));
    engine::Node* ink = list->getScrollLayer()->getChildByTag(StatusLayer::kInkBlockTag);
    for (int i = 0; i < 8; ++i)
      if (engine::Node* menu = ink->getChildByTag(StatusLayer::kSlotMenuTag + i))
        bars.push_back(menu->getChildByTag(StatusLayer::kSlotItemTag + i)->children().at(1).get());
    ASSERT_GE(bars.size(), 4u);
    auto picture = draw(a, "status_" + name);
    if (!picture) GTEST_SKIP() << "no offscreen GL here";
    for (size_t i = 0; i < bars.size(); ++i) {
      engine::Size s = bars[i]->size();
      engine::Vec2 top = bars[i]->toWorld({s.width / 2, s.height});
      // The empty window well above the level, against the level's edge and the ink under it.
      uint32_t window = picture->pixel({top.x, top.y + 12});
      int edge = 0;
      for (float dy = -6; dy <= 3; ++dy)
        edge = std::max(edge, step(picture->pixel({top.x, top.y + dy}), window));
      EXPECT_GE(edge, kVisibleStep) << "slot " << i + 1 << ": the level does not show";
    }
  }
}

struct Screen {
  bool tablet;
  engine::Size window{};  // empty: one pixel a point
};

class ShortcutLook : public ::testing::TestWithParam<Screen> {};

// At a window of another density a picture's edges fall between pixels: every pixel row under
// the header is looked at, for a blend of the panel with what lies behind it.
TEST_P(ShortcutLook, TheOpenPanelMeetsTheHeaderWithNoDarkStripBetween) {
  harness::Options o = options(GetParam().tablet);
  o.window = GetParam().window;
  App a(std::move(o));
  ASSERT_TRUE(a.connect());
  BaseLayer* s = a.top();
  engine::Node* panel = s->getChildByTag(BaseLayer::kShortcutPanelTag);
  engine::Node* toggle = s->getChildByTag(BaseLayer::kHeaderTag)
                             ->getChildByTag(BaseLayer::kHeaderRightMenuTag)
                             ->getChildByTag(BaseLayer::kToggleTag);
  a.tapNode(toggle);
  ASSERT_TRUE(a.h.runUntil(
      [&] {
        return s->getChildByTag(BaseLayer::kShortcutBackTag)->visible() && !panel->runningActions();
      },
      20));
  engine::Size design = a.h.stage().designSize();
  auto picture = pictures::Snapshot::create(design, GetParam().window);
  if (!picture) GTEST_SKIP() << "no offscreen GL here";
  a.h.stage().setRenderer(picture.get());
  a.h.stage().setNeedsRedraw();
  a.h.advance(1.0 / 60);
  a.h.stage().setRenderer(nullptr);
  picture->save(std::string("shortcuts_open_") + (GetParam().tablet ? "tablet" : "phone") +
                std::to_string(static_cast<int>(design.width * picture->pixelsPerPoint())));
  float headerBottom = design.height - s->getNavigationbarHeight();
  float left = panel->toWorld({0, 0}).x, width = panel->size().width;
  float pixel = 1 / picture->pixelsPerPoint();
  // The panel's background and tiles are light; the darkened screen behind it is not, and
  // neither is a blend of the two.
  constexpr int kLight = 235;
  for (float below = pixel / 2; below <= 16; below += pixel)
    for (float x = left + 4; x < left + width; x += width / 9) {
      uint32_t p = picture->pixel({x, headerBottom - below});
      int darkest = std::min({int(p >> 24), int(p >> 16 & 0xff), int(p >> 8 & 0xff)});
      EXPECT_GE(darkest, kLight) << below << " points under the header at x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ShortcutLook,
    ::testing::Values(Screen{false}, Screen{false, {1440, 2560}}, Screen{false, {720, 1280}},
                      Screen{true}, Screen{true, {1280, 800}}),
    [](const auto& info) {
      const Screen& l = info.param;
      return std::string(l.tablet ? "Tablet" : "Phone") +
             (l.window.width > 0 ? std::to_string(static_cast<int>(l.window.width)) : "");
    });

// A caption's picture carries 4 points of clear edge; ink closer than 15 points to its tile's
// sides reads as running into them.
constexpr float kCaptionMargin = 11;
// The white tile of a cell in the panel's picture.
constexpr float kTileWidth = 250;

TEST(ShortcutCaptions, EachKeepsAMarginInsideItsTileInEveryLanguage) {
  for (const char* language : {"en", "ja", "de", "fr", "it", "es", "pt", "ar"}) {
    SCOPED_TRACE(language);
    services::reloadLocalizedStrings();
    harness::Options o = options(false);
    o.language = language;
    App a(std::move(o));
    ASSERT_TRUE(a.connect());
    engine::Node* panel = a.top()->getChildByTag(BaseLayer::kShortcutPanelTag);
    for (int i = 0; i < ShortcutPanel::kButtons; ++i) {
      engine::Node* item = panel->getChildByTag(1000 + i)->getChildByTag(2000 + i);
      ASSERT_NE(item, nullptr);
      ASSERT_EQ(item->children().size(), 3u) << "normal, pressed and disabled images";
      for (auto& image : item->children()) {
        engine::Node* caption = image->children().back().get();
        float drawn = caption->size().width * caption->scale();
        EXPECT_LE(drawn, kTileWidth - 2 * kCaptionMargin) << "button " << i;
        float centre = caption->position().x, middle = ShortcutPanel::kCell.width / 2;
        EXPECT_NEAR(centre, middle, 0.5f) << "button " << i;
      }
    }
  }
}

struct Shell {
  bool tablet;
  std::string language;
  engine::Size window{};  // empty: one pixel a point
};

class ShellTexts : public ::testing::TestWithParam<Shell> {};

TEST_P(ShellTexts, OfTheMenuAndTheStatusPageStandInTheWindow) {
  // Texts are read once a process; a run of several cases changes language between them.
  services::reloadLocalizedStrings();
  harness::Options o = options(GetParam().tablet);
  o.language = GetParam().language;
  o.window = GetParam().window;
  App a(std::move(o));
  ASSERT_TRUE(a.connect());
  auto check = [&](const char* where) {
    engine::Scene* scene = a.h.stage().runningScene();
    for (const std::string& m : harness::placedLabelFaults(*scene, a.h.stage().designSize()))
      ADD_FAILURE() << where << ": " << m;
    for (const std::string& m : harness::drawnLabelFaults(*scene, a.h.pixelsPerPoint()))
      ADD_FAILURE() << where << ": " << m;
  };
  // The tablet opens its status page by itself.
  if (!GetParam().tablet) {
    check("the main menu");
    ASSERT_TRUE(a.tapKey("STRING_STATUS"));
  }
  ASSERT_TRUE(a.waitFor<StatusLayer>(20));
  ASSERT_TRUE(a.quiet());
  check("the status page");
}

std::vector<Shell> shells() {
  std::vector<Shell> out;
  for (const std::string& language : pictures::appLanguages()) {
    for (bool tablet : {false, true}) out.push_back({tablet, language});
    out.push_back({false, language, {720, 1280}});  // the commonest phone, 2/3 pixel a point
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShellTexts, ::testing::ValuesIn(shells()), [](const auto& info) {
      const Shell& l = info.param;
      return l.language + (l.tablet ? "Tablet" : "Phone") +
             (l.window.width > 0 ? std::to_string(static_cast<int>(l.window.width)) : "");
    });

}  // namespace
}  // namespace apptest
