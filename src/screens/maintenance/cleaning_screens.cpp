// The head cleaning screen and the light-chalk cleaning title page.
#include "app/texts.h"
#include "screens/maintenance/one_page_screens.h"

namespace {
constexpr engine::Color4B kTitleBlue{30, 145, 218, 255};
constexpr engine::Color4B kTextGrey{85, 85, 85, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};

using Cleaning = void (PrinterCtrlPlugin::*)(engine::Node*, PrinterCtrlPlugin::Done,
                                             std::vector<int>);
// By strength: the confirmation and the printer's cleaning.
struct Strength {
  const char* message;
  Cleaning run;
};
constexpr Strength kStrengths[] = {
    {"STRING_POPUP_CLEANING_CLEANING_MSG2", &PrinterCtrlPlugin::CommandCleaningNormal},
    {"STRING_POPUP_CLEANING_CLEANING_MSG3", &PrinterCtrlPlugin::CommandCleaningMedium},
    {"STRING_POPUP_CLEANING_CLEANING_MSG4", &PrinterCtrlPlugin::CommandCleaningPowerful},
};
}  // namespace

bool CleaningCleaningLayer::init() {
  cleaningType = headSelection = 0;
  return OnePageLayer::init();
}

void CleaningCleaningLayer::createLayer(bool) {
  setPage(getPageSize());
  setNavigationbarPhone(text("STRING_CLEANING"));
}

CleaningCleaningLayer::Items CleaningCleaningLayer::createPage() {
  cleaningType = headSelection = 0;
  engine::Weak<CleaningCleaningLayer> self(this);
  Items items{
      PageLayer::TOP_GAP(tabletPage, 60),
      PageLayer::TITLE_LABEL(tabletPage, text("STRING_CLEANING"), 64, kTitleBlue),
      PageLayer::GAP(80),
      PageLayer::ANIMATION({"images/animation/animation_cleaningcleaninglayer_0.png"}),
      PageLayer::GAP(80),
      PageLayer::PICKER_STRING(
          {text("STRING_CLEANING_CLEANING_TXT1"), text("STRING_CLEANING_CLEANING_TXT2"),
           text("STRING_CLEANING_CLEANING_TXT3")},
          cleaningType,
          [self](PageLayer::_st_page_result r) {
            if (self) self->cleaningType = static_cast<int>(r.value);
          }),
      PageLayer::GAP(80),
  };
  if (!printerCtrl()->IsSingleHeadUnit()) {
    items.push_back(PageLayer::LABEL(text("STRING_CLEANING_CLEANING_TXT4"), 56, kBlack));
    items.push_back(PageLayer::GAP(30));
    items.push_back(PageLayer::RADIO_BUTTON(
        {text("STRING_CLEANING_CLEANING_TXT5"), text("STRING_CLEANING_CLEANING_TXT6"),
         text("STRING_CLEANING_CLEANING_TXT7")},
        headSelection, [self](PageLayer::_st_page_result r) {
          if (self) self->headSelection = static_cast<int>(r.value);
        }));
    items.push_back(PageLayer::GAP(60));
  }
  items.push_back(PageLayer::BUTTON(app::localizedPicture("txt_start.png"), {366, 162},
                                    [self](PageLayer::_st_page_result) {
                                      if (self) self->onStartCleaning();
                                    }));
  items.push_back(PageLayer::GAP(100));
  for (auto& item : help("STRING_CLEANING_CLEANING_COLLAPSIBLE1_TITLE",
                         "STRING_CLEANING_CLEANING_COLLAPSIBLE1_TXT1"))
    items.push_back(std::move(item));
  for (auto& item : help("STRING_CLEANING_CLEANING_COLLAPSIBLE2_TITLE",
                         "STRING_CLEANING_CLEANING_COLLAPSIBLE2_TXT1"))
    items.push_back(std::move(item));
  return items;
}

void CleaningCleaningLayer::onStartCleaning() {
  if (cleaningType < 0 || cleaningType >= static_cast<int>(std::size(kStrengths))) return;
  engine::Weak<CleaningCleaningLayer> self(this);
  showPopup(
      text(kStrengths[cleaningType].message), this, text("STRING_POPUP_CLEANING_CLEANING_BTN1"), {},
      text("STRING_POPUP_CLEANING_CLEANING_BTN2"),
      [self](engine::Object*) {
        if (!self) return;
        self->showIndicator(text("STRING_CLEANING_CLEANING_INDICATOR_MSG"));
        self->startCleaning([self](int code) {
          hideIndicator();
          if (self) self->failed(code);
        });
      },
      -1, true);
}

void CleaningCleaningLayer::startCleaning(std::function<void(int)> done) {
  std::vector<int> heads = headVector(printerCtrl()->IsSingleHeadUnit(), headSelection);
  Cleaning run = kStrengths[cleaningType].run;
  (printerCtrl()->*run)(this, std::move(done), std::move(heads));
}

// --- light chalk ---

void CleaningLightChalkLayer::createLayer(bool) {
  setPage(getPageSize());
  setNavigationbarPhone(text("STRING_CLEANING"));
}

CleaningLightChalkLayer::Items CleaningLightChalkLayer::createPage() {
  return {PageLayer::TOP_GAP(tabletPage, 60),
          PageLayer::TITLE_LABEL(tabletPage, "ライトチョーククリーニング", 64, kTitleBlue),
          PageLayer::GAP(100)};
}
