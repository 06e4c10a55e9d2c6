/*
 * Compares the value a settings screen treats as current with the one the printer holds. A table
 * pairs each screen class with a printer path, and look() uses the entry that fits the shown
 * screen. It remembers the screen, entry and value it last saw, so the printer is asked only when
 * one of them changes.
 */
#include "save_watch.h"

#include <functional>

#include "screens/media/cutter_adj_layer.h"
#include "screens/media/heater_setting_layer.h"
#include "screens/settings/numeric_settings.h"
#include "screens/settings/settings_sheet_length_registration_layer.h"
#include "screens/settings/settings_sleep_setting_layer.h"

namespace soak {

namespace {

struct Watched {
  const char* path;  // the printer's stored value
  std::function<Value<int>*(ValueScreen*)> value;
};

// Null for a screen of another class, so look() can try the next entry.
template <class S, Value<int> S::*member>
Value<int>* of(ValueScreen* screen) {
  auto* s = dynamic_cast<S*>(screen);
  return s ? &(s->*member) : nullptr;
}

const Watched kWatched[] = {
    {"MENU/SUB MENU/SLEEP/INTERVAL",
     of<SettingsSleepSettingLayer, &SettingsSleepSettingLayer::interval>},
    {"MENU/SUB MENU/SCAN INTERVAL",
     of<SettingsDryTimePerScanLayer, &SettingsDryTimePerScanLayer::interval>},
    {"FUNCTION/HEATER CONFIG/PRINT", of<HeaterSettingLayer, &HeaterSettingLayer::printHeater>},
    {"FUNCTION/CUT CONFIG/FORCE", of<CutterAdjLayer, &CutterAdjLayer::force>},
    {"MENU/SHEET REMAIN/SET LENGTH",
     of<SettingsSheetLengthRegistrationLayer, &SettingsSheetLengthRegistrationLayer::length>},
};

}  // namespace

std::string SaveWatch::look() {
  auto* screen = dynamic_cast<ValueScreen*>(app_.screen());
  if (!screen || !screen->page()) return {};
  Value<int>* value = nullptr;
  int row = -1;
  for (size_t i = 0; i < std::size(kWatched) && !value; ++i)
    if ((value = kWatched[i].value(screen))) row = static_cast<int>(i);
  if (!value) return {};
  // A newly met screen counts as a read, a later change on it as a save: 5 at opening is a read, 7
  // afterwards a save, and 7 again returns early.
  bool fresh = screen_.get() != screen || row_ != row;
  if (!fresh && value->current == last_) return {};
  // Stored before the comparison, so a mismatch is reported once, not at each later call.
  screen_ = engine::WeakHandle(screen);
  row_ = row;
  last_ = value->current;
  (fresh ? readsChecked : savesChecked)++;
  int stored = app_.h.printer().value(kWatched[row].path);
  if (stored == value->current) return {};
  return std::string(fresh ? "read " : "saved ") + kWatched[row].path + " as " +
         std::to_string(value->current) + " but the printer holds " + std::to_string(stored);
}

}  // namespace soak
