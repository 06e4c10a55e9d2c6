/*
 * Starts one printer job from each of two single-button pages. The reset runs in two steps,
 * onSet1() for the question and the panel check and onSet2() for the command itself, while the
 * report page only describes its job in a TestPrint and leaves running it to the base class.
 */
#include "screens/settings/action_settings.h"

#include "app/texts.h"

SettingsResetLayer* SettingsResetLayer::create(engine::Layer* parent, bool tabletPage,
                                               engine::Size size) {
  return make<SettingsResetLayer>(parent, tabletPage, size);
}

ValueScreen::PageItems SettingsResetLayer::controls() {
  return {button(
      "txt_reset.png", [this] { onSet1(); }, kShortButtonSize)};
}

// The panel is checked after the user has agreed, not when the popup opens, so the answer reflects
// the panel at that moment. Only the second button carries the action; the first has an empty one.
void SettingsResetLayer::onSet1() {
  auto go = guard([this](engine::Object*) {
    printerCtrl()->CommandGetPanelState(this, guard([this](int code) {
                                          if (isIdle(code))
                                            later([this] { onSet2(); });
                                          else
                                            showErrorPopup(code, true);
                                        }));
  });
  showPopup(app::text("STRING_RESET_SETTING_CONFIRM"), this, app::text("STRING_RESET_SETTING_BTN1"),
            {}, app::text("STRING_RESET_SETTING_BTN2"), go, -1, true);
}

void SettingsResetLayer::onSet2() {
  showIndicator(indicatorText());
  printerCtrl()->CommandSettingFactoryDefault(this, guard([this](int code) {
                                                // Hidden first, so that success, failure and a
                                                // cut-short answer all clear it; the last of these
                                                // shows no error.
                                                hideIndicator();
                                                if (printer::isError(code) && !cutShort())
                                                  showErrorPopup(code, true);
                                              }));
}

SettingsSystemReportLayer* SettingsSystemReportLayer::create(engine::Layer* parent, bool tabletPage,
                                                             engine::Size size) {
  return make<SettingsSystemReportLayer>(parent, tabletPage, size);
}

ValueScreen::PageItems SettingsSystemReportLayer::controls() {
  TestPrint report{.popupStem = keys().stem,
                   .indicatorKey = key("_INDICATOR_MSG"),
                   .start = TestPrint::operation(&PrinterCtrlPlugin::CommandSettingSystemReport),
                   .confirm = false};
  return {testPrintButton(report, "txt_print.png", kShortButtonSize)};
}
