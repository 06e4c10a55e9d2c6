// The rows of setting_rows.h as data, for the self-test and the tests: each row's two operations,
// where it sits in the printer's menu, and the values to write and read back.
// Thread: constant data.
#pragma once

#include <span>
#include <vector>

#include "printer/printer_ctrl_plugin.h"

namespace printer {

enum SettingUnit { kNoUnit, kLengthUnit, kTemperatureUnit };
enum SettingModels { kEveryModel, kAutoPinchModels };

// What the self-test writes and reads back of a row: the row's values, values of its own (the
// same in either unit), or nothing.
struct SelfTestValues {
  bool runs;
  std::vector<int> own;  // empty: the row's values
};
inline const SelfTestValues kSelfTested{true, {}};
inline const SelfTestValues kNotSelfTested{false, {}};
template <class... V>
SelfTestValues selfTest(V... values) {
  return {true, {values...}};
}

struct SettingRow {
  const char* name;
  void (PrinterCtrlPlugin::*get)(engine::Node*, PrinterCtrlPlugin::Done);
  void (PrinterCtrlPlugin::*set)(engine::Node*, PrinterCtrlPlugin::Done, int);
  const char* menu;  // in the printer's words, "MENU/SUB MENU/TEST PRINT POS"
  SettingUnit unit;
  SettingModels models;
  std::vector<int> values;       // in mm or °C where the unit matters
  std::vector<int> otherValues;  // in inch or °F; empty: the same values
  SelfTestValues inSelfTest;

  // The values for a printer whose unit is `imperial` (inch or °F).
  const std::vector<int>& valuesIn(bool imperial) const {
    return imperial && !otherValues.empty() ? otherValues : values;
  }
  // What the self-test writes for such a printer, in order; empty when it leaves the row out.
  std::vector<int> selfTestValuesIn(bool imperial) const {
    if (!inSelfTest.runs) return {};
    return inSelfTest.own.empty() ? valuesIn(imperial) : inSelfTest.own;
  }
  // Whether the connected printer's menu has the row.
  bool shownOn(const PrinterCtrlPlugin& ctl) const {
    return models == kEveryModel || ctl.IsExistAutoPinch();
  }
};

// The media settings, then the system settings, each in the order of their rows.
std::span<const SettingRow> settingRows();

}  // namespace printer
