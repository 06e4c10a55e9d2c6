// The main road in both layouts: splash, the printer list, a tap, the connection and its quick
// initialisation, the main menu, and the status screen with the printer's real levels.
#include "app/start_scene.h"
#include "app/status_layer.h"
#include "app/tablet_scene.h"
#include "app/top_scene.h"
#include "app_fixture.h"
#include "engine/menu.h"
#include "widgets/scroll_layer.h"

namespace apptest {
namespace {

sim::Config levels() {
  sim::Config c;
  c.inkLevels = {80, 70, 60, 50, 40, 30, 20, 10};
  c.wasteBottle = 30;
  return c;
}

// The bar heights of the ink block, slot by slot.
std::vector<float> barHeights(StatusLayer& status) {
  auto* list = dynamic_cast<ScrollLayer*>(status.getChildByTag(StatusLayer::kListTag));
  engine::Node* ink = list->getScrollLayer()->getChildByTag(StatusLayer::kInkBlockTag);
  std::vector<float> out;
  for (int i = 0; i < 8; ++i) {
    engine::Node* menu = ink->getChildByTag(StatusLayer::kSlotMenuTag + i);
    if (!menu) break;
    engine::Node* item = menu->getChildByTag(StatusLayer::kSlotItemTag + i);
    // The picture, then its bar, then any warning.
    out.push_back(item->children().at(1)->size().height);
  }
  return out;
}

class MainRoad : public ::testing::TestWithParam<bool> {};

TEST_P(MainRoad, SplashListTapMenuAndStatusWithTheRealLevels) {
  bool tablet = GetParam();
  App a(options(tablet, {levels()}));
  a.launch();
  EXPECT_EQ(a.find<StartScene>(), nullptr) << "the splash comes first";
  ASSERT_TRUE(a.waitForText("ZQ-810/ZA12345", 15)) << "the printer is listed under its key";
  EXPECT_FALSE(a.indicatorShown());

  ASSERT_TRUE(a.tap("ZQ-810/ZA12345"));
  EXPECT_EQ(a.h.java().indicator.text, a.text("STRING_SCENE_START_INDICATOR_MSG2"));
  if (tablet) {
    ASSERT_TRUE(a.waitFor<TabletScene>(20));
    // The tablet opens the status page in its pane by itself.
  } else {
    ASSERT_TRUE(a.waitFor<TopScene>(20));
    int main = -1, sub = -1;
    a.app->getCurrentPageID(&main, &sub);
    EXPECT_EQ(main, 7);
    EXPECT_TRUE(a.ctl().initialized);
    ASSERT_TRUE(a.tapKey("STRING_STATUS"));
  }
  ASSERT_TRUE(a.waitFor<StatusLayer>(20));
  ASSERT_TRUE(a.waitForText("30%", 30)) << "the waste bottle shows the printer's level";
  ASSERT_TRUE(a.h.runUntil([&] { return !a.indicatorShown(); }, 30));
  EXPECT_TRUE(a.h.findLabel("77.3m")) << "the sheet remaining, in metres";
  std::vector<float> bars = barHeights(*a.find<StatusLayer>());
  EXPECT_EQ(bars, (std::vector<float>{200, 175, 150, 125, 100, 75, 50, 25}));
  EXPECT_EQ(a.h.printer().cursor(), "") << "the printer is left at its top screen";
}

INSTANTIATE_TEST_SUITE_P(Layouts, MainRoad, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace apptest
