// The panel display model that notification frames fill: the lines of the last redraw, of the one
// before (to see what blinks), the lines being assembled, and the custom glyphs.
//
// Thread: engine thread only.
#pragma once

#include <array>
#include <cstdint>

#include "printer/panel_text.h"
#include "printer/protocol.h"

namespace printer {

struct PanelLines {
  PanelLine line1{}, line2{};
};

class PanelDisplay {
 public:
  static constexpr int kGlyphSlots = 8;
  static constexpr int kBarPatterns = 5;
  static constexpr uint8_t kNoSlot = 0xFF;

  PanelDisplay() { reset(); }

  // All lines zero, no bar glyph seen. The glyph shapes stay.
  void reset();

  void applyText(const frame::Text& text);
  void applyGlyph(const frame::Glyph& glyph);
  // Publishes the incoming lines; the current ones become the previous ones.
  void commit();

  const PanelLines& current() const { return current_; }
  // Counts the commits since the model was made.
  uint64_t commits() const { return commits_; }
  const PanelLines& previous() const { return previous_; }
  // The glyph slot that last carried bar pattern j (j + 1 of 5 columns filled), or kNoSlot.
  uint8_t barGlyphSlot(int pattern) const { return barGlyphSlot_[pattern]; }
  // The shape of custom glyph `slot`, one byte a row.
  const std::array<uint8_t, 8>& glyph(int slot) const { return glyphTable_[slot]; }

 private:
  PanelLines current_, previous_, incoming_;
  uint64_t commits_ = 0;
  std::array<std::array<uint8_t, 8>, kGlyphSlots> glyphTable_{};
  std::array<uint8_t, kBarPatterns> barGlyphSlot_{};
};

}  // namespace printer
