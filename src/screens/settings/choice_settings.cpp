/*
 * Drives eleven settings screens with one class and a table of constants. Each constant ties a
 * setting's printer operations to its options, the ChoiceSettingLayer constructor binds them to
 * value, and controls() turns the options into a radio list or a wheel. The macro at the end gives
 * each screen class its create() and a constructor that picks its constant. The layer holds its
 * constant by reference, so these must live as long as any screen.
 */
#include "screens/settings/choice_settings.h"

#include "app/texts.h"

namespace {
using P = PrinterCtrlPlugin;
// A marker one step past 100, not a percentage. kAutoRow must stay its position in the value list
// of kSuction.
constexpr int kAutoSuction = 110;
constexpr int kAutoRow = 11;

// Enable first, shown for any value but 0.
ValueScreen::Rows enableDisable() { return {.values = {1, 0}, .fallback = 0}; }

// Integer division gives the row: 70 is row 7, and a reading between steps such as 45 shows row 4,
// the 40% one. The automatic value 110 gives row 11.
int suctionRow(int value) { return value == kAutoSuction ? kAutoRow : value / 10; }
std::string suctionLabel(int value) {
  return value == kAutoSuction ? app::text("STRING_SUCTION_AUTO") : std::to_string(value) + "%";
}

// The fallback is a row, not a value: a reading outside the list, such as 5, marks the second row.
const ChoiceSetting kTestPrintPosition{
    "TEST_PRINT_POSITION",
    nullptr,
    &P::CommandSettingGetTestPrintPos,
    &P::CommandSettingSetTestPrintPos,
    {"STRING_TEST_PRINT_POSITION_VERTICAL", "STRING_TEST_PRINT_POSITION_HORIZON"},
    {.values = {0, 1}, .fallback = 1},
    2};
// Labels and values are matched by position, so the two lists must keep the same order and length:
// the third label goes with value 2.
const ChoiceSetting kPrintingOperationWidth{
    "PRINTING_OPERATION_WIDTH",
    nullptr,
    &P::CommandSettingGetFullWidth,
    &P::CommandSettingSetFullWidth,
    {"STRING_PRINTING_OPERATION_WIDTH_OFF", "STRING_PRINTING_OPERATION_WIDTH_FULL",
     "STRING_PRINTING_OPERATION_WIDTH_SHEET"},
    {.values = {0, 1, 2}},
    1};
// Here the value is not the row number: row 0 sends 1 and row 1 sends 0, so the labels must list
// enable first.
const ChoiceSetting kEdgeDetection{
    "EDGE_DETECTION",
    nullptr,
    &P::CommandSettingGetEdgeDetection,
    &P::CommandSettingSetEdgeDetection,
    {"STRING_EDGE_DETECTION_ENABLE", "STRING_EDGE_DETECTION_DISABLE"},
    enableDisable(),
    1};
// The labels are left empty because suctionLabel makes them from the values.
const ChoiceSetting kSuction{
    "SUCTION",
    "STRING_SUCTION_SETTING",
    &P::CommandSettingGetVacuumPower,
    &P::CommandSettingSetVacuumPower,
    {},
    {.values = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, kAutoSuction}, .shownRow = suctionRow},
    2,
    suctionLabel};
const ChoiceSetting kStickingPrevention{
    "STICKING_PREVENTION",
    nullptr,
    &P::CommandSettingGetMediaRelease,
    &P::CommandSettingSetMediaRelease,
    {"STRING_STICKING_PREVENTION_ENABLE", "STRING_STICKING_PREVENTION_DISABLE"},
    enableDisable(),
    2};
// The nullptr keeps this a radio list and is needed to reach the last field by position. That
// field, alwaysWrite, makes a save send the row even when it was not changed.
const ChoiceSetting kOperationAtEmpty{"OPERATION_AT_EMPTY_WHILE_PRINTING",
                                      nullptr,
                                      &P::CommandSettingGetEmptyMode,
                                      &P::CommandSettingSetEmptyMode,
                                      {"STRING_OPERATION_AT_EMPTY_WHILE_PRINTING_STOP",
                                       "STRING_OPERATION_AT_EMPTY_WHILE_PRINTING_CONTINUE"},
                                      {.values = {0, 1}},
                                      2,
                                      nullptr,
                                      true};
const ChoiceSetting kFeedBeforeCutting{
    "FEED_BEFORE_CUTTING",
    nullptr,
    &P::CommandSettingGetCuttingPrefeed,
    &P::CommandSettingSetCuttingPrefeed,
    {"STRING_FEED_BEFORE_CUTTING_ENABLE", "STRING_FEED_BEFORE_CUTTING_DISABLE"},
    enableDisable(),
    2};
