#include "screens/settings/settings_scene.h"

#include "screens/common/page_rows.h"
#include "screens/settings/settings_sleep_setting_layer.h"

namespace {
constexpr PageRow kRows[] = {
    {SettingsScene::SLEEP, makeRowScreen<SettingsSleepSettingLayer>},
};
}  // namespace

engine::Scene* SettingsScene::createScene(int type) { return createRowScene(kRows, type); }

void SettingsScene::addPages(PageTable& table) { addPageRows(table, kMainPage, kRows); }
