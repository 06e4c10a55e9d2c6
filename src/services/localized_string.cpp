/*
 * Looks a text up first in the table of the device's language and then in the English one, both
 * read from the package at the first lookup. parseStrings cuts a file into trimmed lines and reads
 * key and value with small helpers that move one shared position along the line. The tables live
 * in a single static object, so a reload just empties it.
 */
#include "services/localized_string.h"

#include <optional>

#include "engine/device.h"
#include "engine/files.h"
#include "engine/missing.h"

namespace services {
namespace {

constexpr const char* kFallback = "en";

std::string trim(const std::string& s) {
  // The carriage return is in the set so that files with Windows line ends parse alike.
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Reads a quoted string at `at`, unescaping; moves `at` past the closing quote.
std::optional<std::string> quoted(const std::string& line, size_t& at) {
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  std::string out;
  for (++at; at < line.size(); ++at) {
    char c = line[at];
    if (c == '"') {
      ++at;
      return out;
    }
    if (c == '\\' && at + 1 < line.size()) {
      char next = line[++at];
      if (next == 'n')
        out += '\n';
      else if (next == '"' || next == '\\')
        out += next;
      else
        (out += '\\') += next;
      continue;
    }
    out += c;
  }
  return std::nullopt;  // no closing quote
}

void skipSpace(const std::string& s, size_t& at) {
  while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
}

struct Tables {
  bool loaded = false;
  StringTable language, fallback;
};

Tables& tables() {
  static Tables t;
  return t;
}

// A missing file gives an empty table, so lookups pass on to English or to the key.
StringTable load(const std::string& language) {
  std::string name = "strings/Localized_" + language;
  auto contents = engine::files::readAsset(name);
  if (!contents) return {};
  return parseStrings(*contents, name);
}

}  // namespace

StringTable parseStrings(const std::string& contents, const std::string& name) {
  StringTable table;
  bool inComment = false;
  size_t start = 0;
  // With no newline left, end is the size and start becomes size + 1, which ends the loop. A final
  // newline yields one more, empty line, which is skipped.
  for (int number = 1; start <= contents.size(); ++number) {
    size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    std::string line = trim(contents.substr(start, end - start));
    start = end + 1;
    if (inComment) {
      inComment = line.find("*/") == std::string::npos;
      continue;
    }
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    if (line.rfind("/*", 0) == 0) {
      inComment = line.find("*/", 2) == std::string::npos;
      continue;
    }
    size_t at = 0;
    auto key = quoted(line, at);
    skipSpace(line, at);
    // The steps go on after a failure, since each checks the position itself. For "A" = "x"; the
    // position moves through 3, 4, 5, 6 and 9, where the semicolon is.
    bool equals = key && at < line.size() && line[at] == '=';
    if (equals) ++at;
    skipSpace(line, at);
    auto value = equals ? quoted(line, at) : std::nullopt;
    skipSpace(line, at);
    bool ends = value && at < line.size() && line[at] == ';';
    std::string rest = ends ? trim(line.substr(at + 1)) : std::string();
    // The order matters: ends is true only if key and value were both read, so key is not
    // dereferenced without a value.
    if (!ends || (!rest.empty() && rest.rfind("//", 0) != 0) || key->empty()) {
      engine::logf(engine::LogLevel::Warning, "strings", "%s line %d skipped: %s", name.c_str(),
                   number, line.c_str());
      continue;
    }
    // A key that occurs again replaces the earlier text. An empty text is stored too and is
    // returned as it is, without falling back to English.
    table[*key] = *value;
  }
  return table;
}

void reloadLocalizedStrings() { tables() = {}; }

}  // namespace services

std::string LocalizedString(const char* key, const char*) {
  using namespace services;
  // Searching the map would build a std::string from the pointer, which must not be null.
  if (!key) return {};
  Tables& t = tables();
  if (!t.loaded) {
    // Set whether or not the files are found, so a missing file is not looked for at each lookup.
    t.loaded = true;
    std::string language = engine::hasDevice() ? engine::device().language() : kFallback;
    t.fallback = load(kFallback);
    // For an English device the fallback table alone serves, and its file is read once.
    if (language != kFallback) t.language = load(language);
  }
  if (auto it = t.language.find(key); it != t.language.end()) return it->second;
  if (auto it = t.fallback.find(key); it != t.fallback.end()) return it->second;
  engine::noteMissing("text", key);
  return key;
}
