/*
 * Turns the command line into Options or an exit code. Each checked option is tested for its form
 * during the parse, and the size and page strings are split into numbers only once the parse has
 * succeeded. The default data folder comes from the environment and also appears in the help text.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <regex>

namespace host {

std::variant<Options, int> parseOptions(int argc, char** argv) {
  Options o;
  CLI::App cli{"PocketDeck: the remote operation panel for a printer/cutter"};
  std::string size;
  cli.add_flag("--tablet", o.tablet, "Use the tablet layout");
  cli.add_option("--size", size, "Window size in pixels, WxH (default: fits the desktop)")
      ->check([](const std::string& s) {
        // A check returns an empty string to accept and a message to refuse. Each side has two to
        // five digits and no leading zero, so 10x10 passes while 9x960 and 0540x960 do not.
        static const std::regex kSize("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}");
        return std::regex_match(s, kSize) ? std::string() : "expected WxH, e.g. 540x960";
      });
  cli.add_option("--lang", o.language, "Language, two letters (default: the locale's)")
      ->check([](const std::string& s) {
        static const std::regex kLang("[a-z]{2}");
        return std::regex_match(s, kLang) ? std::string() : "expected two letters, e.g. ja";
      });
  cli.add_option("--data", o.dataFolder,
                 "Folder for the app's own files (default: " + defaultDataFolder() + ")");
  cli.add_flag("--verbose", o.verbose, "Show the debug log");
  cli.add_option("--printer", o.printers,
                 "Printer to use, HOST:PORT; repeat for more (default: the built-in ones)")
      ->check([](const std::string& s) {
        static const std::regex kPrinter("[A-Za-z0-9.\\-]+:[0-9]{1,5}");
        if (!std::regex_match(s, kPrinter)) return std::string("expected HOST:PORT");
        // The pattern allows at most five digits, so atoi cannot overflow. It still lets
        // printer:70000 through, which the range test refuses.
        int port = std::atoi(s.substr(s.rfind(':') + 1).c_str());
        return port >= 1 && port <= 65535 ? std::string() : std::string("port out of range");
      });
  std::string page;
  cli.add_option("--page", page,
                 "Connect to the first printer and open page MAIN,SUB (also pages no menu offers)")
      ->check([](const std::string& s) {
        // No sign is allowed, so the -1 defaults in Options can only mean that no page was given.
        static const std::regex kPage("[0-9],[0-9]{1,2}");
        return std::regex_match(s, kPage) ? std::string() : "expected MAIN,SUB, e.g. 5,20";
      });
  cli.add_option("--dev", o.dev,
                 "Open a developer tool: gallery, database, link, console (debug console on "
                 "127.0.0.1:1234) or tour (also connects and visits every page)")
      ->check(CLI::IsMember({"gallery", "database", "link", "console", "tour"}));
  cli.add_option("--upload", o.upload,
                 "Test server the developer tools upload screenshots to (default: none; they "
                 "stay in the data folder)")
      ->check([](const std::string& s) {
        // The range from ! to ~ is printable ASCII without the space.
        static const std::regex kUrl("https?://[!-~]+");
        return std::regex_match(s, kUrl) ? std::string() : "expected http://HOST[:PORT]/...";
      });
  cli.add_option("--screenshots", o.screenshots,
                 "Draw offscreen, visit every screen, save PNGs into this folder and exit");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp is itself a ParseError, so its handler has to stand first. Here exit() prints
    // the help and gives 0.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // One line, then the way to the full list.
    std::fprintf(stderr, "pocketdeck: %s (see --help)\n", e.what());
    return 2;
  }
  // The results of sscanf need no test, as the checks have fixed the form: 540x960 gives width 540
  // and height 960. Without the option the defaults stay.
  if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height);
  if (!page.empty()) std::sscanf(page.c_str(), "%d,%d", &o.pageMain, &o.pageSub);
  return o;
}

std::string defaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over like an unset or empty one, and HOME is used instead.
  if (xdg && *xdg == '/') return std::string(xdg) + "/pocketdeck";
  const char* home = std::getenv("HOME");
  // Without a HOME the folder becomes /tmp/.local/share/pocketdeck.
  return std::string(home && *home ? home : "/tmp") + "/.local/share/pocketdeck";
}

}  // namespace host
