#pragma once

// Notification frames, printer to app, byte by byte.
//
// Thread: pure.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sim::frames {

using Bytes = std::vector<uint8_t>;
using Glyph = std::array<uint8_t, 8>;

inline constexpr uint8_t kStatus = 0x01;
inline constexpr uint8_t kGlyph = 0x05;
inline constexpr uint8_t kKeepAlive = 0x10;
inline constexpr uint8_t kText = 0x15;
inline constexpr uint8_t kPower = 0x31;
inline constexpr uint8_t kDraw = 0x41;
inline constexpr uint8_t kKeepAliveAnswer = 0x10;  // the app's one-byte answer

Bytes status();
Bytes glyph(int slot, const Glyph& rows);
Bytes keepAlive();
Bytes text(int line, int column, const std::string& bytes);
Bytes powerOff();
Bytes draw();

// The bar with `columns` (1 to 5) of five pixel columns filled, and the half-step sign.
Glyph bar(int columns);
Glyph half();

// Frames the app must survive: each malformed in its own way, picked by `which`.
Bytes garbled(int which);

}  // namespace sim::frames
