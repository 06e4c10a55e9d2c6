// The whole way from the link to a stand-in printer and back, on the harness's clock.
#include "bridge_fixture.h"

namespace bridge_test {
namespace {

TEST(HarnessLink, ScansConnectsAndPressesKeysOnTheStandInPrinter) {
  // A printer's key is its model, a slash and its serial, so this one is listed as
  // "ZR-710/ZB00001". The default Config yields "ZQ-810/ZA12345".
  sim::Config japanese;
  japanese.model = "ZR-710";
  japanese.serial = "ZB00001";
  harness::Harness h({.printers = {sim::Config{}, japanese}, .reportDelay = 0.2});
  Listener listener;
  engine::Ref<BTLEPlugin> link = BTLEPlugin::create();
  // The listener is set before startDevice(), so that the ready report finds someone to tell.
  link->SetDelegate(&listener);

  EXPECT_TRUE(link->startDevice());
  ASSERT_TRUE(h.runUntil([&] { return listener.saw(BleLinkStatus::kReady); }, 1));
  link->search();
  ASSERT_TRUE(h.runUntil([&] { return listener.saw(BleLinkStatus::kSearchDone); }, 1));
  EXPECT_EQ(link->getPeripheralList(),
            (std::vector<std::string>{"ZQ-810/ZA12345", "ZR-710/ZB00001"}));

  ASSERT_TRUE(link->Connect("ZQ-810/ZA12345"));
  // The harness's clock has not moved since Connect(), so the link is still at 1; it reads 2 once
  // the first frame is in.
  EXPECT_EQ(link->getConnectState("ZQ-810/ZA12345"), 1);
  ASSERT_TRUE(h.runUntil([&] { return !listener.frames.empty(); }, 1));
  EXPECT_EQ(listener.frames.front().front(), 0x01);  // the status frame comes first
  EXPECT_EQ(link->getConnectState("ZQ-810/ZA12345"), 2);
  EXPECT_EQ(h.java().connectedKey(), "ZQ-810/ZA12345");

  unsigned char menu[7] = {0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00};
  link->SendData("ZQ-810/ZA12345", menu, 7);
  // The key press is judged by its effect on the printer, whose cursor must move to a path
  // beginning with "MENU/". If it does not, the message shows where the cursor stood.
  ASSERT_TRUE(h.runUntil([&] { return h.printer().cursor().starts_with("MENU/"); }, 1))
      << h.printer().cursor();

  bool done = false;
  link->Disconnect("ZQ-810/ZA12345", [&] { done = true; });
  ASSERT_TRUE(h.runUntil([&] { return done; }, 1));
  EXPECT_TRUE(listener.saw(BleLinkStatus::kDisconnected));
  EXPECT_FALSE(h.printer().connected());
}

TEST(HarnessLink, APrinterThatRefusesReportsAFailedConnection) {
  harness::Harness h;
  Listener listener;
  engine::Ref<BTLEPlugin> link = BTLEPlugin::create();
  link->SetDelegate(&listener);
  h.java().bluetoothOn = false;
  link->startDevice();
  ASSERT_TRUE(h.runUntil([&] { return listener.saw(BleLinkStatus::kNotReady); }, 1));
  link->search();
  ASSERT_TRUE(h.runUntil([&] { return listener.saw(BleLinkStatus::kSearchDone); }, 1));
  h.printer().refuseConnections(true);
  // True means only that the request was taken; the refusal arrives later as a status.
  ASSERT_TRUE(link->Connect("ZQ-810/ZA12345"));
  ASSERT_TRUE(h.runUntil([&] { return listener.saw(BleLinkStatus::kConnectFailed); }, 1));
  // This also gives the wait for a frame further down its meaning: the list is still empty, so a
  // frame found there belongs to the second connection.
  EXPECT_TRUE(listener.frames.empty());

  // A printer that drops the link itself reports a disconnect.
  h.printer().refuseConnections(false);
  ASSERT_TRUE(link->Connect("ZQ-810/ZA12345"));
  ASSERT_TRUE(h.runUntil([&] { return !listener.frames.empty(); }, 1));
  h.printer().dropLink();
  ASSERT_TRUE(h.runUntil([&] { return listener.saw(BleLinkStatus::kDisconnected); }, 1));
}

}  // namespace
}  // namespace bridge_test
