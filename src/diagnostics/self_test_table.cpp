#include "diagnostics/self_test_table.h"

#include <cstdarg>
#include <cstdio>

#include "printer/operations/setting_table.h"

namespace diagnostics {
namespace {
using P = PrinterCtrlPlugin;
using IntGet = void (P::*)(Node*, Done);
using VectorGet = void (P::*)(Node*, DoneVector);
using VectorSet = void (P::*)(Node*, Done, std::vector<int>);

struct VectorRow {
  const char* name;
  VectorGet get;
  VectorSet set;
  int lengthUnit, tempUnit;
  std::vector<std::vector<int>> values;
};

constexpr int kAny = kAnyUnit, kMm = 0, kInch = 1, kCelsius = 0, kFahrenheit = 1;

const std::vector<VectorRow>& vectorTable() {
  using V = std::vector<std::vector<int>>;
  static const V kBiDir{{5, 5, 5, 5},         {-5, -5, -5, -5},         {15, 15, 15, 15},
                        {-15, -15, -15, -15}, {-200, -200, -200, -200}, {200, 200, 200, 200},
                        {0, 0, 0, 0}};
  static const std::vector<VectorRow> rows{
      {"AdjustBiDirDetailSettingSet1", &P::CommandMediaSetupGetAdjustBiDirDetailSettingSet1,
       &P::CommandMediaSetupSetAdjustBiDirDetailSettingSet1, kAny, kAny, kBiDir},
      {"AdjustBiDirDetailSettingSet2", &P::CommandMediaSetupGetAdjustBiDirDetailSettingSet2,
       &P::CommandMediaSetupSetAdjustBiDirDetailSettingSet2, kAny, kAny, kBiDir},
      {"PrintCutAdjSetting", &P::CommandMediaSetupGetPrintCutAdjSetting,
       &P::CommandMediaSetupSetPrintCutAdjSetting, kAny, kAny,
       V{{-500, -500}, {-5, -5}, {5, 5}, {500, 500}, {0, 0}}},
      {"CropCutAdjSetting", &P::CommandMediaSetupGetCropCutAdjSetting,
       &P::CommandMediaSetupSetCropCutAdjSetting, kAny, kAny,
       V{{-200, -200}, {-1, -1}, {3, 3}, {200, 200}, {0, 0}}},
      {"PeriodicCleaning", &P::CommandSettingGetPeriodicCleaning,
       &P::CommandSettingSetPeriodicCleaning, kAny, kAny,
       V{{1, 10},
         {2, 10},
         {1, 10},
         {3, 10},
         {0, 10},
         {2, 10},
         {3, 10},
         {3, 990},
         {3, 10},
         {1, 10},
         {0, 10},
         {3, 10},
         {2, 10},
         {0, 10}}},
  };
  return rows;
}

constexpr IntGet kPrints[] = {
    &P::CommandFunctionTestPrint,
    &P::CommandMediaSetupCalibrationTestPrint,
    &P::CommandMediaSetupAdjustBiDirTestPrint,
    &P::CommandMediaSetupAdjustBiDirDetailSettingTestPrint,
    &P::CommandMediaSetupPrintCutAdjTestPrint,
    &P::CommandMediaSetupPrintCutAdjTestPrint2,
    &P::CommandSettingSheetRemainPrintMemo,
    &P::CommandSettingSystemReport,
};

constexpr VectorSet kCleanings[] = {
    &P::CommandCleaningNormal,
    &P::CommandCleaningMedium,
    &P::CommandCleaningPowerful,
};
}  // namespace

std::string formatLine(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

bool rowApplies(int lengthUnitOnly, int tempUnitOnly, const std::vector<int>& configuration) {
  auto unit = [&](size_t i) { return i < configuration.size() ? configuration[i] : -1; };
  if (lengthUnitOnly >= 0 && lengthUnitOnly != unit(1)) return false;
  if (tempUnitOnly >= 0 && tempUnitOnly != unit(2)) return false;
  return true;
}

// The setting rows the self-test runs, in their order, a row for each unit where the values depend
// on it. Every value lies inside the range its set operation accepts, so a printer that stores
// what it is sent answers each read with the value written. A row the connected printer's menu
// lacks is left out.
std::vector<TestBTConfig> intRows(PrinterCtrlPlugin* ctl) {
  std::vector<TestBTConfig> out;
  auto add = [&](const printer::SettingRow& r, int lengthUnit, int tempUnit, bool imperial) {
    out.push_back({r.name, [ctl, get = r.get](Node* n, Done d) { (ctl->*get)(n, std::move(d)); },
                   [ctl, set = r.set](Node* n, Done d, int v) { (ctl->*set)(n, std::move(d), v); },
                   lengthUnit, tempUnit, r.selfTestValuesIn(imperial)});
  };
  for (const printer::SettingRow& r : printer::settingRows()) {
    if (!r.inSelfTest.runs || !r.shownOn(*ctl)) continue;
    switch (r.unit) {
      case printer::kNoUnit:
        add(r, kAny, kAny, false);
        break;
      case printer::kLengthUnit:
        add(r, kMm, kAny, false);
        add(r, kInch, kAny, true);
        break;
      case printer::kTemperatureUnit:
        add(r, kAny, kCelsius, false);
        add(r, kAny, kFahrenheit, true);
        break;
    }
  }
  return out;
}

std::vector<TestBTConfigVector> vectorRows(PrinterCtrlPlugin* ctl) {
  std::vector<TestBTConfigVector> out;
  for (const VectorRow& r : vectorTable()) {
    out.push_back({r.name,
                   [ctl, get = r.get](Node* n, DoneVector d) { (ctl->*get)(n, std::move(d)); },
                   [ctl, set = r.set](Node* n, Done d, std::vector<int> v) {
                     (ctl->*set)(n, std::move(d), std::move(v));
                   },
                   r.lengthUnit, r.tempUnit, r.values});
  }
  return out;
}

std::vector<PrintOperation> printOperations(PrinterCtrlPlugin* ctl) {
  std::vector<PrintOperation> out;
  for (IntGet op : kPrints)
    out.push_back([ctl, op](Node* n, Done d) { (ctl->*op)(n, std::move(d)); });
  return out;
}

std::vector<CleaningOperation> cleaningOperations(PrinterCtrlPlugin* ctl) {
  std::vector<CleaningOperation> out;
  for (VectorSet op : kCleanings)
    out.push_back([ctl, op](Node* n, Done d, std::vector<int> heads) {
      (ctl->*op)(n, std::move(d), std::move(heads));
    });
  return out;
}

}  // namespace diagnostics
