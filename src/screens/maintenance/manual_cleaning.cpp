// Manual head cleaning: cover L open, the cut rail out, cover L closed; both covers open for the
// cleaning by hand; then everything back in the reverse order. The printer skips what is
// already done, so several steps branch over pages.
#include "app/page_ids.h"
#include "app/texts.h"
#include "screens/maintenance/procedures.h"

namespace {
using namespace procedure;
using printer::PrinterCtrlPlugin;

constexpr engine::Color4B kWarningRed{194, 87, 88, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kGrey{85, 85, 85, 255};
// The start page, stop 0, is not counted, so the step labels run from 1 to 12.
constexpr int kSteps = 12;

// key(6, "_TXT2") gives STRING_CLEANING_MANUAL_CLEANING_PAGE6_TXT2; without a suffix the key ends
// in _TXT1.
std::string key(int page, const char* rest = "_TXT1") {
  return "STRING_CLEANING_MANUAL_CLEANING_PAGE" + std::to_string(page) + rest;
}

// One number serves as the stop's index, the step label and the printer's step, so ways.step is
// overwritten here and callers leave it unset. In `localized`, 1 sets bit 0 and so marks frame 0
// as differing by language.
Stop page(int index, int frames, unsigned localized, Send send, Ways ways) {
  ways.step = index;
  return {.index = index,
          .step = index,
          .total = kSteps,
          .text = key(index),
          .frames = frames,
          .localized = localized,
          .send = send,
          .ways = ways};
}

// A page that waits for the user's "next", which presses ENTER.
Stop buttonPage(int index, int frames, Ways ways) {
  Stop stop = page(index, frames, 0, Send::OnButton, ways);
  stop.caption = "txt_next.png";
  stop.buttonGap = 0;
  return stop;
}

const Procedure& manual() {
  // Built on the first call and kept from then on: ProcedureLayer stores only a reference to the
  // table, so the table must outlive the screen.
  static const Procedure p = [] {
    Procedure p;
    p.name = "manualcleaninglayer";
    p.title = "STRING_MANUAL_CLEANING";
    p.indicator = "STRING_CLEANING_MANUAL_CLEANING_INDICATOR_MSG";
    p.navigationTitle = "STRING_CLEANING";
    p.confirm = "STRING_POPUP_CLEANING_MANUAL_CLEANING_MSG1";
    p.confirmNo = "STRING_POPUP_CLEANING_MANUAL_CLEANING_BTN1";
    p.confirmYes = "STRING_POPUP_CLEANING_MANUAL_CLEANING_BTN2";
    p.start = &PrinterCtrlPlugin::CommandManualCleaning;
    p.step = &PrinterCtrlPlugin::CommandManualCleaningStep;
    p.started = {.to = {1}, .anyResult = true};
    // createLayer then builds the start page at once, and the start button goes straight to the
    // confirmation without asking for the panel state.
    p.checksPanel = false;
    p.startIndicator = false;
    p.containerPages = true;
    constexpr Ways onward{.anyResult = true};
    // Only to[0] counts here, since anyResult sends every result that is no error there.
    auto next = [onward](int to) {
      Ways w = onward;
      w.to = {to};
      return w;
    };
    // The result picks the branch: 0 goes to page 7, 1 skips to page 8 and 2 to page 9.
    Stop six = buttonPage(6, 30, {.to = {7, 8, 9}});
    six.secondText = key(6, "_TXT2");
    // Step 12 goes out once the page has arrived; its successful answer leads to kFinish, which
    // ends the procedure and releases the page-move lock.
    Stop last =
        page(12, 0, 0, Send::OnArrival, {.to = {kFinish}, .anyResult = true, .indicator = true});
    last.caption = "txt_testprintbtn.png";
    last.wideButton = true;
    last.buttonGap = 40;
    // onButton looks at `leave` first, so this button opens the test print page and sends no step.
    last.leave = {page::kCleaning, page::cleaning::TEST_PRINT};
    // Stops are looked up by position, so each entry must stand at its own index. Stop 0 only
    // holds its place, because startItems below lays out the start page.
    p.stops = {
        {.index = 0},
        page(1, 2, 0, Send::OnArrival, next(2)),
        buttonPage(2, 3, {.to = {3, 4}}),
        page(3, 1, 1, Send::OnArrival, next(4)),
        page(4, 2, 0, Send::OnArrival, next(5)),
        page(5, 2, 0, Send::OnArrival, next(6)),
        six,
        page(7, 1, 1, Send::OnArrival, {.to = {8, 9}}),
        page(8, 1, 1, Send::OnArrival, next(9)),
        page(9, 2, 0, Send::OnArrival, next(10)),
        buttonPage(10, 3, {.to = {11, 12}}),
        page(11, 1, 1, Send::OnArrival, next(12)),
        last,
    };
    return p;
  }();
  return p;
}
}  // namespace

ManualCleaningLayer::ManualCleaningLayer() : ProcedureScreen(manual()) {}

// Replaces the default start page, so the text, caption and help of stop 0 are not read.
ProcedureLayer::Items ManualCleaningLayer::startItems() {
  auto txt = [](const std::string& k) { return app::text(k.c_str()); };
  engine::Node* body = helpBody({
      PageLayer::GAP(60),
      PageLayer::TEXT_BOX(txt(key(0, "_COLLAPSIBLE1_TXT1")), 56, kBlack),
      PageLayer::GAP(30),
      PageLayer::TEXT_BOX(txt(key(0, "_COLLAPSIBLE1_TXT2")), 52, kGrey),
      PageLayer::GAP(80),
      PageLayer::TEXT_BOX(txt(key(0, "_COLLAPSIBLE1_TXT3")), 56, kBlack),
      PageLayer::GAP(30),
      PageLayer::TEXT_BOX(txt(key(0, "_COLLAPSIBLE1_TXT4")), 52, kGrey),
      PageLayer::GAP(100),
  });
  return {
      PageLayer::GAP(60),
      PageLayer::LABEL(txt(key(0)), 56, kWarningRed),
      PageLayer::GAP(40),
      PageLayer::TEXT_BOX(txt(key(0, "_TXT2")), 56, kGrey),
      PageLayer::GAP(60),
      PageLayer::BUTTON(app::localizedPicture("txt_start.png"), {366, 162},
                        [this](PageLayer::_st_page_result) { onNext(); }),
      PageLayer::GAP(88),
      PageLayer::COLLAPSIBLE_TEXT_BOX1(txt(key(0, "_COLLAPSIBLE1_TITLE")), body),
      PageLayer::GAP(100),
  };
}
