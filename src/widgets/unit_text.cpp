/*
 * Splits a reading into number and unit and joins them again with one space; text that does not
 * divide that way is only trimmed.
 */
#include "widgets/unit_text.h"

#include <algorithm>
#include <cctype>

namespace kit {

std::string withUnit(std::string number, std::string_view unit) {
  if (!unit.empty()) (number += ' ') += unit;
  return number;
}

std::string spacedReading(std::string_view reading) {
  size_t first = reading.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  reading = reading.substr(first, reading.find_last_not_of(' ') + 1 - first);
  size_t unit = reading.find_first_not_of("+-0123456789.,");
  // Without a unit `unit` is npos, and the min keeps the second substr from throwing.
  std::string_view number = reading.substr(0, unit),
                   symbol = reading.substr(std::min(unit, reading.size()));
  bool letters = !symbol.empty() && std::all_of(symbol.begin(), symbol.end(),
                                                [](unsigned char c) { return std::isalpha(c); });
  bool digits =
      std::any_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
  // "53.0\"" ends here, its mark being no letter; "914mm" goes on to become "914 mm".
  if (!letters || !digits) return std::string(reading);
  return withUnit(std::string(number), symbol);
}

}  // namespace kit
