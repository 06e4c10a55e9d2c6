// Keeps a matcher that presses a key in answer to a display from pressing twice for one change:
// a redraw that crossed the key on its way still shows what the key answered. It presses again
// only when the display has changed or a second has passed.
//
// Thread: engine thread only.
#pragma once

#include "engine/stage.h"
#include "printer/display.h"

namespace printer {

class PressGuard {
 public:
  static constexpr double kRepeat = 1.0;

  // Records a press made while `lines` showed.
  void pressed(const PanelLines& lines) {
    last_ = lines;
    at_ = engine::Stage::get().time();
    any_ = true;
  }
  bool mayPress(const PanelLines& lines) const {
    if (!any_) return true;
    bool changed = lines.line1 != last_.line1 || lines.line2 != last_.line2;
    return changed || engine::Stage::get().time() - at_ >= kRepeat;
  }

 private:
  PanelLines last_;
  double at_ = 0;
  bool any_ = false;
};

}  // namespace printer
