#include "screens/media/media_setting_scene.h"

#include "screens/common/page_rows.h"
#include "screens/media/heater_setting_layer.h"

namespace {
constexpr PageRow kRows[] = {
    {MediaSettingScene::HEATER_SETTINGS, makeRowScreen<HeaterSettingLayer>},
};
}  // namespace

engine::Scene* MediaSettingScene::createScene(int type) { return createRowScene(kRows, type); }

void MediaSettingScene::addPages(PageTable& table) { addPageRows(table, kMainPage, kRows); }
