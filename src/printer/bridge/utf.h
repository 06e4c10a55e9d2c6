// Conversions between the UTF-8 the app keeps its text in and the UTF-16 that Java strings hold.
// Any input is accepted: malformed UTF-8 and unpaired surrogates become U+FFFD, so whatever bytes
// a text held, what reaches Java is a valid string.
//
// Thread: any. Failure: none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf {

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// Copies `utf8` into `destination`, which has room for `capacity` bytes, and terminates it. Text
// that does not fit is cut before the last whole character that fits in `capacity` - 1 bytes.
// With a capacity of 0 nothing is written.
void copyTerminated(std::string_view utf8, char* destination, size_t capacity);

}  // namespace utf
