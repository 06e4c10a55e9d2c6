/*
 * Shows one centred picture on white and then replaces itself with StartScene. init() picks the
 * picture by layout, onEnter() starts the timer, and onExit() drops the picture from the cache.
 */
#include "app/splash_scene.h"

#include "app/printer_remote_app.h"
#include "app/start_scene.h"
#include "engine/sprite.h"
#include "engine/stage.h"

engine::Scene* SplashScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (auto* splash = engine::make<SplashScene>()) scene->addChild(splash);
  return scene;
}

bool SplashScene::init() {
  if (!engine::ColorLayer::init()) return false;
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  // Without an app object the phone picture is used.
  bool tablet = app && app->IsTabletUI();
  picture_ = tablet ? "images/img_splash_tablet.png" : "images/img_splash.png";
  auto* picture = engine::Sprite::create(picture_);
  engine::Size v = engine::Stage::get().designSize();
  picture->setPosition({v.width * 0.5f, v.height * 0.5f});
  addChild(picture, 0);
  return true;
}

void SplashScene::onEnter() {
  engine::ColorLayer::onEnter();
  scheduleOnce(
      "finishSplash", [this] { finishSplash(0); }, kShowSeconds);
}

void SplashScene::onExit() {
  engine::ColorLayer::onExit();
  // picture_ is still null if init() stopped early, and there is then nothing to forget.
  if (picture_) engine::Stage::get().pictures().forget(picture_);
}

void SplashScene::finishSplash(float) {
  engine::Stage::get().replaceScene(StartScene::createScene(true));
}
