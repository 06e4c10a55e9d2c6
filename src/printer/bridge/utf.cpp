/*
 * Decodes UTF-8 one character at a time into UTF-16 and encodes UTF-16 back, with U+FFFD in place
 * of whatever is malformed. Both directions go through a full code point, so surrogate pairs are
 * split and joined here. The bounded copy does not decode; it only looks at byte patterns to find
 * where a character starts.
 */
#include "printer/bridge/utf.h"

#include <cstring>

namespace utf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes one character at `s[i]` and advances `i`. A malformed sequence yields U+FFFD and
// advances past its longest valid beginning only, so the next character is not swallowed.
char32_t decodeOne(std::string_view s, size_t& i) {
  unsigned char b = s[i++];
  if (b < 0x80) return b;
  int more;
  char32_t cp;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  // 0xC0 and 0xC1 could only begin overlong forms, so they end in the last branch, as do stray
  // continuation bytes and 0xF5 and above.
  if (b >= 0xC2 && b <= 0xDF) {
    more = 1, cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    more = 2, cp = b & 0x0F;
    if (b == 0xE0) lo = 0xA0;  // overlong
    if (b == 0xED) hi = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    more = 3, cp = b & 0x07;
    if (b == 0xF0) lo = 0x90;  // overlong
    if (b == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return kReplacement;
  }
  for (int k = 0; k < more; ++k) {
    if (i >= s.size()) return kReplacement;
    unsigned char c = s[i];
    // The offending byte is not consumed and starts the next character: E2 82 41 gives U+FFFD,
    // then "A".
    if (k == 0 ? (c < lo || c > hi) : !isContinuation(c)) return kReplacement;
    cp = (cp << 6) | (c & 0x3F);
    ++i;
  }
  return cp;
}

// Does not check for surrogates; toUtf8 replaces unpaired ones before it calls this.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = decodeOne(utf8, i);
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // U+1F600 leaves 0xF600 here, whose upper part 0x3D gives D83D and lower ten bits 0x200 give
      // DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
  }
  return out;
}

std::string toUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char16_t u = utf16[i];
    if (isHighSurrogate(u) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
      // The increment consumes the low half as well, so the loop does not meet it again as an
      // unpaired surrogate.
      appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (utf16[++i] - 0xDC00));
    } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, u);
    }
  }
  return out;
}

void copyTerminated(std::string_view utf8, char* destination, size_t capacity) {
  if (capacity == 0) return;
  size_t n = utf8.size();
  // A text of exactly `capacity` bytes is already too long, as the terminator needs one.
  if (n >= capacity) {
    // `utf8[n]` is the first byte left out. For 61 C3 A9 and a capacity of 3, n starts at 2 on A9,
    // steps back to C3 at 1, and only 61 is copied.
    n = capacity - 1;
    // Step back to the first byte of the character that would be split.
    while (n > 0 && isContinuation(utf8[n])) --n;
  }
  std::memcpy(destination, utf8.data(), n);
  destination[n] = '\0';
}

}  // namespace utf
