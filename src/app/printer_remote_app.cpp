#include "app/printer_remote_app.h"

#include <typeinfo>

#include "app/error_popups.h"
#include "app/screenshot_tour.h"
#include "app/splash_scene.h"
#include "app/start_scene.h"
#include "engine/device.h"
#include "engine/stage.h"
#include "engine/view.h"
#include "printer/bridge/platform_plugin.h"

namespace {
constexpr const char* kTag = "PrinterRemoteApp";
}

PrinterRemoteApp::PrinterRemoteApp(PageTable pages) : pages_(std::move(pages)) {}

PrinterRemoteApp::~PrinterRemoteApp() {
  dataBase_.reset();
  printerCtrl_.reset();
}

PrinterRemoteApp* PrinterRemoteApp::get() {
  return dynamic_cast<PrinterRemoteApp*>(engine::Application::instance());
}

engine::GLContextAttributes PrinterRemoteApp::glContextAttributes() {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool PrinterRemoteApp::launched() {
  engine::Stage& stage = engine::Stage::get();
  if (!stage.view()) stage.setView(std::make_unique<engine::View>("My Game"));
  tabletUI_ = PlatformPlugin::isTablet();
  engine::Size frame = stage.view()->frameSize();
  float ratio = frame.height / frame.width;
  float width = tabletUI_ ? kTabletDesignWidth : kPhoneDesignWidth;
  stage.view()->setDesignResolution({width, width * ratio}, engine::ResolutionPolicy::ShowAll);
  stage.setFrameInterval(kFrameInterval);
  initalizePlugins();
  stage.replaceScene(SplashScene::createScene());
  return true;
}

void PrinterRemoteApp::initalizePlugins() {
  printerCtrl_ = PrinterCtrlPlugin::create();
  printerCtrl_->interrupts().setOnEnded([](int code) { app::ErrorPopups::ended(code); });
  dataBase_ = DataCtrlDbModule::create();
}

void PrinterRemoteApp::enteredBackground() {
  engine::Stage::get().stopAnimation();
  inBackground_ = true;
  // While a procedure holds the lock the link stays up, so it can go on when the user returns.
  if (printerCtrl_ && !pageMoveLocked_) printerCtrl_->Disconnect({});
}

void PrinterRemoteApp::enteredForeground() {
  engine::Stage& stage = engine::Stage::get();
  stage.startAnimation();
  inBackground_ = false;
  if (pageMoveLocked_ && printerCtrl_) {
    if (printerCtrl_->getConnectState() != 0) return;
    if (printerCtrl_->ReConnect()) return;
  }
  // A printer list shown, or one that an earlier return put up and that has had no frame to come
  // in yet (back and forth with the app stopped in between), is the one the user gets: a second
  // would reset the controller and search again beside it. Not one that was connecting a printer:
  // going away closed that link, and its connection or initialisation would go on to a main menu
  // over it, whose error would look for the printer and connect by itself. A fresh list, whose
  // reset ends that initialisation, takes its place.
  for (engine::Scene* scene : {stage.runningScene(), stage.pendingScene()}) {
    if (!scene) continue;
    for (auto& child : scene->children())
      if (typeid(*child) == typeid(StartScene) && !static_cast<StartScene&>(*child).joining())
        return;
  }
  stage.replaceScene(StartScene::createScene(false));
}

void PrinterRemoteApp::storePageID(int main, int sub) {
  engine::logf(engine::LogLevel::Debug, kTag, "storePageID main(%d) sub(%d)", main, sub);
  mainPageID_ = main;
  subPageID_ = sub;
  ++pageMoves_;
}

void PrinterRemoteApp::getCurrentPageID(int* main, int* sub) const {
  if (main) *main = mainPageID_;
  if (sub) *sub = subPageID_;
}

void PrinterRemoteApp::setMenuOpenStateList(std::vector<bool> list) {
  menuOpenStateList_.clear();
  menuOpenStateList_.insert(menuOpenStateList_.end(), list.begin(), list.end());
}

void PrinterRemoteApp::clearMenuOpenStateList() {
  menuPosY_ = 0;
  menuOpenStateList_.clear();
}

std::vector<engine::Application::Stop> PrinterRemoteApp::screenshotStops() {
  return app::screenshotTour();
}

std::optional<std::pair<int, int>> PrinterRemoteApp::takeStartPage() {
  auto page = startPage_;
  startPage_.reset();
  return page;
}
