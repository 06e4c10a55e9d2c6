/*
 * Builds the page from one decimal picker per direction and a save button, both pickers sharing
 * one range and one digit count.
 */
#include "screens/media/cut_distance_layer.h"

namespace {
constexpr ValueScreen::Range kCorrection{.min = -200, .max = 200, .step = 1};
// With two decimals a stored -125 stands for -1.25 mm, and one step moves the value by 0.01 mm.
constexpr int kDigits = 2;
}  // namespace

CutDistanceLayer* CutDistanceLayer::create(engine::Layer* parent, bool tabletPage,
                                           engine::Size size, OnPageReady onPageReady) {
  return make<CutDistanceLayer>(parent, tabletPage, size, std::move(onPageReady));
}

ValueScreen::PageItems CutDistanceLayer::controls() {
  return {labeled("STRING_CUT_DISTANCE_FEED", decimalPicker(feed, kCorrection, kDigits, "mm")),
          labeled("STRING_CUT_DISTANCE_SCAN", decimalPicker(scan, kCorrection, kDigits, "mm")),
          saveButton()};
}
