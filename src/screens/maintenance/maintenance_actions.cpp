// Ink renewal, damper cleaning and special-colour ink circulation: the panel is checked when the
// screen opens and again at start, the user confirms, and one printer operation runs.
#include "app/texts.h"
#include "screens/common/screen_layer.h"
#include "screens/maintenance/one_page_screens.h"

namespace {
using Heads = MaintenanceAction::Heads;
constexpr engine::Color4B kTitleBlue{30, 145, 218, 255};
constexpr engine::Color4B kTextGrey{85, 85, 85, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};

const MaintenanceAction kInkRenewal{
    .stem = "INK_RENUEWAL",
    .textKey = "STRING_INK_RENUEWAL_PAGE0_TXT1",
    .heads = Heads::Radio,
    .withHeads = &PrinterCtrlPlugin::CommandMaintenanceSuperCleaning,
    .gapsOneHead = {80},
    .gapsTwoHeads = {80},
};
const MaintenanceAction kDamperCleaning{
    .stem = "DAMPER_CLEANING",
    .textKey = "STRING_DAMPER_CLEANING_PAGE0_TXT1",
    .heads = Heads::Fixed,
    .withHeads = &PrinterCtrlPlugin::CommandMaintenanceDamperCleaning,
    .gapsOneHead = {80},
    // Without it the button would touch the text on two-head printers.
    .gapsTwoHeads = {80},
};
const MaintenanceAction kInkCirculation{
    .stem = "SPECIAL_COLOR_INK_CIRCULATION",
    .textKey = "STRING_SPECIAL_COLOR_INK_CIRCULATING_PAGE0_TXT1",
    .heads = Heads::None,
    .plain = &PrinterCtrlPlugin::CommandMaintenanceCirculateInk,
    .buttonWidth = 366,
    .gapsOneHead = {80, 100},
    .gapsTwoHeads = {80, 100},
};
}  // namespace

MaintenanceInkRenuewalLayer::MaintenanceInkRenuewalLayer() : MaintenanceActionLayer(kInkRenewal) {}
MaintenanceDamperCleaningLayer::MaintenanceDamperCleaningLayer()
    : MaintenanceActionLayer(kDamperCleaning) {}
MaintenanceSpecialColorInkCirculationLayer::MaintenanceSpecialColorInkCirculationLayer()
    : MaintenanceActionLayer(kInkCirculation) {}

void MaintenanceActionLayer::createLayer(bool) {
  showIndicator(text("STRING_" + action_.stem + "_INDICATOR_MSG"));
  onStart();
  setNavigationbarPhone(text("STRING_MAINTENANCE"));
}

void MaintenanceActionLayer::onStart() {
  engine::Weak<MaintenanceActionLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self](int state) {
    if (!self) return;
    if (!isIdle(state)) {
      self->showErrorPopup(state, true);
      return;
    }
    self->later([self] { self->setPage(self->getPageSize()); });
    hideIndicator();
  });
}

MaintenanceActionLayer::Items MaintenanceActionLayer::createPage() {
  const std::string& stem = action_.stem;
  bool twoHeads = !printerCtrl()->IsSingleHeadUnit();
  engine::Weak<MaintenanceActionLayer> self(this);
  Items items{PageLayer::TOP_GAP(tabletPage, 60),
              PageLayer::TITLE_LABEL(tabletPage, text("STRING_" + stem), 64, kTitleBlue),
              PageLayer::GAP(100), PageLayer::TEXT_BOX(text(action_.textKey), 56, kTextGrey)};
  for (int gap : twoHeads ? action_.gapsTwoHeads : action_.gapsOneHead)
    items.push_back(PageLayer::GAP(gap));
  if (action_.heads == Heads::Radio && twoHeads) {
    const std::string page = "STRING_" + stem + "_PAGE0_TXT";
    items.push_back(PageLayer::LABEL(text(page + "2"), 56, kBlack));
    items.push_back(PageLayer::GAP(30));
    items.push_back(PageLayer::RADIO_BUTTON({text(page + "3"), text(page + "4"), text(page + "5")},
                                            headSelection, [self](PageLayer::_st_page_result r) {
                                              if (self)
                                                self->headSelection = static_cast<int>(r.value);
                                            }));
    items.push_back(PageLayer::GAP(60));
  }
  items.push_back(PageLayer::BUTTON(app::localizedPicture("txt_start.png"),
                                    {static_cast<float>(action_.buttonWidth), 162},
                                    [self](PageLayer::_st_page_result) {
                                      if (self) self->onSet1();
                                    }));
  items.push_back(PageLayer::GAP(100));
  for (auto& item : help("STRING_" + stem + "_PAGE0_COLLAPSIBLE1_TITLE",
                         "STRING_" + stem + "_PAGE0_COLLAPSIBLE1_TXT1"))
    items.push_back(std::move(item));
  return items;
}

void MaintenanceActionLayer::onSet1() {
  engine::Weak<MaintenanceActionLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self](int state) {
    if (!self) return;
    if (!isIdle(state)) {
      self->showErrorPopup(state, true);
      return;
    }
    self->later([self] { self->onSet2(); });
  });
}

void MaintenanceActionLayer::onSet2() {
  std::vector<int> heads;
  if (action_.heads == Heads::Radio) {
    heads = headVector(printerCtrl()->IsSingleHeadUnit(), headSelection);
    if (heads.empty()) return;
  } else if (action_.heads == Heads::Fixed) {
    heads = headVector(printerCtrl()->IsSingleHeadUnit(), 0);
  }
  const std::string popup = "STRING_POPUP_" + action_.stem;
  engine::Weak<MaintenanceActionLayer> self(this);
  showPopup(
      text(popup + "_MSG1"), this, text(popup + "_BTN1"), {}, text(popup + "_BTN2"),
      [self, heads](engine::Object*) {
        if (self) self->go(heads);
      },
      -1, true);
}

void MaintenanceActionLayer::go(std::vector<int> heads) {
  showIndicator(text("STRING_" + action_.stem + "_INDICATOR_MSG"));
  engine::Weak<MaintenanceActionLayer> self(this);
  PrinterCtrlPlugin::Done done = [self](int code) {
    hideIndicator();
    if (self) self->failed(code);
  };
  if (MaintenanceAction::WithHeads run = action_.withHeads)
    (printerCtrl()->*run)(this, std::move(done), std::move(heads));
  else if (MaintenanceAction::Plain run = action_.plain)
    (printerCtrl()->*run)(this, std::move(done));
}
