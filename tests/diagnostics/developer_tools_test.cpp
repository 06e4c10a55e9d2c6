// The way into the developer tools: the desktop program's options, and each tool opening as the
// program opens it.
#include "diagnostics/developer_tools.h"

#include "app/options.h"
#include "diagnostics/test_database_scene.h"
#include "diagnostics/test_plugin.h"
#include "diagnostics_fixture.h"

namespace diagtest {
namespace {

// Builds the argument array that a main function would get, with the program name first. The
// pointers lead into the strings of args, so they are taken only after the insertion, which may
// move those strings.
std::variant<host::Options, int> parse(std::vector<std::string> args) {
  args.insert(args.begin(), "pocketdeck");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return host::parseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(DeveloperOptions, NamedToolsAndAnUploadAddressOnly) {
  auto plain = parse({});
  ASSERT_TRUE(std::holds_alternative<host::Options>(plain));
  EXPECT_TRUE(std::get<host::Options>(plain).dev.empty());
  EXPECT_TRUE(std::get<host::Options>(plain).upload.empty()) << "no upload address by default";
  // Every name the tools list themselves under must be accepted and lead back to a tool.
  for (const std::string& name : diagnostics::toolNames()) {
    auto o = parse({"--dev", name});
    ASSERT_TRUE(std::holds_alternative<host::Options>(o)) << name;
    EXPECT_TRUE(diagnostics::toolNamed(std::get<host::Options>(o).dev)) << name;
  }
  auto upload = parse({"--upload", "http://127.0.0.1:8080/"});
  ASSERT_TRUE(std::holds_alternative<host::Options>(upload));
  EXPECT_EQ(std::get<host::Options>(upload).upload, "http://127.0.0.1:8080/");
  // Each entry is an option and the value to refuse: an unknown tool, a scheme other than http, a
  // space, and a line break followed by text shaped like a header line. A refusal shows as the int
  // alternative of the result.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--dev", "shell"},
                                       {"--upload", "ftp://x/"},
                                       {"--upload", "http://a b/"},
                                       {"--upload", "http://a/\r\nX: y"}})
    EXPECT_TRUE(std::holds_alternative<int>(parse(bad))) << bad[1];
}

TEST(DeveloperTools, TheDatabaseSceneReplacesThePrinterListOnceItShows) {
  Diagnostics d(apptest::options(false));
  d.launchAll();
  // Asked for right after launch, without waiting for the printer list, so the tool itself has to
  // wait for its moment.
  diagnostics::openTool(diagnostics::Tool::Database);
  EXPECT_TRUE(d.waitFor<TestDataBaseScene>(20));
  diagnostics::closeTool();
}

TEST(DeveloperTools, TheTourConnectsAndStartsAtTheStatusPage) {
  Diagnostics d(apptest::options(false));
  PrinterRemoteApp* app = d.launchAll();
  // The tour is prepared with the app before it is opened; the database tool above is opened
  // without that step.
  diagnostics::prepareTool(diagnostics::Tool::Tour, *app);
  diagnostics::openTool(diagnostics::Tool::Tour);
  EXPECT_TRUE(d.h.runUntil(
      [&] { return d.h.device().logged("TestPlugin", "##### Start Test Sequence #####"); }, 60));
  EXPECT_TRUE(d.h.printer().connected());
  diagnostics::closeTool();
  // The end line is awaited only after closeTool, so closing must bring the sequence to its logged
  // end within 5 s.
  EXPECT_TRUE(d.h.runUntil(
      [&] { return d.h.device().logged("TestPlugin", "##### End of Test Sequence #####"); }, 5));
}

}  // namespace
}  // namespace diagtest
