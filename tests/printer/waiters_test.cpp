// The panel-text waiter's timer and state through the controller's public calls.
#include "rig.h"

namespace printer_test {
namespace {

struct Waiting : ::testing::Test {
  Rig rig;
  double timedOutAt = -1;
  void wait(int seconds) {
    rig.ctl->RegisterDrawTextCallback(
        rig.screen.get(), [](unsigned char*, unsigned char*) { return 0; },
        [this] {
          timedOutAt = rig.h.now();
          rig.ctl->UnRegisterDrawTextCallback(rig.screen.get());
        },
        seconds);
  }
};

TEST_F(Waiting, TimeoutsRestartsAndState) {
  struct Case {
    int seconds;
    double expected;
  };
  for (const Case& c : {Case{-1, 5}, Case{0, 5}, Case{60, 60}, Case{10, 10}}) {
    timedOutAt = -1;
    double start = rig.h.now();
    wait(c.seconds);
    rig.h.runUntil([&] { return timedOutAt >= 0; }, 70);
    EXPECT_NEAR(timedOutAt - start, c.expected, 0.05) << c.seconds;
    rig.h.advance(0.1);
  }

  engine::Node* n = rig.screen.get();
  EXPECT_EQ(rig.ctl->getState(n), -1);
  timedOutAt = -1;
  double start = rig.h.now();
  wait(-1);
  rig.h.advance(4.9);
  rig.ctl->setState(n, 2);  // no restart
  EXPECT_EQ(rig.ctl->getState(n), 2);
  rig.ctl->changeStateWithUpdate(n, 3);  // restart
  EXPECT_EQ(rig.ctl->getState(n), 3);
  rig.h.runUntil([&] { return timedOutAt >= 0; }, 20);
  EXPECT_NEAR(timedOutAt - start, 9.9, 0.05);
}

// A reset (a new connection) drops every wait at once: none of them times out afterwards, on a
// screen that is still there.
TEST_F(Waiting, AResetEndsEveryWaitWithItsTimer) {
  wait(2);
  rig.ctl->CommandResetVariable();
  rig.h.advance(5);
  EXPECT_LT(timedOutAt, 0) << "timed out at " << timedOutAt;
}

}  // namespace
}  // namespace printer_test
