/*
 * Ties the media sub page ids to the screens that show them. One table feeds both ways in:
 * createScene looks up a single row to make a scene, and addPages enters the rows in the router's
 * page table under the media main page. A change to the table therefore reaches both.
 */
#include "screens/media/media_setting_scene.h"

#include "screens/common/page_rows.h"
#include "screens/media/batch_settings_layer.h"
#include "screens/media/bidir_adj_detailed_layer.h"
#include "screens/media/cut_distance_layer.h"
#include "screens/media/cutter_adj_layer.h"
#include "screens/media/dry_after_layer.h"
#include "screens/media/drying_layer.h"
#include "screens/media/feed_calibration_layer.h"
#include "screens/media/heater_setting_layer.h"
#include "screens/media/print_cut_layer.h"
#include "screens/media/print_head_height_layer.h"

namespace {
using M = MediaSettingScene;
// A page needs a row here to be reachable through either function. Some headers supply two
// screens: the simple bidirectional page comes with the feed calibration, and the print-and-cut
// drying page with the plain one.
constexpr PageRow kRows[] = {
    {M::BATCH_SETTINGS, makeRowScreen<BatchSettingsLayer>},
    {M::HEATER_SETTINGS, makeRowScreen<HeaterSettingLayer>},
    {M::PRINT_HEAD_HEIGHT, makeRowScreen<PrintHeadHeightLayer>},
    {M::FEED_CALIBRATION, makeRowScreen<FeedCalibrationLayer>},
    {M::BIDIR_ADJ_SIMPLE, makeRowScreen<BIDirAdjSimpleLayer>},
    {M::BIDIR_ADJ_DETAILED, makeRowScreen<BIDirAdjDetailedLayer>},
    {M::CUTTER_ADJ, makeRowScreen<CutterAdjLayer>},
    {M::PRINT_CUT, makeRowScreen<PrintCutLayer>},
    {M::CROP_CUT, makeRowScreen<CropCutLayer>},
    {M::DRY_AFTER, makeRowScreen<DryAfterLayer>},
    {M::DRYING, makeRowScreen<DryingLayer>},
    {M::DRYING_PANDC, makeRowScreen<DryingLayerPandC>},
    {M::CUT_DISTANCE, makeRowScreen<CutDistanceLayer>},
};
}  // namespace

engine::Scene* MediaSettingScene::createScene(int type) { return createRowScene(kRows, type); }

void MediaSettingScene::addPages(PageTable& table) { addPageRows(table, kMainPage, kRows); }
