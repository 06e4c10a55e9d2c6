// How long the printer waits after printing so that the ink dries before the media moves on, in
// whole minutes: DryingLayer for plain prints, DryingLayerPandC for print-and-cut jobs.
// Thread: engine thread only.
#pragma once

#include <utility>

#include "screens/common/value_screen.h"

class DryingLayer : public ValueScreen {
 public:
  static DryingLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                             OnPageReady onPageReady = {});

  Value<int> time;

 protected:
  friend class ValueScreen;
  DryingLayer(const char* stem = "DRYING_TIME",
              Value<int>::Read read = &PrinterCtrlPlugin::CommandMediaSetupGetDryingTime,
              Value<int>::Write write = &PrinterCtrlPlugin::CommandMediaSetupSetDryingTime)
      : ValueScreen(Family::kMedia, {stem}), time(this, std::move(read), std::move(write)) {}
  PageItems controls() override;
};

class DryingLayerPandC : public DryingLayer {
 public:
  static DryingLayerPandC* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                  OnPageReady onPageReady = {});

 private:
  friend class ValueScreen;
  DryingLayerPandC();
};
