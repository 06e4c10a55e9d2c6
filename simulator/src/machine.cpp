/*
 * Holds the printer's settings, presets and supplies. Values are stored in the units the panel
 * shows, so a change of units converts the current values and every preset together. Presets
 * exchange only the settings marked as media with the current values.
 */
#include "machine.h"

#include <algorithm>
#include <cmath>

#include "value_table.h"

namespace sim {

namespace {

constexpr int kDefaultInkLevel = 80;
constexpr double kMetresPerFoot = 0.3048;

int celsiusToFahrenheit(int c) {
  // The panel steps Fahrenheit in twos from 86.
  const int f = static_cast<int>(std::lround(c * 9.0 / 5.0 + 32.0));
  // Odd results go up to the next even one, so a round trip may shift: 35 C gives 95, then 96,
  // which returns as 36 C.
  return f % 2 == 0 ? f : f + 1;
}

int fahrenheitToCelsius(int f) { return static_cast<int>(std::lround((f - 32) * 5.0 / 9.0)); }

}  // namespace

Machine::Machine(const Config& config) : config_(config), facts_(modelFacts(config.model)) {
  // Units must be set before resetValues, which converts the defaults to them.
  units_ = {config.language, config.inch, config.fahrenheit};
  media = config.mediaSetUp;
  wasteBottle = std::clamp(config.wasteBottle, 0, 100);
  inkLevels = config.inkLevels;
  // Cuts surplus levels or fills missing slots with the default.
  inkLevels.resize(static_cast<size_t>(facts_.inkSlots), kDefaultInkLevel);
  resetValues();
  for (auto& preset : presets_) preset = values_;
}

void Machine::resetValues() {
  values_.clear();
  for (const Setting& setting : valueTable()) values_[setting.id] = setting.initial;
  // The table holds C and metres; values are kept in the units the panel shows.
  convert(values_, Units{}, units_);
}

void Machine::convert(Values& values, const Units& from, const Units& to) {
  if (from.fahrenheit != to.fahrenheit) {
    for (auto id : {ids::kPrintHeater, ids::kDryer}) {
      int& v = values.find(id)->second;
      // Zero stays zero in both units; converted, it would turn into 32 F.
      if (v == 0) continue;
      const Setting* setting = findValue(id);
      v = to.fahrenheit ? std::min(celsiusToFahrenheit(v), setting->fahrenheitMax)
                        : std::min(fahrenheitToCelsius(v), setting->max);
    }
  }
  if (from.inch != to.inch) {
    int& v = values.find(ids::kSheetLength)->second;
    // Feet are whole numbers, metres are tenths: 25 means 2.5 m and becomes 8 ft, which returns as
    // 24.
    const double metres = from.inch ? v * kMetresPerFoot : v / 10.0;
    v = std::clamp(static_cast<int>(std::lround(to.inch ? metres / kMetresPerFoot : metres * 10.0)),
                   0, 999);
  }
}

void Machine::changeUnits(const Units& units) {
  convert(values_, units_, units);
  // Presets need the old units_ too, so it is overwritten last.
  for (Values& preset : presets_) convert(preset, units_, units);
  units_ = units;
}

int Machine::value(std::string_view id) const {
  auto it = values_.find(id);
  return it == values_.end() ? 0 : it->second;
}

void Machine::setValue(std::string_view id, int v) {
  auto it = values_.find(id);
  if (it != values_.end()) it->second = v;
}

std::vector<std::string> Machine::valueNames() const {
  std::vector<std::string> names;
  for (const auto& [id, v] : values_) names.push_back(id);
  return names;
}

void Machine::factoryDefault() {
  // The chosen units survive, as the defaults are converted to them again.
  resetValues();
  for (auto& preset : presets_) preset = values_;
  preset_ = 0;
  media = false;
  basePointSet = false;
}

int Machine::presetValue(int preset, std::string_view id) const {
  if (preset < 0 || preset >= kPresets) return 0;
  const Values& values = presets_[static_cast<size_t>(preset)];
  auto it = values.find(id);
  return it == values.end() ? 0 : it->second;
}

void Machine::loadPreset(int preset) {
  // Wraps both ways: adding kPresets turns the negative remainder of -1 into the last preset.
  preset_ = ((preset % kPresets) + kPresets) % kPresets;
  for (const Setting& setting : valueTable()) {
    if (setting.media) values_[setting.id] = presets_[static_cast<size_t>(preset_)][setting.id];
  }
}

void Machine::savePreset(int preset) {
  preset_ = ((preset % kPresets) + kPresets) % kPresets;
  for (const Setting& setting : valueTable()) {
    if (setting.media) presets_[static_cast<size_t>(preset_)][setting.id] = values_[setting.id];
  }
}

int Machine::inkTenths(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(inkLevels.size())) return 0;
  // Rounds to the nearest tenth: 84 gives 8, 85 gives 9.
  return std::clamp((inkLevels[static_cast<size_t>(slot)] + 5) / 10, 0, 10);
}

std::string Machine::versionText() const {
  return config_.firmware.empty() ? facts_.version : config_.firmware;
}

std::string Machine::menuVersionText() const {
  // Falls back to the model's version, not to a configured firmware.
  return config_.menuVersion.empty() ? facts_.version : config_.menuVersion;
}

}  // namespace sim
