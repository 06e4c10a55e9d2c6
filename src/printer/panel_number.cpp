/*
 * Reads numbers from fixed-width panel fields without needing a terminator. parsePanelNumber finds
 * where the digits start and end, then has readDecimal read the whole part and the fraction
 * separately and joins them as a scaled integer. Results that become an int pass through truncate,
 * which keeps the conversion in range.
 */
#include "printer/panel_number.h"

#include <cmath>
#include <limits>

namespace printer {

namespace {
bool isDigit(uint8_t b) { return b >= '0' && b <= '9'; }
constexpr double kLimit = 1e9;  // far beyond any panel field; keeps the int conversion defined
// Digits are taken in only below this limit, so the mantissa stays under 10^15, which a double
// holds exactly. Further whole digits only scale the value; further fraction digits are dropped.
constexpr long long kMantissaLimit = 100000000000000LL;

int truncate(double v) {
  if (std::isnan(v)) return 0;
  if (v > kLimit) v = kLimit;
  if (v < -kLimit) v = -kLimit;
  return static_cast<int>(v);
}
}  // namespace

double readDecimal(const uint8_t* text, int length, int* stoppedAt) {
  int i = 0;
  while (i < length && text[i] == ' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Digits are gathered as one integer and scaled once, so "2.70" is exactly the double 2.7.
  long long mantissa = 0;
  double scale = 1;
  bool any = false;
  for (; i < length && isDigit(text[i]); ++i) {
    any = true;
    if (mantissa < kMantissaLimit)
      mantissa = mantissa * 10 + (text[i] - '0');
    else
      scale /= 10;
  }
  if (i < length && text[i] == '.') {
    int j = i + 1;
    bool fraction = false;
    for (; j < length && isDigit(text[j]); ++j) {
      fraction = true;
      if (mantissa < kMantissaLimit) {
        mantissa = mantissa * 10 + (text[j] - '0');
        scale *= 10;
      }
    }
    // A '.' with no digit on either side is not a number; "5." and ".5" both are.
    if (any || fraction) {
      any = true;
      i = j;
    }
  }
  if (stoppedAt) *stoppedAt = any ? i : 0;
  if (!any) return 0;
  double value = static_cast<double>(mantissa) / scale;
  return negative ? -value : value;
}

int readInteger(const uint8_t* text, int length) { return truncate(readDecimal(text, length)); }

int parsePanelNumber(const uint8_t* field, int length, int decimals) {
  if (!field || length <= 0 || decimals < 0) return kNoNumber;
  int first = -1;
  bool negative = false;
  for (int i = 0; i < length; ++i) {
    if (isDigit(field[i])) {
      first = i;
      break;
    }
    if (field[i] == '-') negative = true;
  }
  if (first < 0) return kNoNumber;
  int end = -1;
  for (int i = first; i < length; ++i)
    if (!isDigit(field[i])) {
      end = i;
      break;
    }
  for (int i = first; i < length; ++i)
    if (field[i] == '.') {
      end = i;
      break;
    }
  // Digits that run to the field's last cell may be cut off, so "  12" in four cells is unread.
  if (end < 0) return kNoNumber;
  double whole = readDecimal(field + first, end - first);
  whole = std::trunc(whole);
  for (int i = 0; i < decimals; ++i) whole *= 10;
  int fractionLength = decimals;
  // Keeps the fraction inside the field. With one decimal, " -3 " has no cell left after the
  // blank, so the fraction is 0 and the result -30.
  if (end + 1 + fractionLength > length) fractionLength = length - end - 1;
  double fraction =
      fractionLength > 0 ? std::trunc(readDecimal(field + end + 1, fractionLength)) : 0;
  double result = whole + fraction;
  return truncate(negative ? -result : result);
}

}  // namespace printer
