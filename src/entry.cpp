// The native entry: makes the application object and hands it the page table, to which every
// screen family adds its pages.
#include <memory>

#include "app/page_table.h"
#include "app/printer_remote_app.h"
#include "app/status_layer.h"
#include "diagnostics/diagnostics_pages.h"
#include "engine/application.h"
#include "screens/maintenance/maintenance_scenes.h"
#include "screens/media/base_point_scene.h"
#include "screens/media/media_setting_scene.h"
#include "screens/media/preset_scene.h"
#include "screens/settings/settings_scene.h"

std::unique_ptr<engine::Application> engine::makeApplication() {
  PageTable pages;
  StatusLayer::addPages(pages);
  MediaSettingScene::addPages(pages);
  PresetScene::addPages(pages);
  BasePointScene::addPages(pages);
  SettingsScene::addPages(pages);
  CleaningScene::addPages(pages);
  MaintenanceScene::addPages(pages);
  diagnostics::addPages(pages);
  return std::make_unique<PrinterRemoteApp>(std::move(pages));
}
