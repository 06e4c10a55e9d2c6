// Panel display bytes and the panel texts the controller compares them with.
//
// The printer's display is two lines of 16 single-byte cells: ASCII, half-width katakana
// (Shift-JIS 0xA1 to 0xDF, where 0xDF also serves as the degree sign) and custom glyphs 0x00 to
// 0x07. Texts are written here in readable UTF-8 and become panel bytes at compile time; a text
// whose width is not the one declared does not compile.
//
// Thread: pure values and functions, any thread.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace printer {

inline constexpr int kLineWidth = 16;
using PanelLine = std::array<uint8_t, kLineWidth>;

inline constexpr uint8_t kBlank = ' ';
inline constexpr uint8_t kDegree = 0xDF;

// Custom glyph codes draw a shape the printer defined; wherever text is compared they count as
// blanks.
constexpr bool isGlyph(uint8_t b) { return b <= 0x07; }
constexpr uint8_t cell(uint8_t b) { return isGlyph(b) ? kBlank : b; }

namespace detail {

// Counts or writes the panel bytes of a UTF-8 text made of ASCII and half-width katakana
// (U+FF61 to U+FF9F). Anything else cannot be shown on the panel and stops the compilation.
consteval size_t toPanel(std::string_view utf8, uint8_t* out) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size();) {
    uint8_t b = static_cast<uint8_t>(utf8[i]);
    uint8_t panel = 0;
    if (b < 0x80) {
      panel = b;
      i += 1;
    } else if (b == 0xEF && i + 2 < utf8.size()) {
      unsigned code = ((b & 0x0Fu) << 12) | ((static_cast<uint8_t>(utf8[i + 1]) & 0x3Fu) << 6) |
                      (static_cast<uint8_t>(utf8[i + 2]) & 0x3Fu);
      if (code < 0xFF61 || code > 0xFF9F) throw "not a half-width katakana";
      panel = static_cast<uint8_t>(code - 0xFF61 + 0xA1);
      i += 3;
    } else {
      throw "the panel shows only ASCII and half-width katakana";
    }
    if (out) out[n] = panel;
    ++n;
  }
  return n;
}

}  // namespace detail

template <size_t N>
using PanelBytes = std::array<uint8_t, N>;

// One text in panel bytes; its width must be N.
template <size_t N>
consteval PanelBytes<N> panelBytes(std::string_view utf8) {
  if (detail::toPanel(utf8, nullptr) != N) throw "panel text width differs from the declared one";
  PanelBytes<N> bytes{};
  detail::toPanel(utf8, bytes.data());
  return bytes;
}

// A text in its English and Japanese forms, of equal width.
template <size_t N>
struct PanelText {
  PanelBytes<N> en;
  PanelBytes<N> ja;
  constexpr const PanelBytes<N>& in(bool english) const { return english ? en : ja; }
};

template <size_t N>
consteval PanelText<N> panelText(std::string_view en, std::string_view ja) {
  return {panelBytes<N>(en), panelBytes<N>(ja)};
}

// The same bytes in both languages.
template <size_t N>
consteval PanelText<N> panelText(std::string_view both) {
  return {panelBytes<N>(both), panelBytes<N>(both)};
}

// True when `line` holds `text` from column `col` on, glyphs counting as blanks.
template <size_t N>
constexpr bool shows(const PanelLine& line, const PanelBytes<N>& text, int col = 0) {
  static_assert(N <= kLineWidth);
  if (col < 0 || col + static_cast<int>(N) > kLineWidth) return false;
  for (size_t i = 0; i < N; ++i)
    if (cell(line[col + i]) != text[i]) return false;
  return true;
}
template <size_t N>
constexpr bool shows(const PanelLine& line, const PanelText<N>& text, bool english, int col = 0) {
  return shows(line, text.in(english), col);
}
// Either language.
template <size_t N>
constexpr bool showsAny(const PanelLine& line, const PanelText<N>& text, int col = 0) {
  return shows(line, text.en, col) || shows(line, text.ja, col);
}

constexpr bool isBlankLine(const PanelLine& line, int from = 0, int to = kLineWidth) {
  for (int i = from; i < to; ++i)
    if (cell(line[i]) != kBlank) return false;
  return true;
}

inline PanelLine lineOf(std::string_view bytes) {
  PanelLine line;
  line.fill(kBlank);
  std::copy_n(bytes.begin(), std::min(bytes.size(), line.size()), line.begin());
  return line;
}

// Panel bytes as UTF-8: half-width katakana become their Unicode forms, glyphs become blanks and
// bytes the panel cannot show become U+FFFD. Used for texts that leave the controller.
std::string panelToUtf8(const uint8_t* bytes, size_t length);
inline std::string panelToUtf8(std::string_view bytes) {
  return panelToUtf8(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace printer
