/*
 * Builds the cutter-blade page and runs its test cut. controls() hands testCut to the test button
 * as its start action. testCut then sends up to three printer commands, each from the answer to
 * the one before, and passes `done` the code the chain ends on.
 */
#include "screens/media/cutter_adj_layer.h"

#include <utility>

CutterAdjLayer* CutterAdjLayer::create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                       OnPageReady onPageReady) {
  return make<CutterAdjLayer>(parent, tabletPage, size, std::move(onPageReady));
}

ValueScreen::PageItems CutterAdjLayer::controls() {
  TestPrint cut{
      .popupStem = keys().stem,
      .indicatorKey = key("_INDICATOR_MSG"),
      .start = [this](engine::Node*, const PrinterCtrlPlugin::Done& done) { testCut(done); },
      .followPrint = false};
  // Shared by the cutting speed and the up-speed, so both offer the same 30 rows.
  Range speeds{.min = 1, .max = 30, .step = 1};
  // The offset has three decimals: its step of 25 is 0.025 mm and its maximum of 1500 is 1.500 mm.
  return {testPrintButton(cut, "txt_testcutbtn.png"),
          labeled("STRING_CUTTER_BLADE_FORCE",
                  numberPicker(force, {.min = 30, .max = 300, .step = 5}, "gf")),
          labeled("STRING_CUTTER_BLADE_SPEED", numberPicker(speed, speeds, " cm/sec")),
          labeled("STRING_CUTTER_BLADE_OFFSET",
                  decimalPicker(offset, {.min = 0, .max = 1500, .step = 25}, 3, "mm")),
          labeled("STRING_CUTTER_BLADE_UPSPEED", numberPicker(upSpeed, speeds, " cm/sec")),
          saveButton()};
}

void CutterAdjLayer::testCut(const PrinterCtrlPlugin::Done& done) {
  // Each step ends the chain on a failure or on an answer that cut it short.
  auto failed = [](int code) { return printer::isError(code) || cutShort(); };
  PrinterCtrlPlugin* ctl = printerCtrl();
  ctl->CommandMediaSetupSetCutConfigTestCut(
      this, guard([this, ctl, done, failed](int code) {
        // A step that was cut short passes its code on as it came, so `done` can get a code that
        // is no error although the later steps did not run.
        if (failed(code)) return done(code);
        ctl->CommandHeadAdjust(this, guard([this, ctl, done, failed](int adjusted) {
                                 // Outside the pager onPageReady is empty, and the head adjust's
                                 // own code ends the chain.
                                 if (failed(adjusted) || !onPageReady) return done(adjusted);
                                 ctl->CommandSettingBasePoint(this, guard(done));
                               }));
      }));
}
