#include "app/base_layer.h"

#include "app/error_popups.h"
#include "app/header.h"
#include "app/page_ids.h"
#include "app/printer_remote_app.h"
#include "app/shortcut_panel.h"
#include "app/test_print_monitor.h"
#include "app/texts.h"
#include "engine/device.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "printer/bridge/indicator_plugin.h"
#include "widgets/popup_plugin.h"

namespace {
constexpr const char* kStatusBarPicture = "images/img_statusbar.png";
constexpr float kStatusFontSize = 48;
constexpr float kStatusTextInset = 48;
constexpr float kTabletPageGrowth = 4;

engine::Size visibleSize() { return engine::Stage::get().designSize(); }
}  // namespace

bool BaseLayer::mIsErrorPopup = false;
int BaseLayer::mLastErrorPopupCode = 0;
bool BaseLayer::mNeedHeadAdjust = false;
std::vector<int> BaseLayer::interruptMonitorListeners_;

BaseLayer::BaseLayer() : engine::ColorLayer(kScreenColor) {}
BaseLayer::~BaseLayer() {
  // An error popup over the wait takes the indicator down but keeps its text for when the error
  // clears; that text goes with the screen too, or the clearing would bring the indicator back
  // with no wait left to end it.
  bool remembered = !IndicatorPlugin::mLastMessage.empty();
  if (indicatorShown_ && indicatorShown_ == IndicatorPlugin::shows() &&
      (IndicatorPlugin::isShow() || remembered))
    hideIndicator();
}

bool BaseLayer::init() { return engine::ColorLayer::init(); }

void BaseLayer::adoptRuleA(engine::Layer* parent, bool tablet, engine::Size size) {
  tabletPage = tablet;
  ownerLayer = tablet && parent ? parent : this;
  setSize(size);
}

void BaseLayer::adoptRuleB(engine::Layer* parent, bool tablet, engine::Size size,
                           OnPageReady ready) {
  tabletPage = tablet;
  ownerLayer = parent ? parent : this;
  onPageReady = std::move(ready);
  setSize(size);
}

PrinterCtrlPlugin* BaseLayer::printerCtrl() {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  return app ? app->getPrinterCtrl() : nullptr;
}

ShortcutPanel& BaseLayer::shortcuts() {
  if (!shortcuts_) shortcuts_ = std::make_unique<ShortcutPanel>(*this);
  return *shortcuts_;
}

TestPrintMonitor& BaseLayer::testPrintMonitor() {
  if (!testPrint_) testPrint_ = std::make_unique<TestPrintMonitor>(*this);
  return *testPrint_;
}

// --- geometry ---

float BaseLayer::getNavigationbarHeight() const {
  return tabletPage ? kTabletNavigationbarHeight : kPhoneNavigationbarHeight;
}

engine::Size BaseLayer::getPageSize() const {
  engine::Size s = size();
  if (tabletPage) return {s.width + kTabletPageGrowth, s.height + kTabletPageGrowth};
  return {s.width, s.height - kPhoneNavigationbarHeight};
}

// --- navigation bars ---

void BaseLayer::setNavigationbarPhone(const std::string& title) {
  if (tabletPage) return;
  setShortcutBackLayer();
  setNavigationbar(title);
  setShortcutLayer();
}

void BaseLayer::setNavigationbar(const std::string& title) {
  engine::Weak<BaseLayer> self(this);
  app::HeaderLook look;
  look.title = title;
  look.barHeight = getNavigationbarHeight();
  look.left = app::HeaderButton{"images/btn_back.png", "images/btn_back_s.png",
                                [self](engine::Object* s) {
                                  if (self) self->onBack(s);
                                },
                                kHeaderLeftMenuTag};
  look.toggle = [self](engine::Object* s) {
    if (self) self->onOpenClose(s);
  };
  addChild(app::createHeader(look), kHeaderZ, kHeaderTag);
}

void BaseLayer::setTopNavigationbar() {
  engine::Weak<BaseLayer> self(this);
  app::HeaderLook look;
  look.title = app::text("STRING_APPLICATION_TITLE_NAME");
  look.barHeight = getNavigationbarHeight();
  look.stretched = true;
  look.tablet = PrinterRemoteApp::get() && PrinterRemoteApp::get()->IsTabletUI();
  look.left = app::HeaderButton{"images/btn_printer.png", "images/btn_printer_s.png",
                                [self](engine::Object* s) {
                                  if (self) self->onGotoStart(s);
                                },
                                kHeaderLeftMenuTag};
  look.toggle = [self](engine::Object* s) {
    if (self) self->onOpenClose(s);
  };
  addChild(app::createHeader(look), kHeaderZ, kHeaderTag);
}

