// The program's command line.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

struct Options {
  bool tablet = false;
  int width = 0, height = 0;  // window size in pixels; 0: fit the desktop
  std::string language;       // empty: the locale's
  std::string dataFolder;     // empty: the XDG data folder
  bool verbose = false;
  std::vector<std::string> printers;  // HOST:PORT each
  std::string screenshots;            // folder; empty: a normal window
  int pageMain = -1, pageSub = -1;    // --page: connect to the first printer, open this page
  std::string dev;                    // --dev: the developer tool to open; empty: none
  std::string upload;                 // --upload: the screenshots' test server; empty: none
};

// Parses the command line. On --help or a bad option it prints what it has to say and returns
// the exit code instead.
std::variant<Options, int> parseOptions(int argc, char** argv);

// $XDG_DATA_HOME/pocketdeck, or ~/.local/share/pocketdeck.
std::string defaultDataFolder();

}  // namespace host
