// The procedures of the waste-ink side: the drain bottle, the tray cleaning and the drain tray.
// The start operation of the last two answers with the prompt the printer opens on, and their
// steps branch wherever the printer skips a prompt whose condition already holds.
#include "screens/maintenance/procedures.h"

namespace {
using namespace procedure;
using printer::PrinterCtrlPlugin;

Procedure named(const std::string& stem, const std::string& name, const std::string& confirm) {
  Procedure p;
  p.name = name;
  p.title = "STRING_" + stem;
  p.indicator = "STRING_" + stem + "_INDICATOR_MSG";
  p.navigationTitle = "STRING_MAINTENANCE";
  p.confirm = confirm + "_MSG1";
  p.confirmNo = confirm + "_BTN1";
  p.confirmYes = confirm + "_BTN2";
  return p;
}

std::string pageText(const std::string& stem, int page) {
  return "STRING_" + stem + "_PAGE" + std::to_string(page) + "_TXT1";
}

// A page that sends its step on arrival.
Stop stepPage(const std::string& stem, int index, int total, int frames, unsigned localized,
              Ways ways) {
  ways.step = index;
  return {.index = index,
          .step = index,
          .total = total,
          .text = pageText(stem, index),
          .frames = frames,
          .localized = localized,
          .send = Send::OnArrival,
          .ways = ways};
}

Stop lastPage(const std::string& stem, int index) {
  return {.index = index,
          .step = index,
          .total = index,
          .text = pageText(stem, index),
          .textGap = 100,
          .finishOnArrival = true};
}

// Empty the bottle, reset the counter, and back to the start page.
const Procedure& drainBottle() {
  static const Procedure p = [] {
    const std::string stem = "DRAIN_BOTTLE";
    Procedure p = named(stem, "maintenancedrainbottlelayer", "STRING_POPUP_DRAIN_BOTTLE");
    p.start = &PrinterCtrlPlugin::CommandMaintenanceDrainBottle;
    p.step = &PrinterCtrlPlugin::CommandMaintenanceDrainBottleStep;
    p.started = {.to = {1}, .anyResult = true};
    p.startGap = 60;
    p.stops = {
        {.index = 0,
         .text = pageText(stem, 0),
         .caption = "txt_start.png",
         .finishOnArrival = true,
         .reverse = true},
        {.index = 1,
         .step = 1,
         .total = 2,
         .text = pageText(stem, 1),
         .frames = 3,
         .caption = "txt_next.png",
         .help = {{"STRING_DRAIN_BOTTLE_PAGE1_COLLAPSIBLE2_TITLE",
                   "STRING_DRAIN_BOTTLE_PAGE1_COLLAPSIBLE2_TXT1"}},
         .send = Send::OnButton,
         .ways = {.step = 1, .to = {2}, .anyResult = true}},
        // The counter is reset whatever the printer answers, so the page goes back in any case.
        {.index = 2,
         .step = 2,
         .total = 2,
         .text = pageText(stem, 2),
         .caption = "txt_OK.png",
         .help = {{"STRING_DRAIN_BOTTLE_PAGE2_COLLAPSIBLE1_TITLE",
                   "STRING_DRAIN_BOTTLE_PAGE2_COLLAPSIBLE1_TXT1"},
                  {"STRING_DRAIN_BOTTLE_PAGE2_COLLAPSIBLE2_TITLE",
                   "STRING_DRAIN_BOTTLE_PAGE2_COLLAPSIBLE2_TXT1"}},
         .send = Send::OnButton,
         .ways = {.step = 2, .to = {0}, .anyResult = true, .evenOnError = true}},
    };
    return p;
  }();
  return p;
}

// Open R, open the valve, close R, open R, close the valve, finished?, close R, filling.
const Procedure& trayCleaning() {
  static const Procedure p = [] {
    const std::string stem = "TRAY_CLEANING";
    Procedure p = named(stem, "maintenancetraycleaninglayer", "STRING_POPUP_TRAY_CLEANING");
    p.start = &PrinterCtrlPlugin::CommandMaintenanceTrayCleaning;
    p.step = &PrinterCtrlPlugin::CommandMaintenanceTrayCleaningStep;
    p.started = {.to = {1, 2, 3}};
    constexpr int kLeave = 9;  // step 8, on the page still shown
    p.stops = {
        {.index = 0, .text = pageText(stem, 0), .caption = "txt_start.png"},
        stepPage(stem, 1, 8, 2, 0, {.to = {2, 3}}),
        stepPage(stem, 2, 8, 2, 0, {.to = {3, 4}}),
        stepPage(stem, 3, 8, 1, 1, {.to = {4}, .anyResult = true}),
        stepPage(stem, 4, 8, 2, 0, {.to = {5, 6}}),
        stepPage(stem, 5, 8, 2, 0, {.to = {6}, .anyResult = true}),
        {.index = 6,
         .step = 6,
         .total = 8,
         .text = pageText(stem, 6),
         .frames = 8,
         .caption = "txt_next.png",
         .send = Send::OnButton,
         .ways = {.step = 6, .to = {7, kLeave}}},
        stepPage(stem, 7, 8, 1, 1, {.to = {kLeave}, .anyResult = true}),
        lastPage(stem, 8),
        {.index = kLeave, .send = Send::NoPage, .ways = {.step = 8, .to = {8}, .anyResult = true}},
    };
    return p;
  }();
  return p;
}

// Open R, open the valve, close R, open R, close the valve, close R, processing. Every page
// carries the same notice.
const Procedure& drainTray() {
  static const Procedure p = [] {
    const std::string stem = "DRAIN_TRAY";
    Procedure p = named(stem, "maintenancedraintraylayer", "STRING_DRAIN_TRAY");
    p.start = &PrinterCtrlPlugin::CommandMaintenanceDrainTray;
    p.step = &PrinterCtrlPlugin::CommandMaintenanceDrainTrayStep;
    p.started = {.to = {1, 2, 3}};
    p.notice = "STRING_DRAIN_TRAY_MSG2";
    Stop again = stepPage(stem, 6, 7, 1, 1, {.to = {7}, .anyResult = true});
    again.text = pageText(stem, 3);  // closing cover R again, as on page 3
    p.stops = {
        {.index = 0, .text = pageText(stem, 0), .caption = "txt_start.png"},
        stepPage(stem, 1, 7, 2, 0, {.to = {2, 3}}),
        stepPage(stem, 2, 7, 2, 0, {.to = {3, 4}}),
        stepPage(stem, 3, 7, 1, 1, {.to = {4}, .anyResult = true}),
        stepPage(stem, 4, 7, 2, 0, {.to = {5, 6}}),
        stepPage(stem, 5, 7, 2, 0, {.to = {6, 7}}),
        again,
        lastPage(stem, 7),
    };
    return p;
  }();
  return p;
}
}  // namespace

MaintenanceDrainBottleLayer::MaintenanceDrainBottleLayer() : ProcedureScreen(drainBottle()) {}
MaintenanceTrayCleaningLayer::MaintenanceTrayCleaningLayer() : ProcedureScreen(trayCleaning()) {}
MaintenanceDrainTrayLayer::MaintenanceDrainTrayLayer() : ProcedureScreen(drainTray()) {}
