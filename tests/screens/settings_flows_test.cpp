// What the settings and preset screens do besides reading and saving one value: the power cycle
// of the preferences, the factory reset, the system report, the presets, and values the page
// cannot show as a choice.
#include "screens/media/heater_setting_layer.h"
#include "screens/media/preset_layer.h"
#include "screens/settings/choice_settings.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

TEST(Preferences, SavingSwitchesThePrinterOffAndOnInItsSetUpWithTheNewUnits) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  BaseLayer::movePage(5, 11, nullptr);
  ASSERT_NE(s.shownScreen(), nullptr);
  ASSERT_TRUE(s.h.tapLabel("°F"));
  ASSERT_TRUE(s.save());
  // The printer is still on when the save is tapped, so the wait for it to go off comes first; a
  // wait for on alone would end at once.
  ASSERT_TRUE(s.h.runUntil([&] { return !s.h.printer().poweredOn(); }, 30)) << "switched off";
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.printer().poweredOn(); }, 200));
  ASSERT_TRUE(s.quiet(200));
  EXPECT_FALSE(BaseLayer::mIsErrorPopup);
  EXPECT_EQ(s.ctl().configuration, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(s.h.printer().cursor(), "") << "back at the top display";
  EXPECT_EQ(s.h.printer().value("FUNCTION/HEATER CONFIG/PRINT"), 96) << "35 °C now shown in °F";
}

TEST(Reset, AsksFirstAndOnlyTheSecondAnswerResets) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  // A marker on the printer: the first answer must leave the 90 alone, even after three seconds in
  // which a reset could show.
  s.h.printer().setValue("MENU/SUB MENU/SLEEP/INTERVAL", 90);
  BaseLayer::movePage(5, 10, nullptr);
  ASSERT_NE(s.shownScreen(), nullptr);
  ASSERT_TRUE(s.tapButton(0));
  ASSERT_TRUE(s.tapKey("STRING_RESET_SETTING_BTN1"));
  s.h.advance(3);
  EXPECT_EQ(s.h.printer().value("MENU/SUB MENU/SLEEP/INTERVAL"), 90);
  ASSERT_TRUE(s.tapButton(0));
  ASSERT_TRUE(s.tapKey("STRING_RESET_SETTING_BTN2"));
  s.h.advance(1);
  ASSERT_TRUE(s.quiet(60));
  // back() on an empty list is undefined, so the test stops here when no job has finished and
  // prints the texts on the screen.
  ASSERT_FALSE(s.h.printer().finishedJobs().empty())
      << ::testing::PrintToString(s.h.visibleTexts());
  EXPECT_EQ(s.h.printer().finishedJobs().back().name, "FACTORY DEFAULT");
  EXPECT_FALSE(BaseLayer::mIsErrorPopup);
}

TEST(SystemReport, PrintsWithoutAskingAndIsFollowed) {
  Screens s(true, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  BaseLayer::movePage(5, 12, nullptr);
  ASSERT_NE(s.shownScreen(), nullptr);
  ASSERT_TRUE(s.tapButton(0));
  // No answer is tapped between the button and this wait, so a question in between would make it
  // time out.
  ASSERT_TRUE(s.h.runUntil([&] { return s.screen()->isVisiblePopupForTestPrint(); }, 15));
  ASSERT_TRUE(s.h.runUntil([&] { return !s.h.printer().finishedJobs().empty(); }, 120));
  EXPECT_EQ(s.h.printer().finishedJobs().front().name, "SYSTEM REPORT");
}

TEST(ChoiceValues, AValueThatIsNoOptionIsNeverWrittenBack) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  BaseLayer::movePage(5, 8, nullptr);  // every save writes the chosen option, changed or not
  auto* screen = dynamic_cast<SettingsOperationAtEmptyWhilePrintingLayer*>(s.shownScreen());
  ASSERT_NE(screen, nullptr);
  // As when the panel showed neither option.
  screen->value.current = screen->value.edited = -1;
  // With both values at -1 there is no choice to send. The option tapped below gives one, and the
  // same button then writes 1.
  ASSERT_TRUE(s.save());
  s.h.advance(3);
  EXPECT_FALSE(s.indicatorShown()) << "nothing to write";
  ASSERT_TRUE(s.h.tapLabel(s.text("STRING_OPERATION_AT_EMPTY_WHILE_PRINTING_CONTINUE")));
  ASSERT_TRUE(s.save());
  ASSERT_TRUE(s.quiet(30));
  EXPECT_EQ(s.h.printer().value("MENU/SUB MENU/INK CONTROL/EMPTY MODE"), 1);
}

TEST(HeaterValues, ADryerAboveTheListIsShownAsItIsAndNotWrittenUnlessChanged) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  // Set before the page is opened, so that its first read already finds the 55.
  s.h.printer().setValue("FUNCTION/HEATER CONFIG/DRYER", 55);
  ASSERT_NE(s.open("STRING_MEDIA_SETTINGS", "STRING_HEATER_SETTINGS"), nullptr);
  EXPECT_EQ(s.fieldText(1), "55°C");
  ASSERT_TRUE(s.pick(0, 1));  // the print heater only
  // One row on from 35 is 36: the log shows that the wheel's choice reached the screen before
  // anything is saved.
  EXPECT_TRUE(s.h.device().logged("screens", "handler_picker_printheater index=7 set(36)"));
  ASSERT_TRUE(s.save());
  ASSERT_TRUE(s.quiet(30));
  EXPECT_EQ(s.h.printer().value("FUNCTION/HEATER CONFIG/PRINT"), 36);
  EXPECT_EQ(s.h.printer().value("FUNCTION/HEATER CONFIG/DRYER"), 55);
}

TEST(Presets, StepsCountRoundTheListFromTheCurrentPreset) {
  EXPECT_EQ(PresetLayer::stepsTo(5, 2), 3);
  // The target comes first, the current preset second: from 6 the steps go to 7, 0 and 1, which
  // makes 3.
  EXPECT_EQ(PresetLayer::stepsTo(1, 6), 3);
  EXPECT_EQ(PresetLayer::stepsTo(4, 4), 0);
}

TEST(Presets, SaveAndLoadThePickedPresetAndRenameItHere) {
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  BaseLayer::movePage(4, 0, nullptr);
  ASSERT_TRUE(s.waitFor<PresetLayer>(10));
  s.h.advance(1);
  auto* screen = s.find<PresetLayer>();
  int current = s.h.printer().currentPreset();
  // Three on from the current preset, wrapped to stay in the list: with eight presets, 6 gives 1.
  int target = (current + 3) % PresetLayer::kPresets;
  // The target is passed as the number of rows to turn, which picks that preset only if the wheel
  // opens on its first row; the next check confirms the choice.
  ASSERT_TRUE(s.pick(0, target));
  EXPECT_EQ(screen->selectedPreset, target);
  ASSERT_TRUE(s.tapButton(0));  // save
  // The indicator is awaited first, so that the quiet wait cannot pass before the save has begun.
  ASSERT_TRUE(s.h.runUntil([&] { return s.indicatorShown(); }, 5));
  ASSERT_TRUE(s.quiet(60));
  EXPECT_EQ(s.h.printer().currentPreset(), target);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup);

  screen->onShowPopupEdit();
  ASSERT_TRUE(s.waitForKey("STRING_POPUP_PRESET_BTN2", 5));
  // Names count from 1 and presets from 0: target 1 is shown as NAME2.
  EXPECT_NE(s.h.findLabel("NAME" + std::to_string(target + 1)), nullptr);
}

}  // namespace
}  // namespace screentest
