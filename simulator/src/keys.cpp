/*
 * Translates between keys and their mask bits through one table, and reads key packets.
 */
#include "keys.h"

#include <array>
#include <utility>

namespace sim {

namespace {

constexpr size_t kPacketSize = 7;

constexpr std::array<std::pair<Key, uint16_t>, 10> kMasks{{
    {Key::Power, mask::kPower},
    {Key::Menu, mask::kMenu},
    {Key::Pause, mask::kPause},
    {Key::Up, mask::kUp},
    {Key::Down, mask::kDown},
    {Key::Left, mask::kLeft},
    {Key::Right, mask::kRight},
    {Key::Enter, mask::kEnter},
    {Key::Function, mask::kFunction},
    {Key::Option, mask::kOption},
}};

}  // namespace

std::optional<Key> keyOf(uint16_t keyMask) {
  for (const auto& [key, bits] : kMasks) {
    // Whole masks are compared, not single bits, so Power and Menu together (0x0003) match no
    // entry and give none.
    if (bits == keyMask) return key;
  }
  return std::nullopt;
}

uint16_t maskOf(Key key) {
  for (const auto& [k, bits] : kMasks) {
    if (k == key) return bits;
  }
  return 0;
}

std::optional<KeyPacket> parseKeyPacket(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != kPacketSize) return std::nullopt;
  KeyPacket packet;
  // Both fields arrive high byte first: bytes 3 and 4 holding 0x02, 0x00 make 0x0200, the Function
  // key.
  packet.count = static_cast<uint16_t>((bytes[1] << 8) | bytes[2]);
  packet.keys = static_cast<uint16_t>((bytes[3] << 8) | bytes[4]);
  return packet;
}

}  // namespace sim
