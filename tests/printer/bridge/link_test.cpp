// The BLE link: status codes for its listener, frames passed through, and the requests it
// answers itself while no printer is known.
#include <atomic>
#include <chrono>
#include <thread>

#include "bridge_fixture.h"

namespace bridge_test {
namespace {

struct LinkFixture : BridgeFixture {
  Listener listener;
  engine::Ref<BTLEPlugin> link;
  void SetUp() override {
    link = BTLEPlugin::create();
    link->SetDelegate(&listener);
  }
  jlong handle() { return h.java().delegateHandle; }
};

TEST_F(LinkFixture, HandsJavaTheBluetoothIdentifiers) {
  EXPECT_EQ(h.java().serviceId, "234A6100-FC85-19DC-B681-A2A8CD812EB4");
  ASSERT_EQ(h.java().characteristicIds.size(), 6u);
  EXPECT_EQ(h.java().characteristicIds.front(), "234A6101-FC85-19DC-B681-A2A8CD812EB4");
  EXPECT_EQ(h.java().characteristicIds.back(), "234A6106-FC85-19DC-B681-A2A8CD812EB4");
  EXPECT_NE(handle(), 0);
}

TEST_F(LinkFixture, TurnsJavaReportsIntoLinkStatuses) {
  for (int java : {10, 11, 2, 0, 9, 1}) status(handle(), java);
  EXPECT_EQ(listener.statuses, (std::vector<int>{5, -3, 6, -1, 2}));
  std::vector<uint8_t> frame{0x10};
  notify(handle(), &frame);
  EXPECT_EQ(listener.frames, std::vector<std::vector<uint8_t>>{frame});

  link->RemoveDelegate(nullptr);  // whatever is passed
  status(handle(), 10);
  notify(handle(), &frame);
  EXPECT_EQ(listener.statuses.size(), 5u);
  EXPECT_EQ(listener.frames.size(), 1u);
}

TEST_F(LinkFixture, WithNoPrinterKnownRequestsAreAnsweredHere) {
  link->search();  // finds nothing: the harness has no printers
  h.advance(0.1);
  EXPECT_EQ(listener.statuses, std::vector<int>{6});
  unsigned char packet[7] = {};
  link->SendData("ZQ-810/ZA12345", packet, 7);
  EXPECT_TRUE(h.java().sent.empty());
  EXPECT_EQ(link->getConnectState("ZQ-810/ZA12345"), 0);
  EXPECT_EQ(h.jvm().calls(kBtle, "getConnectState"), 0);
  int done = 0;
  link->Disconnect("ZQ-810/ZA12345", [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(h.jvm().calls(kBtle, "Disconnect"), 0);
  EXPECT_FALSE(link->Connect(""));
  EXPECT_EQ(h.jvm().calls(kBtle, "Connect"), 0);
  h.advance(0.1);
  EXPECT_EQ(listener.statuses, std::vector<int>{6});  // no status 2
}

TEST_F(LinkFixture, OnlyTheLatestDisconnectDoneRunsOnceOnTheEngineThread) {
  h.java().reportDelay = 1;  // the stand-in's own reports of the requests come too late to count
  peripheral(u"ZQ-810/ZA12345");
  std::vector<int> done;
  link->Disconnect("ZQ-810/ZA12345", [&] { done.push_back(1); });
  link->Disconnect("ZQ-810/ZA12345", [&] { done.push_back(2); });
  status(handle(), 9);
  EXPECT_EQ(done, std::vector<int>{});  // posted, not called on the Java thread
  EXPECT_EQ(listener.statuses, std::vector<int>{2});
  h.advance(0);
  EXPECT_EQ(done, std::vector<int>{2});
  status(handle(), 9);  // the printer drops the link itself: nothing pending
  h.advance(0);
  EXPECT_EQ(done, std::vector<int>{2});
  EXPECT_EQ(listener.statuses, (std::vector<int>{2, 2}));
}

// The controller removes itself from the link as it goes. A frame the Java thread is delivering
// at that moment must be over before the removal returns, or it runs on into a listener that is
// being destroyed.
TEST_F(LinkFixture, RemovingTheListenerWaitsForACallBackOnTheJavaThread) {
  struct Slow : BTLEPluginDelegate {
    std::atomic<bool> entered{false}, left{false};
    void callbackNotify(unsigned char*, unsigned int) override {
      entered = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      left = true;
    }
  } slow;
  link->SetDelegate(&slow);
  std::thread java([&] {
    unsigned char frame[] = {0x41};
    link->callbackFromNotify(frame, sizeof frame);
  });
  while (!slow.entered) std::this_thread::yield();
  link->RemoveDelegate(&slow);
  EXPECT_TRUE(slow.left);
  java.join();
}

// Java may call back while the link is being destroyed. The natives stop reaching the link before
// any of its members go. The pending disconnect's done function goes with the link, and a call
// made as it goes stands for such a late call-back.
TEST_F(LinkFixture, NoCallBackReachesALinkWhoseMembersAreGoing) {
  h.java().reportDelay = 1;  // no report of the disconnect before the link goes
  peripheral(u"ZQ-810/ZA12345");
  struct CallsBackWhenGone {
    std::function<void()> call;
    ~CallsBackWhenGone() { call(); }
  };
  auto late = std::make_shared<CallsBackWhenGone>();
  late->call = [this, key = handle()] { status(key, 10); };  // "ready", from Java
  link->Disconnect("ZQ-810/ZA12345", [late] {});
  late.reset();
  h.advance(0);
  link = nullptr;
  EXPECT_EQ(listener.statuses, std::vector<int>{}) << "a call-back reached the going link";
}

}  // namespace
}  // namespace bridge_test
