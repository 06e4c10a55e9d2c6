#pragma once

// The panel's keys and how a key packet names them.
//
// Thread: pure.

#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

enum class Key { Power, Menu, Pause, Up, Down, Left, Right, Enter, Function, Option };

// Key mask bits: the low byte of the packet's mask, then the high byte shifted up.
namespace mask {
inline constexpr uint16_t kPower = 0x0001;
inline constexpr uint16_t kMenu = 0x0002;
inline constexpr uint16_t kPause = 0x0004;
inline constexpr uint16_t kUp = 0x0008;
inline constexpr uint16_t kDown = 0x0010;
inline constexpr uint16_t kLeft = 0x0020;
inline constexpr uint16_t kRight = 0x0040;
inline constexpr uint16_t kEnter = 0x0080;
inline constexpr uint16_t kFunction = 0x0200;
inline constexpr uint16_t kOption = 0x8000;
}  // namespace mask

// The one key a mask names; none when it names no key or several.
std::optional<Key> keyOf(uint16_t keyMask);
uint16_t maskOf(Key key);

struct KeyPacket {
  uint16_t count = 0;
  uint16_t keys = 0;
};
// A 7-byte key packet; none for anything else.
std::optional<KeyPacket> parseKeyPacket(const std::vector<uint8_t>& bytes);

}  // namespace sim
