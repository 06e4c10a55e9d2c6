/*
 * Converts between UTF-8 and the display's one-byte cells, and trims or overwrites lines at a
 * fixed width. Both directions go through code points, with decode and encode doing the UTF-8
 * side. A cell may hold byte 0, the half glyph, so these strings must be handled by length and not
 * as C strings.
 */
#include "panel_bytes.h"

#include <cstdint>

namespace sim {

namespace {

constexpr uint32_t kKatakanaFirst = 0xFF61;
constexpr uint32_t kKatakanaLast = 0xFF9F;
constexpr unsigned char kKatakanaByte = 0xA1;
constexpr int kHalfGlyphCodePoint = 0xBD;  // '½'

// Decodes one UTF-8 sequence at `i`; returns the code point and moves `i` past it.
uint32_t decode(std::string_view s, size_t& i) {
  const unsigned char lead = s[i];
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // Keeps the payload bits of the lead byte. For EF BD B5 two bytes follow and the mask is 0F; the
  // parts F, 3D and 35 join to U+FF75, which panelBytes turns into B5.
  uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  ++i;
  // A sequence cut off by the end of the text stops there, without reading past it.
  for (; extra > 0 && i < s.size(); --extra, ++i) cp = (cp << 6) | (s[i] & 0x3F);
  return cp;
}

// Writes at most three bytes, enough for the highest code point passed here, U+FF9F.
void encode(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string panelBytes(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const uint32_t cp = decode(utf8, i);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp >= kKatakanaFirst && cp <= kKatakanaLast) {
      out += static_cast<char>(kKatakanaByte + (cp - kKatakanaFirst));
    } else if (cp == kHalfGlyphCodePoint) {
      out += kHalfGlyph;
    } else {
      out += '?';
    }
  }
  return out;
}

std::string panelToUtf8(std::string_view bytes) {
  std::string out;
  for (const unsigned char b : bytes) {
    // Must come before the test for glyph slots, since the half glyph is slot 0 and would
    // otherwise turn into '#'.
    if (b == static_cast<unsigned char>(kHalfGlyph)) {
      encode(kHalfGlyphCodePoint, out);
    } else if (b < 0x08) {
      out += '#';
    } else if (b >= kKatakanaByte && b <= kKatakanaByte + (kKatakanaLast - kKatakanaFirst)) {
      encode(kKatakanaFirst + (b - kKatakanaByte), out);
    } else if (b < 0x80) {
      out += static_cast<char>(b);
    } else {
      out += '?';
    }
  }
  return out;
}

std::string fit(std::string_view bytes, int width) {
  std::string out(bytes.substr(0, static_cast<size_t>(width)));
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

std::string place(std::string line, int column, std::string_view text) {
  line = fit(line);
  // Text that runs past the right edge is cut. The column must not be negative.
  for (size_t i = 0; i < text.size() && column + static_cast<int>(i) < kColumns; ++i) {
    line[static_cast<size_t>(column) + i] = text[i];
  }
  return line;
}

}  // namespace sim
