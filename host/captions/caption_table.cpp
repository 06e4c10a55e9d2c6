/*
 * Reads the caption table in one pass: a line starting in its first column opens a caption, and
 * indented lines add words to the latest one. The first malformed line ends the parse, and a last
 * check makes sure that each returned caption has the English words text() falls back on.
 */
#include "captions/caption_table.h"

#include <sstream>

namespace host {

const std::string& Caption::text(const std::string& language) const {
  auto it = words.find(language);
  return it != words.end() ? it->second : words.at("en");
}

std::optional<std::vector<Caption>> parseCaptions(const std::string& table, std::string& error) {
  std::vector<Caption> captions;
  std::istringstream in(table);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    if (first == 0) {
      Caption c;
      words >> c.file;
      for (std::string option; words >> option;) {
        unsigned rgb = 0;
        if (option.rfind("size=", 0) == 0) {
          c.size = std::stof(option.substr(5));
        } else if (option.rfind("color=", 0) == 0 && option.size() == 12 &&
                   std::sscanf(option.c_str() + 6, "%6x", &rgb) == 1) {
          // color=ff8000 reads as 0xff8000 and splits into 255, 128 and 0; the casts drop the
          // higher bits.
          c.color = {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
        } else {
          return bad("unknown option " + option);
        }
      }
      captions.push_back(std::move(c));
      continue;
    }
    if (captions.empty()) return bad("words before any caption file");
    std::string language;
    words >> language;
    std::string text;
    std::getline(words, text);
    // For a text of blanks only, the search gives npos and everything is erased, so the check
    // below rejects it.
    text.erase(0, text.find_first_not_of(" \t"));
    if (language.size() != 2 || text.empty()) return bad("expected a language code and a text");
    // A language given twice keeps its later text.
    captions.back().words[language] = text;
  }
  for (auto& c : captions)
    if (!c.words.count("en")) {
      error = c.file + ": no English words";
      return std::nullopt;
    }
  return captions;
}

}  // namespace host
