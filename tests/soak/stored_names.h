// The names the app keeps on the device (printer nicknames and preset names), read straight from
// its database file, and what "intact" means for them: every row well formed (UTF-8, no longer
// than the app reads back), one nickname per printer, eight preset names per printer, and nothing
// changed but by the user renaming.
//
// Thread: the soak's only; call between frames, when the app has the file closed.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace soak {

struct StoredNames {
  std::map<std::string, std::string> printers;                 // key: nickname
  std::map<std::pair<std::string, int>, std::string> presets;  // (key, slot): name

  // Reads the app's database file; `problem` says what is malformed (empty when nothing is).
  static StoredNames read(std::string& problem);
};

// What changed from `before` to `after` that only a rename may change (empty when nothing did).
// Rows may be added, as printers are first seen; none may go or change.
std::string lostOrChanged(const StoredNames& before, const StoredNames& after);

}  // namespace soak
