// The system settings pages (main page 5) by their sub page id, for the router's page table and
// as phone scenes.
// Thread: engine thread only.
#pragma once

#include "app/page_table.h"
#include "engine/scene.h"

class SettingsScene {
 public:
  static constexpr int kMainPage = 5;
  enum LAYER_TYPE {
    TEST_PRINT_POSITION = 0,
    PRINTING_OPERATION_WIDTH = 1,
    PREHEATING = 2,
    DRY_TIME_PER_SCAN = 3,
    EDGE_DETECTION = 4,
    SUCTION = 5,
    STICKING_PREVENTION = 6,
    CLEANING_WHILE_PRINTING = 7,
    OPERATION_AT_EMPTY = 8,
    SLEEP = 9,
    RESET = 10,
    PREFERENCES = 11,
    SYSTEM_REPORT = 12,
    SHEET_LENGTH_REGISTRATION = 13,
    FEED_BEFORE_CUTTING = 14,
    CUT_SETTING_PRIORITIES = 15,
    AUTOMATIC_CORRECTION = 16,
    AUTOMATIC_MIDDLE_PINCH = 17,
    LED_ILLUMINATION = 18,
    VERSION_INFO = 19,
    BT_TEST = 20,
  };

  // Null for a type with no screen, or when the screen could not be made.
  static engine::Scene* createScene(int type);
  static void addPages(PageTable& table);
};
