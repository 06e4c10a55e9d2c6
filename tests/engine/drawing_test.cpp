/*
 * Runs the stage frame by frame and checks what it hands to the renderer. The fixture joins a fake
 * device, which counts text rendering, with a renderer that keeps the last draw list and counts
 * submits. A test changes the scene, calls frame and reads those records. The counts matter as
 * much as the shapes, since unchanged frames and hidden labels must cost nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/shape_node.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/stencil_clip.h"
#include "engine/view.h"
#include "fake_device.h"

using namespace engine;
using Kind = DrawCommand::Kind;

namespace {

struct DrawingFixture : ::testing::Test {
  // Declared before the stage: its constructor installs it as the engine's device, and as members
  // are destroyed in reverse order it is removed only after the stage has gone.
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
  // Counted from here, as earlier frames may have submitted too.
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
  // Five characters of half the font size, 5 * 60 / 2 = 150, on one line of 60.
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
  // Two triangles a strip make 6 vertices, 18 for three, so strips begin at 0, 6 and 12.
  ASSERT_EQ(v.size(), 18u);
  EXPECT_FLOAT_EQ(v[0].y, v[8].y);  // first strip's bottom is the second's top
  EXPECT_FLOAT_EQ(v[0].y - v[2].y, -2048);
  EXPECT_FLOAT_EQ(v[12].y, label->worldBox().minY());
}

TEST_F(DrawingFixture, ARuleThinnerThanAPixelIsDrawnOnePixelThick) {
  // A 1-point rule and a 3-point one on a 1080-point-wide design, in windows of 420 to 2160 pixels.
  for (float window : {420.f, 720.f, 1080.f, 2160.f}) {
    auto view = std::make_unique<View>();
    view->setFrameSize({window, window * 16 / 9});
    view->setDesignResolution({1080, 1920});
    stage.setView(std::move(view));
    float ppp = window / 1080;
    for (float thickness : {1.f, 3.f}) {
      SCOPED_TRACE(testing::Message() << thickness << " pt at " << ppp << " pixels a point");
      scene->removeAllChildren();
      Sprite* rule = Sprite::createSolid({500, thickness}, {0, 0, 0, 255});
      rule->setPosition({540, 700.3f});
      scene->addChild(rule);
      stage.frame(0.016f);
      auto [low, high] =
          std::minmax_element(renderer.vertices.begin(), renderer.vertices.end(),
                              [](const Vertex& p, const Vertex& q) { return p.y < q.y; });
      ASSERT_NE(low, renderer.vertices.end());
      // At 420 pixels a point is 0.39 pixels: the 1-point rule is raised to one pixel, while the
      // 3-point one keeps its 1.17.
      EXPECT_NEAR((high->y - low->y) * ppp, std::max(1.f, thickness * ppp), 1e-3);
      EXPECT_NEAR((high->y + low->y) / 2, 700.3f, 1e-3) << "stays centred on its place";
    }
  }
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
  // Each stencil's shape is drawn twice, after its StencilBegin and after its StencilEnd. The
  // Triangles just before the first StencilEnd are the red layer, and the inner clip closes before
  // the outer one.
  EXPECT_EQ(
      renderer.kinds,
      (std::vector<Kind>{Kind::StencilBegin, Kind::Triangles, Kind::StencilUse, Kind::StencilBegin,
                         Kind::Triangles, Kind::StencilUse, Kind::Triangles, Kind::StencilEnd,
                         Kind::Triangles, Kind::StencilDone, Kind::StencilEnd, Kind::Triangles,
                         Kind::StencilDone}));
}

}  // namespace
