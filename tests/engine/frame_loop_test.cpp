/*
 * Checks the order in which a frame runs actions, timers and posted functions, and how long nodes
 * and scenes live meanwhile. Each test sets work up on a node or the stage, then calls frame with
 * a chosen time step, so results depend on the number of frames and not on the real clock. The
 * fixture's first frame, of length 0, brings the scene on stage beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stage.h"

using namespace engine;

namespace {

struct StageFixture : ::testing::Test {
  Stage stage;
  Scene* scene = nullptr;
  void SetUp() override {
    scene = Scene::create();
    stage.replaceScene(scene);
    stage.frame(0);
  }
};

TEST_F(StageFixture, ActionsWaitUntilTheirNodeIsOnStage) {
  Ref<Node> node = Node::create();
  int calls = 0;
  node->run(actions::call([&] { ++calls; }));
  stage.frame(0.016f);
  EXPECT_EQ(calls, 0);
  scene->addChild(node.get());
  stage.frame(0.016f);
  EXPECT_EQ(calls, 1);
}

TEST_F(StageFixture, ZeroDelayLastsUntilTheNextStep) {
  Node* node = Node::create();
  scene->addChild(node);
  std::vector<std::string> log;
  node->run(actions::sequence({actions::call([&] { log.push_back("first"); }), actions::delay(0),
                               actions::call([&] { log.push_back("rest"); })}));
  stage.frame(0.016f);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  stage.frame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "rest"}));
}

TEST_F(StageFixture, DelayMeasuresFromItsFirstStep) {
  Node* node = Node::create();
  scene->addChild(node);
  int calls = 0;
  node->run(actions::sequence({actions::delay(0.5f), actions::call([&] { ++calls; })}));
  // The first step only starts the delay, so five frames of 0.1 s measure 0.4 s and the sixth
  // reaches 0.5 s.
  for (int i = 0; i < 5; ++i) stage.frame(0.1f);
  EXPECT_EQ(calls, 0);
  stage.frame(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(StageFixture, PostedFunctionsKeepOrderAndNestedPostsWaitAFrame) {
  std::vector<int> log;
  stage.post([&] {
    log.push_back(1);
    stage.post([&] { log.push_back(3); });
  });
  stage.post([&] { log.push_back(2); });
  stage.frame(0.016f);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  stage.frame(0.016f);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST_F(StageFixture, PostBoundToANodeIsDroppedWhenTheNodeGoes) {
  int calls = 0;
  Ref<Node> kept = Node::create();
  Ref<Node> dropped = Node::create();
  stage.frame(0.016f);  // only the Refs hold them now
  stage.post(kept.get(), [&] { ++calls; });
  stage.post(dropped.get(), [&] { calls += 10; });
  dropped.reset();
  stage.frame(0.016f);
  EXPECT_EQ(calls, 1);
}

TEST_F(StageFixture, NodeOutlivesItsOwnCallbackThatRemovesIt) {
  Node* node = Node::create();
  scene->addChild(node);
  bool destroyed = false;
  node->onDestroy([&] { destroyed = true; });
  // Removal takes away the scene's hold while the node's own action is still running, so the node
  // has to be kept until the callback returns.
  node->run(actions::call([&, node] {
    node->removeFromParent();
    EXPECT_FALSE(destroyed);
    node->setTag(7);  // still usable
  }));
  stage.frame(0.016f);
  EXPECT_TRUE(destroyed);
}

TEST_F(StageFixture, TimersRepeatAndStopWhenUnscheduled) {
  Node* node = Node::create();
  scene->addChild(node);
  int ticks = 0;
  node->schedule(
      "tick",
      [&](float) {
        if (++ticks == 3) node->unschedule("tick");
      },
      0.1f);
  // One second would hold about ten ticks, so 3 shows that a timer can unschedule itself from its
  // own callback.
  for (int i = 0; i < 20; ++i) stage.frame(0.05f);
  EXPECT_EQ(ticks, 3);
}

TEST_F(StageFixture, FadeKeepsBothScenesUntilItEnds) {
  std::vector<std::string> log;
  struct Probe : Scene {
    std::vector<std::string>* log;
    std::string name;
    void onEnterDone() override {
      Scene::onEnterDone();
      log->push_back(name + " entered");
    }
    void onExit() override {
      Scene::onExit();
      // Null once the test has cleared it: the stage is a fixture member, so this scene can exit
      // after the local log is gone.
      if (log) log->push_back(name + " exited");
    }
  };
  auto* next = make<Probe>();
  next->log = &log;
  next->name = "next";
  stage.replaceScene(next, 0.3f);
  stage.frame(0.016f);
  EXPECT_TRUE(next->onStage());
  EXPECT_TRUE(scene->onStage());
  EXPECT_TRUE(log.empty());
  // 20 * 0.016 = 0.32 s, just past the 0.3 s fade. Only then may the new scene report that it has
  // entered.
  for (int i = 0; i < 20; ++i) stage.frame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"next entered"}));
  EXPECT_FALSE(stage.inTransition());
  next->log = nullptr;  // the stage outlives this test's log
}

}  // namespace
