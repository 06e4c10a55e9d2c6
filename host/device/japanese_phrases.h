// Where a Japanese paragraph reads well broken. The text library may break Japanese between any
// two kana or kanji that the line-breaking rules allow, which splits a word ("「開" / "始」",
// "読み" / "込んで") or leaves one kana and "。" alone on the last line. Japanese is written
// without spaces but read in phrases: a word of kanji or katakana with the kana after it (its
// ending, particles and auxiliaries), a compound verb as one word, a quoted name with its
// particle; punctuation stays with what precedes it and an opening bracket with what follows. A
// line breaks between phrases, and inside one only when it alone is wider than the line.
//
// Thread: any; pure functions.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host {

// The last letters of a paragraph stay together, so that its last line is never one kana and "。".
inline constexpr int kLastLineLetters = 4;

// Bytes [first, second) of a text.
using TextRange = std::pair<int, int>;

// A stretch that a line should not break inside, and the words it may still break between when
// it alone is wider than the line.
struct JapanesePhrase {
  TextRange whole;
  std::vector<TextRange> words;  // empty for one word
};

// The stretches of `utf8` that a line should not break inside: its phrases of two letters or
// more, and the last `kLastLineLetters` of each paragraph. Empty for a text without kana, which
// is not Japanese.
std::vector<JapanesePhrase> japanesePhrases(const std::string& utf8);

}  // namespace host
