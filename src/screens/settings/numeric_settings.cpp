/*
 * Builds three settings screens whose controls need more than a fixed list of options. Drying time
 * is a single decimal picker, preheating takes one label from a second reading, and cleaning while
 * printing edits a mode and an interval as one pair. In the last, choosing a mode also updates
 * whether the interval picker can be used.
 */
#include "screens/settings/numeric_settings.h"

#include "app/texts.h"
#include "engine/menu.h"

namespace {
constexpr size_t kUnitElement = 2;
constexpr size_t kMode = 0, kInterval = 1;
// Modes are the row numbers of the radio list in controls(), so reordering its labels would change
// what these two mean.
constexpr int kIntervalByJob = 2, kIntervalByTime = 3;
constexpr size_t kPeriodicValues = 2;
}  // namespace

// --- drying time per scan ---

SettingsDryTimePerScanLayer* SettingsDryTimePerScanLayer::create(engine::Layer* parent,
                                                                 bool tabletPage,
                                                                 engine::Size size) {
  return make<SettingsDryTimePerScanLayer>(parent, tabletPage, size);
}

ValueScreen::PageItems SettingsDryTimePerScanLayer::controls() {
  // The value counts tenths: 15 reads as 1.5 sec, and the range ends at 10.0 sec.
  return {decimalPicker(interval, {.min = 0, .max = 100, .step = 1}, 1, " sec"), saveButton()};
}

// --- preheating ---

SettingsPreheatingLayer* SettingsPreheatingLayer::create(engine::Layer* parent, bool tabletPage,
                                                         engine::Size size) {
  return make<SettingsPreheatingLayer>(parent, tabletPage, size);
}

SettingsPreheatingLayer::SettingsPreheatingLayer()
    : ValueScreen(Family::kSettings, {"PREHEATING"}) {
  // 0 is a real choice here, so it cannot also mean that nothing is known.
  preheating.unknown = -1;
}

ValueScreen::PageItems SettingsPreheatingLayer::controls() {
  const auto& c = configuration.current;
  // The size check covers a reading that is missing or too short, which gets the 30 label. The
  // unit changes only the label: the middle row sends 1 either way.
  bool fahrenheit = c.size() > kUnitElement && c[kUnitElement] != 0;
  return {
      radio(preheating,
            {"STRING_PREHEATING_MENU", fahrenheit ? "STRING_PREHEATING_86" : "STRING_PREHEATING_30",
             "STRING_PREHEATING_OFF"},
            {.values = {0, 1, 2}}),
      saveButton()};
}

// --- cleaning while printing ---

SettingsCleaningWhilePrintingLayer* SettingsCleaningWhilePrintingLayer::create(
    engine::Layer* parent, bool tabletPage, engine::Size size) {
  return make<SettingsCleaningWhilePrintingLayer>(parent, tabletPage, size);
}

SettingsCleaningWhilePrintingLayer::SettingsCleaningWhilePrintingLayer()
    : ValueScreen(Family::kSettings, {"CLEANING_WHILE_PRINTING"}) {
  // controls() indexes both the mode and the interval without a size check, so it depends on this
  // length.
  periodic.length = kPeriodicValues;
}

ValueScreen::PageItems SettingsCleaningWhilePrintingLayer::controls() {
  std::vector<int>& edited = periodic.edited;
  std::vector<std::string> modes;
  for (const char* k :
       {"STRING_CLEANING_WHILE_PRINTING_NONE", "STRING_CLEANING_WHILE_PRINTING_PAGE",
        "STRING_CLEANING_WHILE_PRINTING_INTERVAL_JOB",
        "STRING_CLEANING_WHILE_PRINTING_INTERVAL_TIME"})
    modes.push_back(app::text(k));
  // The row number is stored as the mode as it stands, and must be stored before
  // ctrlPagePickerEnable() reads it.
  Control mode{PageLayer::RADIO_BUTTON(modes, edited[kMode], guard([this](Result r) {
                                         periodic.edited[kMode] = static_cast<int>(r.value);
                                         ctrlPagePickerEnable();
                                       }))};
  Control interval =
      labeled("STRING_CLEANING_WHILE_PRINTING_INTERVAL_TIME_TITLE",
              {PageLayer::PICKER_NUMBER(edited[kInterval], 10, 990, 10, " min", [this](Result r) {
                periodic.edited[kInterval] = static_cast<int>(r.value);
              })});
  return {mode, interval, saveButton()};
}

// Runs when the page is shown and after each change of mode: mode 1 disables the picker, mode 2 or
// 3 enables it. It finds the picker by type, not by a fixed position, so any other number picker
// added to this page would be switched along with it.
void SettingsCleaningWhilePrintingLayer::ctrlPagePickerEnable() {
  if (!page()) return;
  for (int i = 0; const PageLayer::StoreData* d = page()->store(i); ++i) {
    if (d->type != PageLayer::kPickerNumber) continue;
    if (engine::MenuItem* field = PageLayer::getPickerItem(page()->getMainItemNode(i))) {
      int mode = periodic.edited[kMode];
      field->setEnabled(mode == kIntervalByJob || mode == kIntervalByTime);
    }
  }
}
