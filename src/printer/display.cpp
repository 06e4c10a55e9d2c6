/*
 * Text and glyph frames fill the model piece by piece, and commit() makes the assembled lines
 * current. It copies incoming_ without clearing it, so cells that a redraw does not send keep
 * their content.
 */
#include "printer/display.h"

#include <algorithm>

namespace printer {

namespace {
// Ink gauge bars: rows 0 to 6 hold the filled columns (bit 4 leftmost), row 7 is empty.
constexpr std::array<uint8_t, PanelDisplay::kBarPatterns> kBarRows = {0x10, 0x18, 0x1C, 0x1E, 0x1F};

// Seven rows of 0x1C above an empty one match pattern 2, three columns filled; one differing row
// rejects the glyph.
bool isBar(const uint8_t* rows, uint8_t fill) {
  for (int r = 0; r < 7; ++r)
    if (rows[r] != fill) return false;
  return rows[7] == 0x00;
}
}  // namespace

void PanelDisplay::reset() {
  current_ = previous_ = incoming_ = PanelLines{};
  barGlyphSlot_.fill(kNoSlot);
}

void PanelDisplay::applyText(const frame::Text& text) {
  PanelLine& line = text.line == 0 ? incoming_.line1 : incoming_.line2;
  std::copy_n(text.bytes, text.length, line.begin() + text.column);
}

void PanelDisplay::applyGlyph(const frame::Glyph& glyph) {
  std::copy_n(glyph.rows, 8, glyphTable_[glyph.slot].begin());
  for (int j = 0; j < kBarPatterns; ++j)
    if (isBar(glyph.rows, kBarRows[j])) {
      barGlyphSlot_[j] = static_cast<uint8_t>(glyph.slot);
      break;
    }
}

void PanelDisplay::commit() {
  previous_ = current_;
  current_ = incoming_;
  ++commits_;
}

}  // namespace printer
