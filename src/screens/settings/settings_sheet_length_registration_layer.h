// The printer's remaining-sheet settings: the registered sheet length (tenths of a metre, or
// whole feet when the printer counts in inch), whether the printer shows the remaining length by
// itself, each with its own save, and the printed memo of the remaining length.
// Thread: engine thread only.
#pragma once

#include <vector>

#include "screens/common/value_screen.h"

class SettingsSheetLengthRegistrationLayer : public ValueScreen {
 public:
  static SettingsSheetLengthRegistrationLayer* create(engine::Layer* parent, bool tabletPage,
                                                      engine::Size size);

  // Element 1 is the length unit: 0 mm, anything else inch.
  Value<std::vector<int>> configuration{this, &PrinterCtrlPlugin::CommandSettingGetConfiguration};
  Value<int> length{this, &PrinterCtrlPlugin::CommandSettingGetSheetRemainSetLength,
                    &PrinterCtrlPlugin::CommandSettingSetSheetRemainSetLength};
  // 1 on, 0 off, -1 none shown.
  Value<int> autoDisplay{this, &PrinterCtrlPlugin::CommandSettingGetSheetRemainAutoDisplay,
                         &PrinterCtrlPlugin::CommandSettingSetSheetRemainAutoDisplay};

 private:
  friend class ValueScreen;
  SettingsSheetLengthRegistrationLayer();
  PageItems controls() override;
  int helpBoxes() const override { return 0; }
};
