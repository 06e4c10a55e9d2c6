// What the Bluetooth self-test runs: the write-and-read-back rows (one int per write, or one int
// list per write) and the fixed lists of its other runs, each operation bound to the controller.
//
// Ownership: plain values; the bound operations do not own the controller, which outlives them.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "printer/printer_ctrl_plugin.h"

namespace diagnostics {

using printer::PrinterCtrlPlugin;

using Node = engine::Node;
using Done = PrinterCtrlPlugin::Done;
using DoneVector = PrinterCtrlPlugin::DoneVector;

// A row runs only for that unit (length: 0 mm, 1 inch; temperature: 0 °C, 1 °F).
inline constexpr int kAnyUnit = -1;

struct TestBTConfig {
  std::string name;
  std::function<void(Node*, Done)> getOperation;
  std::function<void(Node*, Done, int)> setOperation;
  int lengthUnitOnly;
  int tempUnitOnly;
  std::vector<int> values;
};

struct TestBTConfigVector {
  std::string name;
  std::function<void(Node*, DoneVector)> getOperation;
  std::function<void(Node*, Done, std::vector<int>)> setOperation;
  int lengthUnitOnly;
  int tempUnitOnly;
  std::vector<std::vector<int>> values;
};

using PrintOperation = std::function<void(Node*, Done)>;
using CleaningOperation = std::function<void(Node*, Done, std::vector<int>)>;

std::vector<TestBTConfig> intRows(PrinterCtrlPlugin* ctl);
std::vector<TestBTConfigVector> vectorRows(PrinterCtrlPlugin* ctl);
std::vector<PrintOperation> printOperations(PrinterCtrlPlugin* ctl);
std::vector<CleaningOperation> cleaningOperations(PrinterCtrlPlugin* ctl);

inline const std::vector<int> kPresetNumbers{0, 1, 7};
inline const std::vector<int> kSheetLengths{999, 773, 319, 0};
// The heads every cleaning of the run is given.
inline const std::vector<int> kCleaningHeads{1, 0};

// One line of the run, printf-style.
std::string formatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Whether a row applies to the printer's configuration ([1] length unit, [2] temperature unit).
bool rowApplies(int lengthUnitOnly, int tempUnitOnly, const std::vector<int>& configuration);

}  // namespace diagnostics
