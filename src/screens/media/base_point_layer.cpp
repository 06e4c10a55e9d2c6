#include "screens/media/base_point_layer.h"

#include "app/texts.h"
#include "engine/device.h"
#include "widgets/page_layer.h"

namespace {
constexpr engine::Size kArrowSize{156, 162};
// Between the side arrows and the middle column, and below the upper arrow.
constexpr float kSideGap = 48, kRowGap = 24;
constexpr int kMargin = 48;
constexpr engine::Size kSaveSize{504, 162};
constexpr int kTextFontSize = 52;
constexpr engine::Color4B kHelpGrey{85, 85, 85, 255};
constexpr float kHelpInset = 96;
constexpr const char* kLog = "screens";

struct ArrowRow {
  BasePointLayer::Arrow arrow;
  const char* picture;
  void (PrinterCtrlPlugin::*hold)(engine::Node*);
};
constexpr ArrowRow kArrows[] = {
    {BasePointLayer::kUp, "images/btn_arrows1.png", &PrinterCtrlPlugin::CommandLongPressUp},
    {BasePointLayer::kDown, "images/btn_arrows4.png", &PrinterCtrlPlugin::CommandLongPressDown},
    {BasePointLayer::kLeft, "images/btn_arrows2.png", &PrinterCtrlPlugin::CommandLongPressLeft},
    {BasePointLayer::kRight, "images/btn_arrows3.png", &PrinterCtrlPlugin::CommandLongPressRight},
};
}  // namespace

BasePointLayer* BasePointLayer::create(engine::Layer* parent, bool tabletPage, engine::Size size) {
  auto* screen = new BasePointLayer();
  if (!screen->init()) {
    screen->release();
    return nullptr;
  }
  screen->autorelease();
  screen->adoptRuleA(parent, tabletPage, size);
  screen->createLayer();
  return screen;
}

void BasePointLayer::createLayer() {
  setPage(getPageSize());
  setNavigationbarPhone(app::text("STRING_BASE_POINT_TITLE"));
}

void BasePointLayer::setPage(engine::Size size) {
  int width = static_cast<int>(this->size().width - kHelpInset);
  auto body = [&](const char* key) {
    return PageLayer::createCollapsibleBody(
        tabletPage, width,
        {PageLayer::GAP(60), PageLayer::TEXT_BOX(app::text(key), kTextFontSize, kHelpGrey),
         PageLayer::GAP(100)});
  };
  std::vector<PageLayer::_st_page_item> items{
      PageLayer::TOP_GAP(tabletPage, 60),
      PageLayer::GAP(60),
      PageLayer::ANIMATION({app::localizedPicture("animation/animation_basepointlayer_0.png"),
                            app::localizedPicture("animation/animation_basepointlayer_1.png")}),
      PageLayer::GAP(74),
      PageLayer::CUSTOM(createArrowPad()),
      PageLayer::GAP(62),
      PageLayer::BUTTON(app::localizedPicture("txt_save.png"), kSaveSize,
                        guard([this](PageLayer::_st_page_result) { onSave(); })),
      PageLayer::GAP(100),
      PageLayer::COLLAPSIBLE_TEXT_BOX1(app::text("STRING_BASE_POINT_COLLAPSIBLE1_TITLE"),
                                       body("STRING_BASE_POINT_COLLAPSIBLE1_TXT1")),
      PageLayer::GAP(100),
      PageLayer::COLLAPSIBLE_TEXT_BOX1(app::text("STRING_BASE_POINT_COLLAPSIBLE2_TITLE"),
                                       body("STRING_BASE_POINT_COLLAPSIBLE2_TXT1")),
      PageLayer::GAP(100),
  };
  PageLayer* page = PageLayer::create(this, tabletPage, size, kMargin, std::move(items));
  if (!page) return;
  page->setPosition({0, 0});
  addChild(page);
}

engine::Node* BasePointLayer::createArrowPad() {
  float w = kArrowSize.width, h = kArrowSize.height;
  auto* pad = engine::Node::create();
  pad->setSize({3 * w + 2 * kSideGap, 3 * h + kRowGap});
  pad->setAnchor({0.5f, 1});
  float padW = pad->size().width, padH = pad->size().height;
  const engine::Vec2 at[] = {{padW / 2, padH - h / 2},
                             {padW / 2, h / 2},
                             {padW / 2 - (w + kSideGap), padH / 2},
                             {padW / 2 + w + kSideGap, padH / 2}};
  auto pressed = guard([this](MenuItemSpriteLongPress* item) { onSelected(item); });
  // The release goes out even while the screen leaves: a held key would keep the head moving.
  engine::Weak<BasePointLayer> self(this);
  auto released = [self](MenuItemSpriteLongPress* item) {
    if (self) self->onUnSelected(item);
  };
  for (const ArrowRow& row : kArrows) {
    engine::Menu* menu = MenuItemSpriteLongPress::createCtrlButton(row.arrow, row.picture,
                                                                   kArrowSize, pressed, released);
    menu->setPosition(at[row.arrow]);
    pad->addChild(menu);
  }
  return pad;
}

void BasePointLayer::onSelected(MenuItemSpriteLongPress* item) {
  for (const ArrowRow& row : kArrows)
    if (row.arrow == item->tag()) (printerCtrl()->*row.hold)(this);
  engine::logf(engine::LogLevel::Debug, kLog, "BasePointLayer::onSelected");
}

void BasePointLayer::onUnSelected(MenuItemSpriteLongPress*) {
  engine::logf(engine::LogLevel::Debug, kLog, "BasePointLayer::onUnSelected");
  printerCtrl()->CommandLongPressRelease(this);
  needHeadAdjust(true);
}

void BasePointLayer::onSave() {
  showPopup(app::text("STRING_POPUP_BASE_POINT_MSG1"), this,
            app::text("STRING_POPUP_BASE_POINT_BTN1"), {},
            app::text("STRING_POPUP_BASE_POINT_BTN2"),
            guard([this](engine::Object*) { saveBasePoint(); }), -1, true);
}

void BasePointLayer::saveBasePoint() {
  showIndicator(app::text("STRING_BASE_POINT_INDICATOR_MSG"));
  // The media may have gone since the screen opened; only a fresh look at the panel tells, and
  // without media the printer offers no base point, which the popup then says.
  printerCtrl()->CommandGetPanelState(this, guard([this](int code) {
                                        if (code != printer::ERR_SETUP) {
                                          hideIndicator();
                                          // Ended as a refused base point ends: the head
                                          // needs no adjusting before the user goes on.
                                          needHeadAdjust(false);
                                          showErrorPopup(code, false);
                                          return;
                                        }
                                        later([this] { setBasePoint(); });
                                      }));
}

void BasePointLayer::setBasePoint() {
  printerCtrl()->CommandSettingBasePoint(this, guard([this](int code) {
                                           hideIndicator();
                                           // A save that ended, whatever its code (an answer to
                                           // an error popup included), ends the adjustment the
                                           // arrows asked for, as a refused one does above.
                                           needHeadAdjust(false);
                                           if (printer::isError(code)) showErrorPopup(code, false);
                                         }));
}
