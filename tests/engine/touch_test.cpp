/*
 * Sends touches to a Stage and checks which listeners hear them and in what order. The fixture
 * installs a scene in a design area of 1000 by 1000 points, and the tests add layers whose
 * listeners append to one shared log. The log is compared only after a frame has run. Where layers
 * overlap, a missing entry tells as much as one that is present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/shape_node.h"
#include "engine/stage.h"
#include "engine/stencil_clip.h"
#include "fake_device.h"

using namespace engine;

namespace {

struct TouchFixture : ::testing::Test {
  // Declared before the stage, so it is constructed first and destroyed after it.
  enginetest::FakeDevice device;
  Stage stage;
  Scene* scene = nullptr;
  std::vector<std::string> log;

  void SetUp() override {
    stage.setDesignSize({1000, 1000});
    scene = Scene::create();
    stage.replaceScene(scene);
    stage.frame(0);
  }

  // A layer covering `box` whose listener logs what it hears under `name`.
  Layer* listening(Node* parent, const std::string& name, Rect box, bool claim, bool swallow,
                   int z = 0) {
    Layer* layer = Layer::create();
    layer->setPosition(box.origin);
    layer->setSize(box.size);
    parent->addChild(layer, z);
    TouchListener* l = TouchListener::create();
    l->swallows = swallow;
    // Captures by value: the listener runs after this function has returned and its parameters are
    // gone.
    l->onBegan = [=, this](Touch& t) {
      // A touch outside the box leaves no entry, so in the log it looks the same as a listener
      // that was not asked.
      if (!layer->worldBox().contains(t.location)) return false;
      log.push_back(name + " began");
      return claim;
    };
    l->onMoved = [=, this](Touch&) { log.push_back(name + " moved"); };
    l->onEnded = [=, this](Touch&) { log.push_back(name + " ended"); };
    stage.touches().add(l, layer);
    return layer;
  }

  void tap(Vec2 p, bool move = false) {
    stage.touches().began(0, p);
    if (move) stage.touches().moved(0, p + Vec2{5, 0});
    stage.touches().ended(0, p);
    stage.frame(0.016f);
  }
};

TEST_F(TouchFixture, FrontListenerFirstAndASwallowingClaimHidesTheTouchFromThoseBehind) {
  listening(scene, "back", {{0, 0}, {1000, 1000}}, true, false);
  listening(scene, "front", {{0, 0}, {500, 500}}, true, true, 1);
  tap({100, 100}, true);
  EXPECT_EQ(log, (std::vector<std::string>{"front began", "front moved", "front ended"}));
  log.clear();
  tap({700, 700});  // outside the front layer: the back one claims
  EXPECT_EQ(log, (std::vector<std::string>{"back began", "back ended"}));
}

TEST_F(TouchFixture, ClaimWithoutSwallowLetsTheNextListenerClaimToo) {
  listening(scene, "back", {{0, 0}, {1000, 1000}}, true, false);
  listening(scene, "front", {{0, 0}, {1000, 1000}}, true, false, 1);
  // Swallowing counts only together with a claim: this one declines, so the two behind it are
  // still asked, and it hears no end.
  listening(scene, "peek", {{0, 0}, {1000, 1000}}, false, true, 2);  // asks, never claims
  tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"peek began", "front began", "back began", "front ended",
                                           "back ended"}));
}

TEST_F(TouchFixture, ClippedOutPartsTakeNoTouchAndClipsNest) {
  auto clip = [](Node* parent, Rect r) {
    ShapeNode* stencil = ShapeNode::create();
    stencil->drawSolidRect(r.origin, {r.maxX(), r.maxY()}, {0, 0, 0, 1});
    StencilClip* c = StencilClip::create(stencil);
    parent->addChild(c);
    return c;
  };
  StencilClip* outer = clip(scene, {{0, 0}, {600, 600}});
  // A Rect is origin and size, so this one spans 300..900 and shares only 300..600 with the outer
  // clip.
  StencilClip* inner = clip(outer, {{300, 300}, {600, 600}});  // reaches past the outer clip
  listening(inner, "content", {{0, 0}, {1000, 1000}}, true, true);
  listening(scene, "behind", {{0, 0}, {1000, 1000}}, true, true, -1);
  struct Case {
    Vec2 p;
    const char* who;
  } cases[] = {{{400, 400}, "content"},  // inside both
               {{100, 100}, "behind"},   // inside the outer only
               {{800, 800}, "behind"}};  // inside the inner only
  for (auto& c : cases) {
    log.clear();
    tap(c.p);
    // Stops here if nobody answered, since front() on an empty vector is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), std::string(c.who) + " began") << c.p.x;
  }
}

TEST_F(TouchFixture, HiddenNodesAndAFadingStageTakeNoNewTouches) {
  Layer* hidden = listening(scene, "hidden", {{0, 0}, {1000, 1000}}, true, true, 1);
  listening(scene, "shown", {{0, 0}, {1000, 1000}}, true, true);
  // It lies in front and would swallow the tap if it were still asked.
  hidden->setVisible(false);
  tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"shown began", "shown ended"}));
  log.clear();
  Scene* next = Scene::create();
  listening(next, "next", {{0, 0}, {1000, 1000}}, true, true);
  stage.replaceScene(next, 0.3f);
  // Only 0.016 s into a fade of 0.3 s, so the tap below falls within it.
  stage.frame(0.016f);
  tap({10, 10});
  EXPECT_TRUE(log.empty());
  // 30 frames of 0.016 s make 0.48 s, past the end of the fade.
  for (int i = 0; i < 30; ++i) stage.frame(0.016f);
  tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"next began", "next ended"}));
}

TEST_F(TouchFixture, AListenerGoesWithItsNode) {
  // The Ref keeps the layer alive after its removal, so the first tap meets a living node off
  // stage and the second comes after its destruction.
  Ref<Layer> layer = listening(scene, "gone", {{0, 0}, {1000, 1000}}, true, true);
  layer->removeFromParent();
  tap({10, 10});  // off stage: not asked
  layer.reset();
  stage.frame(0.016f);  // destroyed now
  tap({10, 10});
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchFixture, TouchesComeFirstInAFrameThenActionsTimersAndPosts) {
  Layer* layer = listening(scene, "touch", {{0, 0}, {1000, 1000}}, true, true);
  layer->run(actions::call([this] { log.push_back("action"); }));
  layer->scheduleOnce(
      "timer", [this] { log.push_back("timer"); }, 0);
  stage.post([this] { log.push_back("posted"); });
  stage.touches().began(0, {1, 1});
  stage.frame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"touch began", "action", "timer", "posted"}));
}

}  // namespace
