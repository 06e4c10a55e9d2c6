/*
 * Converts cell by cell: glyphs are blanked first, ASCII passes through, and other bytes take
 * three bytes of UTF-8 each.
 */
#include "printer/panel_text.h"

namespace printer {

std::string panelToUtf8(const uint8_t* bytes, size_t length) {
  std::string out;
  out.reserve(length * 3);
  for (size_t i = 0; i < length; ++i) {
    uint8_t b = cell(bytes[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
    } else if (b >= 0xA1 && b <= 0xDF) {
      // Byte 0xB1 becomes U+FF71, written as EF BD B1.
      unsigned code = 0xFF61 + (b - 0xA1);
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out += "\xEF\xBF\xBD";
    }
  }
  return out;
}

}  // namespace printer