const ChoiceSetting kCutSettingPriorities{
    "CUT_SETTING_PRIORITIES",
    nullptr,
    &P::CommandSettingGetCuttingPrior,
    &P::CommandSettingSetCuttingPrior,
    {"STRING_CUT_SETTING_PRIORITIES_COMMAND", "STRING_CUT_SETTING_PRIORITIES_MENU"},
    {.values = {0, 1}},
    2};
const ChoiceSetting kAutomaticCorrection{
    "AUTOMATIC_CORRECTION",
    nullptr,
    &P::CommandSettingGetCuttingAutoEnvMatch,
    &P::CommandSettingSetCuttingAutoEnvMatch,
    {"STRING_AUTOMATIC_CORRECTION_ENABLE", "STRING_AUTOMATIC_CORRECTION_DISABLE"},
    enableDisable(),
    2};
const ChoiceSetting kAutomaticMiddlePinch{
    "AUTOMATIC_MIDDLE_PINCH",
    nullptr,
    &P::CommandSettingGetAutoMiddlePinch,
    &P::CommandSettingSetAutoMiddlePinch,
    {"STRING_AUTOMATIC_MIDDLE_PINCH_ENABLE", "STRING_AUTOMATIC_MIDDLE_PINCH_DISABLE"},
    enableDisable(),
    2};
// Value 0 is the "on" row here, the reverse of the enable/disable settings, so enableDisable()
// would not fit.
const ChoiceSetting kLedIllumination{
    "LED_ILLUMINATION",
    nullptr,
    &P::CommandSettingGetPrintLight,
    &P::CommandSettingSetPrintLight,
    {"STRING_LED_ILLUMINATION_ON", "STRING_LED_ILLUMINATION_OFF", "STRING_LED_ILLUMINATION_AUTO"},
    {.values = {0, 1, 2}},
    1};
}  // namespace

// A null title is passed on as an empty string, which leaves the title key to be formed from the
// stem.
ChoiceSettingLayer::ChoiceSettingLayer(const ChoiceSetting& setting)
    : ValueScreen(Family::kSettings, {setting.stem, setting.title ? setting.title : ""}),
      value(this, setting.read, setting.write),
      setting_(setting) {
  value.alwaysWrite = setting.alwaysWrite;
  // No option in these tables has the value -1, whereas 0 is a real choice in every one of them
  // and could not stand for "not known".
  value.unknown = -1;
}

ValueScreen::PageItems ChoiceSettingLayer::controls() {
  // Radio labels are text keys, while wheelLabel returns finished text.
  if (!setting_.wheelLabel) return {radio(value, setting_.labels, setting_.rows), saveButton()};
  std::vector<std::string> labels;
  // Built from the same list that supplies the values, so each wheel row names what it sends: "0%"
  // to "100%" in tens, then the automatic one, twelve rows in all.
  for (int v : setting_.rows.values) labels.push_back(setting_.wheelLabel(v));
  return {choicePicker(value, labels, setting_.rows), saveButton()};
}

// The header undefines its own one-parameter macro of this name, which is what allows this
// two-parameter one.
#define POCKETDECK_CHOICE_SCREEN(Name, setting)                                   \
  Name* Name::create(engine::Layer* parent, bool tabletPage, engine::Size size) { \
    return make<Name>(parent, tabletPage, size);                                  \
  }                                                                               \
  Name::Name() : ChoiceSettingLayer(setting) {}
// A new setting needs a constant above, a line here and a line in the header's list.
POCKETDECK_CHOICE_SCREEN(SettingsTestPrintPositionLayer, kTestPrintPosition)
POCKETDECK_CHOICE_SCREEN(SettingsPrintingOperationWidthLayer, kPrintingOperationWidth)
POCKETDECK_CHOICE_SCREEN(SettingsEdgeDetectionLayer, kEdgeDetection)
POCKETDECK_CHOICE_SCREEN(SettingsSuctionSettingLayer, kSuction)
POCKETDECK_CHOICE_SCREEN(SettingsStickingPreventionLayer, kStickingPrevention)
POCKETDECK_CHOICE_SCREEN(SettingsOperationAtEmptyWhilePrintingLayer, kOperationAtEmpty)
POCKETDECK_CHOICE_SCREEN(SettingsFeedBeforeCuttingLayer, kFeedBeforeCutting)
POCKETDECK_CHOICE_SCREEN(SettingsCutSettingPrioritiesLayer, kCutSettingPriorities)
POCKETDECK_CHOICE_SCREEN(SettingsAutomaticCorrectionLayer, kAutomaticCorrection)
POCKETDECK_CHOICE_SCREEN(SettingsAutomaticMiddlePinchLayer, kAutomaticMiddlePinch)
POCKETDECK_CHOICE_SCREEN(SettingsLEDIlluminationLayer, kLedIllumination)
#undef POCKETDECK_CHOICE_SCREEN
