// Key packets leave numbered, a series leaves paced on its node, a held key is let go.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "printer/key_sender.h"

namespace printer {
namespace {

struct Keys : ::testing::Test {
  engine::Stage stage;
  std::vector<std::vector<uint8_t>> sent;
  KeySender keys{[this](const unsigned char* d, unsigned n) { sent.emplace_back(d, d + n); }};
  engine::Ref<engine::Node> node;
  void SetUp() override {
    stage.replaceScene(engine::Scene::create());
    stage.frame(0);
    node = engine::Node::create();
    stage.runningScene()->addChild(node.get());
  }
};

TEST_F(Keys, EveryPacketTakesTheNextSequenceNumberAndItWraps) {
  for (int i = 0; i < 256; ++i) keys.send(COMMAND_MENU);
  EXPECT_EQ(sent[255][6], 255);
  keys.send(COMMAND_BLANK);
  EXPECT_EQ(sent.back()[6], 0);
  EXPECT_EQ(keys.nextSequence(), 1);
}

TEST_F(Keys, ASeriesLeavesItsFirstPacketAtTheFirstStepAndTheRestAtTheNext) {
  keys.sendPaced(node.get(), {COMMAND_MENU, keyPacket(kKeyDown, 5), COMMAND_RIGHT, COMMAND_ENTER});
  EXPECT_TRUE(sent.empty());
  stage.frame(0.016f);
  ASSERT_EQ(sent.size(), 1u);
  stage.frame(0.016f);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[1][2], 5);
  EXPECT_EQ(sent[3][4], kKeyEnter);

  // On a node that leaves in between, only the first packet goes.
  sent.clear();
  keys.sendPaced(node.get(), {COMMAND_MENU, COMMAND_ENTER});
  stage.frame(0.016f);
  node->removeFromParent();
  stage.frame(0.016f);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(Keys, AHeldKeyIsLetGoWhenItsHolderIsDestroyed) {
  keys.send(keyPacket(kKeyPause, 0), node.get());
  EXPECT_TRUE(keys.holdingKey());
  node->removeFromParent();
  node.reset();
  stage.frame(0.016f);
  EXPECT_FALSE(keys.holdingKey());
  EXPECT_EQ(std::vector<uint8_t>(sent.back().begin(), sent.back().begin() + 6),
            std::vector<uint8_t>(6, 0));
}

TEST_F(Keys, AReleaseTimedForOneHoldLeavesALaterHoldAlone) {
  keys.send(keyPacket(kKeyPower, 0), node.get());
  unsigned first = keys.currentHold();
  keys.send(COMMAND_BLANK);  // the link went and came back: a second power-off holds again
  keys.send(keyPacket(kKeyPower, 0), node.get());
  size_t before = sent.size();
  keys.releaseHold(first);
  EXPECT_EQ(sent.size(), before);
  EXPECT_TRUE(keys.holdingKey());
  keys.releaseHold(keys.currentHold());
  EXPECT_FALSE(keys.holdingKey());
  EXPECT_EQ(sent.size(), before + 1);
}

}  // namespace
}  // namespace printer
