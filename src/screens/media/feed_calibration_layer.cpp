/*
 * Builds two pages of the same shape: a test print button, a decimal picker and a save button.
 * Each test print is a single printer command wrapped by TestPrint::operation, with popup and
 * indicator texts taken from the page's own keys. The pages part ways on errors: the feed
 * calibration replaces the popup for a failed read, while the bidirectional page sets a flag for
 * failed saves.
 */
#include "screens/media/feed_calibration_layer.h"

#include "app/texts.h"

FeedCalibrationLayer* FeedCalibrationLayer::create(engine::Layer* parent, bool tabletPage,
                                                   engine::Size size, OnPageReady onPageReady) {
  return make<FeedCalibrationLayer>(parent, tabletPage, size, std::move(onPageReady));
}

ValueScreen::PageItems FeedCalibrationLayer::controls() {
  TestPrint print{
      .popupStem = keys().stem,
      .indicatorKey = key("_INDICATOR_MSG"),
      .start = TestPrint::operation(&PrinterCtrlPlugin::CommandMediaSetupCalibrationTestPrint)};
  // In hundredths of a percent: the step of 5 is 0.05 %, so a stored 125 shows as 1.25 %.
  return {testPrintButton(print),
          labeled("STRING_CALIBRATION_VALUE",
                  decimalPicker(calibration, {.min = -500, .max = 500, .step = 5}, 2, "%")),
          saveButton()};
}

// Replaces the base class's handling of a failed read with a popup whose button leads to the top
// menu. The move goes through later() instead of running inside the popup's own callback.
void FeedCalibrationLayer::showReadError(int code) {
  showPopup(printerCtrl()->getErrorMessage(code), this,
            app::text("STRING_POPUP_FEED_CALIBRATION_BTN2"),
            guard([this](engine::Object*) { later([this] { moveTopMenu(); }); }), -1, true);
}

BIDirAdjSimpleLayer* BIDirAdjSimpleLayer::create(engine::Layer* parent, bool tabletPage,
                                                 engine::Size size, OnPageReady onPageReady) {
  return make<BIDirAdjSimpleLayer>(parent, tabletPage, size, std::move(onPageReady));
}

BIDirAdjSimpleLayer::BIDirAdjSimpleLayer()
    : ValueScreen(Family::kMedia,
                  {"BIDIRECTIONAL_ADJ_SIMPLE", "STRING_BIDIRECTIONAL_ADJUSTMENT_SIMPLE"}) {
  saveErrorGoesHome = true;
}

ValueScreen::PageItems BIDirAdjSimpleLayer::controls() {
  TestPrint print{
      .popupStem = keys().stem,
      .indicatorKey = key("_INDICATOR_MSG"),
      .start = TestPrint::operation(&PrinterCtrlPlugin::CommandMediaSetupAdjustBiDirTestPrint)};
  // One decimal here, not two: the same step of 5 is 0.5 dot, and 200 is 20.0 dot.
  return {testPrintButton(print),
          labeled("STRING_BIDIRECTIONAL_ADJ_SIMPLE_VALUE",
                  decimalPicker(adjustment, {.min = -200, .max = 200, .step = 5}, 1, " dot")),
          saveButton()};
}
