// Every Japanese text of the app, laid out at the sizes and widths of the app's popups, help
// boxes and pages, breaks only where a reader expects a line to end: never inside a word, nor
// between a word and the kana that end it or follow it, unless that stretch alone is wider than
// the line.
#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "device/desktop_device.h"
#include "services/localized_string.h"

namespace {

using engine::TextStyle;

enum class Script { Hiragana, Katakana, Kanji, Latin, Open, Close, Stop, Other };

Script scriptOf(gunichar c) {
  if (c >= 0x3041 && c <= 0x309F) return Script::Hiragana;
  if ((c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0xFF66 && c <= 0xFF9F))
    return Script::Katakana;
  if ((c >= 0x4E00 && c <= 0x9FFF) || c == 0x3005) return Script::Kanji;
  if (g_unichar_isalnum(c) && c < 0x80) return Script::Latin;
  if (c == 0x300C || c == 0xFF08 || c == '(' || c == '[') return Script::Open;
  if (c == 0x300D || c == 0xFF09 || c == ')' || c == ']') return Script::Close;
  if (c == 0x3001 || c == 0x3002 || c == 0xFF1F || c == 0xFF01 || c == 0x2026 || c == 0xFF1A)
    return Script::Stop;
  return Script::Other;
}

bool among(gunichar c, const char* utf8Set) {
  for (const char* p = utf8Set; *p; p = g_utf8_next_char(p))
    if (g_utf8_get_char(p) == c) return true;
  return false;
}

struct Letter {
  size_t at;
  gunichar c;
};

// Whether a line breaking before letters[i] splits what is read as one: a word, a word or a
// quoted name and its kana, a run of kana (but for a particle after a word or a quoted name before
// more kana, a helping verb after て or で, and an honorific prefix before a kanji), a bracket and
// what it encloses, punctuation and what it ends.
bool together(const std::string& text, const std::vector<Letter>& letters, size_t i) {
  gunichar a = letters[i - 1].c, b = letters[i].c;
  Script x = scriptOf(a), y = scriptOf(b);
  if (x == Script::Open || y == Script::Close || y == Script::Stop) return true;
  bool prefix =
      among(b, "おご") && i + 1 < letters.size() && scriptOf(letters[i + 1].c) == Script::Kanji;
  if (prefix) return false;
  if (x == Script::Hiragana && y == Script::Hiragana) {
    Script before = i >= 2 ? scriptOf(letters[i - 2].c) : Script::Other;
    bool helping = (among(a, "てで") && among(b, "いくおみしあ")) ||
                   text.compare(letters[i].at, std::strlen("ください"), "ください") == 0;
    return !(helping || before == Script::Close ||
             (among(a, "をがの") && before != Script::Hiragana));
  }
  if (y == Script::Hiragana)
    return x == Script::Kanji || x == Script::Katakana || x == Script::Close;
  return x == y && (x == Script::Kanji || x == Script::Katakana || x == Script::Latin);
}

std::vector<Letter> lettersOf(const std::string& text) {
  std::vector<Letter> out;
  for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p))
    out.push_back({static_cast<size_t>(p - text.c_str()), g_utf8_get_char(p)});
  return out;
}

// The sizes of the app's wrapped texts: its help and procedure texts, their labels, its body and
// its popups' messages.
constexpr float kSizes[] = {52, 56, 60, 64};
// Their widths in design points, from a popup's message on a phone to a page on a tablet.
constexpr float kNarrowest = 600, kWidest = 1000, kWidthStep = 25;

TEST(JapaneseTexts, BreakOnlyBetweenPhrasesUnlessAPhraseAloneIsWiderThanItsLine) {
  std::ifstream file(std::string(POCKETDECK_SOURCE_ROOT) + "/assets/strings/Localized_ja");
  ASSERT_TRUE(file) << "no Japanese strings";
  std::stringstream contents;
  contents << file.rdbuf();
  services::StringTable table = services::parseStrings(contents.str(), "Localized_ja");
  ASSERT_GT(table.size(), 500u);
  host::DeviceSettings settings;
  settings.language = "ja";
  host::DesktopDevice device(settings);
  int faults = 0;
  for (const auto& [key, text] : table) {
    std::vector<Letter> letters = lettersOf(text);
    for (float size : kSizes) {
      TextStyle one;
      one.size = size;
      if (device.measureText(text, one).width <= kNarrowest) continue;  // never wraps
      // The stretch around letters[i - 1] | letters[i] that must not break, measured alone.
      auto unbreakableWidth = [&](size_t i) {
        size_t begin = i - 1, end = i + 1;
        while (begin > 0 && together(text, letters, begin)) --begin;
        while (end < letters.size() && together(text, letters, end)) ++end;
        size_t to = end < letters.size() ? letters[end].at : text.size();
        return device.measureText(text.substr(letters[begin].at, to - letters[begin].at), one)
            .width;
      };
      for (float width = kNarrowest; width <= kWidest; width += kWidthStep) {
        TextStyle style = one;
        style.wrapWidth = width;
        std::vector<std::string> lines = device.lines(text, style);
        size_t at = 0, i = 0;
        for (size_t n = 0; n < lines.size(); ++n) {
          at = text.find(lines[n], at);
          ASSERT_NE(at, std::string::npos) << key;
          while (i < letters.size() && letters[i].at < at) ++i;
          if (n > 0 && i > 0 && i < letters.size() && together(text, letters, i) &&
              unbreakableWidth(i) <= width && ++faults <= 20) {
            std::string all;
            for (const std::string& l : lines) all += "[" + l + "]";
            ADD_FAILURE() << key << " broken inside a phrase at " << size << " pt, " << width
                          << " wide: " << all;
          }
          at += lines[n].size();
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
