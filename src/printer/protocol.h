// The panel link's bytes: key packets the app sends and notification frames the printer sends.
//
// A key packet is 7 bytes: 0, press count (16-bit big-endian; 0 holds the key until the release
// packet), key mask (16-bit big-endian, several bits for keys pressed together), 0, sequence
// number. Frames are decoded whole or not at all: a frame shorter than its layout, or whose column,
// length or glyph slot lies outside the display, is dropped.
//
// Thread: pure values and functions, any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "printer/panel_text.h"

namespace printer {

using KeyPacket = std::array<uint8_t, 7>;

// Key mask bits.
enum Key : uint16_t {
  kKeyNone = 0,
  kKeyPower = 0x0001,
  kKeyMenu = 0x0002,
  kKeyPause = 0x0004,
  kKeyUp = 0x0008,
  kKeyDown = 0x0010,
  kKeyLeft = 0x0020,
  kKeyRight = 0x0040,
  kKeyEnter = 0x0080,
  kKeyFunction = 0x0200,
  kKeyOption = 0x8000,
};

constexpr KeyPacket keyPacket(uint16_t mask, uint16_t count = 1) {
  return {0x00,
          static_cast<uint8_t>(count >> 8),
          static_cast<uint8_t>(count & 0xFF),
          static_cast<uint8_t>(mask >> 8),
          static_cast<uint8_t>(mask & 0xFF),
          0x00,
          0x00};
}
// The most presses a packet's count field carries: 16 bits, or the low byte alone in the direct
// form of a step.
inline constexpr int kMostPresses = 0xFFFF;
inline constexpr int kMostDirectPresses = 0xFF;

// One packet of `presses` presses of `mask`, or none unless 1 <= presses <= most, where `most` is
// what crossing the walk's whole range needs: in the printer's unit, or while that is unknown, in
// the unit that needs more. A walk's step packets are made here: a count of 0 would hold the key,
// and a negative or overlong difference, cast to the field, sends the panel to the end of its
// range.
constexpr std::optional<KeyPacket> pressPacket(uint16_t mask, long long presses, long long most) {
  if (presses < 1 || presses > most || presses > kMostPresses) return std::nullopt;
  return keyPacket(mask, static_cast<uint16_t>(presses));
}

constexpr uint16_t packetMask(const KeyPacket& p) {
  return static_cast<uint16_t>(p[3] << 8 | p[4]);
}
constexpr uint16_t packetCount(const KeyPacket& p) {
  return static_cast<uint16_t>(p[1] << 8 | p[2]);
}

// Press templates (count 1); the sender stamps the sequence byte.
inline constexpr KeyPacket COMMAND_POWER = keyPacket(kKeyPower);
inline constexpr KeyPacket COMMAND_MENU = keyPacket(kKeyMenu);
inline constexpr KeyPacket COMMAND_PAUSE = keyPacket(kKeyPause);
inline constexpr KeyPacket COMMAND_UP = keyPacket(kKeyUp);
inline constexpr KeyPacket COMMAND_DOWN = keyPacket(kKeyDown);
inline constexpr KeyPacket COMMAND_LEFT = keyPacket(kKeyLeft);
inline constexpr KeyPacket COMMAND_RIGHT = keyPacket(kKeyRight);
inline constexpr KeyPacket COMMAND_ENTER = keyPacket(kKeyEnter);
inline constexpr KeyPacket COMMAND_FUNCTION = keyPacket(kKeyFunction);
inline constexpr KeyPacket COMMAND_OPTION = keyPacket(kKeyOption);
// Count 0 and no key: releases a held key.
inline constexpr KeyPacket COMMAND_BLANK = keyPacket(kKeyNone, 0);

inline constexpr uint8_t kKeepAliveAnswer = 0x10;

// What a notification frame asks of the controller.
namespace frame {
struct Status {};     // the link is up
struct KeepAlive {};  // answer at once
struct PowerOff {};   // the printer is switching itself off
struct Commit {};     // the incoming lines are a complete redraw
struct Text {
  int line, column, length;
  const uint8_t* bytes;
};
struct Glyph {
  int slot;
  const uint8_t* rows;  // 8 bytes
};
struct Ignored {};
}  // namespace frame

using Frame = std::variant<frame::Ignored, frame::Status, frame::KeepAlive, frame::PowerOff,
                           frame::Commit, frame::Text, frame::Glyph>;

// Decodes one frame. The result points into `data`.
Frame decodeFrame(const uint8_t* data, size_t length);

}  // namespace printer
