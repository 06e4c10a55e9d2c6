/*
 * Builds the printer's notification frames as byte vectors, each starting with its type byte,
 * along with the glyph patterns they carry and some deliberately malformed frames.
 */
#include "frames.h"

#include <algorithm>

namespace sim::frames {

namespace {
constexpr uint8_t kPowerSwitchingOff = 0xFF;
constexpr uint8_t kLeftmostColumn = 0x10;
}  // namespace

Bytes status() { return {kStatus}; }

Bytes glyph(int slot, const Glyph& rows) {
  // The vector starts zeroed, so byte 1, which is not set below, goes out as 0.
  Bytes frame(3 + rows.size());
  frame[0] = kGlyph;
  frame[2] = static_cast<uint8_t>(slot);
  std::copy(rows.begin(), rows.end(), frame.begin() + 3);
  return frame;
}

Bytes keepAlive() { return {kKeepAlive}; }

Bytes text(int line, int column, const std::string& bytes) {
  Bytes frame(4 + bytes.size());
  frame[0] = kText;
  // The length counts column, line and text, but not the type or itself: "AB" gives 4 in a 6-byte
  // frame.
  frame[1] = static_cast<uint8_t>(bytes.size() + 2);
  frame[2] = static_cast<uint8_t>(column);
  frame[3] = static_cast<uint8_t>(line);
  std::copy(bytes.begin(), bytes.end(), frame.begin() + 4);
  return frame;
}

Bytes powerOff() { return {kPower, kPowerSwitchingOff}; }

Bytes draw() { return {kDraw}; }

Glyph bar(int columns) {
  uint8_t row = 0;
  // Fills from the left: three columns give 0x10 | 0x08 | 0x04 = 0x1C. The eighth row stays empty.
  for (int i = 0; i < columns; ++i) row |= static_cast<uint8_t>(kLeftmostColumn >> i);
  return {row, row, row, row, row, row, row, 0x00};
}

Glyph half() { return {0x11, 0x12, 0x14, 0x0B, 0x11, 0x02, 0x04, 0x07}; }

Bytes garbled(int which) {
  switch (which % 6) {
    case 0:
      return text(2, 0, "LINE THREE");  // no such line
    case 1:
      return {kText, 0x01, 0x00, 0x00};  // length below its own header
    case 2:
      return text(0, 15, "OVERRUN!");  // runs past column 15
    case 3:
      return {kGlyph, 0x00, 0x09, 1, 2, 3, 4, 5, 6, 7, 8};  // slot 9
    case 4:
      return {kText, 0x12, 0x00};  // shorter than it says
    default:
      return {0x77, 0x00};  // unknown type
  }
}

}  // namespace sim::frames
