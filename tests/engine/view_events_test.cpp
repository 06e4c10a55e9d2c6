#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/stage.h"
#include "fake_device.h"

using namespace engine;

namespace {

TEST(View, ShowAllScalesUniformlyCentresAndMapsWindowPixelsToDesignPoints) {
  struct Case {
    Size frame, design;
    int x, y, width, height;  // where the design area lands, in pixels
    Vec2 pixel, point;        // a window pixel (top-left origin) and the design point under it
  } cases[] = {
      // Same shape: the whole drawable, 0.75 pixels per point.
      {{1920, 1200}, {2560, 1600}, 0, 0, 1920, 1200, {0, 0}, {0, 1600}},
      // A wider window: bars left and right.
      {{2000, 1000}, {1000, 1000}, 500, 0, 1000, 1000, {600, 900}, {100, 100}},
      // A taller window: bars above and below.
      {{1000, 3000}, {1000, 2000}, 0, 500, 1000, 2000, {250, 2000}, {250, 500}},
  };
  for (auto& c : cases) {
    View view;
    view.setFrameSize(c.frame);
    view.setDesignResolution(c.design);
    Viewport v = view.viewport();
    EXPECT_EQ(v.x, c.x);
    EXPECT_EQ(v.y, c.y);
    EXPECT_EQ(v.width, c.width);
    EXPECT_EQ(v.height, c.height);
    Vec2 p = view.toDesign(c.pixel);
    EXPECT_NEAR(p.x, c.point.x, 1e-3);
    EXPECT_NEAR(p.y, c.point.y, 1e-3);
  }
}

struct EventFixture : ::testing::Test {
  enginetest::FakeDevice device;
  Stage stage;
  Scene* scene = nullptr;
  void SetUp() override {
    scene = Scene::create();
    stage.replaceScene(scene);
    stage.frame(0);
  }
};

TEST_F(EventFixture, CustomEventsGoByPriorityAndOnlyToOwnersOnStage) {
  std::vector<std::string> log;
  Ref<Node> away = Node::create();
  Node* here = Node::create();
  scene->addChild(here);
  stage.events().add(
      "SIG", [&](void* d) { log.push_back("late " + std::to_string(*static_cast<int*>(d))); }, here,
      5);
  stage.events().add(
      "SIG", [&](void*) { log.push_back("early"); }, nullptr, -1);
  stage.events().add(
      "SIG", [&](void*) { log.push_back("off stage"); }, away.get());
  stage.events().add("OTHER", [&](void*) { log.push_back("other"); });
  int code = -19995;
  stage.events().dispatch("SIG", &code);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "late -19995"}));
  log.clear();
  here->removeFromParent();
  stage.frame(0.016f);  // the node is gone, and its listener with it
  stage.events().dispatch("SIG", &code);
  EXPECT_EQ(log, (std::vector<std::string>{"early"}));
}

TEST_F(EventFixture, OverlayDrawsOverScenesAndKeepsTouchesFromThem) {
  int began = 0;
  Layer* layer = Layer::create();
  scene->addChild(layer);
  TouchListener* l = TouchListener::create();
  l->onBegan = [&](Touch&) { return ++began > 0; };
  stage.touches().add(l, layer);
  stage.setOverlay(ColorLayer::create({0, 0, 0, 128}));
  stage.touches().began(0, {10, 10});
  stage.touches().ended(0, {10, 10});
  stage.frame(0.016f);
  EXPECT_EQ(began, 0);
  stage.replaceScene(Scene::create());
  stage.frame(0.016f);
  EXPECT_NE(stage.overlay(), nullptr);  // a scene change leaves it alone
  stage.setOverlay(nullptr);
}

}  // namespace
