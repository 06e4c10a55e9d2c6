// Pause and continue, switching off and on, and changing the panel language and units through
// the printer's set-up menu.
#include "printer/error_code.h"
#include "printer/protocol.h"
#include "printer_kinds.h"
#include "rig.h"

namespace printer_test {
namespace {

using C = PrinterCtrlPlugin;

size_t keysSent(Rig& rig) {
  size_t n = 0;
  for (const auto& m : rig.h.java().sent) n += m.size() == 7;  // not the keep-alive answers
  return n;
}

size_t pausesSentSince(Rig& rig, size_t from) {
  size_t n = 0;
  const auto& sent = rig.h.java().sent;
  for (size_t i = from; i < sent.size(); ++i)
    if (sent[i].size() == 7 && sent[i][4] == printer::kKeyPause && sent[i][2] == 1) ++n;
  return n;
}

class Paced : public ::testing::TestWithParam<Kind> {};

// A redraw that crosses the continuing P on its way still shows the prompt: it must not get a
// second press, which would pause the print again.
TEST_P(Paced, PauseContinueResumesThePrintWithOnePress) {
  Rig rig(GetParam().config);
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  ASSERT_EQ(rig.result([&](auto d) { c.CommandGetPanelState(n, d); }), printer::ERR_SETUP);
  ASSERT_EQ(rig.result([&](auto d) { c.CommandFunctionTestPrint(n, d); }), 0);
  c.CommandPause(n);
  ASSERT_TRUE(rig.h.runUntil(
      [&] { return rig.result([&](auto d) { c.CommandFunctionTestPrintState(n, d); }) == 2; }, 5));
  size_t before = rig.h.java().sent.size();
  ASSERT_EQ(rig.result([&](auto d) { c.CommandPauseContinue(n, d); }), 0);
  EXPECT_EQ(pausesSentSince(rig, before), 1u);
  ASSERT_TRUE(rig.h.runUntil(
      [&] { return rig.result([&](auto d) { c.CommandFunctionTestPrintState(n, d); }) == 1; },
      120));
  ASSERT_FALSE(rig.printer().finishedJobs().empty());
  EXPECT_FALSE(rig.printer().finishedJobs().back().cancelled);
}

// The configuration change walks each set-up list one UP per display change.
TEST_P(Paced, ConfigurationChangeThroughAPowerCycle) {
  Rig rig(GetParam().config);
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  const std::vector<int> wanted = {0, 1, 1};
  ASSERT_EQ(rig.result([&](auto d) { c.CommandSettingSetConfiguration(n, d, wanted); }, 130), 0);
  ASSERT_EQ(rig.result([&](auto d) { c.CommandSettingSetConfigurationStep1(n, d); }, 130), 0);
  ASSERT_EQ(rig.result([&](auto d) { c.CommandSettingSetConfigurationStep2(n, d); }, 60), 0)
      << rig.printer().lineUtf8(0) << " | " << rig.printer().lineUtf8(1);
  EXPECT_EQ(c.configuration, wanted);
  rig.settle();
  ASSERT_EQ(rig.result([&](auto d) { c.CommandInitialize(n, d, false); }, 60), 0);
  EXPECT_EQ(c.configuration, wanted) << "what the printer took";
}

INSTANTIATE_TEST_SUITE_P(Printers, Paced,
                         ::testing::Values(Kind{"Redraw100ms", timed(0.1, 0)},
                                           Kind{"Redraw1s", timed(1.0, 0)},
                                           Kind{"LinkDelay50ms", timed(0.5, 0.05)},
                                           // A redraw of the old display leaves while each key
                                           // is still on its way.
                                           Kind{"RedrawCrossesKeys", timed(0.1, 0.08)}),
                         [](const auto& info) { return info.param.name; });

TEST(Power, OffOnAndBackWithTheBannerLanguage) {
  Rig rig(kindConfig("ZQ-910", sim::Language::Japanese, true, false, false, true));
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  c.configuration[0] = 0;  // the banner tells the language again
  ASSERT_EQ(rig.result([&](auto d) { c.CommandFunctionPowerOff(n, d); }, 130), 0);
  EXPECT_FALSE(rig.printer().poweredOn());
  ASSERT_EQ(rig.result([&](auto d) { c.CommandFunctionPowerOffStep1(n, d); }, 130), 0);
  rig.popups.clear();
  ASSERT_EQ(rig.result([&](auto d) { c.CommandFunctionPowerOn(n, d); }, 30), 0);
  EXPECT_TRUE(rig.printer().poweredOn());
  EXPECT_EQ(c.configuration[0], 1);
  EXPECT_TRUE(rig.popups.empty()) << "the blank panel of a printer starting is no error";
}

// The power-off and its reconnect follow the link on the screen's node; they take themselves
// away, and a listener the screen has of its own stays.
TEST(Power, OffAndReconnectLeaveTheScreensOwnListener) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  std::vector<int> own;
  c.RegisterCallbackEvent(
      n, [&](int s) { own.push_back(s); }, -1);
  ASSERT_EQ(rig.result([&](auto d) { c.CommandFunctionPowerOff(n, d); }, 130), 0);
  ASSERT_EQ(rig.result([&](auto d) { c.CommandFunctionPowerOffStep1(n, d); }, 130), 0);
  own.clear();
  rig.printer().dropLink();
  rig.h.advance(2);
  EXPECT_FALSE(own.empty()) << "the screen's own listener still hears the link";
}

// A power-off's hold ends by itself: the release leaves when the hold's time is up, whether or
// not the printer has dropped the link by then, so nothing is left pressed for the next link.
TEST(Power, APowerOffLetsGoOfPowerWhenItsHoldIsUp) {
  Rig rig(kindConfig("ZQ-910", sim::Language::English, true, false, false, true));
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  const size_t from = rig.h.java().sent.size();
  c.CommandFunctionPowerOff(rig.screen.get(), [](int) {});
  rig.h.advance(0.5);
  EXPECT_EQ(rig.printer().heldKey(), printer::kKeyPower);
  EXPECT_TRUE(c.keys().holdingKey());
  rig.h.advance(1.5);
  EXPECT_EQ(rig.printer().heldKey(), 0);
  EXPECT_FALSE(c.keys().holdingKey());
  const auto& sent = rig.h.java().sent;
  std::vector<std::vector<uint8_t>> keys;
  for (size_t i = from; i < sent.size(); ++i)
    if (sent[i].size() == 7) keys.emplace_back(sent[i].begin(), sent[i].begin() + 6);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], (std::vector<uint8_t>{0, 0, 0, 0, printer::kKeyPower, 0}));
  EXPECT_EQ(keys[1], std::vector<uint8_t>(6, 0));
}

