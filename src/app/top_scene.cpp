/*
 * Builds the main menu screen and carries its state from one visit to the next. A scene holds one
 * layer, whose init stacks the bars and the accordion menu. Entering shows the initialisation
 * error or, when the printer is connected, starts the interrupt monitor and opens the start page.
 * Leaving hands the open groups and scroll position to the application object, where setMenuLayer
 * finds them next time.
 */
#include "app/top_scene.h"

#include "app/printer_remote_app.h"
#include "engine/device.h"
#include "engine/stage.h"
#include "widgets/active_menu_layer.h"

namespace {
constexpr const char* kTag = "TopScene";
constexpr int kConnected = 2;
}  // namespace

engine::Scene* TopScene::createScene(int initResult) {
  engine::Scene* scene = engine::Scene::create();
  // A layer that fails to initialise leaves the scene without a child.
  if (TopScene* layer = create(initResult)) scene->addChild(layer);
  return scene;
}

TopScene* TopScene::create(int initResult) {
  auto* layer = new TopScene();
  layer->initResult = initResult;
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool TopScene::init() {
  if (!BaseLayer::init()) return false;
  setColor(kColor);
  ownerLayer = this;
  setStatusBar();
  setMenuLayer();
  setShortcutBackLayer();
  setTopNavigationbar();
  setShortcutLayer();
  return true;
}

void TopScene::setMenuLayer() {
  engine::Size visible = engine::Stage::get().designSize();
  ActiveMenuLayer* menu =
      createActiveMenuLayer(this, {visible.width, visible.height - kBarsHeight});
  if (!menu) return;
  menu->setPosition({0, 0});
  addChild(menu, 0, MENU_LAYER_TAG);
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  std::vector<bool> open = app->getMenuOpenStateList();
  // With no saved list the menu stays as created, and the saved scroll position is not applied
  // either.
  if (!open.empty()) menu->setOpenSubItemList(open, app->getMenuPosY(), 0);
}

void TopScene::onEnterDone() {
  BaseLayer::onEnterDone();
  // A negative result ends the entry here, so neither the monitor nor the start page follows the
  // popup.
  if (initResult < 0) {
    showErrorPopup(initResult, true);
    return;
  }
  if (printerCtrl()->getConnectState() != kConnected) return;
  getSetupMode(this, {});
  listenToInterruptMonitor([this](int code) { interruptMonitor(code); });
  openStartPage();
}

void TopScene::onExit() {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  // The cast gives null when setMenuLayer added no menu; nothing is saved then.
  auto* menu = dynamic_cast<ActiveMenuLayer*>(getChildByTag(MENU_LAYER_TAG));
  if (app && menu) {
    std::vector<bool> open = menu->getOpenSubItemList();
    if (!open.empty()) {
      engine::logf(engine::LogLevel::Debug, kTag, "list.size=%lu",
                   static_cast<unsigned long>(open.size()));
      app->setMenuOpenStateList(open);
      app->setMenuPosY(menu->getCurrentScrollPosY());
    }
  }
  stopListeningToInterruptMonitor();
  BaseLayer::onExit();
}

void TopScene::interruptMonitor(int code) {
  setStatusBarString(convErrorCode2StatusAreaShowText(code));
}

void TopScene::doMovePage(int main, int sub, unsigned request) {
  if (!checkCompatibility()) return;
  moveWhenIdle(main, sub, nullptr, request);
}
