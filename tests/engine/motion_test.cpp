/*
 * Checks actions that move nodes or change pictures over time, and the cache that the pictures
 * come from. The fake device serves pictures from a map and counts decodes, which shows whether
 * the cache was used. Tests run in fixed steps, and an action's first step has progress 0, so they
 * run a little longer than the action lasts.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/missing.h"
#include "engine/motion.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "fake_device.h"

using namespace engine;

namespace {

struct MotionFixture : ::testing::Test {
  enginetest::FakeDevice device;
  Stage stage;
  Scene* scene = nullptr;
  void SetUp() override {
    scene = Scene::create();
    stage.replaceScene(scene);
    stage.frame(0);
  }
  void run(float seconds, float step = 0.05f) {
    // The small margin keeps rounding in the summed t from adding a step: 0.6 s at 0.05 gives 12
    // frames.
    for (float t = 0; t < seconds - 1e-4f; t += step) stage.frame(step);
  }
};

TEST_F(MotionFixture, RelativeMovesOnOneNodeAddUpAndMoveToAimsFromItsStart) {
  Node* node = Node::create();
  scene->addChild(node);
  node->run(actions::moveBy(0.5f, {100, 0}));
  node->run(actions::moveBy(0.5f, {0, -40}));
  node->run(actions::easeExponentialOut(actions::moveBy(0.5f, {10, 10})));
  run(0.6f);
  // The moves add up to 100 + 0 + 10 = 110 across and 0 - 40 + 10 = -30 up, easing or not.
  EXPECT_NEAR(node->position().x, 110, 1e-3);
  EXPECT_NEAR(node->position().y, -30, 1e-3);
  node->run(actions::moveTo(0.3f, {0, 0}));
  run(0.4f);
  EXPECT_NEAR(node->position().x, 0, 1e-3);
  EXPECT_NEAR(node->position().y, 0, 1e-3);
}

TEST_F(MotionFixture, EasingsKeepTheirEndsAndShapeTheMiddle) {
  struct Case {
    const char* name;
    IntervalAction* (*ease)(IntervalAction*);
    // Bounds around the curves at a quarter of the time: 1 - 2^-2.5 = 0.823, 2^-5 / 2 = 0.016 and
    // sin(pi / 8) = 0.383.
    float lowAtQuarter, highAtQuarter;
  } cases[] = {{"exponential out", actions::easeExponentialOut, 0.8f, 0.9f},
               {"exponential in-out", actions::easeExponentialInOut, 0.0f, 0.02f},
               {"sine out", actions::easeSineOut, 0.37f, 0.40f}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = Node::create();
    scene->addChild(node);
    node->run(c.ease(actions::moveBy(1.0f, {1, 0})));
    stage.frame(0.1f);  // first step: progress 0
    EXPECT_NEAR(node->position().x, 0, 1e-6);
    stage.frame(0.25f);
    EXPECT_GE(node->position().x, c.lowAtQuarter);
    EXPECT_LE(node->position().x, c.highAtQuarter);
    run(1.0f);
    EXPECT_NEAR(node->position().x, 1, 1e-5);
    EXPECT_EQ(node->runningActions(), 0u);
  }
}

TEST_F(MotionFixture, AnimationLoadsEachFrameWhenShownAndPicturesAreDecodedOnce) {
  device.files = {{"a.png", "10x10"}, {"b.png", "20x20"}, {"c.png", "30x30"}};
  Sprite* sprite = Sprite::create("a.png");
  scene->addChild(sprite);
  EXPECT_EQ(device.decodes, 1);
  sprite->run(actions::repeatForever(
      actions::animate(Animation::create({"a.png", "b.png", "c.png"}, 1.0f))));
  stage.frame(0.1f);
  EXPECT_EQ(device.decodes, 1);  // frame b not needed yet
  stage.frame(1.0f);
  EXPECT_EQ(sprite->size().width, 20);
  EXPECT_EQ(device.decodes, 2);
  run(5.0f, 0.25f);  // round and round
  // Three pictures, three decodes: later rounds take them from the cache.
  EXPECT_EQ(device.decodes, 3);
  sprite->stopAllActions();
}

TEST_F(MotionFixture, PictureCacheStaysWithinItsBudgetAndKeepsWhatIsShown) {
  device.files = {{"a.png", "10x10"}, {"b.png", "10x10"}, {"c.png", "10x10"}};
  // 800 bytes, at 4 bytes a pixel.
  stage.pictures().setBudget(2 * 10 * 10 * 4);  // two pictures
  Ref<Sprite> shown = Sprite::create("a.png");
  Sprite::create("b.png");
  Sprite::create("c.png");  // over budget: the least recently used goes
  EXPECT_EQ(stage.pictures().bytes(), 2u * 400);
  EXPECT_EQ(device.decodes, 3);
  // Being shown does not keep a picture in the cache. a was used longest ago, so c pushed it out,
  // and asking again makes a second texture beside the sprite's.
  Texture* again = stage.pictures().get("a.png");  // decoded anew, as a is no longer cached
  EXPECT_EQ(device.decodes, 4);
  EXPECT_NE(again, shown->texture());
  EXPECT_EQ(shown->texture()->width(), 10);  // still alive through the sprite
}

TEST_F(MotionFixture, ForgottenPictureLeavesTheCacheButNotTheSpriteShowingIt) {
  device.files = {{"a.png", "10x10"}};
  Ref<Sprite> shown = Sprite::create("a.png");
  stage.pictures().forget("a.png");
  // Forgetting a name that was never loaded must do no harm.
  stage.pictures().forget("never-loaded.png");
  EXPECT_EQ(stage.pictures().bytes(), 0u);
  EXPECT_EQ(shown->texture()->width(), 10);
  EXPECT_NE(stage.pictures().get("a.png"), shown->texture());
  EXPECT_EQ(device.decodes, 2);
}

TEST_F(MotionFixture, MissingPictureIsNotedAndShownAsPlaceholder) {
  Sprite* sprite = Sprite::create("images/nowhere.png");
  EXPECT_EQ(sprite->texture(), stage.pictures().placeholder());
  EXPECT_GT(sprite->size().width, 0);
  ASSERT_FALSE(missingAssets().empty());
  // Only the last entry is compared, as the list may hold earlier ones.
  EXPECT_EQ(missingAssets().back(), "picture images/nowhere.png");
}

}  // namespace
