// The cutting-distance correction of the current media, in the feed and in the scan direction:
// -2.00 to +2.00 mm, kept in hundredths of a millimetre. Feed is written before scan.
// Thread: engine thread only.
#pragma once

#include "screens/common/value_screen.h"

class CutDistanceLayer : public ValueScreen {
 public:
  static CutDistanceLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                  OnPageReady onPageReady = {});

  Value<int> feed{this, &PrinterCtrlPlugin::CommandMediaSetupGetCuttinCalibrationFeed,
                  &PrinterCtrlPlugin::CommandMediaSetupSetCuttinCalibrationFeed};
  Value<int> scan{this, &PrinterCtrlPlugin::CommandMediaSetupGetCuttinCalibrationScan,
                  &PrinterCtrlPlugin::CommandMediaSetupSetCuttinCalibrationScan};

 private:
  friend class ValueScreen;
  CutDistanceLayer()
      : ValueScreen(Family::kMedia, {"CUT_DISTANCE", "STRING_CUT_DISTANCE_CORRECTION"}) {
    // A failed feed write leaves the user on the page; a failed scan write, the last of a save,
    // takes them home.
    scan.failedWriteGoesHome = true;
  }
  PageItems controls() override;
};
