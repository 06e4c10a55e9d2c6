/*
 * Runs two adjustment screens from one class. A Twin holds the keys, printer operations and limit
 * that differ, and controls() builds the same five controls from whichever Twin the constructor
 * was given. Saving goes through Pair::write, which splits a change of both directions into two
 * writes and starts the second from the first one's answer.
 */
#include "screens/media/print_cut_layer.h"

#include <iterator>

#include "app/texts.h"

namespace {
// Positions in the pair, the same in edited, current and the values sent.
constexpr size_t kFeed = 0, kScan = 1;
// Above test print 1, the feed, the scan, Save and test print 2.
constexpr int kGaps[] = {74, 100, 80, 60, 80};

const PrintCutLayer::Twin kPrintCut{"PRINT-CUT_ADJ",
                                    "STRING_PRINT-CUT_ADJUSTMENT",
                                    &PrinterCtrlPlugin::CommandMediaSetupGetPrintCutAdjSetting,
                                    &PrinterCtrlPlugin::CommandMediaSetupSetPrintCutAdjSetting,
                                    &PrinterCtrlPlugin::CommandMediaSetupPrintCutAdjTestPrint,
                                    &PrinterCtrlPlugin::CommandMediaSetupPrintCutAdjTestPrint2,
                                    500};
const PrintCutLayer::Twin kCropCut{"CROP-CUT_ADJ",
                                   "STRING_CROP-CUT_ADJUSTMENT",
                                   &PrinterCtrlPlugin::CommandMediaSetupGetCropCutAdjSetting,
                                   &PrinterCtrlPlugin::CommandMediaSetupSetCropCutAdjSetting,
                                   &PrinterCtrlPlugin::CommandMediaSetupCropCutAdjTestPrint,
                                   &PrinterCtrlPlugin::CommandMediaSetupCropCutAdjTestPrint2,
                                   200};
}  // namespace

PrintCutLayer* PrintCutLayer::create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                     OnPageReady onPageReady) {
  return make<PrintCutLayer>(parent, tabletPage, size, std::move(onPageReady));
}

PrintCutLayer::PrintCutLayer() : PrintCutLayer(kPrintCut) {}

// The screen keeps a reference to the twin, not a copy, so a twin must outlive it; both tables
// here are namespace constants.
PrintCutLayer::PrintCutLayer(const Twin& twin)
    : ValueScreen(Family::kMedia, {twin.stem, twin.title}),
      adjustment(this, twin.read, twin.write),
      twin_(twin) {
  adjustment.length = 2;
  saveErrorGoesHome = true;
}

// With current {10, 20} and edited {15, 30}, this sends {15, 20}, then calls itself. That second
// pass relies on the current feed now being 15: both is then false and the base write sends what
// is left.
void PrintCutLayer::Pair::write(ValueScreen& screen, Next next) {
  const bool both = edited.size() == 2 && current.size() == 2 && edited[kFeed] != current[kFeed] &&
                    edited[kScan] != current[kScan];
  if (!both) {
    Value::write(screen, std::move(next));
    return;
  }
  // Copied so that a failure records the feed that was sent, even if edited has changed since.
  const int feed = edited[kFeed];
  send(screen, {feed, current[kScan]}, [this, &screen, feed, next](bool ok) {
    if (!ok) {
      current[kFeed] = feed;
      next(false);
      return;
    }
    screen.later([this, &screen, next] { write(screen, next); });
  });
}

// The indexes follow the order of controls(), so a control added there needs its gap added to
// kGaps at the same place.
int PrintCutLayer::gapAbove(size_t index) const {
  return index < std::size(kGaps) ? kGaps[index] : ValueScreen::gapAbove(index);
}

ValueScreen::PageItems PrintCutLayer::controls() {
  auto print = [this](auto op) {
    return TestPrint{.popupStem = keys().stem,
                     .indicatorKey = key("_INDICATOR_MSG"),
                     .start = TestPrint::operation(op)};
  };
  Range range{.min = -twin_.limit, .max = twin_.limit, .step = 1};
  return {testPrintButton(print(twin_.print1), "txt_testprint1.png"),
          labeled(key("_FEED"), decimalPicker(adjustment, kFeed, range, 2, "mm")),
          labeled(key("_SCAN"), decimalPicker(adjustment, kScan, range, 2, "mm")), saveButton(),
          testPrintButton(print(twin_.print2), "txt_testprint2.png")};
}

CropCutLayer* CropCutLayer::create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                   OnPageReady onPageReady) {
  return make<CropCutLayer>(parent, tabletPage, size, std::move(onPageReady));
}

CropCutLayer::CropCutLayer() : PrintCutLayer(kCropCut) {}

// The code is ignored: every failed check gets the same popup.
void CropCutLayer::showSaveCheckError(int) {
  showPopup(app::text("STRING_POPUP_CROP-CUT_ADJ_SETUP"), this,
            app::text("STRING_POPUP_CROP-CUT_ADJ_BTN2"), {}, -1, true);
}
