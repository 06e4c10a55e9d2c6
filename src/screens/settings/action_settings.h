// Two settings pages that read nothing and start one job at the printer: the factory reset of
// its settings, after the user confirms, and the printed system report.
// Thread: engine thread only.
#pragma once

#include "screens/common/value_screen.h"

class SettingsResetLayer : public ValueScreen {
 public:
  static SettingsResetLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size);

  void onSet1();  // the reset button: asks first
  void onSet2();  // the reset

 private:
  friend class ValueScreen;
  SettingsResetLayer() : ValueScreen(Family::kSettings, {"RESET_SETTING", "STRING_RESET"}) {}
  PageItems controls() override;
};

class SettingsSystemReportLayer : public ValueScreen {
 public:
  static SettingsSystemReportLayer* create(engine::Layer* parent, bool tabletPage,
                                           engine::Size size);

 private:
  friend class ValueScreen;
  SettingsSystemReportLayer() : ValueScreen(Family::kSettings, {"SYSTEM_REPORT"}) {}
  PageItems controls() override;
  int helpBoxes() const override { return 0; }
};
