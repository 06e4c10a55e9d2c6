#include "diagnostics/self_test_table.h"

#include <cstdarg>
#include <cstdio>

namespace diagnostics {
namespace {
using P = PrinterCtrlPlugin;
using IntGet = void (P::*)(Node*, Done);
using IntSet = void (P::*)(Node*, Done, int);
using VectorGet = void (P::*)(Node*, DoneVector);
using VectorSet = void (P::*)(Node*, Done, std::vector<int>);

struct IntRow {
  const char* name;
  IntGet get;
  IntSet set;
  int lengthUnit, tempUnit;
  std::vector<int> values;
};

struct VectorRow {
  const char* name;
  VectorGet get;
  VectorSet set;
  int lengthUnit, tempUnit;
  std::vector<std::vector<int>> values;
};

constexpr int kAny = kAnyUnit, kMm = 0, kInch = 1, kCelsius = 0, kFahrenheit = 1;

// Every value lies inside the range its set operation accepts, so a printer that stores what it
// is sent answers each read with the value written.
const std::vector<IntRow>& intTable() {
  static const std::vector<IntRow> rows{
      {"PrintHeater",
       &P::CommandMediaSetupGetPrintHeater,
       &P::CommandMediaSetupSetPrintHeater,
       kAny,
       kCelsius,
       {0, 45, 30, 40}},
      {"PrintHeater",
       &P::CommandMediaSetupGetPrintHeater,
       &P::CommandMediaSetupSetPrintHeater,
       kAny,
       kFahrenheit,
       {0, 86, 92, 112, 102, 86, 104}},
      {"Dryer",
       &P::CommandMediaSetupGetDryer,
       &P::CommandMediaSetupSetDryer,
       kAny,
       kCelsius,
       {0, 55, 30, 50}},
      {"Dryer",
       &P::CommandMediaSetupGetDryer,
       &P::CommandMediaSetupSetDryer,
       kAny,
       kFahrenheit,
       {0, 86, 92, 130, 102, 86, 112}},
      {"CalibrationSetting",
       &P::CommandMediaSetupGetCalibrationSetting,
       &P::CommandMediaSetupSetCalibrationSetting,
       kAny,
       kAny,
       {-500, -5, -35, 5, 35, 500, 0}},
      {"AdjustBiDirSimpleSetting",
       &P::CommandMediaSetupGetAdjustBiDirSimpleSetting,
       &P::CommandMediaSetupSetAdjustBiDirSimpleSetting,
       kAny,
       kAny,
       {5, -5, 15, -15, -200, 200, 0}},
      {"CutConfigForce",
       &P::CommandMediaSetupGetCutConfigForce,
       &P::CommandMediaSetupSetCutConfigForce,
       kAny,
       kAny,
       {30, 300, 50}},
      {"CutConfigSpeed",
       &P::CommandMediaSetupGetCutConfigSpeed,
       &P::CommandMediaSetupSetCutConfigSpeed,
       kAny,
       kAny,
       {1, 30}},
      {"CutConfigOffset",
       &P::CommandMediaSetupGetCutConfigOffset,
       &P::CommandMediaSetupSetCutConfigOffset,
       kAny,
       kAny,
       {0, 100, 175, 1500, 250}},
      {"CutConfigUpSpeed",
       &P::CommandMediaSetupGetCutConfigUpSpeed,
       &P::CommandMediaSetupSetCutConfigUpSpeed,
       kAny,
       kAny,
       {1, 30}},
      {"FeedForDry",
       &P::CommandMediaSetupGetFeedForDry,
       &P::CommandMediaSetupSetFeedForDry,
       kAny,
       kAny,
       {1, 0}},
      {"DryingTime",
       &P::CommandMediaSetupGetDryingTime,
       &P::CommandMediaSetupSetDryingTime,
       kAny,
       kAny,
       {60, 0}},
      {"CuttinCalibrationFeed",
       &P::CommandMediaSetupGetCuttinCalibrationFeed,
       &P::CommandMediaSetupSetCuttinCalibrationFeed,
       kAny,
       kAny,
       {-200, 1, -3, 200, 0}},
      {"CuttinCalibrationScan",
       &P::CommandMediaSetupGetCuttinCalibrationScan,
       &P::CommandMediaSetupSetCuttinCalibrationScan,
       kAny,
       kAny,
       {-200, 200, 0}},
      {"TestPrintPos",
       &P::CommandSettingGetTestPrintPos,
       &P::CommandSettingSetTestPrintPos,
       kAny,
       kAny,
       {1, 0}},
      {"FullWidth",
       &P::CommandSettingGetFullWidth,
       &P::CommandSettingSetFullWidth,
       kAny,
       kAny,
       {0, 1, 2, 0, 2, 1}},
      {"PreHeating",
       &P::CommandSettingGetPreHeating,
       &P::CommandSettingSetPreHeating,
       kAny,
       kAny,
       {0, 1, 2, 0, 2, 1}},
      {"ScanInterval",
       &P::CommandSettingGetScanInterval,
       &P::CommandSettingSetScanInterval,
       kAny,
       kAny,
       {100, 59, 37, 0}},
      {"EdgeDetection",
       &P::CommandSettingGetEdgeDetection,
       &P::CommandSettingSetEdgeDetection,
       kAny,
       kAny,
       {0, 1}},
      {"VacuumPower",
       &P::CommandSettingGetVacuumPower,
       &P::CommandSettingSetVacuumPower,
       kAny,
       kAny,
       {0, 100, 50, 110}},
      {"MediaRelease",
       &P::CommandSettingGetMediaRelease,
       &P::CommandSettingSetMediaRelease,
       kAny,
       kAny,
       {1, 0}},
      {"EmptyMode",
       &P::CommandSettingGetEmptyMode,
       &P::CommandSettingSetEmptyMode,
       kAny,
       kAny,
       {1, 0}},
      {"SleepInterval",
       &P::CommandSettingGetSleepInterval,
       &P::CommandSettingSetSleepInterval,
       kAny,
       kAny,
       {120, 15, 30}},
      {"SheetRemainSetLength",
       &P::CommandSettingGetSheetRemainSetLength,
       &P::CommandSettingSetSheetRemainSetLength,
       kMm,
       kAny,
       {999, 773, 319, 0}},
      {"SheetRemainSetLength",
       &P::CommandSettingGetSheetRemainSetLength,
       &P::CommandSettingSetSheetRemainSetLength,
       kInch,
       kAny,
       {999, 773, 319, 0}},
      {"SheetRemainAutoDisplay",
       &P::CommandSettingGetSheetRemainAutoDisplay,
       &P::CommandSettingSetSheetRemainAutoDisplay,
       kAny,
       kAny,
       {1, 0}},
      {"PrintLight",
       &P::CommandSettingGetPrintLight,
       &P::CommandSettingSetPrintLight,
       kAny,
       kAny,
       {0, 1, 2, 1, 0, 2}},
      {"CuttingPrefeed",
       &P::CommandSettingGetCuttingPrefeed,
       &P::CommandSettingSetCuttingPrefeed,
       kAny,
       kAny,
       {1, 0}},
      {"CuttingPrior",
       &P::CommandSettingGetCuttingPrior,
       &P::CommandSettingSetCuttingPrior,
       kAny,
       kAny,
       {1, 0}},
      {"CuttingAutoEnvMatch",
       &P::CommandSettingGetCuttingAutoEnvMatch,
       &P::CommandSettingSetCuttingAutoEnvMatch,
       kAny,
       kAny,
       {0, 1}},
  };
  return rows;
}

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

std::vector<TestBTConfig> intRows(PrinterCtrlPlugin* ctl) {
  std::vector<TestBTConfig> out;
  for (const IntRow& r : intTable()) {
    out.push_back({r.name, [ctl, get = r.get](Node* n, Done d) { (ctl->*get)(n, std::move(d)); },
                   [ctl, set = r.set](Node* n, Done d, int v) { (ctl->*set)(n, std::move(d), v); },
                   r.lengthUnit, r.tempUnit, r.values});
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
