// The system settings that are a number, one screen each, and the two with a choice that
// depends on more than one value: the drying time per scan (tenths of a second, 0 for off), the
// preheating (its labels follow the printer's temperature unit) and cleaning while printing
// (a mode, and an interval only the interval modes use).
// Thread: engine thread only.
#pragma once

#include <vector>

#include "screens/common/value_screen.h"

class SettingsDryTimePerScanLayer : public ValueScreen {
 public:
  static SettingsDryTimePerScanLayer* create(engine::Layer* parent, bool tabletPage,
                                             engine::Size size);

  Value<int> interval{this, &PrinterCtrlPlugin::CommandSettingGetScanInterval,
                      &PrinterCtrlPlugin::CommandSettingSetScanInterval};

 private:
  friend class ValueScreen;
  SettingsDryTimePerScanLayer() : ValueScreen(Family::kSettings, {"DRYING_TIME_PER_SCAN"}) {}
  PageItems controls() override;
  int helpBoxes() const override { return 2; }
};

class SettingsPreheatingLayer : public ValueScreen {
 public:
  static SettingsPreheatingLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size);

  // Element 2 is the temperature unit: 0 °C, anything else °F.
  Value<std::vector<int>> configuration{this, &PrinterCtrlPlugin::CommandSettingGetConfiguration};
  // 0 at the printer's menu, 1 preheat, 2 off.
  Value<int> preheating{this, &PrinterCtrlPlugin::CommandSettingGetPreHeating,
                        &PrinterCtrlPlugin::CommandSettingSetPreHeating};

 private:
  friend class ValueScreen;
  SettingsPreheatingLayer();
  PageItems controls() override;
};

class SettingsCleaningWhilePrintingLayer : public ValueScreen {
 public:
  static SettingsCleaningWhilePrintingLayer* create(engine::Layer* parent, bool tabletPage,
                                                    engine::Size size);

  // {mode, interval}: mode 0 none, 1 every page, 2 interval by job, 3 interval by time.
  Value<std::vector<int>> periodic{this, &PrinterCtrlPlugin::CommandSettingGetPeriodicCleaning,
                                   &PrinterCtrlPlugin::CommandSettingSetPeriodicCleaning};
  // The interval picker takes a choice only in the interval modes.
  void ctrlPagePickerEnable();

 private:
  friend class ValueScreen;
  SettingsCleaningWhilePrintingLayer();
  PageItems controls() override;
  int helpBoxes() const override { return 2; }
  void onPageShown() override { ctrlPagePickerEnable(); }
};
