// The three natives: how Java's reports reach the delegate, and what they survive.
#include "bridge_fixture.h"

namespace bridge_test {
namespace {

using Lines = std::vector<std::string>;
const std::string kName = "Java_tarnwick_pocketdeck_BTLEPlugin_nativeStatusCallback";

struct StatusCase {
  int status;
  const char* call = nullptr;  // null: nothing is called
  int step = 0;                // the log line after the call
};

class StatusNative : public BridgeFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusNative, CallsTheDelegateAndLogsAroundIt) {
  makeBridge();
  h.device().clearLog();
  const StatusCase& c = GetParam();
  status(1, c.status);
  Lines expected = {kName + " :" + std::to_string(c.status), kName + " 1"};
  if (c.call) {
    EXPECT_EQ(delegate.calls, Lines{c.call});
    expected.push_back(kName + " " + std::to_string(c.step));
  } else {
    EXPECT_EQ(delegate.calls, Lines{});
  }
  expected.push_back(kName + " 2");
  EXPECT_EQ(logOf("BTLEPluginJNI"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, StatusNative,
    ::testing::Values(StatusCase{0, "connect fail", 3}, StatusCase{2, "search done", 4},
                      StatusCase{9, "disconnect", 5}, StatusCase{10, "ready", 6},
                      StatusCase{11, "not ready", 7}, StatusCase{1}, StatusCase{3}, StatusCase{5},
                      StatusCase{8}, StatusCase{12}, StatusCase{-1}));

TEST_F(BridgeFixture, ZeroHandleOrNoDelegateCallsNothing) {
  makeBridge();
  h.device().clearLog();
  std::vector<uint8_t> frame{0x41};
  status(0, 2);
  notify(0, &frame);
  EXPECT_EQ(delegate.calls, Lines{});
  EXPECT_EQ(logOf("BTLEPluginJNI"), Lines{kName + " :2"});

  // The bridge's end takes its delegate out of reach: a late report finds nobody.
  bridge.reset();
  h.advance(0);
  status(1, 2);
  notify(1, &frame);
  EXPECT_EQ(delegate.calls, Lines{});
  expectCleanJni();
}

TEST_F(BridgeFixture, NotifyHandsOverTheFrameAndReleasesIt) {
  makeBridge();
  std::vector<uint8_t> frame{0x15, 0x05, 0x00, 0x01, 'A', 0xDF, 'C'};
  notify(7, &frame);
  std::vector<uint8_t> empty;
  notify(7, &empty);
  notify(7, nullptr);  // a null array from Java is dropped
  EXPECT_EQ(delegate.calls, (Lines{"notify", "notify"}));
  EXPECT_EQ(delegate.lastFrame, empty);
  expectCleanJni();
}

TEST_F(BridgeFixture, PeripheralKeysCollectUntilTheNextSearch) {
  makeBridge();
  peripheral(u"ZQ-810/ZA12345");
  peripheral(nullptr);  // a null string from Java is dropped
  peripheral(u"ZR-710/\u30C6\U0001F5A8");
  EXPECT_EQ(bridge->getPeripheralList(), (Lines{"ZQ-810/ZA12345", "ZR-710/テ🖨"}));
  EXPECT_EQ(delegate.calls, Lines{});
  expectCleanJni();
}

}  // namespace
}  // namespace bridge_test
