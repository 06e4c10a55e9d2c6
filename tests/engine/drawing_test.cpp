#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/shape_node.h"
#include "engine/stage.h"
#include "engine/stencil_clip.h"
#include "fake_device.h"

using namespace engine;
using Kind = DrawCommand::Kind;

namespace {

struct DrawingFixture : ::testing::Test {
  enginetest::FakeDevice device;
  enginetest::RecordingRenderer renderer;
  Stage stage;
  Scene* scene = nullptr;
  void SetUp() override {
    stage.setRenderer(&renderer);
    scene = Scene::create();
    stage.replaceScene(scene);
    stage.frame(0);
  }
};

TEST_F(DrawingFixture, AFrameInWhichNothingChangedDrawsNothing) {
  scene->addChild(ColorLayer::create({10, 20, 30, 255}));
  stage.frame(0.016f);
  int drawn = renderer.submits;
  stage.frame(0.016f);
  stage.frame(0.016f);
  EXPECT_EQ(renderer.submits, drawn);
  scene->children().front()->setPosition({5, 0});
  stage.frame(0.016f);
  EXPECT_EQ(renderer.submits, drawn + 1);
}

TEST_F(DrawingFixture, LabelIsMeasuredWhenMadeAndRasterisedWhenFirstSeen) {
  Label* label = Label::create("hello", "Arial", 60);
  EXPECT_EQ(label->size(), (Size{150, 60}));
  EXPECT_EQ(device.renders, 0);
  label->setVisible(false);
  scene->addChild(label);
  stage.frame(0.016f);
  EXPECT_EQ(device.renders, 0);
  label->setVisible(true);
  stage.frame(0.016f);
  stage.frame(0.016f);
  label->setPosition({1, 1});
  stage.frame(0.016f);
  EXPECT_EQ(device.renders, 1);
}

TEST_F(DrawingFixture, VeryTallLabelDrawsInStrips) {
  // 6000 rows at one pixel per point, more than one texture may hold.
  Label* label = Label::create("x", "Arial", 6000);
  scene->addChild(label);
  stage.frame(0.016f);
  // 2048 + 2048 + 1904 rows, one quad each, stacked without a gap.
  EXPECT_EQ(renderer.kinds, (std::vector<Kind>(3, Kind::Triangles)));
  const auto& v = stage.lastDrawList().vertices();
  ASSERT_EQ(v.size(), 18u);
  EXPECT_FLOAT_EQ(v[0].y, v[8].y);  // first strip's bottom is the second's top
  EXPECT_FLOAT_EQ(v[0].y - v[2].y, -2048);
  EXPECT_FLOAT_EQ(v[12].y, label->worldBox().minY());
}

TEST_F(DrawingFixture, ClippingNodesNestTheirStencils) {
  auto clip = [](Node* parent) {
    ShapeNode* stencil = ShapeNode::create();
    stencil->drawSolidRect({0, 0}, {100, 100}, {0, 0, 0, 1});
    StencilClip* c = StencilClip::create(stencil);
    parent->addChild(c);
    return c;
  };
  StencilClip* inner = clip(clip(scene));
  inner->addChild(ColorLayer::create({255, 0, 0, 255}));
  stage.frame(0.016f);
  EXPECT_EQ(
      renderer.kinds,
      (std::vector<Kind>{Kind::StencilBegin, Kind::Triangles, Kind::StencilUse, Kind::StencilBegin,
                         Kind::Triangles, Kind::StencilUse, Kind::Triangles, Kind::StencilEnd,
                         Kind::Triangles, Kind::StencilDone, Kind::StencilEnd, Kind::Triangles,
                         Kind::StencilDone}));
}

}  // namespace
