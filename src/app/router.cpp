// The page router and its gates: every page by its (main, sub) id in both layouts, behind the
// page-move lock, the compatibility check and the head-adjust gate, and the recovery after a lost
// link.
#include <typeinfo>

#include "app/base_layer.h"
#include "app/page_ids.h"
#include "app/printer_remote_app.h"
#include "app/start_scene.h"
#include "app/tablet_scene.h"
#include "app/texts.h"
#include "app/top_scene.h"
#include "engine/device.h"
#include "engine/stage.h"
#include "widgets/active_menu_layer.h"

namespace {
constexpr float kFadeSeconds = 0.3f;
using namespace page;

// The recovery after a lost link runs once at a time, whichever screen started it.
bool gRecovering = false;
// The screen that runs it, and the last other screen whose lost-link report joined it: should
// the first go before the recovery ends, the second takes it over.
engine::Weak<BaseLayer> gRunning;
engine::Weak<BaseLayer> gJoined;

// The screen whose owed head adjustment is under way. A gated action asked for meanwhile (Back
// tapped again) starts no second adjustment, whose MENU presses would cross the first's, and makes
// no second move: the first action follows the adjustment. It ends with that screen.
engine::Weak<BaseLayer> gAdjusting;

engine::Scene* phonePage(int main, int sub) {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  if (!app || main < 0 || main > kLastTablePage) return nullptr;
  BaseLayer* page =
      app->pages().create(main, sub, nullptr, false, engine::Stage::get().designSize());
  if (!page) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(page);
  return scene;
}

void popupToStart(BaseLayer& screen, const char* message) {
  BaseLayer::hideIndicator();
  screen.showPopup(
      app::text(message), &screen, app::text("STRING_POPUP_LAYER_BASE_BTN1"),
      [](engine::Object*) { BaseLayer::movePage(kStartScreen, 0, nullptr); }, -1, true);
}
}  // namespace

void BaseLayer::movePage(int main, int sub, engine::Layer* tabletLayer) {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  if (!app) return;
  app->storePageID(main, sub);
  app->setPageMoveLocked(false);
  engine::Stage& stage = engine::Stage::get();
  engine::Scene* next = nullptr;
  if (main == kStartScreen) {
    if (PrinterCtrlPlugin* ctl = app->getPrinterCtrl()) ctl->Disconnect({});
    next = StartScene::createScene(false);
  } else if (main == kTopMenu) {
    next = TopScene::createScene(0);
  } else if (!app->IsTabletUI()) {
    movePagePhone(main, sub);
    return;
  } else if (auto* tablet = dynamic_cast<TabletScene*>(tabletLayer)) {
    movePageTable(main, sub, tablet);
    return;
  } else {
    if (engine::Scene* running = stage.runningScene()) {
      auto children = running->children();
      for (auto& child : children)
        if (typeid(*child) == typeid(TabletScene))
          movePageTable(main, sub, static_cast<TabletScene*>(child.get()));
    }
    return;
  }
  if (next) stage.replaceScene(next, kFadeSeconds);
}

void BaseLayer::movePagePhone(int main, int sub) {
  if (engine::Scene* scene = phonePage(main, sub))
    engine::Stage::get().replaceScene(scene, kFadeSeconds);
}

void BaseLayer::movePageTable(int main, int sub, TabletScene* tablet) {
  engine::Node* pane = tablet->getChildByTag(TabletScene::TABLET_CONTENTS_TAG);
  if (!pane) return;
  if (engine::Node* current = pane->getChildByTag(TabletScene::TABLET_PAGE_TAG))
    current->removeFromParent();
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  if (main < 0 || main > kLastTablePage) return;
  BaseLayer* page = app->pages().create(main, sub, tablet, true, pane->size());
  if (!page) return;
  page->setPosition({0, 0});
  pane->addChild(page, 0, TabletScene::TABLET_PAGE_TAG);
  if (auto* menu =
          dynamic_cast<ActiveMenuLayer*>(tablet->getChildByTag(TabletScene::MENU_LAYER_TAG))) {
    if (main == kStatus || main == kPreset)
      menu->showButtonArrowByIndex(main);
    else
      menu->hideButtonArrow();
  }
}

engine::Scene* BaseLayer::movePageOtherSetting(int type) { return phonePage(kSettings, type); }

BaseLayer* BaseLayer::movePageOtherSetting(engine::Layer* pane, engine::Size size, int type) {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  return app ? app->pages().create(kSettings, type, pane, true, size) : nullptr;
}

void BaseLayer::moveTopMenu() {
  int main = 0, sub = 0;
  PrinterRemoteApp::get()->getCurrentPageID(&main, &sub);
  if (!tabletPage) {
    if (main != kTopMenu || sub != 0) movePage(kTopMenu, 0, nullptr);
  } else if (main != kStatus || sub != 0) {
    movePage(kStatus, 0, nullptr);
  }
}

