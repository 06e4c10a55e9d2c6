// A setting that a menu screen shows with its title on line 1 and its value on line 2, as one row
// of data, and the two matchers that read it (value read) and change it (value step).
//
// Value read: wait for the title and a readable value, send the exit key, deliver the value at the
// top screen. Value step: read the stored value; when it differs, send the step keys, wait until
// the pending value is the target, ENTER, check the stored value, leave, deliver 0 at the top.
//
// Thread: engine thread only.
#pragma once

#include <climits>
#include <cstdint>

#include "printer/key_path.h"
#include "printer/panel_text.h"
#include "printer/printer_ctrl_plugin.h"

namespace printer {

// A value read from line 2 at a column (0 for the stored value, 8 or 7 for the pending one), or
// kUnread when the line does not show one.
using ReadValue = int (*)(const PanelLine& line2, int column, const PrinterCtrlPlugin& ctl);
inline constexpr int kUnread = INT_MIN;

// Accepted targets: min to max, or where they depend on one of the printer's units, the range
// that `inUnit` gives in that unit (0 or 1, as configuration[unitEntry] holds it). While the unit
// is unknown either unit's range may be the panel's. A temperature's range starts at its lowest
// degree; OFF (0) lies below it.
struct Range {
  int min = INT_MIN;
  int max = INT_MAX;
  Range (*inUnit)(int unit) = nullptr;
  int unitEntry = -1;
  bool contains(int v) const { return min <= v && v <= max; }
  bool bounded() const { return min != INT_MIN && max != INT_MAX; }
};
// The configuration entry that holds the temperature unit.
inline constexpr int kTemperatureEntry = 2;

enum class StepKeys {
  kToggle,       // one UP at once (two options)
  kCycle,        // three options that DOWN walks 0, 1, 2: one press of the key that reaches it
  kCounted,      // one UP or DOWN packet of (difference / step) presses, paced
  kDirect,       // the same packet sent at once
  kDownPresses,  // (current - target) mod 3 single DOWN presses at once
  kTemperature,  // OFF below the lowest temperature; counted packet
  kPrintLight,   // the print light's own order
};

struct ValueSetting {
  KeyPath path;
  PanelText<14> title;
  ReadValue read;                   // the value a read delivers, and a step's stored value
  ReadValue readPending = nullptr;  // a step's pending and confirmed value; `read` when null
  ReadValue readStored = nullptr;   // a step's first read; `readPending` when null
  StepKeys step = StepKeys::kCounted;
  int stepSize = 1;
  Range range = {};
  int pendingColumn = 8;
  int confirmColumn = 0;
  uint16_t exitKey = kKeyMenu;
  // A step's wait, when not the standard one; a read always waits the standard time.
  int stepTimeout = -1;
  // States 1 to 3 of a step act only while the title is still shown.
  bool titleGuarded = true;
};

void readValue(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
               const ValueSetting& setting);
void stepValue(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
               const ValueSetting& setting, int target);

// --- value readers ---

template <size_t N>
struct Word {
  PanelText<N> text;
  int value;
};
// Option words of width N at the column; `other` when none shows.
template <size_t N, size_t K>
struct Words {
  std::array<Word<N>, K> words;
  int other;
  int at(const PanelLine& l2, int col, bool english) const {
    for (const auto& w : words)
      if (shows(l2, w.text, english, col)) return w.value;
    return other;
  }
};
template <const auto& W>
int words(const PanelLine& l2, int col, const PrinterCtrlPlugin& ctl) {
  return W.at(l2, col, ctl.english());
}

// The integer at the column, 0 when there is none.
int integerAt(const PanelLine& l2, int col, const PrinterCtrlPlugin& ctl);
// A temperature: 0 for OFF, the degrees before "ﾟC" or "ﾟF", else unread.
int temperatureAt(const PanelLine& l2, int col, const PrinterCtrlPlugin& ctl);
// A value in half steps (tenths): a half glyph after the digits adds or takes 5 by the number's
// sign; a glyph alone is -5 or +5 by the sign before it.
int halfStepAt(const PanelLine& l2, int col, const PrinterCtrlPlugin& ctl);
// The number over the rest of the line, with `D` decimals.
template <int D>
int decimalAt(const PanelLine& l2, int col, const PrinterCtrlPlugin&);

}  // namespace printer
