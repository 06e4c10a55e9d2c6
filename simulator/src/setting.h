#pragma once

// What a value screen stores: its range and step, how UP and DOWN move it and how the panel
// writes it. Numbers stop at their ends; options wrap.
//
// Thread: immutable after construction.

#include <string>
#include <vector>

#include "panel_text.h"

namespace sim {

// The units the panel shows; the set-up screens change them.
struct Units {
  Language language = Language::English;
  bool inch = false;
  bool fahrenheit = false;
};

enum class Look {
  Options,      // one of `options`
  Temperature,  // " 41ﾟC", 0 is OFF; range and step follow the temperature unit
  Percent,      // "-1.15%" (hundredths)
  HalfSteps,    // "   -3½" (tenths in steps of 5)
  Force,        // "135gf"
  Speed,        // " 17cm/s"
  Offset,       // "1.175mm" (thousandths)
  Seconds,      // " 5.9sec" (tenths), 0 is OFF
  Vacuum,       // " 50%", the top of the range is AUTO
  Minutes,      // " 30min"
  Length,       // " 77.3m" (tenths of a metre) or "  773'" (feet)
  Count,        // "  10"
};

struct Setting {
  std::string id;  // the English path, e.g. "FUNCTION/HEATER CONFIG/PRINT"
  Look look = Look::Options;
  int min = 0;
  int max = 0;
  int step = 1;
  int initial = 0;
  std::vector<Text> options;            // Look::Options
  std::vector<Text> fahrenheitOptions;  // the same options as shown in F, when they differ
  bool upWalksForward = true;           // options: UP goes to the next one (else DOWN does)
  int pendingColumn = 8;
  bool media = false;     // part of a media preset
  int fahrenheitMax = 0;  // Look::Temperature: top of the range in F

  // The top of the range and the step in the given units.
  int highest(const Units& units) const;
  int stepIn(const Units& units) const;
  // The presses that walk the value from one end of its range to the other (a temperature from
  // OFF; options as far as the last from the first).
  int pressesAcross(const Units& units) const;
  // `presses` UP presses (negative: DOWN) from `value`.
  int moved(int value, int presses, const Units& units) const;
  // The field that shows `value` (7 bytes at most, 6 for the print light).
  std::string shown(int value, const Units& units) const;
};

// A number as the head-column screens show it: four bytes, the half glyph in the last.
std::string headColumnGroup(int tenths);
// A signed value with two decimals, e.g. "+0.29" (hundredths).
std::string signedHundredths(int value);

}  // namespace sim
