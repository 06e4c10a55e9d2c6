#include "device/japanese_phrases.h"

#include <glib.h>

#include <algorithm>

namespace host {
namespace {

enum class Kind { Hiragana, Katakana, Kanji, Open, Close, Stop, Space, Other };

bool among(gunichar c, const char* utf8Set) {
  for (const char* p = utf8Set; *p; p = g_utf8_next_char(p))
    if (g_utf8_get_char(p) == c) return true;
  return false;
}

Kind kindOf(gunichar c) {
  if (c >= 0x3041 && c <= 0x309F) return Kind::Hiragana;
  if ((c >= 0x30A0 && c <= 0x30FF && c != 0x30FB) || (c >= 0xFF66 && c <= 0xFF9F))
    return Kind::Katakana;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005 || c == 0x3006)
    return Kind::Kanji;
  if (among(c, "「『（【〈《〔［｛〘〖“‘(")) return Kind::Open;
  if (among(c, "」』）】〉》〕］｝〙〗”’)")) return Kind::Close;
  if (among(c, "、。，．！？：；・…‥")) return Kind::Stop;
  if (g_unichar_isspace(c)) return Kind::Space;
  return Kind::Other;
}

// Whether a phrase ends between `a` and `b`.
bool phraseEnds(Kind a, Kind b) {
  if (a == Kind::Space || b == Kind::Space || a == Kind::Stop) return true;
  // A quoted name keeps its particle: 「開始」を.
  if (a == Kind::Close) return b != Kind::Hiragana && b != Kind::Close && b != Kind::Stop;
  if (b == Kind::Open) return a != Kind::Open;
  // The kana after a word are its ending or particle; the next word starts a new phrase.
  return a == Kind::Hiragana && (b == Kind::Kanji || b == Kind::Katakana || b == Kind::Other);
}

}  // namespace

std::vector<std::pair<int, int>> japanesePhrases(const std::string& utf8) {
  struct Letter {
    int at;
    Kind kind;
  };
  std::vector<Letter> letters;
  for (const char* p = utf8.c_str(); *p; p = g_utf8_next_char(p))
    letters.push_back({static_cast<int>(p - utf8.c_str()), kindOf(g_utf8_get_char(p))});
  bool kana = std::any_of(letters.begin(), letters.end(), [](const Letter& l) {
    return l.kind == Kind::Hiragana || l.kind == Kind::Katakana;
  });
  std::vector<std::pair<int, int>> out;
  if (!kana) return out;
  auto endOf = [&](size_t i) {
    return i < letters.size() ? letters[i].at : static_cast<int>(utf8.size());
  };
  size_t start = 0, paragraph = 0;
  for (size_t i = 1; i <= letters.size(); ++i) {
    bool paragraphEnds = i == letters.size() || utf8[letters[i].at] == '\n';
    if (!paragraphEnds && !phraseEnds(letters[i - 1].kind, letters[i].kind)) continue;
    size_t length = i - start;
    if (length >= 2 && length <= static_cast<size_t>(kLongestKeptPhrase))
      out.push_back({letters[start].at, endOf(i)});
    start = i;
    if (!paragraphEnds) continue;
    // A last phrase too long to keep whole still ends on a line with a few of its letters.
    if (i - paragraph > static_cast<size_t>(kLastLineLetters))
      out.push_back({letters[i - kLastLineLetters].at, endOf(i)});
    paragraph = i + 1;
  }
  return out;
}

}  // namespace host
