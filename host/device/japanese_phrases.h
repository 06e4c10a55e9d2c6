// Where a Japanese paragraph reads well broken. The text library may break Japanese between any
// two kana or kanji that the line-breaking rules allow, which splits a word ("「開" / "始」") or
// leaves one kana and "。" alone on the last line. Japanese is written without spaces but read in
// phrases: a word of kanji or katakana with the kana after it (its particle or ending), a quoted
// name with its particle. A line breaks between phrases, and inside one only when it is too long
// to be kept whole.
//
// Thread: any; pure functions.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host {

// Longer phrases (a run of kana without a word in it) break as the text library breaks them.
inline constexpr int kLongestKeptPhrase = 12;
// The last letters of a paragraph stay together, so that its last line is never one kana and "。".
inline constexpr int kLastLineLetters = 4;

// Byte ranges [begin, end) of `utf8` that a line should not break inside: its phrases of two to
// `kLongestKeptPhrase` letters, and the last `kLastLineLetters` of each paragraph. Empty for a
// text without kana, which is not Japanese.
std::vector<std::pair<int, int>> japanesePhrases(const std::string& utf8);

}  // namespace host
