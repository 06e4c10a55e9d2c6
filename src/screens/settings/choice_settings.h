// The system settings that are a choice among a few options, one screen each: a radio list (a
// wheel for suction), a save button and their help. Each is a row of one table; a value the
// panel showed as none of the options is never written back.
// Thread: engine thread only.
#pragma once

#include <string>
#include <vector>

#include "screens/common/value_screen.h"

// What a choice setting is: its keys, its printer operations, its options and their values.
struct ChoiceSetting {
  const char* stem;
  const char* title;  // nullptr: "STRING_" + stem
  Value<int>::Read read;
  Value<int>::Write write;
  std::vector<std::string> labels;  // keys of the radio rows, in row order
  ValueScreen::Rows rows;
  int helpBoxes;
  // A wheel instead of a radio list, its rows named by their values.
  std::string (*wheelLabel)(int value) = nullptr;
  bool alwaysWrite = false;  // every save writes the chosen row, changed or not
};

class ChoiceSettingLayer : public ValueScreen {
 public:
  Value<int> value;

 protected:
  explicit ChoiceSettingLayer(const ChoiceSetting& setting);
  PageItems controls() override;
  int helpBoxes() const override { return setting_.helpBoxes; }

 private:
  const ChoiceSetting& setting_;
};

// NOLINTBEGIN(bugprone-macro-parentheses): Name is a class name, which takes no parentheses.
#define POCKETDECK_CHOICE_SCREEN(Name)                                              \
  class Name : public ChoiceSettingLayer {                                          \
   public:                                                                          \
    static Name* create(engine::Layer* parent, bool tabletPage, engine::Size size); \
                                                                                    \
   private:                                                                         \
    friend class ValueScreen;                                                       \
    Name();                                                                         \
  };
// NOLINTEND(bugprone-macro-parentheses)
POCKETDECK_CHOICE_SCREEN(SettingsTestPrintPositionLayer)
POCKETDECK_CHOICE_SCREEN(SettingsPrintingOperationWidthLayer)
POCKETDECK_CHOICE_SCREEN(SettingsEdgeDetectionLayer)
POCKETDECK_CHOICE_SCREEN(SettingsSuctionSettingLayer)
POCKETDECK_CHOICE_SCREEN(SettingsStickingPreventionLayer)
POCKETDECK_CHOICE_SCREEN(SettingsOperationAtEmptyWhilePrintingLayer)
POCKETDECK_CHOICE_SCREEN(SettingsFeedBeforeCuttingLayer)
POCKETDECK_CHOICE_SCREEN(SettingsCutSettingPrioritiesLayer)
POCKETDECK_CHOICE_SCREEN(SettingsAutomaticCorrectionLayer)
POCKETDECK_CHOICE_SCREEN(SettingsAutomaticMiddlePinchLayer)
POCKETDECK_CHOICE_SCREEN(SettingsLEDIlluminationLayer)
#undef POCKETDECK_CHOICE_SCREEN
