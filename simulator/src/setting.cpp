/*
 * Steps and formats the values of the menu settings, with `look` choosing the rules for both.
 * Values are plain integers, often in tenths, hundredths or thousandths of the unit shown, and
 * split with division and remainder so that no floating point is involved. The units are passed in
 * with each call, so the same setting can answer for either temperature scale or language.
 */
#include "setting.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sim {

namespace {

// The lowest temperature that can be set; one step below it is OFF, stored as 0.
constexpr int kCelsiusBase = 30;
constexpr int kFahrenheitBase = 86;
constexpr int kFahrenheitStep = 2;
const char kDegree = '\xDF';

std::string printed(const char* format, int a, int b = 0) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

char signOf(int value) { return value < 0 ? '-' : value > 0 ? '+' : ' '; }

// "+1", "-10" ... right-aligned so that the last digit stands at `lastColumn`, then the half
// glyph (or a blank) after it; `width` bytes in all.
std::string halfStepField(int tenths, int lastColumn, int width) {
  std::string field(static_cast<size_t>(width), ' ');
  const int whole = std::abs(tenths) / 10;
  // Any remainder counts as a half: -15 in a field of 7 with last column 4 puts '-' at 3, '1' at 4
  // and the glyph at 5. The field must therefore reach one cell beyond the last column.
  const bool half = std::abs(tenths) % 10 != 0;
  if (tenths == 0) {
    field[static_cast<size_t>(lastColumn)] = '0';
  } else if (whole == 0) {
    // Half a step shows as the sign and the glyph alone.
    field[static_cast<size_t>(lastColumn - 1)] = signOf(tenths);
    field[static_cast<size_t>(lastColumn)] = kHalfGlyph;
  } else {
    const std::string number = std::string(1, signOf(tenths)) + std::to_string(whole);
    const int first = lastColumn + 1 - static_cast<int>(number.size());
    for (size_t i = 0; i < number.size(); ++i) {
      // A number too long for the field loses its leading characters instead of being written
      // before the start.
      if (first + static_cast<int>(i) >= 0) field[static_cast<size_t>(first) + i] = number[i];
    }
    if (half) field[static_cast<size_t>(lastColumn) + 1] = kHalfGlyph;
  }
  return field;
}

const Text kOff{" OFF  ", " ｵﾌ   "};
const Text kSecondsOff{"  OFF  ", "  ｵﾌ   "};
const Text kAuto{"  AUTO ", "  ｵｰﾄ  "};

}  // namespace

int Setting::highest(const Units& units) const {
  if (look == Look::Options) return static_cast<int>(options.size()) - 1;
  if (look == Look::Temperature && units.fahrenheit) return fahrenheitMax;
  return max;
}

int Setting::stepIn(const Units& units) const {
  if (look == Look::Temperature) return units.fahrenheit ? kFahrenheitStep : 1;
  return step;
}

// Counts the presses from one end of the range to the other. Temperatures need one more for OFF:
// with a top of 50 Celsius, 20 steps and OFF make 21.
int Setting::pressesAcross(const Units& units) const {
  if (look == Look::Options) return highest(units);
  if (look == Look::Temperature) {
    const int base = units.fahrenheit ? kFahrenheitBase : kCelsiusBase;
    return (highest(units) - base) / stepIn(units) + 1;
  }
  return (max - min) / step;
}

int Setting::moved(int value, int presses, const Units& units) const {
  if (look == Look::Options) {
    const int count = static_cast<int>(options.size());
    if (count == 0) return value;
    const int forward = upWalksForward ? presses : -presses;
    // Options wrap round at both ends. The count is added because a remainder can be negative in
    // C++: with 4 options, one step back from 0 gives -1, then 3.
    return ((value + forward) % count + count) % count;
  }
  if (look == Look::Temperature) {
    // Below the lowest temperature comes OFF.
    const int base = units.fahrenheit ? kFahrenheitBase : kCelsiusBase;
    const int stepSize = stepIn(units);
    const int top = highest(units);
    // Works on positions, with OFF at -1 and the lowest temperature at 0. In Fahrenheit two
    // presses up from OFF reach position 1, which is 88. The ends stop, they do not wrap.
    long index = value == 0 ? -1 : (value - base) / stepSize;
    const long topIndex = (top - base) / stepSize;
    index = std::clamp<long>(index + presses, -1, topIndex);
    return index < 0 ? 0 : base + static_cast<int>(index) * stepSize;
  }
  const long next = static_cast<long>(value) + static_cast<long>(presses) * step;
  return static_cast<int>(std::clamp<long>(next, min, max));
}

std::string Setting::shown(int value, const Units& units) const {
  const Language lang = units.language;
  switch (look) {
    case Look::Options:
      // A value outside the options shows as empty text.
      if (value < 0 || value >= static_cast<int>(options.size())) return "";
      if (units.fahrenheit && !fahrenheitOptions.empty()) {
        // Uses the same index as the normal options, so this list must be as long as that one when
        // it is filled.
        return fahrenheitOptions[static_cast<size_t>(value)].in(lang);
      }
      return options[static_cast<size_t>(value)].in(lang);
    case Look::Temperature:
      if (value == 0) return kOff.in(lang);
      return printed("%3d", value) + kDegree + (units.fahrenheit ? 'F' : 'C');
    case Look::Percent:
      // The sign is written apart from the number, because -25 has a whole part of 0 and would
      // lose it; it shows as "-0.25%". Zero gets a blank.
      return std::string(1, signOf(value)) +
             printed("%d.%02d%%", std::abs(value) / 100, std::abs(value) % 100);
    case Look::HalfSteps:
      return halfStepField(value, 4, 7);
    case Look::Force:
      return printed("%3dgf", value);
    case Look::Speed:
      return printed("%3dcm/s", value);
    case Look::Offset:
      return printed("%d.%03dmm", value / 1000, value % 1000);
    case Look::Seconds:
      if (value == 0) return kSecondsOff.in(lang);
      return printed("%2d.%dsec", value / 10, value % 10);
    case Look::Vacuum:
      // The top of the range stands for automatic, so the highest percentage shown is below max.
      if (value >= max) return kAuto.in(lang);
      return printed("%3d%%", value);
    case Look::Minutes:
      return printed("%3dmin", value);
    case Look::Length:
      // The stored number is not converted: 305 is 305' in inch units and 30.5m otherwise.
      if (units.inch) return printed("%5d'", value);
      return printed("%3d.%dm", value / 10, value % 10);
    case Look::Count:
      return printed("%4d", value);
  }
  return "";
}

// Four cells per head, with the last digit in the third and the half glyph in the fourth, so
// groups can be joined directly.
std::string headColumnGroup(int tenths) { return halfStepField(tenths, 2, 4); }

// Unlike signOf, this gives zero a plus: 0 shows as "+0.00" and -5 as "-0.05".
std::string signedHundredths(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%c%d.%02d", value < 0 ? '-' : '+', std::abs(value) / 100,
                std::abs(value) % 100);
  return buffer;
}

}  // namespace sim
