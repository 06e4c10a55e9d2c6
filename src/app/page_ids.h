// Every page's (main, sub) id by name. The screens register their pages under these ids, the
// menu rows, the shortcuts and the procedures ask for them, the router tells them apart, and the
// application object stores the last one; a page's number is written here and nowhere else.
//
// The sub ids of a main page are the values of its scene's `LAYER_TYPE`; a new page takes the
// next free value of its enumeration (they need not follow the menu's order).
// Thread: constant data.
#pragma once

namespace page {

// Main page ids. 0 to 6 are pages of the page table; 7 and 8 are the router's own.
enum Main : int {
  kStatus = 0,
  kMediaSettings = 1,
  kCleaning = 2,
  kMaintenance = 3,
  kPreset = 4,
  kSettings = 5,
  kBasePoint = 6,
  kTopMenu = 7,      // the phone main menu
  kStartScreen = 8,  // disconnects and goes back to the start screen
};
inline constexpr int kLastTablePage = kBasePoint;

namespace media {
enum LAYER_TYPE : int {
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
}  // namespace media

namespace cleaning {
enum LAYER_TYPE : int { TEST_PRINT = 0, CLEANING = 1, MANUAL_CLEANING = 2 };
}  // namespace cleaning

namespace maintenance {
enum LAYER_TYPE : int {
  WIPER_REPLACEMENT = 0,
  FELT_REPLACEMENT = 1,
  KNIFE_REPLACEMENT = 2,
  DRAIN_BOTTLE = 3,
  SPECIAL_COLOR_INK_CIRCULATION = 4,
  INK_RENUEWAL = 5,
  CUTTER_REPLACEMENT = 6,
  TRAY_CLEANING = 7,
  DRAIN_TRAY = 8,
  DAMPER_CLEANING = 9,
};
}  // namespace maintenance

namespace settings {
enum LAYER_TYPE : int {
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
  BT_TEST = 20,  // the Bluetooth self-test, which no menu row offers
};
}  // namespace settings

}  // namespace page
