// Numbers with units: one space between them, whether the app builds the pair or the printer's
// panel wrote it packed into its field.
#include "widgets/unit_text.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitText, ANumberAndItsUnitAreSpacedOnce) {
  EXPECT_EQ(kit::withUnit("-1.15", "%"), "-1.15 %");
  EXPECT_EQ(kit::withUnit("30", "°C"), "30 °C");
  EXPECT_EQ(kit::withUnit("1.5", ""), "1.5") << "a bare number gains no space";
}

TEST(UnitText, PanelReadingsAreTrimmedAndSpaced) {
  struct Case {
    const char* reading;
    const char* shown;
  } cases[] = {
      {"1346mm", "1346 mm"},
      {" 914mm", "914 mm"},
      {" 53.0\"", "53.0\""},  // the inch mark stays attached
      {"-0.57mm ", "-0.57 mm"},
      {"  ----", "----"},  // no number: left as the panel wrote it
      {"mm", "mm"},
      {"      ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::spacedReading(c.reading), c.shown) << c.reading;
}

}  // namespace