void BaseLayer::lockPageMove() { PrinterRemoteApp::get()->setPageMoveLocked(true); }
void BaseLayer::unlockPageMove() { PrinterRemoteApp::get()->setPageMoveLocked(false); }

bool BaseLayer::checkPageMoveLocked() {
  if (!PrinterRemoteApp::get()->getPageMoveLocked()) return true;
  showPopup(app::text("STRING_POPUP_LAYER_BASE_MSG9"), this,
            app::text("STRING_POPUP_LAYER_BASE_BTN1"), {}, -1, true);
  return false;
}

bool BaseLayer::checkCompatibility() {
  if (printerCtrl()->checkCompatibility()) return true;
  showPopup(
      app::text("STRING_ERR_COMPATIBLE_FIRM"), this, app::text("STRING_POPUP_LAYER_BASE_BTN1"),
      [](engine::Object*) { movePage(kStartScreen, 0, nullptr); }, -1, true);
  return false;
}

void BaseLayer::needHeadAdjust(bool need) { mNeedHeadAdjust = need; }

void BaseLayer::setHeadAdjust(const std::function<void(int)>& continuation) {
  if (gAdjusting) return;
  gAdjusting = engine::Weak<BaseLayer>(this);
  showIndicator(app::text("STRING_LAYER_BASE_INDICATOR_MSG"));
  printerCtrl()->CommandHeadAdjust(this, [this, continuation](int code) {
    gAdjusting = engine::Weak<BaseLayer>();
    hideIndicator();
    mNeedHeadAdjust = false;
    // An answer to an error popup that cut the adjustment short has already decided where the
    // user goes; the move that waited for the adjustment is not made on top of it.
    if (printerCtrl()->wasCutShort()) return;
    engine::Stage::get().post(this, [continuation, code] { continuation(code); });
  });
}

void BaseLayer::RePeripheralSearch() {
  mIsErrorPopup = false;
  // A second lost-link report (an operation timing out meanwhile) joins the recovery under way.
  if (gRecovering) {
    if (gRunning.handle().get() != this) gJoined = engine::Weak<BaseLayer>(this);
    return;
  }
  gRecovering = true;
  gRunning = engine::Weak<BaseLayer>(this);
  // Whatever ends the recovery, the next lost link may start one again. A screen that goes with
  // it unfinished leaves a screen that joined it (the page the user opened meanwhile) with a busy
  // indicator and nothing to end it, so that one looks for the printer itself.
  // The joined screen may be going in the same teardown (a tablet page with its main screen), so
  // it is looked at only on the next engine turn, when it is either gone or whole.
  int hook = onDestroy([] {
    gRecovering = false;
    engine::WeakHandle joined = gJoined.handle();
    gJoined = engine::Weak<BaseLayer>();
    gRunning = engine::Weak<BaseLayer>();
    if (joined.expired()) return;
    engine::Stage::get().post([joined] {
      PrinterRemoteApp* app = PrinterRemoteApp::get();
      auto* screen = static_cast<BaseLayer*>(joined.get());
      if (screen && screen->onStage() && app && !app->inBackground()) screen->RePeripheralSearch();
    });
  });
  auto finish = [this, hook] {
    gRecovering = false;
    gJoined = engine::Weak<BaseLayer>();
    gRunning = engine::Weak<BaseLayer>();
    cancelOnDestroy(hook);
  };
  showIndicator(app::text("STRING_LAYER_BASE_INDICATOR_MSG2"));
  engine::Stage& stage = engine::Stage::get();
  printerCtrl()->CommandSearchWithCallback(this, [this, finish, &stage](int found) {
    engine::logf(engine::LogLevel::Debug, "BaseLayer", "searchContinue result(%d)\n", found);
    if (found != 0) {
      stage.post(this, [this, finish] {
        finish();
        popupToStart(*this, "STRING_POPUP_LAYER_BASE_MSG14");
      });
      return;
    }
    stage.post(this, [this, finish] {
      printerCtrl()->CommandReConnectWithCallback(this, [this, finish](int connected) {
        finish();
        hideIndicator();
        if (connected != 0) {
          popupToStart(*this, "STRING_POPUP_LAYER_BASE_MSG14");
          return;
        }
        showPopup(
            app::text("STRING_POPUP_LAYER_BASE_MSG13"), this,
            app::text("STRING_POPUP_LAYER_BASE_BTN1"),
            [self = engine::Weak<BaseLayer>(this)](engine::Object*) {
              if (self) self->moveTopMenu();
            },
            -1, true);
      });
    });
  });
}
