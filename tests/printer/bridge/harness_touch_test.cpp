// The harness's user: what it finds on screen and where its finger lands.
#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "support/harness.h"

namespace {

TEST(HarnessUser, FindsVisibleLabelsAndTapsTheirCentre) {
  harness::Harness h({.printers = {}});
  engine::Scene* scene = engine::Scene::create();
  h.stage().replaceScene(scene);
  // The label under this node is visible in itself and hidden only through its parent, so the
  // search has to heed ancestors. It is added first, so taking the first matching text would find
  // the wrong label.
  engine::Node* hidden = engine::Node::create();
  hidden->setVisible(false);
  scene->addChild(hidden);
  hidden->addChild(engine::Label::create("MEDIA", "Arial", 40));
  engine::Label* shown = engine::Label::create("MEDIA", "Arial", 40);
  shown->setPosition({300, 500});
  scene->addChild(shown);
  h.advance(0);

  EXPECT_EQ(h.findLabel("MEDIA"), shown);
  EXPECT_EQ(h.visibleTexts(), std::vector<std::string>{"MEDIA"});
  // The whole text has to match; a prefix finds nothing.
  EXPECT_EQ(h.findLabel("MEDI"), nullptr);

  std::vector<engine::Vec2> touched;
  engine::TouchListener* listener = engine::TouchListener::create();
  listener->onBegan = [&](engine::Touch& t) {
    touched.push_back(t.location);
    return true;
  };
  h.stage().touches().add(listener, scene);
  ASSERT_TRUE(h.tapLabel("MEDIA"));
  // One tap must begin exactly one touch, at the label's position of 300, 500 give or take half a
  // unit.
  ASSERT_EQ(touched.size(), 1u);
  EXPECT_NEAR(touched[0].x, 300, 0.5);
  EXPECT_NEAR(touched[0].y, 500, 0.5);
}

}  // namespace
