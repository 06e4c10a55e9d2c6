// The media settings pages (main page 1) by their sub page id, for the router's page table and
// as phone scenes.
// Thread: engine thread only.
#pragma once

#include "app/page_table.h"
#include "engine/scene.h"

class MediaSettingScene {
 public:
  static constexpr int kMainPage = 1;
  enum LAYER_TYPE {
    BATCH_SETTINGS = 0,
    HEATER_SETTINGS = 1,
    PRINT_HEAD_HEIGHT = 2,
    FEED_CALIBRATION = 3,
    BIDIR_ADJ_SIMPLE = 4,
    BIDIR_ADJ_DETAILED = 5,
    CUTTER_ADJ = 6,
    PRINT_CUT = 7,
    CROP_CUT = 8,
    DRY_AFTER = 9,
    DRYING = 10,
    DRYING_PANDC = 11,
    CUT_DISTANCE = 12,
  };

  // Null for a type with no screen, or when the screen could not be made.
  static engine::Scene* createScene(int type);
  static void addPages(PageTable& table);
};
