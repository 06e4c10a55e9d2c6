// Two adjustment screens with one signed value, its test print and a save:
//   FeedCalibrationLayer  the feed length correction, -5.00 to +5.00 %, in hundredths;
//   BIDirAdjSimpleLayer   the bidirectional correction, -20.0 to +20.0 dot, in tenths.
// The feed calibration's failed read offers only the way home.
// Thread: engine thread only.
#pragma once

#include "screens/common/value_screen.h"

class FeedCalibrationLayer : public ValueScreen {
 public:
  static FeedCalibrationLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                      OnPageReady onPageReady = {});

  Value<int> calibration{this, &PrinterCtrlPlugin::CommandMediaSetupGetCalibrationSetting,
                         &PrinterCtrlPlugin::CommandMediaSetupSetCalibrationSetting};

 private:
  friend class ValueScreen;
  FeedCalibrationLayer() : ValueScreen(Family::kMedia, {"FEED_CALIBRATION"}) {}
  PageItems controls() override;
  int helpBoxes() const override { return 2; }
  void showReadError(int code) override;
};

class BIDirAdjSimpleLayer : public ValueScreen {
 public:
  static BIDirAdjSimpleLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                     OnPageReady onPageReady = {});

  Value<int> adjustment{this, &PrinterCtrlPlugin::CommandMediaSetupGetAdjustBiDirSimpleSetting,
                        &PrinterCtrlPlugin::CommandMediaSetupSetAdjustBiDirSimpleSetting};

 private:
  friend class ValueScreen;
  BIDirAdjSimpleLayer();
  PageItems controls() override;
  int helpBoxes() const override { return 2; }
};
