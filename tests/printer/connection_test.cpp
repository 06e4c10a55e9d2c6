// Connecting, retrying, searching and reconnecting, and the status listeners.
#include "printer/error_code.h"
#include "rig.h"

namespace printer_test {
namespace {

using printer::ERR_OK;
using printer::ERR_POWER;
using printer::ERR_UNKNOWN;
constexpr int kConnected = 1, kDisconnected = 2, kFailed = -1, kSearchDone = 6;

// Lets go of the link the rig made and waits until it is down.
bool letGo(Rig& rig) {
  bool down = false;
  rig.ctl->Disconnect([&] { down = true; });
  return rig.h.runUntil([&] { return down; }, 5);
}

// Records what the screen's own listener hears from now on.
void listen(Rig& rig, std::vector<int>& heard) {
  rig.ctl->RegisterCallbackEvent(
      rig.screen.get(), [&heard](int s) { heard.push_back(s); }, -1);
}

TEST(Connection, AFailingConnectionIsTriedThreeTimesBeforeTheListenerHearsOfIt) {
  Rig rig;
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  ASSERT_TRUE(letGo(rig));
  std::vector<int> statuses;
  listen(rig, statuses);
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
  listen(rig, statuses);
  rig.h.advance(0.5);
  c.RemoveCallbackEvent(rig.screen.get());
  rig.printer().dropLink();
  rig.h.advance(2);
  EXPECT_NE(std::find(errors.begin(), errors.end(), ERR_POWER), errors.end());
  EXPECT_NE(c.getConnectState(), 2);
}

// The times of the app's connection attempts from the `from`th on.
std::vector<double> attempts(Rig& rig, size_t from) {
  const auto& all = rig.h.java().connectTimes;
  return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

TEST(Connection, EachAttemptHasItsFullTimeAndASuccessEndsTheRetries) {
  struct Case {
    const char* name;
    void (*printer)(sim::Printer&);
    bool linkUp;  // the new connection replaces a link that is up
    size_t attempts;
    double spacing;  // seconds from one attempt to the next
    std::vector<int> heard;
  };
  const Case cases[] = {
      {"refused", [](sim::Printer& p) { p.refuseConnections(true); }, false, 3, 0.5, {kFailed}},
      // It takes the link and says nothing: each attempt waits 10 s for its status frame.
      {"silent", [](sim::Printer& p) { p.setSilent(true); }, false, 3, 10.5, {kFailed}},
      {"link up", [](sim::Printer&) {}, true, 1, 0, {kConnected}},
  };
  for (const Case& k : cases) {
    Rig rig;
    ASSERT_TRUE(rig.connect()) << k.name;
    auto& c = *rig.ctl;
    if (!k.linkUp) {
      ASSERT_TRUE(letGo(rig)) << k.name;
    }
    std::vector<int> heard;
    listen(rig, heard);
    k.printer(rig.printer());
    size_t from = rig.h.java().connectTimes.size();
    ASSERT_TRUE(c.Connect(rig.key)) << k.name;
    rig.h.advance(45);
    std::vector<double> times = attempts(rig, from);
    EXPECT_EQ(times.size(), k.attempts) << k.name;
    for (size_t i = 1; i < std::min(times.size(), k.attempts); ++i)
      EXPECT_NEAR(times[i] - times[i - 1], k.spacing, 0.1) << k.name << ", attempt " << i + 1;
    EXPECT_EQ(heard, k.heard) << k.name;
    // With the link up all along, the screens have nothing to tell.
    if (k.linkUp) {
      EXPECT_TRUE(rig.popups.empty()) << k.name << ": " << rig.popups.front();
    }
  }
}

TEST(Connection, AReconnectOverALinkThatIsUpOrConnectingLinksOnce) {
  {
    Rig rig;
    ASSERT_TRUE(rig.connect());
    size_t from = rig.h.java().connectTimes.size();
    EXPECT_EQ(
        rig.result([&](auto d) { rig.ctl->CommandReConnectWithCallback(rig.screen.get(), d); }),
        ERR_OK);
    rig.h.advance(20);
    EXPECT_EQ(attempts(rig, from).size(), 1u);
    EXPECT_EQ(rig.ctl->getConnectState(), 2);
    // No recovery popup and no power popup after a good reconnect.
    EXPECT_TRUE(rig.popups.empty()) << rig.popups.front();
  }
  {
    // Bluetooth takes a while to connect; the user taps the printer again meanwhile.
    harness::Options slow;
    slow.reportDelay = 0.3;
    Rig rig({}, slow);
    ASSERT_TRUE(rig.connect());
    bool down = false;
    rig.ctl->Disconnect([&] { down = true; });
    ASSERT_TRUE(rig.h.runUntil([&] { return down; }, 5));
    std::vector<int> heard;
    rig.ctl->RegisterCallbackEvent(
        rig.screen.get(), [&](int s) { heard.push_back(s); }, -1);
    size_t from = rig.h.java().connectTimes.size();
    ASSERT_TRUE(rig.ctl->Connect(rig.key));
    rig.h.advance(0.1);
    ASSERT_TRUE(rig.ctl->Connect(rig.key));
    rig.h.advance(20);
    EXPECT_EQ(attempts(rig, from).size(), 2u);
    EXPECT_EQ(heard, std::vector<int>{kConnected});
    EXPECT_EQ(rig.ctl->getConnectState(), 2);

    // Tapped three times in a row: the closes of both links given up come after the third
    // attempt has started, and neither is taken for its failure (which would try a fourth time
    // before the printer's answer comes).
    rig.ctl->Disconnect([&] { down = true; });
    down = false;
    ASSERT_TRUE(rig.h.runUntil([&] { return down; }, 5));
    rig.h.advance(1);
    rig.printer().setLinkDelay(1);
    heard.clear();
    from = rig.h.java().connectTimes.size();
    for (int tap = 0; tap < 3; ++tap) {
      ASSERT_TRUE(rig.ctl->Connect(rig.key));
      rig.h.advance(0.1);
    }
    rig.h.advance(20);
    EXPECT_EQ(attempts(rig, from).size(), 3u);
    EXPECT_EQ(heard, std::vector<int>{kConnected});
    EXPECT_EQ(rig.ctl->getConnectState(), 2);
  }
  {
    // Asked to disconnect between two attempts, the controller does not try again.
    Rig rig;
    ASSERT_TRUE(rig.connect());
    bool down = false;
    rig.ctl->Disconnect([&] { down = true; });
    ASSERT_TRUE(rig.h.runUntil([&] { return down; }, 5));
    rig.ctl->RegisterCallbackEvent(
        rig.screen.get(), [](int) {}, -1);
    rig.printer().refuseConnections(true);
    size_t from = rig.h.java().connectTimes.size();
    ASSERT_TRUE(rig.ctl->Connect(rig.key));
    rig.h.advance(0.2);
    rig.ctl->Disconnect({});
    rig.printer().refuseConnections(false);
    rig.h.advance(5);
    EXPECT_EQ(attempts(rig, from).size(), 1u);
    EXPECT_NE(rig.ctl->getConnectState(), 2);
  }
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

// A screen that listens to the link itself and follows a search or a reconnect on its own node:
// each follower answers once and takes itself away, and the screen's listener stays.
TEST(Connection, FollowersOnANodeWithItsOwnListenerAnswerOnceAndLeaveIt) {
  Rig rig;
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  std::vector<int> own;
  c.RegisterCallbackEvent(
      n, [&](int s) { own.push_back(s); }, -1);
  std::vector<int> search, reconnect;
  c.CommandSearchWithCallback(n, [&](int r) { search.push_back(r); });
  ASSERT_TRUE(rig.h.runUntil([&] { return !search.empty(); }, 10));
  rig.printer().dropLink();
  rig.h.advance(1);
  c.CommandReConnectWithCallback(n, [&](int r) { reconnect.push_back(r); });
  ASSERT_TRUE(rig.h.runUntil([&] { return !reconnect.empty(); }, 10));
  // More link news: a search, and the link dropping.
  c.search();
  rig.h.advance(3);
  rig.printer().dropLink();
  rig.h.advance(2);
  EXPECT_EQ(search, std::vector<int>{ERR_OK});
  EXPECT_EQ(reconnect, std::vector<int>{ERR_OK});
  EXPECT_NE(std::find(own.begin(), own.end(), kDisconnected), own.end())
      << "the screen's own listener still hears the link";
}

// The app letting go of the printer (the user off to the printer list, the app to the
// background) ends what follows the link for a screen. A power-off would take the close for the
// printer switching off, though it is still on, and its caller would connect again; a search or a
// reconnect under way would bring the link back too. Each answers once, as a wait on a closed
// link ends, a frame after the close, and nothing connects.
TEST(Connection, TheAppsOwnDisconnectAnswersTheFollowersAsAClosedLink) {
  using Start = void (*)(PrinterCtrlPlugin&, engine::Node*, PrinterCtrlPlugin::Done);
  struct Case {
    const char* name;
    Start start;
  };
  const Case cases[] = {
      {"power-off", [](auto& c, auto* n, auto d) { c.CommandFunctionPowerOff(n, d); }},
      {"reconnect after a power-off",
       [](auto& c, auto* n, auto d) { c.CommandFunctionPowerOffStep1(n, d); }},
      {"search", [](auto& c, auto* n, auto d) { c.CommandSearchWithCallback(n, d); }},
      {"reconnect", [](auto& c, auto* n, auto d) { c.CommandReConnectWithCallback(n, d); }},
  };
  for (const Case& k : cases) {
    harness::Options slow;
    slow.reportDelay = 0.3;  // the search's answer is still on its way at the disconnect
    Rig rig({}, slow);
    ASSERT_TRUE(rig.connect()) << k.name;
    auto& c = *rig.ctl;
    std::vector<int> answers;
    k.start(c, rig.screen.get(), [&](int r) { answers.push_back(r); });
    // Under way: POWER held too briefly to switch the printer off, the answers still to come.
    rig.h.advance(0.1);
    const size_t from = rig.h.java().connectTimes.size();
    c.Disconnect({});
    EXPECT_TRUE(answers.empty()) << k.name << " answered inside the call";
    rig.h.advance(130);
    EXPECT_EQ(answers, std::vector<int>{ERR_UNKNOWN}) << k.name;
    EXPECT_TRUE(attempts(rig, from).empty()) << k.name << " connected again";
    EXPECT_TRUE(rig.printer().poweredOn()) << k.name;
  }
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
  ASSERT_TRUE(letGo(rig));
  std::vector<int> statuses;
  listen(rig, statuses);
  rig.printer().setSilent(true);
  ASSERT_TRUE(c.Connect(rig.key));
  rig.h.advance(35);
  // The link the silent printer took is closed for the retry; the listener hears one failure.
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

// A Bluetooth stack may say nothing of a connection it gave up for a newer one. The close it
// owes belongs to the attempt that replaced it: once that attempt has ended, the next failure or
// drop is a real one and reaches the screens.
TEST(Connection, AnUnreportedReplacedCloseIsForgottenWithTheAttemptThatOwedIt) {
  struct Case {
    const char* name;
    void (*after)(Rig&);  // once the second attempt has replaced the first
    std::vector<int> heard;
  };
  const Case cases[] = {
      {"connected, then dropped by the printer",
       [](Rig& rig) {
         ASSERT_TRUE(rig.h.runUntil([&] { return rig.ctl->getConnectState() == 2; }, 5));
         rig.h.advance(1);
         rig.printer().dropLink();
       },
       {kConnected, kDisconnected}},
      {"disconnected before it connects",
       [](Rig& rig) { rig.ctl->Disconnect({}); },
       {kDisconnected}},
      // A later attempt owes only its own closes: the one never reported here does not swallow
      // its refusal, which is told at once, not after the time an attempt that hears nothing is
      // given.
      {"connected, then replaced by an attempt the printer refuses",
       [](Rig& rig) {
         ASSERT_TRUE(rig.h.runUntil([&] { return rig.ctl->getConnectState() == 2; }, 5));
         rig.h.advance(1);
         rig.h.java().reportsReplacedCloses = true;
         rig.printer().refuseConnections(true);
         ASSERT_TRUE(rig.ctl->Connect(rig.key));
       },
       {kConnected, kFailed}},
      // The printer list forgets the last connection; a refused attempt is told at once, not
      // after the time an attempt that hears nothing is given.
      {"forgotten by a reset, the printer refusing",
       [](Rig& rig) {
         rig.printer().refuseConnections(true);
         rig.ctl->CommandResetVariable();
       },
       {kFailed}},
  };
  for (const Case& k : cases) {
    harness::Options slow;
    slow.reportDelay = 0.3;
    Rig rig({}, slow);
    ASSERT_TRUE(rig.connect()) << k.name;
    auto& c = *rig.ctl;
    ASSERT_TRUE(letGo(rig)) << k.name;
    rig.h.advance(1);
    std::vector<int> heard;
    listen(rig, heard);
    rig.h.java().reportsReplacedCloses = false;
    ASSERT_TRUE(c.Connect(rig.key)) << k.name;
    rig.h.advance(0.1);
    ASSERT_TRUE(c.Connect(rig.key)) << k.name;
    ASSERT_EQ(rig.h.java().replacedLinks, 1) << k.name;
    k.after(rig);
    rig.h.advance(5);
    EXPECT_EQ(heard, k.heard) << k.name;
  }
}

// The last attempt on a printer that takes the link and says nothing is given up; its link is
// closed, so a printer that answers late cannot connect the app after it was told that it could
// not, and nobody hears of that close.
TEST(Connection, TheLastAttemptGivenUpIsClosedAndItsCloseIsHeardByNobody) {
  Rig rig;
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  ASSERT_TRUE(letGo(rig));
  std::vector<int> heard;
  listen(rig, heard);
  rig.printer().setSilent(true);
  ASSERT_TRUE(c.Connect(rig.key));
  rig.h.advance(35);
  EXPECT_EQ(heard, std::vector<int>{kFailed});
  EXPECT_FALSE(rig.printer().connected()) << "the given-up link is left open";
  // Closed, but not let go of: the attempt failed, and only the app's own request counts as one.
  EXPECT_EQ(rig.h.java().disconnectRequests, 2);
  EXPECT_EQ(c.connection().disconnectsAsked(), 1);
  rig.printer().setSilent(false);
  rig.h.advance(20);
  EXPECT_EQ(heard, std::vector<int>{kFailed});
  EXPECT_NE(c.getConnectState(), 2);
}

// Given up while a search runs, no printer is known for the moment: the link cannot be told to
// close, so no close is owed, and the next attempt's failure is heard as soon as it comes.
TEST(Connection, AnAttemptGivenUpWhileNoPrinterIsKnownOwesNoClose) {
  harness::Options slow;
  slow.reportDelay = 2;
  Rig rig({}, slow);
  ASSERT_TRUE(rig.connect());
  auto& c = *rig.ctl;
  ASSERT_TRUE(letGo(rig));
  std::vector<int> heard;
  c.RegisterCallbackEvent(
      rig.screen.get(),
      [&](int s) {
        if (s != kSearchDone) heard.push_back(s);
      },
      -1);
  rig.printer().setSilent(true);
  ASSERT_TRUE(c.Connect(rig.key));
  rig.h.advance(30);
  c.search();  // the key list is empty until the search reports
  rig.h.advance(3);
  ASSERT_EQ(heard, std::vector<int>{kFailed});
  ASSERT_FALSE(c.getPeripheralList().empty());

  rig.printer().setSilent(false);
  rig.printer().refuseConnections(true);
  ASSERT_TRUE(c.Connect(rig.key));
  rig.h.advance(9);
  EXPECT_EQ(heard, (std::vector<int>{kFailed, kFailed}));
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
