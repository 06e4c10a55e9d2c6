#include "app/main_menu_rows.h"

#include <string>

#include "printer/printer_ctrl_plugin.h"

namespace app::menu {

namespace {
//                                      8C 7C 4C 4S 8C2 7C2 4C2 4S2
constexpr const char* kSpecialColour = "b---b---";
constexpr const char* kDamperFixed = "btt-btt-";
constexpr const char* kEmptyWhilePrinting = "bb-bbb-b";
constexpr const char* kMiddlePinch = "----bbbb";
constexpr const char* kLed = "bbb-bbb-";

constexpr Row kMedia[] = {
    {"STRING_BATCH_SETTINGS", 1, 0},
    {"STRING_HEATER_SETTINGS", 1, 1},
    {"STRING_PRINT-HEAD_HEIGHT", 1, 2},
    {"STRING_FEED_CALIBRATION", 1, 3},
    {"STRING_BIDIRECTIONAL_ADJUSTMENT_SIMPLE", 1, 4},
    {"STRING_BIDIRECTIONAL_ADJUSTMENT_DETAILED", 1, 5},
    {"STRING_CUTTER_BLADE_ADJUSTMENT", 1, 6},
    {"STRING_CUT_DISTANCE_CORRECTION", 1, 12},
    {"STRING_PRINT-CUT_ADJUSTMENT", 1, 7},
    {"STRING_CROP-CUT_ADJUSTMENT", 1, 8},
    {"STRING_DRY_AFTER_PRINTING", 1, 9},
    {"STRING_DRYING_TIME", 1, 10},
    {"STRING_DRYING_TIME_PANDC", 1, 11},
};

constexpr Row kCleaning[] = {
    {"STRING_TEST_PRINT", 2, 0},
    {"STRING_CLEANING", 2, 1},
    {"STRING_MANUAL_CLEANING", 2, 2},
};

constexpr Row kMaintenance[] = {
    {"STRING_WIPER_REPLACEMENT", 3, 0},
    {"STRING_KNIFE_REPLACEMENT", 3, 2},
    {"STRING_CUTTER_REPLACEMENT", 3, 6},
    {"STRING_DRAIN_BOTTLE", 3, 3},
    {"STRING_SPECIAL_COLOR_INK_CIRCULATION", 3, 4, kSpecialColour},
    {"STRING_INK_RENUEWAL", 3, 5},
    {"STRING_TRAY_CLEANING", 3, 7},
    {"STRING_DRAIN_TRAY", 3, 8},
    {"STRING_DAMPER_CLEANING", 3, 9, kDamperFixed},
};

constexpr Row kSettings[] = {
    {"STRING_TEST_PRINT_POSITION", 5, 0},
    {"STRING_PRINTING_OPERATION_WIDTH", 5, 1},
    {"STRING_PREHEATING", 5, 2},
    {"STRING_DRYING_TIME_PER_SCAN", 5, 3},
    {"STRING_EDGE_DETECTION", 5, 4},
    {"STRING_SUCTION_SETTING", 5, 5},
    {"STRING_STICKING_PREVENTION", 5, 6},
    {"STRING_CLEANING_WHILE_PRINTING", 5, 7},
    {"STRING_OPERATION_AT_EMPTY_WHILE_PRINTING", 5, 8, kEmptyWhilePrinting},
    {"STRING_SHEET_LENGTH_REGISTRATION", 5, 13},
    {"STRING_FEED_BEFORE_CUTTING", 5, 14},
    {"STRING_CUT_SETTING_PRIORITIES", 5, 15},
    {"STRING_AUTOMATIC_CORRECTION", 5, 16},
    {"STRING_AUTOMATIC_MIDDLE_PINCH", 5, 17, kMiddlePinch},
    {"STRING_LED_ILLUMINATION", 5, 18, kLed},
    {"STRING_SLEEP_SETTING", 5, 9},
    {"STRING_SYSTEM_REPORT", 5, 12, nullptr, true},
    {"STRING_RESET", 5, 10},
    {"STRING_PREFERENCES", 5, 11},
    {"STRING_VERSION_INFO", 5, 19},
};

constexpr Group kGroups[] = {
    {"images/img_status.png", "STRING_STATUS", 0, {}},
    {"images/img_mediasetting.png", "STRING_MEDIA_SETTINGS", 1, kMedia},
    {"images/img_cleaning1.png", "STRING_CLEANING", 2, kCleaning},
    {"images/img_maintenance.png", "STRING_MAINTENANCE", 3, kMaintenance},
    {"images/img_preset.png", "STRING_PRESET", 4, {}},
    {"images/img_setting.png", "STRING_OTHER_SETTINGS", 5, kSettings},
};

static_assert(std::char_traits<char>::length(kSpecialColour) == kVariants);
static_assert(std::char_traits<char>::length(kDamperFixed) == kVariants);
static_assert(std::char_traits<char>::length(kEmptyWhilePrinting) == kVariants);
static_assert(std::char_traits<char>::length(kMiddlePinch) == kVariants);
static_assert(std::char_traits<char>::length(kLed) == kVariants);
}  // namespace

std::span<const Group> groups() { return kGroups; }

Variant variantOf(const printer::PrinterCtrlPlugin& ctl) {
  bool v2 = ctl.IsExistAutoPinch();
  Variant plain;
  if (ctl.getInkSlotNumber() == 4) {
    plain = k4InkSlot;
  } else {
    switch (ctl.inkType) {
      case 3:
      case 10:
        plain = k7Color;
        break;
      case 4:
      case 7:
      case 8:
      case 11:
      case 12:
      case 13:
        plain = k8Color;
        break;
      default:
        plain = k4Color;
    }
  }
  return static_cast<Variant>(plain + (v2 ? k8ColorV2 : 0));
}

bool shown(const Row& row, Variant variant, bool tablet) {
  if (!row.variants) return true;
  char c = row.variants[variant];
  return c == Both || (c == TabletOnly && tablet);
}

}  // namespace app::menu
