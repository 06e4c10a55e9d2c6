// Whether the printer feeds the media on for drying after printing: enabled, disabled, or only
// for print-and-cut jobs. A value the panel showed as none of these stays unmarked and is not
// written back unless the user picks one.
// Thread: engine thread only.
#pragma once

#include "screens/common/value_screen.h"

class DryAfterLayer : public ValueScreen {
 public:
  static DryAfterLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                               OnPageReady onPageReady = {});

  // 0 disabled, 1 enabled, 2 print-and-cut, -1 none shown.
  Value<int> feedForDry{this, &PrinterCtrlPlugin::CommandMediaSetupGetFeedForDry,
                        &PrinterCtrlPlugin::CommandMediaSetupSetFeedForDry};

 private:
  friend class ValueScreen;
  DryAfterLayer() : ValueScreen(Family::kMedia, {"DRY_AFTER", "STRING_DRY_AFTER_PRINTING"}) {}
  PageItems controls() override;
  int helpBoxes() const override { return 2; }
};