void BaseLayer::onBack(engine::Object*) {
  if (mNeedHeadAdjust) {
    setHeadAdjust([this](int) { onBack(nullptr); });
    return;
  }
  if (checkPageMoveLocked()) movePage(page::kTopMenu, 0, nullptr);
}

void BaseLayer::onGotoStart(engine::Object*) {
  if (mNeedHeadAdjust) {
    setHeadAdjust([this](int) { onGotoStart(nullptr); });
    return;
  }
  if (!checkPageMoveLocked()) return;
  showPopup(
      app::text("STRING_POPUP_LAYER_BASE_MSG1"), this, app::text("STRING_POPUP_LAYER_BASE_BTN2"),
      {}, app::text("STRING_POPUP_LAYER_BASE_BTN3"),
      [](engine::Object*) { movePage(page::kStartScreen, 0, nullptr); }, -1, true);
}

void BaseLayer::onOpenClose(engine::Object* sender) { shortcuts().onOpenClose(sender); }

// --- status bar ---

void BaseLayer::setStatusBar() {
  engine::Size visible = visibleSize();
  auto* bar = engine::Sprite::create(kStatusBarPicture);
  engine::Size s = bar->size();
  bar->setAnchor({0.5f, 0});
  bar->setPosition({visible.width * 0.5f, visible.height - s.height - getNavigationbarHeight()});
  // The text keeps the inset from the bar's edge its paragraph starts at, the left one or, in a
  // right-to-left language, the right one.
  auto* label = engine::Label::create(app::text("STRING_LAYER_BASE_TXT1"), "arial", kStatusFontSize,
                                      {s.width - 2 * kStatusTextInset, s.height},
                                      engine::TextAlign::Left, engine::VerticalAlign::Center);
  label->setColor({255, 255, 255, 255});
  label->setPosition({s.width * 0.5f, s.height * 0.5f});
  bar->addChild(label, 0, kStatusLabelTag);
  addChild(bar, 0, kStatusBarTag);
}

void BaseLayer::setStatusBarString(const std::string& text) {
  engine::Node* bar = getChildByTag(kStatusBarTag);
  if (!bar) return;
  if (auto* label = dynamic_cast<engine::Label*>(bar->getChildByTag(kStatusLabelTag)))
    label->setString(text);
}

std::string BaseLayer::convErrorCode2StatusAreaShowText(int code) {
  switch (code) {
    case printer::ERR_UNSETUP:
      return app::text("STRING_LAYER_BASE_TXT1");
    case printer::ERR_SETUP: {
      PrinterCtrlPlugin* ctl = printerCtrl();
      return app::text("STRING_LAYER_BASE_TXT2") + (ctl ? ctl->getMediaWidth() : std::string());
    }
    case printer::ERR_POWER:
      return app::text("STRING_LAYER_BASE_TXT4");
    case printer::ERR_SLEEP:
      return app::text("STRING_LAYER_BASE_TXT5");
    default:
      return app::text("STRING_LAYER_BASE_TXT3");
  }
}

void BaseLayer::getSetupMode(engine::Object*, const std::function<void(int)>& done) {
  engine::Weak<BaseLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self, done](int code) {
    if (!self) return;
    self->setStatusBarString(convErrorCode2StatusAreaShowText(code));
    if (done) done(code);
  });
}

// --- busy indicator ---

void BaseLayer::showIndicator(const std::string& text) {
  IndicatorPlugin::show(text.c_str(), true);
  indicatorShown_ = IndicatorPlugin::shows();
}

void BaseLayer::hideIndicator() { IndicatorPlugin::hide(); }

// --- popups ---

engine::Node* BaseLayer::popupLayer() {
  if (tabletPage) return engine::Stage::get().runningScene();
  return ownerLayer ? static_cast<engine::Node*>(ownerLayer) : this;
}

PopupPlugin* BaseLayer::place(PopupPlugin* popup, int tag) {
  engine::Node* layer = popupLayer();
  if (!popup || !layer) return popup;
  layer->addChild(popup, POPUP_Z_ORDER, tag > 0 ? tag : -1);
  // Put on another node (a tablet's running scene, the batch pager of a page), it outlives this
  // screen unless it is taken away with it.
  if (layer != this) {
    std::erase_if(scenePopups_, [](auto& w) { return !w; });
    scenePopups_.emplace_back(popup);
  }
  return popup;
}

PopupPlugin* BaseLayer::showPopup(const std::string& message, engine::Node* parent,
                                  const std::string& label, Callback fn, int tag, bool hide) {
  if (hide) hideIndicator();
  return place(PopupPlugin::create(message, parent, label, std::move(fn)), tag);
}

