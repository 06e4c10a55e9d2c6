#include "screens/media/print_cut_layer.h"

#include "app/texts.h"

namespace {
constexpr size_t kFeed = 0, kScan = 1;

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

PrintCutLayer::PrintCutLayer(const Twin& twin)
    : ValueScreen(Family::kMedia, {twin.stem, twin.title}),
      adjustment(this, twin.read, twin.write),
      twin_(twin) {
  adjustment.length = 2;
  saveErrorGoesHome = true;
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

void CropCutLayer::showSaveCheckError(int) {
  showPopup(app::text("STRING_POPUP_CROP-CUT_ADJ_SETUP"), this,
            app::text("STRING_POPUP_CROP-CUT_ADJ_BTN2"), {}, -1, true);
}
