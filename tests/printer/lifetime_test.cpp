// What is pending for a screen ends with it, and call-backs may change what is registered.
#include "engine/stage.h"
#include "printer/error_code.h"
#include "printer/protocol.h"
#include "rig.h"

namespace printer_test {
namespace {

using printer::ERR_PAUSE_CANCEL;
using printer::ERR_UNKNOWN;

struct Lifetime : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(rig.initialize()); }
  // A second screen on stage, kept only by the returned reference.
  engine::Ref<engine::Node> otherScreen() {
    engine::Ref<engine::Node> n = engine::Node::create();
    rig.h.stage().runningScene()->addChild(n.get());
    return n;
  }
  void drop(engine::Ref<engine::Node>& n) {
    n->removeFromParent();
    n.reset();
    rig.h.advance(0.1);
  }
  Rig rig;
};

TEST_F(Lifetime, WaitersListenersAndSetAsideCodesEndWithTheirScreen) {
  auto& c = *rig.ctl;
  auto other = otherScreen();
  int calls = 0;
  c.CommandSettingGetSleepInterval(other.get(), [&](int) { ++calls; });
  c.RegisterInterruptEvent(other.get(), [&](int, bool) { ++calls; });
  c.RegisterCallbackEvent(
      other.get(), [&](int) { ++calls; }, 1);
  c.interrupts().suppress(ERR_PAUSE_CANCEL, other.get());
  rig.h.advance(0.05);
  // Answers known at once are posted, and dropped with the screen too.
  c.CommandGetPanelState(other.get(), [&](int) { ++calls; });
  c.CommandSettingSetSleepInterval(
      other.get(), [&](int) { ++calls; }, 125);
  c.CommandSettingGetConfiguration(other.get(), [&](std::vector<int>) { ++calls; });
  drop(other);
  EXPECT_TRUE(c.suppressedErrors().empty());
  rig.printer().dropLink();  // reaches status listeners
  rig.h.advance(10);         // timeouts and commits
  EXPECT_EQ(calls, 0);
}

TEST_F(Lifetime, AWaiterRemovedInItsOwnMatcherHearsNothingMoreAndItsSuccessorHearsTheNextRedraw) {
  auto& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  int first = 0, second = 0;
  c.RegisterDrawTextCallback(
      n,
      [&](unsigned char*, unsigned char*) {
        ++first;
        c.UnRegisterDrawTextCallback(n);
        c.RegisterDrawTextCallback(
            n, [&](unsigned char*, unsigned char*) { return ++second, 0; }, [] {}, -1);
        return -1;
      },
      [] {}, -1);
  rig.h.advance(1.2);  // a few redraws
  EXPECT_EQ(first, 1);
  EXPECT_GE(second, 1);
  c.UnRegisterDrawTextCallback(n);
}

TEST_F(Lifetime, AnOperationStartedInsideDoneRunsOnItsOwnWaiter) {
  auto& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  int sleep = 0, vacuum = 0;
  c.CommandSettingGetSleepInterval(n, [&](int v) {
    sleep = v;
    c.CommandSettingGetVacuumPower(n, [&](int w) { vacuum = w; });
  });
  ASSERT_TRUE(rig.h.runUntil([&] { return vacuum != 0; }, 20));
  EXPECT_EQ(sleep, rig.printer().value("MENU/SUB MENU/SLEEP/INTERVAL"));
  EXPECT_EQ(vacuum, rig.printer().value("MENU/SUB MENU/VACUUM POWER"));
}

TEST_F(Lifetime, AHeldKeyIsReleasedWhenItsScreenGoesAndBeforeTheAppDisconnects) {
  auto& c = *rig.ctl;
  auto other = otherScreen();
  c.CommandLongPressDown(other.get());
  rig.h.advance(0.2);
  EXPECT_EQ(rig.printer().heldKey(), printer::kKeyDown);
  drop(other);
  EXPECT_EQ(rig.printer().heldKey(), 0);

  c.CommandLongPressRight(rig.screen.get());
  rig.h.advance(0.2);
  EXPECT_EQ(rig.printer().heldKey(), printer::kKeyRight);
  bool down = false;
  c.Disconnect([&] { down = true; });
  ASSERT_TRUE(rig.h.runUntil([&] { return down; }, 5));
  const auto& sent = rig.h.java().sent;
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(std::vector<uint8_t>(sent.back().begin(), sent.back().begin() + 6),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
}

TEST_F(Lifetime, APrintSetsItsPausePromptAsideOnlyForItsScreen) {
  auto& c = *rig.ctl;
  ASSERT_EQ(rig.result([&](auto d) { c.CommandGetPanelState(rig.screen.get(), d); }),
            printer::ERR_SETUP);
  auto other = otherScreen();
  int started = 1;
  c.CommandFunctionTestPrint(other.get(), [&](int v) { started = v; });
  ASSERT_TRUE(rig.h.runUntil([&] { return started == 0; }, 10));
  EXPECT_EQ(c.suppressedErrors(), std::vector<int>{ERR_PAUSE_CANCEL});
  drop(other);
  EXPECT_TRUE(c.suppressedErrors().empty());
}

TEST_F(Lifetime, AnAnsweredPopupEndsTheOperationWithZeroMarkedAsCutShort) {
  auto& c = *rig.ctl;
  auto normal =
      rig.run<int>([&](auto d) { c.CommandSettingGetSleepInterval(rig.screen.get(), d); });
  ASSERT_EQ(normal.values.size(), 1u);
  EXPECT_FALSE(normal.cutShort.front());

  auto answers = std::make_shared<std::vector<std::pair<int, bool>>>();  // value, cut short
  c.CommandSettingGetSleepInterval(rig.screen.get(), [&, answers](int v) {
    answers->push_back({v, c.wasCutShort()});
  });
  rig.h.advance(0.05);
  rig.printer().raiseError(sim::ErrorScreen::PressEnter);
  ASSERT_TRUE(rig.h.runUntil([&] { return !rig.popups.empty(); }, 5));
  rig.answer(true);
  ASSERT_TRUE(rig.h.runUntil([&] { return !answers->empty(); }, 5));
  rig.h.advance(6);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front(), (std::pair<int, bool>{0, true}));
  EXPECT_FALSE(c.wasCutShort());
}

TEST(Reconnect, ARefusedReconnectAnswersMinus20000) {
  Rig rig;  // no printer remembered yet
  EXPECT_EQ(rig.result([&](auto d) { rig.ctl->CommandReConnectWithCallback(rig.screen.get(), d); }),
            ERR_UNKNOWN);
}

}  // namespace
}  // namespace printer_test
