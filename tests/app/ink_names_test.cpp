// The name an ink error starts with must be the colour of the slot the status screen draws, on
// every ink set and slot count; a wrong name sends the user to the wrong cartridge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "app/ink_tables.h"

namespace {

// "images/img_status_ye_4c.png" -> "YE".
std::string colourOf(const std::string& picture) {
  const std::string prefix = "images/img_status_";
  std::string colour = picture.substr(prefix.size(), 2);
  std::transform(colour.begin(), colour.end(), colour.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return colour;
}

TEST(InkNames, EveryNamedSlotIsTheColourDrawn) {
  for (int slots : {4, 8}) {
    for (int type = -1; type <= 14; ++type) {
      auto row = app::ink::slotsFor(type, slots);
      for (size_t i = 0; i < row.size(); ++i) {
        std::string name = app::ink::errorName(type, slots, static_cast<int>(i));
        SCOPED_TRACE(::testing::Message()
                     << "ink " << type << " on " << slots << " slots, slot " << i + 1);
        ASSERT_FALSE(name.empty()) << "every slot drawn has a name";
        if (name == "??") continue;  // ink sets whose slots are not named
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_EQ(name, colourOf(row[i].picture));
      }
    }
  }
}

}  // namespace
