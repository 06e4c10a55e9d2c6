#include "screens/settings/settings_preferences_layer.h"

#include "engine/stage.h"

namespace {
constexpr size_t kElements = 3;
constexpr size_t kLanguage = 0, kLength = 1, kTemperature = 2;

using Done = PrinterCtrlPlugin::Done;

// A step's failure, or an answer that cut it short, ends the cycle at once (inside the call-back,
// where the cut-short mark still holds).
bool ends(PrinterCtrlPlugin& ctl, int code) { return printer::isError(code) || ctl.wasCutShort(); }

// Power off with the new configuration kept, connect again, power on in the set-up mode.
void powerCycle(PrinterCtrlPlugin& ctl, engine::Node* screen, Done done,
                std::vector<int> configuration) {
  engine::Stage& stage = engine::Stage::get();
  ctl.CommandSettingSetConfiguration(
      screen,
      [&ctl, &stage, screen, done = std::move(done)](int off) {
        if (ends(ctl, off)) return done(off);
        stage.post(screen, [&ctl, &stage, screen, done] {
          ctl.CommandSettingSetConfigurationStep1(screen, [&ctl, &stage, screen, done](int on) {
            if (ends(ctl, on)) return done(on);
            stage.post(screen, [&ctl, screen, done] {
              ctl.CommandSettingSetConfigurationStep2(screen, done);
            });
          });
        });
      },
      std::move(configuration));
}
}  // namespace

SettingsPreferencesLayer* SettingsPreferencesLayer::create(engine::Layer* parent, bool tabletPage,
                                                           engine::Size size) {
  return make<SettingsPreferencesLayer>(parent, tabletPage, size);
}

SettingsPreferencesLayer::SettingsPreferencesLayer()
    : ValueScreen(Family::kSettings, {"PREFERENCES"}),
      configuration(this, &PrinterCtrlPlugin::CommandSettingGetConfiguration, powerCycle) {
  configuration.length = kElements;
}

ValueScreen::Control SettingsPreferencesLayer::choice(const char* labelKey, size_t element,
                                                      std::vector<std::string> labels) {
  return labeled(labelKey,
                 {PageLayer::RADIO_BUTTON(
                     std::move(labels), configuration.edited[element], [this, element](Result r) {
                       configuration.edited[element] = static_cast<int>(r.value);
                     })});
}

ValueScreen::PageItems SettingsPreferencesLayer::controls() {
  // The printer's own names of its choices, the same in every language.
  return {choice("STRING_PREFERENCES_LANGUAGE", kLanguage, {"ENGLISH", "JAPANESE"}),
          choice("STRING_PREFERENCES_LENGTH_UNIT", kLength, {"mm", "inch"}),
          choice("STRING_PREFERENCES_TEMP_UNIT", kTemperature, {"°C", "°F"}), saveButton()};
}
