#pragma once

// The error screens the printer can show, how each one looks (some blink or alternate from one
// redraw to the next) and what clears it.
//
// Thread: pure functions over constant tables.

#include <string>

#include "panel_text.h"
#include "sim/printer.h"

namespace sim {

enum class Clearing {
  Enter,        // the ENTER key
  CoverClosed,  // the cover in `cover` closes
  ValveClosed,
  LeverHigh,
  LeverLow,
  BottleIn,
  MediaSet,    // media set up again (or clearError)
  PowerCycle,  // power off and on
  ByItself,    // shows for a while, then the top screen
  Never,       // only clearError()
};

struct ErrorRule {
  Clearing clearing = Clearing::Never;
  Cover cover = Cover::Front;  // for CoverClosed
  bool pauseAnswers = false;   // PAUSE answers it too (carry on instead of cancelling)
};

ErrorRule errorRule(ErrorScreen screen);

struct ErrorLook {
  Language language = Language::English;
  int inkSlots = 8;
  int phase = 0;  // flips on every redraw, for what blinks or alternates
  std::string detail;
  Lines gauges;  // the ink screen with every slot shown, for InkSlotBlinking
};

Lines errorLines(ErrorScreen screen, const ErrorLook& look);

}  // namespace sim
