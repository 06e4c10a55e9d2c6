/*
 * Runs ResourceCtrlPlugin::readFile on assets held in memory and checks the text it returns, the
 * closing zero and the log lines. The fixture installs its device before each test and removes it
 * afterwards; a test fills the asset map and then reads by name.
 */
#include "services/resource_ctrl_plugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "recording_device.h"

namespace {

struct ResourceFixture : ::testing::Test {
  services_test::RecordingDevice device;
  void SetUp() override { engine::setDevice(&device); }
  void TearDown() override { engine::setDevice(nullptr); }

  // The buffer's text, and whether the byte after the logged length is its terminator.
  std::string read(const char* name) {
    // The returned array belongs to the caller, so a unique_ptr frees it with delete[]. Null
    // becomes a visible word that tests can compare.
    std::unique_ptr<char[]> buffer(ResourceCtrlPlugin::readFile(name));
    return buffer ? std::string(buffer.get()) : std::string("<null>");
  }
};

TEST_F(ResourceFixture, EmptyLinesBecomeTwoBlanksAndEveryLineEndsInABreak) {
  struct Case {
    std::string file, expected;
  } cases[] = {
      {"a\n\nb", "a\n  \nb\n"},         {"a\nb\n", "a\nb\n"},
      {"one line", "one line\n"},       {"\n", "  \n"},
      {"crlf\r\n\r\n", "crlf\r\n\r\n"},
  };
  for (const Case& c : cases) {
    device.assets["License"] = c.file;
    // Without this, a length logged for an earlier case could satisfy the check below.
    device.lines.clear();
    EXPECT_EQ(read("License"), c.expected) << c.file;
    EXPECT_TRUE(device.logged("ResourceCtrlPlugin::readFile SUCCESS length= " +
                              std::to_string(c.expected.size())));
  }
}

TEST_F(ResourceFixture, BufferIsOneByteLongerThanTheTextAndEndsInZero) {
  device.assets["License"] = "a\n\nb";
  std::unique_ptr<char[]> buffer(ResourceCtrlPlugin::readFile("License"));
  ASSERT_TRUE(buffer);
  // Seven characters of text plus the zero; the explicit 8 on both sides keeps the zero in the
  // comparison.
  EXPECT_EQ(std::string(buffer.get(), 8), std::string("a\n  \nb\n\0", 8));
}

TEST_F(ResourceFixture, MissingOrEmptyAssetsGiveNullWithTheirLogLine) {
  EXPECT_EQ(read("nothing"), "<null>");
  EXPECT_TRUE(device.logged("ResourceCtrlPlugin::readFile ERROR1"));
  EXPECT_EQ(read(nullptr), "<null>");
  device.assets["empty"] = "";
  EXPECT_EQ(read("empty"), "<null>");
  EXPECT_TRUE(device.logged("ResourceCtrlPlugin::readFile ERROR2"));
}

}  // namespace
