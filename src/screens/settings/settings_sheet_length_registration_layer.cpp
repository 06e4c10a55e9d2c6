/*
 * Builds the remaining-sheet page from three printer values. The configuration serves only to tell
 * the length unit, while the length and the automatic display each have their own save button. The
 * unit is looked at when controls() runs and decides which picker edits the length.
 */
#include "screens/settings/settings_sheet_length_registration_layer.h"

namespace {
constexpr size_t kLengthUnit = 1;
constexpr ValueScreen::Range kLengths{.min = 0, .max = 999, .step = 1};
}  // namespace

SettingsSheetLengthRegistrationLayer* SettingsSheetLengthRegistrationLayer::create(
    engine::Layer* parent, bool tabletPage, engine::Size size) {
  return make<SettingsSheetLengthRegistrationLayer>(parent, tabletPage, size);
}

SettingsSheetLengthRegistrationLayer::SettingsSheetLengthRegistrationLayer()
    : ValueScreen(Family::kSettings, {"SHEET_LENGTH_REGISTRATION"}) {
  autoDisplay.unknown = -1;
}

ValueScreen::PageItems SettingsSheetLengthRegistrationLayer::controls() {
  const auto& c = configuration.current;
  // The size test comes first to keep the index in range; an answer with fewer than two elements
  // counts as metric.
  bool feet = c.size() > kLengthUnit && c[kLengthUnit] != 0;
  TestPrint memo{
      .popupStem = keys().stem,
      .indicatorKey = key("_INDICATOR_MSG"),
      .start = TestPrint::operation(&PrinterCtrlPlugin::CommandSettingSheetRemainPrintMemo),
      .confirm = false};
  // Both pickers share the range 0 to 999: a value of 125 is 12.5 m in the decimal one and 125' in
  // the other.
  return {testPrintButton(memo, "txt_printmemo.png"),
          feet ? numberPicker(length, kLengths, "'") : decimalPicker(length, kLengths, 1, " m"),
          saveButton(length),
          labeled("STRING_SHEET_LENGTH_REGISTRATION_SETTING",
                  radio(autoDisplay,
                        {"STRING_SHEET_LENGTH_REGISTRATION_ENABLE",
                         "STRING_SHEET_LENGTH_REGISTRATION_DISABLE"},
                        {.values = {1, 0}, .fallback = 0})),
          saveButton(autoDisplay)};
}
