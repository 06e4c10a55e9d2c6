#pragma once

// Every value the printer stores, by the English path of its screen.
//
// Thread: constant table built on first use. Failure: findValue gives null for unknown ids.

#include <string_view>
#include <vector>

#include "setting.h"

namespace sim {

const std::vector<Setting>& valueTable();
const Setting* findValue(std::string_view id);

// Ids used by more than the screen that shows them.
namespace ids {
inline constexpr std::string_view kHeadHeight = "MENU/HEAD HEIGHT";
inline constexpr std::string_view kSleepInterval = "MENU/SUB MENU/SLEEP/INTERVAL";
inline constexpr std::string_view kSheetLength = "MENU/SHEET REMAIN/SET LENGTH";
inline constexpr std::string_view kPeriodicMode = "MENU/SUB MENU/PERIODIC CL.";
inline constexpr std::string_view kPrintHeater = "FUNCTION/HEATER CONFIG/PRINT";
inline constexpr std::string_view kDryer = "FUNCTION/HEATER CONFIG/DRYER";
inline constexpr std::string_view kPreheating = "MENU/HEATER MENU/PREHEATING";
}  // namespace ids

// Head height as stored: the lever position taken by ENTER.
enum HeadHeightValue { kHeadHigh = 0, kHeadLow = 1, kHeadMiddle = 2 };

}  // namespace sim
