#pragma once

// Panel bytes: one byte per display cell. ASCII, half-width katakana 0xA1-0xDF (0xDF doubles as
// the degree sign) and the custom glyph slots 0x00-0x07. Texts are written in the sources as
// UTF-8 and turned into panel bytes here, so that a katakana text reads as what the panel shows.
//
// Thread: pure functions. Failure: characters the panel cannot show become '?'.

#include <string>
#include <string_view>

namespace sim {

constexpr int kColumns = 16;
constexpr char kHalfGlyph = '\x00';  // glyph slot 0 holds the half-step sign

// UTF-8 (ASCII and U+FF61-U+FF9F) to panel bytes.
std::string panelBytes(std::string_view utf8);
// Panel bytes to UTF-8 for people; glyph slots show as '#', the half glyph as '½'.
std::string panelToUtf8(std::string_view bytes);
// Pads with blanks, or cuts, to `width` bytes.
std::string fit(std::string_view bytes, int width = kColumns);
// `text` written over `line` from `column` on, the line kept 16 bytes long.
std::string place(std::string line, int column, std::string_view text);

}  // namespace sim
