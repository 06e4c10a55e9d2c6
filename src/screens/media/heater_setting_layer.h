// The two heater temperatures of the current media, print heater and dryer: OFF or a temperature
// from a fixed list in the printer's own unit, which the screen learns from the printer
// configuration before it reads them. A temperature the list does not hold is shown as it is and
// written only when the user picks another.
// Thread: engine thread only.
#pragma once

#include <string>
#include <vector>

#include "screens/common/value_screen.h"

class HeaterSettingLayer : public ValueScreen {
 public:
  static HeaterSettingLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                    OnPageReady onPageReady = {});

  // Element 2 is the temperature unit: 0 °C, anything else °F (°C when it is missing).
  Value<std::vector<int>> configuration{this, &PrinterCtrlPlugin::CommandSettingGetConfiguration};
  Value<int> printHeater{this, &PrinterCtrlPlugin::CommandMediaSetupGetPrintHeater,
                         &PrinterCtrlPlugin::CommandMediaSetupSetPrintHeater};
  Value<int> dryer{this, &PrinterCtrlPlugin::CommandMediaSetupGetDryer,
                   &PrinterCtrlPlugin::CommandMediaSetupSetDryer};

  bool fahrenheit() const;

 private:
  friend class ValueScreen;
  HeaterSettingLayer() : ValueScreen(Family::kMedia, {.stem = "HEATER_SETTINGS"}) {}

  PageItems controls() override;
  std::vector<Item> helpBody(int box) const override;
  Control temperaturePicker(Value<int>& value, int celsiusMax, int fahrenheitMax,
                            const char* trace);
};
