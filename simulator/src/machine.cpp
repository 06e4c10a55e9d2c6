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
  return f % 2 == 0 ? f : f + 1;
}

int fahrenheitToCelsius(int f) { return static_cast<int>(std::lround((f - 32) * 5.0 / 9.0)); }

}  // namespace

Machine::Machine(const Config& config) : config_(config), facts_(modelFacts(config.model)) {
  units_ = {config.language, config.inch, config.fahrenheit};
  media = config.mediaSetUp;
  wasteBottle = std::clamp(config.wasteBottle, 0, 100);
  inkLevels = config.inkLevels;
  inkLevels.resize(static_cast<size_t>(facts_.inkSlots), kDefaultInkLevel);
  resetValues();
  for (auto& preset : presets_) preset = values_;
}

void Machine::resetValues() {
  values_.clear();
  for (const ValueSpec& spec : valueTable()) values_[spec.id] = spec.initial;
  // Values are kept in the units the panel shows.
  if (units_.fahrenheit) {
    for (auto id : {ids::kPrintHeater, ids::kDryer}) {
      auto it = values_.find(id);
      if (it->second != 0) it->second = celsiusToFahrenheit(it->second);
    }
  }
  if (units_.inch) {
    auto it = values_.find(ids::kSheetLength);
    it->second = static_cast<int>(std::lround(it->second / 10.0 / kMetresPerFoot));
  }
}

void Machine::changeUnits(const Units& units) {
  if (units.fahrenheit != units_.fahrenheit) {
    for (auto id : {ids::kPrintHeater, ids::kDryer}) {
      int& v = values_.find(id)->second;
      if (v != 0) v = units.fahrenheit ? celsiusToFahrenheit(v) : fahrenheitToCelsius(v);
    }
  }
  if (units.inch != units_.inch) {
    int& v = values_.find(ids::kSheetLength)->second;
    const double metres = units_.inch ? v * kMetresPerFoot : v / 10.0;
    v = static_cast<int>(std::lround(units.inch ? metres / kMetresPerFoot : metres * 10.0));
    v = std::clamp(v, 0, 999);
  }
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
  resetValues();
  for (auto& preset : presets_) preset = values_;
  preset_ = 0;
  media = false;
  basePointSet = false;
}

void Machine::loadPreset(int preset) {
  preset_ = ((preset % kPresets) + kPresets) % kPresets;
  for (const ValueSpec& spec : valueTable()) {
    if (spec.media) values_[spec.id] = presets_[static_cast<size_t>(preset_)][spec.id];
  }
}

void Machine::savePreset(int preset) {
  preset_ = ((preset % kPresets) + kPresets) % kPresets;
  for (const ValueSpec& spec : valueTable()) {
    if (spec.media) presets_[static_cast<size_t>(preset_)][spec.id] = values_[spec.id];
  }
}

int Machine::inkTenths(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(inkLevels.size())) return 0;
  return std::clamp((inkLevels[static_cast<size_t>(slot)] + 5) / 10, 0, 10);
}

std::string Machine::versionText() const {
  return config_.firmware.empty() ? facts_.version : config_.firmware;
}

std::string Machine::menuVersionText() const {
  return config_.menuVersion.empty() ? facts_.version : config_.menuVersion;
}

}  // namespace sim
