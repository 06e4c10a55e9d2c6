// The replacement procedures. Wiper and felt drive the printer's wiper replacement, knife and
// cutter its knife replacement; each pair shares its chain of steps and differs in texts,
// pictures and how it ends.
#include "app/page_ids.h"
#include "screens/maintenance/procedures.h"

namespace {
using namespace procedure;
using printer::PrinterCtrlPlugin;

std::string key(const std::string& stem, const char* rest) { return "STRING_" + stem + rest; }

Procedure common(const std::string& stem, const std::string& name, bool knife) {
  Procedure p;
  p.name = name;
  p.title = key(stem, "");
  p.indicator = key(stem, "_INDICATOR_MSG");
  p.navigationTitle = "STRING_MAINTENANCE";
  p.confirm = "STRING_POPUP_" + stem + "_MSG1";
  p.confirmNo = "STRING_POPUP_" + stem + "_BTN1";
  p.confirmYes = "STRING_POPUP_" + stem + "_BTN2";
  p.start = knife ? &PrinterCtrlPlugin::CommandMaintenanceReplaceKnife
                  : &PrinterCtrlPlugin::CommandMaintenanceReplaceWiper;
  p.step = knife ? &PrinterCtrlPlugin::CommandMaintenanceReplaceKnifeStep
                 : &PrinterCtrlPlugin::CommandMaintenanceReplaceWiperStep;
  p.started = {.to = {1}, .anyResult = true};
  return p;
}

// Start page, step 1 on arrival, step 2 by the user's button (0: the cover is still to close,
// 1: nothing left to do at the machine), step 3 on arrival.
std::vector<Stop> firstPages(const std::string& stem, int frames1, int frames2, int frames3,
                             unsigned localized2, unsigned localized3, bool help2) {
  std::vector<Help> page2Help;
  if (help2)
    page2Help = {{key(stem, "_PAGE2_COLLAPSIBLE1_TITLE"), key(stem, "_PAGE2_COLLAPSIBLE1_TXT1")}};
  return {
      {.index = 0,
       .text = key(stem, "_PAGE0_TXT1"),
       .caption = "txt_start.png",
       .help = {{key(stem, "_PAGE0_COLLAPSIBLE1_TITLE"), key(stem, "_PAGE0_COLLAPSIBLE1_TXT1")}}},
      {.index = 1,
       .step = 1,
       .total = 4,
       .text = key(stem, "_PAGE1_TXT1"),
       .frames = frames1,
       .send = Send::OnArrival,
       .ways = {.step = 1, .to = {2}, .anyResult = true}},
      {.index = 2,
       .step = 2,
       .total = 4,
       .text = key(stem, "_PAGE2_TXT1"),
       .frames = frames2,
       .localized = localized2,
       .caption = "txt_next.png",
       .help = page2Help,
       .send = Send::OnButton,
       .ways = {.step = 2, .to = {3, 4}}},
      {.index = 3,
       .step = 3,
       .total = 4,
       .text = key(stem, "_PAGE3_TXT1"),
       .frames = frames3,
       .localized = localized3,
       .send = Send::OnArrival,
       .ways = {.step = 3, .to = {4}, .anyResult = true}},
  };
}

// Step 4 under the indicator takes the panel back to its top screen; then the last page.
void lastPages(std::vector<Stop>& stops, int tag, const std::string& text, const char* caption,
               Leave leave) {
  stops.push_back({.index = 4,
                   .send = Send::NoPage,
                   .ways = {.step = 4, .to = {5}, .anyResult = true, .indicator = true}});
  stops.push_back({.index = 5,
                   .tag = tag,
                   .step = 4,
                   .total = 4,
                   .text = text,
                   .caption = caption,
                   .leave = leave,
                   .finishOnArrival = true});
}

const Procedure& wiper() {
  static const Procedure p = [] {
    Procedure p = common("WIPER_REPLACEMENT", "maintenancewiperreplacementlayer", false);
    p.stops = firstPages("WIPER_REPLACEMENT", 2, 9, 1, 0, 1, true);
    // The panel's captions of the same names are grey; the buttons carry the white ones.
    lastPages(p.stops, 506, "STRING_WIPER_REPLACEMENT_PAGE4_TXT1", "txt_cleaningbtn.png",
              {page::kCleaning, page::cleaning::CLEANING});
    return p;
  }();
  return p;
}

const Procedure& felt() {
  static const Procedure p = [] {
    Procedure p = common("FELT_REPLACEMENT", "maintenancefeltreplacementlayer", false);
    p.stops = firstPages("FELT_REPLACEMENT", 1, 1, 1, 0, 0, true);
    lastPages(p.stops, 506, "STRING_FELT_REPLACEMENT_PAGE4_TXT1", "txt_testprintbtn.png",
              {page::kCleaning, page::cleaning::TEST_PRINT});
    // The test-print caption is too long for a short button in several languages.
    p.stops.back().wideButton = true;
    return p;
  }();
  return p;
}

// The knife's last page goes up while step 4 runs; it has no button.
const Procedure& knife() {
  static const Procedure p = [] {
    Procedure p = common("KNIFE_REPLACEMENT", "maintenanceknifereplacementlayer", true);
    p.stops = firstPages("KNIFE_REPLACEMENT", 1, 7, 1, 0, 0, false);
    p.stops.push_back({.index = 4,
                       .step = 4,
                       .total = 4,
                       .text = "STRING_KNIFE_REPLACEMENT_PAGE4_TXT1",
                       .send = Send::WhenBuilt,
                       .ways = {.step = 4, .anyResult = true, .indicator = true},
                       .finishOnArrival = true});
    return p;
  }();
  return p;
}

const Procedure& cutter() {
  static const Procedure p = [] {
    Procedure p = common("CUTTER_REPLACEMENT", "maintenancecutterreplacementlayer", true);
    p.stops = firstPages("CUTTER_REPLACEMENT", 1, 11, 1, 1u << 9, 0, true);
    lastPages(p.stops, 505, "STRING_CUTTER_REPLACEMENT_PAGE5_TXT1", "txt_next.png",
              {page::kMediaSettings, page::media::CUTTER_ADJ});
    return p;
  }();
  return p;
}
}  // namespace

MaintenanceWiperReplacementLayer::MaintenanceWiperReplacementLayer() : ProcedureScreen(wiper()) {}
MaintenanceFeltReplacementLayer::MaintenanceFeltReplacementLayer() : ProcedureScreen(felt()) {}
MaintenanceKnifeReplacementLayer::MaintenanceKnifeReplacementLayer() : ProcedureScreen(knife()) {}
MaintenanceCutterReplacementLayer::MaintenanceCutterReplacementLayer()
    : ProcedureScreen(cutter()) {}
