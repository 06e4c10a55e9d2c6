/*
 * Turns one notification frame into the value the controller acts on, choosing the kind by the
 * first byte and checking the length before reading further. Nothing is copied or remembered, so
 * the caller's buffer must outlive a text or glyph result.
 */
#include "printer/protocol.h"

namespace printer {

namespace {
constexpr uint8_t kNotifyStatus = 0x01;
constexpr uint8_t kNotifyGlyph = 0x05;
constexpr uint8_t kNotifyKeepAlive = 0x10;
constexpr uint8_t kNotifyText = 0x15;
constexpr uint8_t kNotifyPower = 0x31;
constexpr uint8_t kNotifyDraw = 0x41;
constexpr uint8_t kPowerOffMark = 0xFF;
constexpr size_t kTextHeader = 4;
constexpr size_t kGlyphFrame = 11;
constexpr int kGlyphSlots = 8;
constexpr int kLines = 2;
}  // namespace

Frame decodeFrame(const uint8_t* data, size_t length) {
  if (!data || length == 0) return frame::Ignored{};
  switch (data[0]) {
    case kNotifyStatus:
      return frame::Status{};
    case kNotifyKeepAlive:
      return frame::KeepAlive{};
    case kNotifyDraw:
      return frame::Commit{};
    case kNotifyPower:
      if (length >= 2 && data[1] == kPowerOffMark) return frame::PowerOff{};
      return frame::Ignored{};
    case kNotifyGlyph:
      // Eleven bytes are three of header and eight glyph rows.
      if (length < kGlyphFrame || data[2] >= kGlyphSlots) return frame::Ignored{};
      return frame::Glyph{data[2], data + 3};
    case kNotifyText: {
      if (length < kTextHeader || data[1] < 2) return frame::Ignored{};
      // The length byte also counts the column and line bytes: 7 means five characters, which at
      // column 3 fill columns 3 to 7 and need a frame of nine bytes.
      int n = data[1] - 2, column = data[2], line = data[3];
      if (line >= kLines || column + n > kLineWidth || length < kTextHeader + n)
        return frame::Ignored{};
      return frame::Text{line, column, n, data + kTextHeader};
    }
    default:
      return frame::Ignored{};
  }
}

}  // namespace printer
