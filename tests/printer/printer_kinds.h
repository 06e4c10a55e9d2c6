// The kinds of printer the operation tables run on: each model family, both panel languages, both
// unit sets, both menu generations, with and without media.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "sim/printer.h"

namespace printer_test {

struct Kind {
  std::string name;
  sim::Config config;
};
inline void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

inline sim::Config kindConfig(const char* model, sim::Language language, bool newMenu, bool inch,
                              bool fahrenheit, bool media, int inkType = 4) {
  sim::Config c;
  c.model = model;
  c.language = language;
  c.newMenu = newMenu;
  c.inch = inch;
  c.fahrenheit = fahrenheit;
  c.mediaSetUp = media;
  c.inkType = inkType;
  return c;
}

inline sim::Config timed(double redrawPeriod, double linkDelay) {
  sim::Config c = kindConfig("ZQ-810", sim::Language::Japanese, true, false, false, true);
  c.redrawPeriod = redrawPeriod;
  c.linkDelay = linkDelay;
  return c;
}

// The same results whatever the pace of the printer's redraws and of the link.
inline std::vector<Kind> printerKinds() {
  using L = sim::Language;
  return {
      {"Redraw100ms", timed(0.1, 0)},
      {"Redraw1s", timed(1.0, 0)},
      {"LinkDelay50ms", timed(0.5, 0.05)},
      {"ZQ810_English_New_Metric_Media",
       kindConfig("ZQ-810", L::English, true, false, false, true)},
      {"ZQ910_Japanese_New_Imperial_Media",
       kindConfig("ZQ-910", L::Japanese, true, true, true, true, 3)},
      {"ZR710_English_New_InchCelsius_NoMedia",
       kindConfig("ZR-710", L::English, true, true, false, false, 2)},
      {"ZQ710_Japanese_Old_MmFahrenheit_Media",
       kindConfig("ZQ-710", L::Japanese, false, false, true, true)},
      {"ZR810_English_Old_Imperial_NoMedia",
       kindConfig("ZR-810", L::English, false, true, true, false, 2)},
      {"ZQ2810_English_New_Metric_Media",
       kindConfig("ZQ2-810", L::English, true, false, false, true)},
      {"ZQ810_Japanese_New_InkType2_NoMedia",
       kindConfig("ZQ-810", L::Japanese, true, false, false, false, 2)},
  };
}

}  // namespace printer_test
