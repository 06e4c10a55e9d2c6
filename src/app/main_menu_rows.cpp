/*
 * Holds the menu's groups and rows as constant tables and decides which rows a printer gets.
 * variantOf turns the controller's slot count, ink type and auto pinch into one of eight columns;
 * shown then reads that column's letter in the row's string. The strings are indexed directly by
 * the enumeration, so their letters and the order of Variant have to change together.
 */
#include "app/main_menu_rows.h"

#include <string>

#include "app/page_ids.h"
#include "printer/printer_ctrl_plugin.h"

namespace app::menu {

namespace {
using namespace page;

//                                      8C 7C 4C 4S 8C2 7C2 4C2 4S2
constexpr const char* kSpecialColour = "b---b---";
// Both layouts with 8 colours, the tablet alone with 7 or 4, neither with 4 ink slots.
constexpr const char* kDamperFixed = "btt-btt-";
// Left out for the two 4-colour variants only.
constexpr const char* kEmptyWhilePrinting = "bb-bbb-b";
// Shown only in the V2 half, which variantOf picks when the printer has auto pinch.
constexpr const char* kMiddlePinch = "----bbbb";
constexpr const char* kLed = "bbb-bbb-";

constexpr Row kMediaRows[] = {
    {"STRING_BATCH_SETTINGS", kMediaSettings, media::BATCH_SETTINGS},
    {"STRING_HEATER_SETTINGS", kMediaSettings, media::HEATER_SETTINGS},
    {"STRING_PRINT-HEAD_HEIGHT", kMediaSettings, media::PRINT_HEAD_HEIGHT},
    {"STRING_FEED_CALIBRATION", kMediaSettings, media::FEED_CALIBRATION},
    {"STRING_BIDIRECTIONAL_ADJUSTMENT_SIMPLE", kMediaSettings, media::BIDIR_ADJ_SIMPLE},
    {"STRING_BIDIRECTIONAL_ADJUSTMENT_DETAILED", kMediaSettings, media::BIDIR_ADJ_DETAILED},
    {"STRING_CUTTER_BLADE_ADJUSTMENT", kMediaSettings, media::CUTTER_ADJ},
    {"STRING_CUT_DISTANCE_CORRECTION", kMediaSettings, media::CUT_DISTANCE},
    {"STRING_PRINT-CUT_ADJUSTMENT", kMediaSettings, media::PRINT_CUT},
    {"STRING_CROP-CUT_ADJUSTMENT", kMediaSettings, media::CROP_CUT},
    {"STRING_DRY_AFTER_PRINTING", kMediaSettings, media::DRY_AFTER},
    {"STRING_DRYING_TIME", kMediaSettings, media::DRYING},
    {"STRING_DRYING_TIME_PANDC", kMediaSettings, media::DRYING_PANDC},
};

constexpr Row kCleaningRows[] = {
    {"STRING_TEST_PRINT", kCleaning, cleaning::TEST_PRINT},
    {"STRING_CLEANING", kCleaning, cleaning::CLEANING},
    {"STRING_MANUAL_CLEANING", kCleaning, cleaning::MANUAL_CLEANING},
};

// The order here is the order in the menu; the page ids run differently, and the felt replacement
// page has no row.
constexpr Row kMaintenanceRows[] = {
    {"STRING_WIPER_REPLACEMENT", kMaintenance, maintenance::WIPER_REPLACEMENT},
    {"STRING_KNIFE_REPLACEMENT", kMaintenance, maintenance::KNIFE_REPLACEMENT},
    {"STRING_CUTTER_REPLACEMENT", kMaintenance, maintenance::CUTTER_REPLACEMENT},
    {"STRING_DRAIN_BOTTLE", kMaintenance, maintenance::DRAIN_BOTTLE},
    {"STRING_SPECIAL_COLOR_INK_CIRCULATION", kMaintenance,
     maintenance::SPECIAL_COLOR_INK_CIRCULATION, kSpecialColour},
    {"STRING_INK_RENUEWAL", kMaintenance, maintenance::INK_RENUEWAL},
    {"STRING_TRAY_CLEANING", kMaintenance, maintenance::TRAY_CLEANING},
    {"STRING_DRAIN_TRAY", kMaintenance, maintenance::DRAIN_TRAY},
    {"STRING_DAMPER_CLEANING", kMaintenance, maintenance::DAMPER_CLEANING, kDamperFixed},
};

// The system report spells out a null variant string only to reach the phoneDirect flag behind it.
constexpr Row kSettingsRows[] = {
    {"STRING_TEST_PRINT_POSITION", kSettings, settings::TEST_PRINT_POSITION},
    {"STRING_PRINTING_OPERATION_WIDTH", kSettings, settings::PRINTING_OPERATION_WIDTH},
    {"STRING_PREHEATING", kSettings, settings::PREHEATING},
    {"STRING_DRYING_TIME_PER_SCAN", kSettings, settings::DRY_TIME_PER_SCAN},
    {"STRING_EDGE_DETECTION", kSettings, settings::EDGE_DETECTION},
    {"STRING_SUCTION_SETTING", kSettings, settings::SUCTION},
    {"STRING_STICKING_PREVENTION", kSettings, settings::STICKING_PREVENTION},
    {"STRING_CLEANING_WHILE_PRINTING", kSettings, settings::CLEANING_WHILE_PRINTING},
    {"STRING_OPERATION_AT_EMPTY_WHILE_PRINTING", kSettings, settings::OPERATION_AT_EMPTY,
     kEmptyWhilePrinting},
    {"STRING_SHEET_LENGTH_REGISTRATION", kSettings, settings::SHEET_LENGTH_REGISTRATION},
    {"STRING_FEED_BEFORE_CUTTING", kSettings, settings::FEED_BEFORE_CUTTING},
    {"STRING_CUT_SETTING_PRIORITIES", kSettings, settings::CUT_SETTING_PRIORITIES},
    {"STRING_AUTOMATIC_CORRECTION", kSettings, settings::AUTOMATIC_CORRECTION},
    {"STRING_AUTOMATIC_MIDDLE_PINCH", kSettings, settings::AUTOMATIC_MIDDLE_PINCH, kMiddlePinch},
    {"STRING_LED_ILLUMINATION", kSettings, settings::LED_ILLUMINATION, kLed},
    {"STRING_SLEEP_SETTING", kSettings, settings::SLEEP},
    {"STRING_SYSTEM_REPORT", kSettings, settings::SYSTEM_REPORT, nullptr, true},
    {"STRING_RESET", kSettings, settings::RESET},
    {"STRING_PREFERENCES", kSettings, settings::PREFERENCES},
    {"STRING_VERSION_INFO", kSettings, settings::VERSION_INFO},
};

// The router hands the page id of status (0) and preset (4) to the menu as an index, so these two
// groups must keep those positions.
constexpr Group kGroups[] = {
    {"images/img_status.png", "STRING_STATUS", kStatus, {}},
    {"images/img_mediasetting.png", "STRING_MEDIA_SETTINGS", kMediaSettings, kMediaRows},
    {"images/img_cleaning1.png", "STRING_CLEANING", kCleaning, kCleaningRows},
    {"images/img_maintenance.png", "STRING_MAINTENANCE", kMaintenance, kMaintenanceRows},
    {"images/img_preset.png", "STRING_PRESET", kPreset, {}},
    {"images/img_setting.png", "STRING_OTHER_SETTINGS", kSettings, kSettingsRows},
};

// A string one letter short would read its terminating zero as the last variant's letter and
// silently hide the row. A new Variant makes these checks fail until the strings have a letter for
// it.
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
  // The slot count comes first: with 4 slots the ink type is not looked at.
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
      // An ink type not listed above gets the 4-colour rows.
      default:
        plain = k4Color;
    }
  }
  // The V2 columns repeat the plain ones in the same order 4 places on: k7Color (1) with auto
  // pinch becomes k7ColorV2 (5).
  return static_cast<Variant>(plain + (v2 ? k8ColorV2 : 0));
}

// Example: the damper row on k7Color finds 't' at index 1, so it appears on a tablet and not on a
// phone. The variant must be below kVariants, which has no letter.
bool shown(const Row& row, Variant variant, bool tablet) {
  if (!row.variants) return true;
  char c = row.variants[variant];
  return c == Both || (c == TabletOnly && tablet);
}

}  // namespace app::menu
