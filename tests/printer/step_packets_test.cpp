// A value step's one packet carries the whole difference: from one end of the range to the other
// in the printer's unit, and never a count the range cannot need.
#include "printer/error_code.h"
#include "printer/protocol.h"
#include "rig.h"

namespace printer_test {
namespace {

using C = PrinterCtrlPlugin;
using printer::KeyPacket;

// The step packet of the last write: the UP or DOWN packet after the path's last RIGHT, up to the
// write's ENTER; none when the write sent no such packet.
std::optional<KeyPacket> stepPacket(Rig& rig, size_t from) {
  const auto& sent = rig.h.java().sent;
  std::optional<KeyPacket> step;
  for (size_t i = from; i < sent.size(); ++i) {
    if (sent[i].size() != 7) continue;
    KeyPacket p;
    std::copy(sent[i].begin(), sent[i].end(), p.begin());
    const uint16_t mask = printer::packetMask(p);
    if (mask == printer::kKeyEnter) return step;
    if (mask == printer::kKeyRight) step = std::nullopt;
    if (mask == printer::kKeyUp || mask == printer::kKeyDown) step = p;
  }
  return step;
}

// With the temperature unit unknown the panel is stepped as in Celsius, and no count leaves that
// is more than either unit's range needs: from OFF, a Fahrenheit panel's 86 would be 57 presses.
TEST(StepPackets, ATemperatureCrossesItsWholeRangeInOnePacket) {
  struct Case {
    const char* name;
    bool fahrenheit, dryer;
    int from, to;
    uint16_t key, presses;  // presses 0: no step packet, and the write fails
    bool unitUnknown = false;
  };
  const std::vector<Case> cases = {
      {"heater C OFF to 35", false, false, 0, 35, printer::kKeyUp, 6},
      {"heater C OFF to 45", false, false, 0, 45, printer::kKeyUp, 16},
      {"heater C 45 to OFF", false, false, 45, 0, printer::kKeyDown, 16},
      {"heater C 45 to 30", false, false, 45, 30, printer::kKeyDown, 15},
      {"dryer C OFF to 55", false, true, 0, 55, printer::kKeyUp, 26},
      {"heater F OFF to 90", true, false, 0, 90, printer::kKeyUp, 3},
      {"heater F 100 to 90", true, false, 100, 90, printer::kKeyDown, 5},
      {"heater F OFF to 112", true, false, 0, 112, printer::kKeyUp, 14},
      {"dryer F 130 to OFF", true, true, 130, 0, printer::kKeyDown, 23},
      {"heater C OFF to 45, unit unknown", false, false, 0, 45, printer::kKeyUp, 16, true},
      {"dryer C OFF to 55, unit unknown", false, true, 0, 55, printer::kKeyUp, 26, true},
      {"heater F OFF to 86, unit unknown", true, false, 0, 86, printer::kKeyUp, 0, true},
      {"dryer F OFF to 130, unit unknown", true, true, 0, 130, printer::kKeyUp, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    sim::Config config;
    config.fahrenheit = k.fahrenheit;
    Rig rig(config);
    ASSERT_TRUE(rig.initialize());
    const char* menu = k.dryer ? "FUNCTION/HEATER CONFIG/DRYER" : "FUNCTION/HEATER CONFIG/PRINT";
    rig.printer().setValue(menu, k.from);
    C& c = *rig.ctl;
    engine::Node* n = rig.screen.get();
    rig.result([&](auto d) { c.CommandGetPanelState(n, d); });  // the path depends on the media
    if (k.unitUnknown) c.configuration[2] = -1;
    const size_t before = rig.h.java().sent.size();
    EXPECT_EQ(rig.result([&](auto d) {
      if (k.dryer)
        c.CommandMediaSetupSetDryer(n, d, k.to);
      else
        c.CommandMediaSetupSetPrintHeater(n, d, k.to);
    }),
              k.presses ? 0 : printer::ERR_UNKNOWN);
    EXPECT_EQ(rig.printer().value(menu), k.presses ? k.to : k.from);
    std::optional<KeyPacket> step = stepPacket(rig, before);
    if (k.presses == 0) {
      EXPECT_FALSE(step) << printer::packetCount(*step) << " presses";
      continue;
    }
    ASSERT_TRUE(step);
    EXPECT_EQ(printer::packetMask(*step), k.key);
    EXPECT_EQ(printer::packetCount(*step), k.presses);
  }
}

TEST(StepPackets, APressPacketCarriesOneToTheMostTheRangeNeeds) {
  struct Case {
    long long presses, most;
    int count;  // 0: no packet
  };
  const std::vector<Case> cases = {
      {1, 16, 1},          {16, 16, 16},    {17, 16, 0},   {0, 16, 0},
      {-19, 16, 0},        {255, 255, 255}, {300, 255, 0}, {65535, 1 << 20, 65535},
      {65536, 1 << 20, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.presses << " of at most " << k.most);
    std::optional<KeyPacket> p = printer::pressPacket(printer::kKeyUp, k.presses, k.most);
    if (k.count == 0) {
      EXPECT_FALSE(p);
    } else {
      ASSERT_TRUE(p);
      EXPECT_EQ(printer::packetCount(*p), k.count);
      EXPECT_EQ(printer::packetMask(*p), printer::kKeyUp);
    }
  }
}

}  // namespace
}  // namespace printer_test
