// A text argument that may come as a C string (null included) or a std::string. Callers pass
// localized texts; a null one reads as empty instead of crashing.
#pragma once

#include <string>
#include <string_view>

namespace kit {

struct Text {
  Text(const char* s) : value(s ? s : "") {}
  Text(std::string s) : value(std::move(s)) {}
  Text(std::string_view s) : value(s) {}
  std::string value;
};

}  // namespace kit
