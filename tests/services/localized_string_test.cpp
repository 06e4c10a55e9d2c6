/*
 * Checks how a strings file is parsed and how a text is looked up, with a recording device in
 * place of the platform. One test hands file contents straight to the parser and compares the
 * table and the logged complaints. The other serves the files as assets and follows the fallback
 * from the device's language to English to the key, reloading the texts after the assets change.
 */
#include "services/localized_string.h"

#include <gtest/gtest.h>

#include "engine/missing.h"
#include "recording_device.h"

namespace {

struct Japanese : services_test::RecordingDevice {
  std::string language() override { return "ja"; }
};

TEST(StringsFile, ReadsEntriesEscapesAndCommentsAndSkipsBadLines) {
  services_test::RecordingDevice device;
  engine::setDevice(&device);
  auto table = services::parseStrings(R"(// header comment
/* a comment
   over two lines "NOT" = "read"; */
"STRING_A" = "Plain";
  "STRING_B"="Two\nlines and a \"quote\" and a \\ backslash";  // trailing comment
"STRING_C" = "Missing semicolon"
"STRING_D" = "Unclosed;
STRING_E = "No quotes";
"STRING_F" = "Extra"; junk
"STRING_G" = "";
)",
                                      "Localized_en");
  engine::setDevice(nullptr);
  EXPECT_EQ(table,
            (services::StringTable{{"STRING_A", "Plain"},
                                   {"STRING_B", "Two\nlines and a \"quote\" and a \\ backslash"},
                                   {"STRING_G", ""}}));
  for (const char* bad : {"line 6 skipped", "line 7 skipped", "line 8 skipped", "line 9 skipped"})
    EXPECT_TRUE(device.logged(bad)) << bad;
  EXPECT_FALSE(device.logged("line 2"));
}

TEST(LocalizedString, UsesTheDeviceLanguageThenEnglishThenTheKey) {
  Japanese device;
  device.assets["strings/Localized_en"] =
      "\"STRING_SAVE\" = \"Save\";\n\"STRING_ONLY_EN\" = \"Only\";\n";
  device.assets["strings/Localized_ja"] = "\"STRING_SAVE\" = \"\xE4\xBF\x9D\xE5\xAD\x98\";\n";
  engine::setDevice(&device);
  services::reloadLocalizedStrings();
  EXPECT_EQ(LocalizedString("STRING_SAVE"), "\xE4\xBF\x9D\xE5\xAD\x98");
  EXPECT_EQ(LocalizedString("STRING_ONLY_EN", "comment"), "Only");
  EXPECT_EQ(LocalizedString("STRING_NOWHERE"), "STRING_NOWHERE");
  EXPECT_EQ(engine::missingAssets().back(), "text STRING_NOWHERE");
  // A language without a file of its own reads English.
  device.assets.erase("strings/Localized_ja");
  services::reloadLocalizedStrings();
  EXPECT_EQ(LocalizedString("STRING_SAVE"), "Save");
  // The device is a local, so the global pointer must be cleared before it goes out of scope.
  engine::setDevice(nullptr);
  services::reloadLocalizedStrings();
}

}  // namespace
