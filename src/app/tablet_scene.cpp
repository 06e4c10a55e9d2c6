/*
 * Lays out the tablet's menu and contents pane once, then lets page requests change only what the
 * pane holds. After entry it opens either a start page or, once the panel state has been answered,
 * the status page. Page requests pass through doMovePage, which checks them before handing them to
 * moveWhenIdle.
 */
#include "app/tablet_scene.h"

#include "engine/stage.h"
#include "widgets/active_menu_layer.h"

engine::Scene* TabletScene::createScene(int initResult) {
  engine::Scene* scene = engine::Scene::create();
  if (TabletScene* layer = create(initResult)) scene->addChild(layer);
  return scene;
}

// The connection-time result is not acted on here: the first page request initialises again.
TabletScene* TabletScene::create(int) { return engine::make<TabletScene>(); }

bool TabletScene::init() {
  if (!BaseLayer::init()) return false;
  setColor({255, 255, 255, 255});
  tabletPage = true;
  registerInterruptOnEnter = false;
  // Must be set before the pane and the menu are made, as both subtract it from the design height.
  navigationbarHeight = static_cast<int>(getNavigationbarHeight());
  setContentsLayer();
  setMenuLayer();
  setShortcutBackLayer();
  setTopNavigationbar();
  setShortcutLayer();
  return true;
}

void TabletScene::setContentsLayer() {
  engine::Size v = engine::Stage::get().designSize();
  float n = navigationbarHeight;
  // At a design width of 2048 the pane is 2048 * 0.7 - 60 = 1373.6 wide, and its centre lies at
  // 614.4 + 30 + 686.8 = 1331.2.
  engine::Size pane{v.width * (1 - kMenuShare) - 2 * kPaneMargin, v.height - n - 2 * kPaneMargin};
  auto* layer = engine::ColorLayer::create({0, 0, 0, 0}, pane);
  layer->setAnchor({0.5f, 0.5f});
  layer->setIgnoresAnchor(false);
  layer->setPosition(
      {v.width * kMenuShare + kPaneMargin + pane.width / 2, kPaneMargin + pane.height / 2});
  addChild(layer, 0, TABLET_CONTENTS_TAG);
}

void TabletScene::setMenuLayer() {
  engine::Size v = engine::Stage::get().designSize();
  ActiveMenuLayer* menu =
      createActiveMenuLayer(this, {v.width * kMenuShare, v.height - navigationbarHeight});
  if (!menu) return;
  menu->setPosition({0, 0});
  addChild(menu, 0, MENU_LAYER_TAG);
}

void TabletScene::onEnterDone() {
  BaseLayer::onEnterDone();
  if (openStartPage()) return;
  engine::Weak<TabletScene> self(this);
  printerCtrl()->CommandGetPanelState(this, [self](int state) {
    if (!self) return;
    // With a power error the status page is opened after 3 s instead of at once; the panel state
    // is not asked for again here.
    if (state == printer::ERR_POWER) {
      self->run(engine::actions::sequence(
          {engine::actions::delay(kBlankPanelRetry), engine::actions::call([self] {
             if (self) self->openOwnPage(page::kStatus, 0);
           })}));
      return;
    }
    if (self->checkCompatibility()) self->openOwnPage(page::kStatus, 0);
  });
}

void TabletScene::doMovePage(int main, int sub, unsigned request) {
  // The same request is repeated when the head adjustment calls back, so the checks below run then
  // and not before it.
  if (mNeedHeadAdjust) {
    setHeadAdjust([this, main, sub, request](int) { doMovePage(main, sub, request); });
    return;
  }
  if (!checkCompatibility()) return;
  if (!checkPageMoveLocked()) return;
  moveWhenIdle(main, sub, this, request);
}
