// The packaged texts and pictures of every language against the English ones, read from the
// source tree: a language that lacks a key or a picture, loses or adds a placeholder, or has a line
// the reader skips fails here rather than showing English (or a key) on a user's screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "recording_device.h"
#include "services/localized_string.h"

namespace {

namespace fs = std::filesystem;

const char* const kLanguages[] = {"ja", "de", "fr", "it", "es", "pt", "ar"};

// The checkout, from the build: __FILE__ may be relative to a build folder that the test does not
// run in.
const fs::path kRoot = POCKETDECK_SOURCE_ROOT;
const fs::path kAssets = kRoot / "assets";

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// One strings file as the app reads it, with the reader's complaints and any key given twice.
struct StringsFile {
  services::StringTable table;
  std::vector<std::string> problems;
};

StringsFile load(const std::string& language) {
  fs::path path = kAssets / "strings" / ("Localized_" + language);
  StringsFile file;
  if (!fs::exists(path)) {
    file.problems.push_back("no file " + path.string());
    return file;
  }
  std::string contents = readAll(path);
  services_test::RecordingDevice device;
  engine::setDevice(&device);
  file.table = services::parseStrings(contents, "Localized_" + language);
  engine::setDevice(nullptr);
  file.problems = device.lines;
  static const std::regex kEntry(R"re(^\s*"([^"]+)"\s*=)re");
  std::set<std::string> seen;
  std::istringstream lines(contents);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, kEntry) && !seen.insert(m[1]).second)
      file.problems.push_back("key given twice: " + m[1].str());
  }
  return file;
}

// "[SLOT]", "[CODE]", ... with how often each occurs.
std::map<std::string, int> placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\[[A-Z]+\])");
  std::map<std::string, int> found;
  for (std::sregex_iterator it(text.begin(), text.end(), kPlaceholder), end; it != end; ++it)
    ++found[it->str()];
  return found;
}

int words(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

const services::StringTable& english() {
  static const StringsFile en = load("en");
  return en.table;
}

TEST(Localization, EnglishReadsCleanly) {
  StringsFile en = load("en");
  EXPECT_TRUE(en.problems.empty()) << ::testing::PrintToString(en.problems);
  EXPECT_EQ(en.table["LOCALIZED_IMAGE_PATH"], "images/en/");
}

TEST(Localization, EveryLanguageHasEveryEnglishKeyTranslatedWithItsPlaceholders) {
  ASSERT_GT(english().size(), 1u);
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    StringsFile file = load(language);
    EXPECT_TRUE(file.problems.empty()) << ::testing::PrintToString(file.problems);
    EXPECT_EQ(file.table["LOCALIZED_IMAGE_PATH"], std::string("images/") + language + "/");
    for (auto& [key, text] : english()) {
      auto it = file.table.find(key);
      if (it == file.table.end()) {
        ADD_FAILURE() << "missing " << key;
        continue;
      }
      EXPECT_EQ(placeholders(it->second), placeholders(text)) << key << ": " << it->second;
      EXPECT_EQ(it->second.empty(), text.empty()) << key;
      // A sentence left in English was copied, not translated.
      if (words(text) >= 4) {
        EXPECT_NE(it->second, text) << key;
      }
    }
    for (auto& entry : file.table)
      EXPECT_TRUE(english().count(entry.first)) << "not in English: " << entry.first;
  }
}

// Caption pictures: a file name at the start of a line, then indented "language text" lines.
std::map<std::string, std::set<std::string>> captionLanguages() {
  std::map<std::string, std::set<std::string>> captions;
  std::istringstream lines(readAll(kAssets / "captions.txt"));
  std::string current;
  for (std::string line; std::getline(lines, line);) {
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    if (first == 0)
      captions[current = word];
    else
      captions[current].insert(word);
  }
  return captions;
}

TEST(Localization, EveryCaptionHasWordsInEveryLanguage) {
  auto captions = captionLanguages();
  ASSERT_FALSE(captions.empty());
  for (auto& [file, languages] : captions) {
    if (!languages.count("en")) continue;  // the drawing tool refuses these by itself
    for (const char* language : kLanguages)
      EXPECT_TRUE(languages.count(language)) << file << " has no words in " << language;
  }
}

TEST(Localization, EveryLocalizedPictureOfEnglishExistsInEveryLanguage) {
  fs::path pictures = kAssets / "pictures" / "images";
  ASSERT_TRUE(fs::is_directory(pictures / "en"));
  for (auto& entry : fs::recursive_directory_iterator(pictures / "en")) {
    if (!entry.is_regular_file()) continue;
    fs::path relative = fs::relative(entry.path(), pictures / "en");
    for (const char* language : kLanguages)
      EXPECT_TRUE(fs::exists(pictures / language / relative))
          << relative.string() << " missing in " << language;
  }
  // Animation frames drawn per language take their caption from a word set for each language.
  std::string procedures = readAll(kAssets / "procedures" / "procedures.cmake");
  static const std::regex kSaid(R"(say:([A-Za-z0-9_]+))");
  std::set<std::string> said;
  std::istringstream frames(readAll(kAssets / "procedures" / "frames.txt"));
  for (std::string line; std::getline(frames, line);) {
    if (line.empty() || line[0] == '#') continue;
    for (std::sregex_iterator it(line.begin(), line.end(), kSaid), end; it != end; ++it)
      said.insert((*it)[1]);
  }
  for (auto& word : said)
    for (const char* language : {"en", "ja", "de", "fr", "it", "es", "pt", "ar"})
      EXPECT_NE(procedures.find("set(say_" + word + "_" + language + " "), std::string::npos)
          << "frame caption " << word << " has no word in " << language;
}

// Keys written out whole in the code must exist in English; a literal that only starts a key the
// code completes (with a number or a suffix) must start at least one.
TEST(Localization, EveryKeyTheCodeNamesIsInEnglish) {
  static const std::regex kKey(R"re("(STRING_[A-Za-z0-9_\-]*)")re");
  int seen = 0;
  for (auto& entry : fs::recursive_directory_iterator(kRoot / "src")) {
    auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::istringstream lines(readAll(entry.path()));
    for (std::string line; std::getline(lines, line);) {
      size_t first = line.find_first_not_of(" \t");
      if (first != std::string::npos && line.compare(first, 2, "//") == 0) continue;
      for (std::sregex_iterator it(line.begin(), line.end(), kKey), end; it != end; ++it) {
        std::string key = (*it)[1];
        ++seen;
        auto at = english().lower_bound(key);
        bool known = at != english().end() && at->first.rfind(key, 0) == 0;
        EXPECT_TRUE(known) << key << " in " << fs::relative(entry.path(), kRoot).string();
      }
    }
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
