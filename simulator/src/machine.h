#pragma once

// What the printer is and holds, apart from its screens: stored values, presets, covers, the
// lever, media, ink and the jobs it has finished.
//
// Thread: the printer's one thread.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model_facts.h"
#include "setting.h"
#include "sim/printer.h"

namespace sim {

constexpr int kPresets = 8;

class Machine {
 public:
  explicit Machine(const Config& config);

  const Config& config() const { return config_; }
  const ModelFacts& facts() const { return facts_; }
  Units units() const { return units_; }
  // The set-up screens change the units; stored temperatures and lengths follow.
  void changeUnits(const Units& units);

  int value(std::string_view id) const;
  void setValue(std::string_view id, int value);
  std::vector<std::string> valueNames() const;
  void factoryDefault();

  int currentPreset() const { return preset_; }
  // A media value as preset `preset` holds it; 0 for an unknown name or preset.
  int presetValue(int preset, std::string_view id) const;
  void loadPreset(int preset);
  void savePreset(int preset);

  // The machine's own parts.
  std::array<bool, 4> covers{};  // by Cover
  bool valveOpen = false;
  Lever lever = Lever::Low;
  bool bottleIn = true;
  bool media = true;
  bool basePointSet = false;
  int wasteBottle = 0;         // percent
  std::vector<int> inkLevels;  // percent per slot
  std::vector<Job> jobs;       // finished ones, oldest first

  bool coverOpen(Cover cover) const { return covers[static_cast<size_t>(cover)]; }
  // The level of a slot in tens, as the gauges show it (0 to 10).
  int inkTenths(int slot) const;
  std::string versionText() const;  // firmware version, e.g. "2.70"
  std::string menuVersionText() const;

 private:
  void resetValues();
  using Values = std::map<std::string, int, std::less<>>;
  // Temperatures and the sheet length of `values` from one set of units into another.
  static void convert(Values& values, const Units& from, const Units& to);

  Config config_;
  ModelFacts facts_;
  Units units_;
  Values values_;
  std::array<Values, kPresets> presets_;
  int preset_ = 0;
};

}  // namespace sim
