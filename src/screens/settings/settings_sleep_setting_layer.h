// How long the printer waits idle before it goes to sleep, in minutes.
// Thread: engine thread only.
#pragma once

#include "screens/common/value_screen.h"

class SettingsSleepSettingLayer : public ValueScreen {
 public:
  static SettingsSleepSettingLayer* create(engine::Layer* parent, bool tabletPage,
                                           engine::Size size);

  Value<int> interval{this, &PrinterCtrlPlugin::CommandSettingGetSleepInterval,
                      &PrinterCtrlPlugin::CommandSettingSetSleepInterval};

 private:
  friend class ValueScreen;
  SettingsSleepSettingLayer() : ValueScreen(Family::kSettings, {.stem = "SLEEP_SETTING"}) {}
  PageItems controls() override;
};