PopupPlugin* BaseLayer::showPopup(const std::string& message, engine::Node* parent,
                                  const std::string& label1, Callback fn1,
                                  const std::string& label2, Callback fn2, int tag, bool hide) {
  if (hide) hideIndicator();
  return place(PopupPlugin::create(message, parent, label1, std::move(fn1), label2, std::move(fn2)),
               tag);
}

PopupPlugin* BaseLayer::showPopup(const std::string& message, engine::Node* parent,
                                  const std::string& label1, Callback fn1,
                                  const std::string& label2, Callback fn2,
                                  const std::string& label3, Callback fn3, int tag, bool hide) {
  if (hide) hideIndicator();
  return place(PopupPlugin::create(message, parent, label1, std::move(fn1), label2, std::move(fn2),
                                   label3, std::move(fn3)),
               tag);
}

PopupPlugin* BaseLayer::showPopupWithEditBox(const std::string& message, engine::Node* parent,
                                             const std::string& label1, Callback fn1,
                                             const std::string& label2, Callback fn2,
                                             const std::string& initialText, size_t maxBytes) {
  hideIndicator();
  return place(PopupPlugin::createWithEditBox(message, parent, label1, std::move(fn1), label2,
                                              std::move(fn2), initialText, maxBytes),
               -1);
}

PopupPlugin* BaseLayer::showPopupWithImage(const std::string& message, engine::Node* parent,
                                           const std::string& label, Callback fn,
                                           const std::vector<std::string>& images, int tag) {
  hideIndicator();
  return place(PopupPlugin::createWithImage(message, parent, label, std::move(fn), images), tag);
}

// --- interrupts ---

void BaseLayer::onEnterDone() {
  engine::ColorLayer::onEnterDone();
  if (!registerInterruptOnEnter) return;
  if (PrinterCtrlPlugin* ctl = printerCtrl()) {
    engine::Weak<BaseLayer> self(this);
    ctl->RegisterInterruptEvent(this, [self](int code, bool show) {
      if (self) self->interruptEventCallback(code, show);
    });
    // The report of an error met while this screen came in went to the screen it replaces, whose
    // popup left with it; a panel that stands still may not report it again before the operation
    // waiting on the answer times out, so this screen asks for it now.
    if (int code = ctl->interrupts().unanswered(); code != printer::ERR_UNKNOWN)
      interruptEventCallback(code, true);
    else if (ctl->interrupts().interruptPending && !mIsErrorPopup)
      // The error came and went while this screen came in, told only to the screen it replaces,
      // which asked nothing: no popup is left to answer it, and the operation held on it would
      // wait for as long as the printer redraws. It goes on from the calm panel.
      ctl->setInterruptResult(this, false);
  }
}

void BaseLayer::onExit() {
  if (PrinterCtrlPlugin* ctl = printerCtrl()) ctl->UnRegisterInterruptEvent(this);
  mIsErrorPopup = false;
  mLastErrorPopupCode = 0;
  // A tablet page's popups hang on the running scene, a pager page's on the pager; their buttons
  // call this screen, so they go with it. Removed once the exit is over, since the node that
  // holds them may be leaving right now.
  if (!scenePopups_.empty()) {
    engine::Stage::get().post([popups = std::move(scenePopups_)] {
      for (auto& popup : popups)
        if (popup) popup->removeFromParent();
    });
    scenePopups_.clear();
  }
  engine::ColorLayer::onExit();
}

void BaseLayer::interruptEventCallback(int code, bool show) {
  postInterruptEventMonitor(code);
  if (show) app::ErrorPopups::fromInterrupt(*this, code);
}

void BaseLayer::enableInterruptEventMonitor(bool on) {
  interruptMonitorEnabled = on;
  lastInterruptEvent = 1;
}

void BaseLayer::postInterruptEventMonitor(int code) {
  if (!interruptMonitorEnabled || code == lastInterruptEvent) return;
  int value = code;
  engine::Stage::get().events().dispatch(kInterruptEvent, &value);
  lastInterruptEvent = code;
}

void BaseLayer::listenToInterruptMonitor(const std::function<void(int)>& onCode) {
  engine::Weak<BaseLayer> self(this);
  int id = engine::Stage::get().events().add(
      kInterruptEvent,
      [self, onCode](void* data) {
        engine::logf(engine::LogLevel::Debug, "BaseLayer", "event %s", kInterruptEvent);
        if (self && data) onCode(*static_cast<int*>(data));
      },
      this, 1);
  interruptMonitorListeners_.push_back(id);
  enableInterruptEventMonitor(true);
}

void BaseLayer::stopListeningToInterruptMonitor() {
  enableInterruptEventMonitor(false);
  for (int id : interruptMonitorListeners_) engine::Stage::get().events().remove(id);
  interruptMonitorListeners_.clear();
}
