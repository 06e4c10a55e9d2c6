/*
 * Reads printer nicknames and preset names straight from the SQLite database and compares two such
 * readings. read() gathers the rows into maps and appends what it finds wrong to one text instead
 * of stopping at the first problem. lostOrChanged() takes an earlier and a later reading and lists
 * the names that vanished or differ.
 */
#include "stored_names.h"

#include <sqlite3.h>

#include <set>

#include "engine/files.h"
#include "services/data_ctrl_db_module.h"

namespace soak {

namespace {

constexpr const char* kDatabase = "pocketdeck";
constexpr int kPresets = 8;

// A name kept longer than the app reads back would come back cut.
bool readsBackWhole(const std::string& name) {
  return name.size() <= DataCtrlDbModule::kNameMaxBytes;
}

bool validUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // How many continuation bytes must follow; 4 marks a byte that cannot start a character. For
    // 0xE3 n is 2, so i moves on by 3.
    size_t n = c < 0x80             ? 0
               : (c & 0xE0) == 0xC0 ? 1
               : (c & 0xF0) == 0xE0 ? 2
               : (c & 0xF8) == 0xF0 ? 3
                                    : 4;
    if (n == 4) return false;
    // The length test comes first, so a name cut inside a character fails without a read past its
    // end.
    for (size_t k = 1; k <= n; ++k)
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n + 1;
  }
  return true;
}

// SQL NULL becomes an empty string. The text is copied because SQLite's pointer does not outlive
// the next step.
std::string column(sqlite3_stmt* s, int i) {
  const unsigned char* text = sqlite3_column_text(s, i);
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<size_t>(sqlite3_column_bytes(s, i)))
              : std::string();
}

}  // namespace

StoredNames StoredNames::read(std::string& problem) {
  problem.clear();
  StoredNames names;
  std::string path = engine::files::writablePath() + kDatabase;
  sqlite3* db = nullptr;
  // Without the create flag a missing file makes the open fail rather than creating an empty
  // database.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return names;  // not made yet: nothing stored
  }
  auto each = [&](const char* sql, auto row) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
      // A table not made yet holds nothing.
      sqlite3_finalize(s);
      return;
    }
    while (sqlite3_step(s) == SQLITE_ROW) row(s);
    // An unfinalized statement would make sqlite3_close refuse to close the database.
    sqlite3_finalize(s);
  };
  each("SELECT address, name FROM TBL_printerData", [&](sqlite3_stmt* s) {
    std::string key = column(s, 0), name = column(s, 1);
    // emplace keeps the first name and returns false for a repeated address.
    if (!names.printers.emplace(key, name).second) problem += "two nicknames for " + key + "; ";
    if (!validUtf8(name)) problem += "nickname of " + key + " is not UTF-8; ";
    if (!readsBackWhole(name)) problem += "nickname of " + key + " is longer than is read back; ";
  });
  std::map<std::string, std::set<int>> slots;
  each("SELECT address, presetno, name FROM TBL_presetData", [&](sqlite3_stmt* s) {
    std::string key = column(s, 0), name = column(s, 2);
    int slot = sqlite3_column_int(s, 1);
    if (!names.presets.emplace(std::make_pair(key, slot), name).second)
      problem += "two names for preset " + std::to_string(slot) + " of " + key + "; ";
    if (slot < 0 || slot >= kPresets) problem += "preset slot " + std::to_string(slot) + "; ";
    if (!validUtf8(name)) problem += "a preset name of " + key + " is not UTF-8; ";
    if (!readsBackWhole(name))
      problem += "a preset name of " + key + " is longer than is read back; ";
    slots[key].insert(slot);
  });
  // Eight distinct slots, with the range check above, mean 0 to 7 are all there. An address with
  // no preset rows has no entry here and is not reported.
  for (const auto& [key, set] : slots)
    if (set.size() != kPresets) problem += "not eight presets for " + key + "; ";
  sqlite3_close(db);
  return names;
}

// Only names in the earlier reading are looked up, so added ones pass and an empty earlier reading
// gives an empty text.
std::string lostOrChanged(const StoredNames& before, const StoredNames& after) {
  std::string out;
  for (const auto& [key, name] : before.printers) {
    auto it = after.printers.find(key);
    if (it == after.printers.end())
      out += "nickname of " + key + " lost; ";
    else if (it->second != name)
      out += "nickname of " + key + " became \"" + it->second + "\"; ";
  }
  for (const auto& [slot, name] : before.presets) {
    auto it = after.presets.find(slot);
    std::string which = "preset " + std::to_string(slot.second) + " of " + slot.first;
    if (it == after.presets.end())
      out += which + " lost; ";
    else if (it->second != name)
      out += which + " became \"" + it->second + "\"; ";
  }
  return out;
}

}  // namespace soak
