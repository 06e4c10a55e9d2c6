/*
 * Builds two pages that share one minute picker and differ in the help and text stem and in the
 * printer commands behind the value.
 */
#include "screens/media/drying_layer.h"

DryingLayer* DryingLayer::create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                 OnPageReady onPageReady) {
  return make<DryingLayer>(parent, tabletPage, size, std::move(onPageReady));
}

ValueScreen::PageItems DryingLayer::controls() {
  return {numberPicker(time, {.min = 0, .max = 60, .step = 1}, " min"), saveButton()};
}

// Hides the base class's create, which would make a page for the plain drying time.
DryingLayerPandC* DryingLayerPandC::create(engine::Layer* parent, bool tabletPage,
                                           engine::Size size, OnPageReady onPageReady) {
  return make<DryingLayerPandC>(parent, tabletPage, size, std::move(onPageReady));
}

// Only the constructor arguments differ; controls() is inherited, so both pages offer 0 to 60
// minutes.
DryingLayerPandC::DryingLayerPandC()
    : DryingLayer("DRYING_TIME_PANDC", &PrinterCtrlPlugin::CommandMediaSetupGetDryingTimePandC,
                  &PrinterCtrlPlugin::CommandMediaSetupSetDryingTimePandC) {}
