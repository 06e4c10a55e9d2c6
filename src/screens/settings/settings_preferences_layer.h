// The printer's three basic preferences: the language of its own panel, the length unit and the
// temperature unit. The printer takes them only at start-up, so a save switches it off, connects
// again and switches it on in its set-up mode, where the controller sets all three.
// Thread: engine thread only.
#pragma once

#include <vector>

#include "screens/common/value_screen.h"

class SettingsPreferencesLayer : public ValueScreen {
 public:
  static SettingsPreferencesLayer* create(engine::Layer* parent, bool tabletPage,
                                          engine::Size size);

  // {panel language 0 English / 1 Japanese, length 0 mm / 1 inch, temperature 0 °C / 1 °F}
  Value<std::vector<int>> configuration;

 private:
  friend class ValueScreen;
  SettingsPreferencesLayer();
  PageItems controls() override;
  int helpBoxes() const override { return 0; }
  Control choice(const char* labelKey, size_t element, std::vector<std::string> labels);
};
