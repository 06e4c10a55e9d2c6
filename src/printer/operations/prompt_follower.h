// Guided procedures: each step of a procedure is a row that says which keys it sends, which error
// codes it leaves alone, which prompt keeps it alive and which prompts end it with which result.
// One matcher, the prompt follower, runs every row.
//
// Thread: engine thread only.
#pragma once

#include <array>

#include "printer/key_path.h"
#include "printer/panel_text.h"
#include "printer/printer_ctrl_plugin.h"

namespace printer {

// A text compared from the start of a line over its width; width 0 compares nothing.
struct Field {
  PanelBytes<16> en{}, ja{};
  int width = 0;
  bool on(const PanelLine& line, bool english) const {
    const PanelBytes<16>& t = english ? en : ja;
    for (int i = 0; i < width; ++i)
      if (cell(line[i]) != t[i]) return false;
    return true;
  }
};
template <size_t N>
constexpr Field fieldOf(const PanelText<N>& t) {
  Field f;
  for (size_t i = 0; i < N; ++i) f.en[i] = t.en[i], f.ja[i] = t.ja[i];
  f.width = static_cast<int>(N);
  return f;
}
// The text goes straight into the call: clang 14 rejects a consteval result kept in a local.
template <size_t N>
consteval Field field(std::string_view en, std::string_view ja) {
  return fieldOf<N>(panelText<N>(en, ja));
}

struct Prompt {
  Field line1, line2;
  bool on(const PanelLine& l1, const PanelLine& l2, bool english) const {
    return line1.on(l1, english) && line2.on(l2, english);
  }
};

struct Outcome {
  const Prompt* prompt = nullptr;
  int result = 0;
};

struct ProcedureStep {
  KeyPath keys = {};
  std::array<int, 4> ignore = {};  // error codes the step's own prompts raise; 0 ends the list
  bool emptiesSuppressed = false;  // it presses ENTER on a prompt that was set aside
  // First the panel must show this menu item, on which `itemKey` is pressed at once.
  const Prompt* item = nullptr;
  uint16_t itemKey = kKeyEnter;
  const Prompt* current = nullptr;  // keeps the step alive while shown
  std::array<Outcome, 3> results = {};
  bool endsAtTop = false;  // the leave step: after the item, the top screen gives 0
  // A code set aside for the procedure's screen when the step ends with `suppressOn` (-1: any).
  int suppresses = 0;
  int suppressOn = -1;
};

void followPrompts(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
                   const ProcedureStep& step);

}  // namespace printer
