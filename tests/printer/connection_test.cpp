// Connecting, retrying, searching and reconnecting, and the status listeners.
#include "printer/error_code.h"
#include "rig.h"

namespace printer_test {
namespace {

using printer::ERR_OK;
using printer::ERR_POWER;
using printer::ERR_UNKNOWN;
constexpr int kConnected = 1, kDisconnected = 2, kFailed = -1;

TEST(Connection, AFailingConnectionIsTriedThreeTimesBeforeTheListenerHearsOfIt) {
  Rig rig;
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  bool down = false;
  c.Disconnect([&] { down = true; });
  ASSERT_TRUE(rig.h.runUntil([&] { return down; }, 5));
  std::vector<int> statuses;
  c.RegisterCallbackEvent(
      rig.screen.get(), [&](int s) { statuses.push_back(s); }, -1);
  rig.printer().refuseConnections(true);
  ASSERT_TRUE(c.Connect(rig.key));
  rig.h.advance(5);
  EXPECT_EQ(statuses, std::vector<int>{kFailed});

  // Without a listener a failure is a power error for the screens, and not retried.
  c.RemoveCallbackEvent(rig.screen.get());
  std::vector<int> errors;
  c.RegisterInterruptEvent(rig.screen.get(), [&](int code, bool) { errors.push_back(code); });
  rig.printer().refuseConnections(false);
  ASSERT_TRUE(c.Connect(rig.key));
  ASSERT_TRUE(rig.h.runUntil([&] { return c.getConnectState() == 2; }, 5));
  statuses.clear();
  c.RegisterCallbackEvent(
      rig.screen.get(), [&](int s) { statuses.push_back(s); }, -1);
  rig.h.advance(0.5);
  c.RemoveCallbackEvent(rig.screen.get());
  rig.printer().dropLink();
  rig.h.advance(2);
  EXPECT_NE(std::find(errors.begin(), errors.end(), ERR_POWER), errors.end());
  EXPECT_NE(c.getConnectState(), 2);
}

TEST(Connection, SearchAndReconnectFollowers) {
  Rig rig;
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  EXPECT_EQ(rig.result([&](auto d) { c.CommandSearchWithCallback(n, d); }), ERR_OK);
  rig.printer().dropLink();
  rig.h.advance(1);
  EXPECT_EQ(rig.result([&](auto d) { c.CommandReConnectWithCallback(n, d); }), ERR_OK);
  EXPECT_EQ(c.getConnectState(), 2);
  // A printer that is not found in three scans.
  rig.printer().dropLink();
  rig.h.advance(1);
  c.connection().deviceName = "ZQ-999/NOBODY";  // a printer out of reach
  EXPECT_EQ(rig.result([&](auto d) { c.CommandSearchWithCallback(n, d); }, 10), ERR_UNKNOWN);
}

TEST(Connection, AReconnectToAPrinterThatNeverSpeaksEndsInAFailure) {
  Rig rig;
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  rig.printer().dropLink();
  rig.h.advance(1);
  // It takes the link but sends nothing, not even its status frame.
  rig.printer().setSilent(true);
  EXPECT_EQ(rig.result([&](auto d) { c.CommandReConnectWithCallback(rig.screen.get(), d); }, 60),
            ERR_UNKNOWN);
}

TEST(Connection, AnAttemptThatHearsNothingIsRetriedThenFails) {
  Rig rig;
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  bool down = false;
  c.Disconnect([&] { down = true; });
  ASSERT_TRUE(rig.h.runUntil([&] { return down; }, 5));
  std::vector<int> statuses;
  c.RegisterCallbackEvent(
      rig.screen.get(), [&](int s) { statuses.push_back(s); }, -1);
  rig.printer().setSilent(true);
  ASSERT_TRUE(c.Connect(rig.key));
  rig.h.advance(35);
  // The link the silent printer took is dropped for the retry, which the listener may hear as
  // the attempt's end; either way it hears one failure.
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_TRUE(statuses[0] == kFailed || statuses[0] == kDisconnected) << statuses[0];

  // Once the printer speaks again, the next attempt connects.
  statuses.clear();
  rig.printer().setSilent(false);
  ASSERT_TRUE(c.Connect(rig.key));
  rig.h.advance(15);
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.front(), kConnected);
}

TEST(Connection, AListenerTimerGivesMinus20000AndTheListenerStays) {
  Rig rig;
  auto& c = *rig.ctl;
  std::vector<int> statuses;
  c.RegisterCallbackEvent(
      rig.screen.get(), [&](int s) { statuses.push_back(s); }, 3.0f);
  rig.h.advance(2.9);
  EXPECT_TRUE(statuses.empty());
  rig.h.advance(0.2);
  EXPECT_EQ(statuses, std::vector<int>{ERR_UNKNOWN});
  ASSERT_TRUE(rig.connect());
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), kConnected), statuses.end());
  rig.printer().dropLink();
  rig.h.advance(1);
  EXPECT_EQ(statuses.back(), kDisconnected);
}

}  // namespace
}  // namespace printer_test
