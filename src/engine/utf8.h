// Cutting UTF-8 text by bytes without splitting a character.
//
// Thread: any; pure functions.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

inline bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The longest start of `text` of at most `limit` bytes that does not end inside a character.
// Bytes that are not UTF-8 at all are kept as they are: only up to three continuation bytes are
// given back, the most one character can have.
inline std::string_view cutAtCharacter(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t cut = limit;
  for (int back = 0; back < 3 && cut > 0 && isContinuationByte(text[cut]); ++back) --cut;
  if (isContinuationByte(text[cut])) cut = limit;
  return text.substr(0, cut);
}

}  // namespace engine::utf8