TEST(Power, ABadConfigurationIsRefusedWithNothingSent) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  for (const std::vector<int>& bad :
       {std::vector<int>{0, 1}, {0, 2, 0}, {-1, 0, 0}, {0, 0, 0, 0}}) {
    size_t sent = keysSent(rig);
    EXPECT_EQ(
        rig.result([&](auto d) { c.CommandSettingSetConfiguration(rig.screen.get(), d, bad); }),
        printer::ERR_UNKNOWN);
    EXPECT_EQ(keysSent(rig), sent);
  }
  EXPECT_TRUE(rig.printer().poweredOn());
}

TEST(Power, AFailedConfigurationStepKeepsWhatThePrinterHasAndAsksForItAgain) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  const std::vector<int> before = c.configuration;
  ASSERT_EQ(rig.result([&](auto d) { c.CommandSettingSetConfiguration(n, d, {1, 1, 1}); }, 130), 0);
  EXPECT_EQ(c.configuration, before);
  rig.printer().refuseConnections(true);
  EXPECT_EQ(rig.result([&](auto d) { c.CommandSettingSetConfigurationStep1(n, d); }, 130),
            printer::ERR_UNKNOWN);
  EXPECT_EQ(c.configuration, before);
  EXPECT_FALSE(c.initialized);
}

// A key that answers a display leaves at most two frames after that display arrived.
TEST(Latency, AnsweringKeysLeaveWithinTwoFrames) {
  Rig rig;
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  int answer = 0;
  c.CommandSettingGetSleepInterval(rig.screen.get(), [&](int v) { answer = v; });
  // The frame in which the setting's screen reaches the controller, then the frame in which the
  // exit key leaves.
  auto title = [&] {
    const auto& l1 = c.display().current().line1;
    return std::string(l1.begin(), l1.begin() + 8) == "INTERVAL";
  };
  ASSERT_TRUE(rig.h.runUntil(title, 10));
  unsigned arrived = rig.h.stage().frameCount();
  size_t sent = rig.h.java().sent.size();
  ASSERT_TRUE(rig.h.runUntil([&] { return rig.h.java().sent.size() > sent; }, 1));
  EXPECT_LE(rig.h.stage().frameCount() - arrived, 2u);
  EXPECT_EQ(rig.h.java().sent.back()[4], printer::kKeyMenu);
  ASSERT_TRUE(rig.h.runUntil([&] { return answer != 0; }, 5));
}

}  // namespace
}  // namespace printer_test

namespace printer_test {
namespace {

TEST(Power, ConfigurationChangeToJapanese) {
  Rig rig(kindConfig("ZR-710", sim::Language::English, false, true, true, false));
  ASSERT_TRUE(rig.initialize());
  C& c = *rig.ctl;
  engine::Node* n = rig.screen.get();
  const std::vector<int> wanted = {1, 0, 0};
  ASSERT_EQ(rig.result([&](auto d) { c.CommandSettingSetConfiguration(n, d, wanted); }, 130), 0);
  ASSERT_EQ(rig.result([&](auto d) { c.CommandSettingSetConfigurationStep1(n, d); }, 130), 0);
  ASSERT_EQ(rig.result([&](auto d) { c.CommandSettingSetConfigurationStep2(n, d); }, 60), 0);
  rig.settle();
  ASSERT_EQ(rig.result([&](auto d) { c.CommandInitialize(n, d, false); }, 60), 0);
  EXPECT_EQ(c.configuration, wanted);
}

}  // namespace
}  // namespace printer_test
