// The native entry: makes the application object and hands it the page table, to which every
// screen family adds its pages.
#include <memory>

#include "app/page_table.h"
#include "app/printer_remote_app.h"
#include "app/status_layer.h"
#include "engine/application.h"
#include "screens/media/media_setting_scene.h"
#include "screens/settings/settings_scene.h"

std::unique_ptr<engine::Application> engine::makeApplication() {
  PageTable pages;
  StatusLayer::addPages(pages);
  MediaSettingScene::addPages(pages);
  SettingsScene::addPages(pages);
  return std::make_unique<PrinterRemoteApp>(std::move(pages));
}
