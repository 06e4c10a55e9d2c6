/*
 * Maps the sub page ids of the settings main page to the screens that show them, in one table with
 * two uses: createScene looks a type up in it for a phone scene, and addPages fills the router's
 * page table from it. An id without a row gives no scene, except the self-test, whose screen is
 * asked of the application's page table at run time.
 */
#include "screens/settings/settings_scene.h"

#include "app/base_layer.h"
#include "app/printer_remote_app.h"
#include "engine/stage.h"
#include "screens/common/page_rows.h"
#include "screens/settings/action_settings.h"
#include "screens/settings/choice_settings.h"
#include "screens/settings/numeric_settings.h"
#include "screens/settings/settings_preferences_layer.h"
#include "screens/settings/settings_sheet_length_registration_layer.h"
#include "screens/settings/settings_sleep_setting_layer.h"
#include "screens/settings/settings_version_info_layer.h"

namespace {
using S = SettingsScene;
// A new page needs one row here to be reachable both as a scene and through the router. BT_TEST
// has no row, which is why createScene treats it apart.
constexpr PageRow kRows[] = {
    {S::TEST_PRINT_POSITION, makeRowScreen<SettingsTestPrintPositionLayer>},
    {S::PRINTING_OPERATION_WIDTH, makeRowScreen<SettingsPrintingOperationWidthLayer>},
    {S::PREHEATING, makeRowScreen<SettingsPreheatingLayer>},
    {S::DRY_TIME_PER_SCAN, makeRowScreen<SettingsDryTimePerScanLayer>},
    {S::EDGE_DETECTION, makeRowScreen<SettingsEdgeDetectionLayer>},
    {S::SUCTION, makeRowScreen<SettingsSuctionSettingLayer>},
    {S::STICKING_PREVENTION, makeRowScreen<SettingsStickingPreventionLayer>},
    {S::CLEANING_WHILE_PRINTING, makeRowScreen<SettingsCleaningWhilePrintingLayer>},
    {S::OPERATION_AT_EMPTY, makeRowScreen<SettingsOperationAtEmptyWhilePrintingLayer>},
    {S::SLEEP, makeRowScreen<SettingsSleepSettingLayer>},
    {S::RESET, makeRowScreen<SettingsResetLayer>},
    {S::PREFERENCES, makeRowScreen<SettingsPreferencesLayer>},
    {S::SYSTEM_REPORT, makeRowScreen<SettingsSystemReportLayer>},
    {S::SHEET_LENGTH_REGISTRATION, makeRowScreen<SettingsSheetLengthRegistrationLayer>},
    {S::FEED_BEFORE_CUTTING, makeRowScreen<SettingsFeedBeforeCuttingLayer>},
    {S::CUT_SETTING_PRIORITIES, makeRowScreen<SettingsCutSettingPrioritiesLayer>},
    {S::AUTOMATIC_CORRECTION, makeRowScreen<SettingsAutomaticCorrectionLayer>},
    {S::AUTOMATIC_MIDDLE_PINCH, makeRowScreen<SettingsAutomaticMiddlePinchLayer>},
    {S::LED_ILLUMINATION, makeRowScreen<SettingsLEDIlluminationLayer>},
    {S::VERSION_INFO, makeRowScreen<SettingsVersionInfoLayer>},
};
}  // namespace

engine::Scene* SettingsScene::createScene(int type) {
  if (engine::Scene* scene = createRowScene(kRows, type)) return scene;
  // The self-test page sits in a layer above the settings screens and registers itself in the
  // page table; the scene of its sub id comes from there.
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  // An id that is neither a row nor BT_TEST ends here with null, as does the self-test while there
  // is no application object, since app is used next.
  if (!app || type != BT_TEST) return nullptr;
  // No parent is passed because the scene made below takes the screen as its child.
  BaseLayer* screen =
      app->pages().create(kMainPage, type, nullptr, false, engine::Stage::get().designSize());
  // Tested before the scene is made, so that a failed screen gives null and not an empty scene.
  if (!screen) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(screen);
  return scene;
}

// The self-test page is not added by this call, as it is not among the rows.
void SettingsScene::addPages(PageTable& table) { addPageRows(table, kMainPage, kRows); }
