/*
 * Maps picker rows to scaled whole numbers and back. The constructors put range and step in order
 * once, and the lookups rely on that: a row outside the wheel is moved to its nearest end, while a
 * value without a row gives -1 in NumberRows and row 0 in DecimalWheels. Whole parts keep sign and
 * magnitude apart, so that -0.5 and 0.5 land on different rows.
 */
#include "widgets/wheel_values.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

int64_t clampToInt(int64_t v) { return std::clamp<int64_t>(v, INT_MIN, INT_MAX); }

int powerOfTen(int digits) {
  int p = 1;
  for (int i = 0; i < digits; ++i) p *= 10;
  return p;
}

// 10^6 still fits an int, so powerOfTen cannot overflow for digits that passed through here.
int limitDigits(int digits) { return std::clamp(digits, 0, DecimalWheels::kMaxDigits); }

std::string zeroPadded(int64_t value, int width) {
  std::string digits = std::to_string(value);
  std::string text;
  // The test must come first: the subtraction is unsigned and would wrap for a number longer than
  // the width.
  if (static_cast<int>(digits.size()) < width) text.assign(width - digits.size(), '0');
  text.append(digits);
  return text;
}

// Built by appending: GCC 12 warns falsely about `"-" + std::string`.
std::string signedText(bool negative, int64_t magnitude) {
  std::string text;
  if (negative) text.push_back('-');
  text.append(std::to_string(magnitude));
  return text;
}

}  // namespace

NumberRows::NumberRows(int min, int max, int step)
    : min_(std::min(min, max)), step_(step > 0 ? step : 1) {
  int64_t span = static_cast<int64_t>(std::max(min, max)) - min_;
  // 0 to 10 by 4 gives 10 / 4 + 1 = 3 rows (0, 4, 8), so the maximum has a row only when a step
  // lands on it. The cap is for spans whose count passes INT_MAX.
  count_ = static_cast<int>(std::min<int64_t>(span / step_ + 1, INT_MAX));
}

int NumberRows::valueAt(int row) const {
  row = std::clamp(row, 0, count_ - 1);
  return static_cast<int>(min_ + row * step_);
}

int NumberRows::rowOf(int value) const {
  int64_t offset = value - min_;
  if (offset < 0 || offset % step_ != 0 || offset / step_ >= count_) return -1;
  return static_cast<int>(offset / step_);
}

DecimalWheels::DecimalWheels(DecimalRange r)
    : scale_(powerOfTen(limitDigits(r.digits))),
      digits_(limitDigits(r.digits)),
      min_(std::min(r.min, r.max)),
      max_(std::max(r.min, r.max)) {
  // The decimal rows step by the step's decimal part; a whole step has only the row of zero
  // decimals, and a step of 0 or below moves by one unit of the last digit.
  int step = r.step > 0 ? r.step : 1;
  // With 2 digits a step of 125 leaves 25 and four rows; a step of 30 gives three (00, 30, 60).
  decimalStep_ = step % scale_;
  decimalCount_ = decimalStep_ > 0 ? scale_ / decimalStep_ : 1;

  // Negative whole parts from the most negative up, "-0" for values between -1 and 0, then the
  // whole parts from 0 (or the range's own start) up.
  if (min_ < 0) {
    // -250 to 125 with 2 digits gives -2, -1, -0, 0, 1. rowsWithinRange needs this ascending
    // order, as it takes the next row for a higher value.
    int deepest = -(min_ / scale_);
    int shallowest = max_ < 0 ? std::max(1, -(max_ / scale_)) : 1;
    for (int m = deepest; m >= shallowest; --m) whole_.push_back({m, true});
    if (max_ > -scale_) whole_.push_back({0, true});
  }
  if (max_ >= 0) {
    int first = min_ > 0 ? min_ / scale_ : 0;
    for (int m = first; m <= max_ / scale_; ++m) whole_.push_back({m, false});
  }
}

std::string DecimalWheels::wholeLabel(int row) const {
  const Whole& w = whole_[limitWhole(row)];
  return signedText(w.negative, w.magnitude);
}

std::string DecimalWheels::decimalLabel(int row) const {
  return zeroPadded(static_cast<int64_t>(limitDecimal(row)) * decimalStep_, std::max(digits_, 1));
}

int DecimalWheels::valueAt(int wholeRow, int decimalRow) const {
  const Whole& w = whole_[limitWhole(wholeRow)];
  // With 6 digits, 2147 and 999999 make 2147999999, more than an int holds, hence the 64 bits and
  // the clamp.
  int64_t magnitude = static_cast<int64_t>(w.magnitude) * scale_ +
                      static_cast<int64_t>(limitDecimal(decimalRow)) * decimalStep_;
  return static_cast<int>(clampToInt(w.negative ? -magnitude : magnitude));
}

int DecimalWheels::wholeRowOf(int scaled) const {
  // The sign comes from `scaled` itself because the division loses it: -50 / 100 is 0, but its row
  // is "-0".
  Whole target{std::abs(scaled / scale_), scaled < 0};
  for (size_t i = 0; i < whole_.size(); ++i)
    if (whole_[i].magnitude == target.magnitude && whole_[i].negative == target.negative)
      return static_cast<int>(i);
  return 0;
}

int DecimalWheels::decimalRowOf(int scaled) const {
  int decimals = std::abs(scaled % scale_);
  // A whole step leaves no decimal step, and the remainder below would divide by zero.
  if (decimalStep_ == 0) return 0;
  if (decimals % decimalStep_ != 0 || decimals / decimalStep_ >= decimalCount_) return 0;
  return decimals / decimalStep_;
}

DecimalWheels::Rows DecimalWheels::rowsWithinRange(int wholeRow, int decimalRow) const {
  wholeRow = limitWhole(wholeRow);
  decimalRow = limitDecimal(decimalRow);
  int v = valueAt(wholeRow, decimalRow);
  if (inRange(v)) return {wholeRow, decimalRow};
  int towards = v > max_ ? wholeRow - 1 : wholeRow + 1;
  // For 0 to 125 by 25, rows showing 175 move to 75: one whole row down, decimals kept.
  if (towards >= 0 && towards < wholeCount() && inRange(valueAt(towards, decimalRow)))
    return {towards, decimalRow};
  // The nearest pair of rows inside the range, searched outwards from the bound's own rows.
  int bound = v > max_ ? max_ : min_;
  Rows best{wholeRowOf(bound), 0};
  int64_t bestDistance = INT64_MAX;
  // For 120 to 150 by 25 there is one whole row; 100 is too low, and the search settles on 125, 5
  // away from the bound.
  for (int w = std::max(0, best.whole - 1); w <= std::min(wholeCount() - 1, best.whole + 1); ++w)
    for (int d = 0; d < decimalCount_; ++d) {
      int candidate = valueAt(w, d);
      int64_t distance = std::llabs(static_cast<int64_t>(candidate) - bound);
      if (inRange(candidate) && distance < bestDistance) {
        bestDistance = distance;
        best = {w, d};
      }
    }
  return best;
}

int DecimalWheels::limitWhole(int row) const {
  return std::clamp(row, 0, std::max(0, wholeCount() - 1));
}

int DecimalWheels::limitDecimal(int row) const { return std::clamp(row, 0, decimalCount_ - 1); }

int decimalScale(int digits) { return powerOfTen(limitDigits(digits)); }

std::string formatScaled(int scaled, int digits) {
  digits = limitDigits(digits);
  int scale = powerOfTen(digits);
  // Widened first, since the lowest int has no positive counterpart in an int.
  int64_t magnitude = std::llabs(static_cast<int64_t>(scaled));
  std::string text = signedText(scaled < 0, magnitude / scale);
  if (digits > 0) {
    text.push_back('.');
    text.append(zeroPadded(magnitude % scale, digits));
  }
  return text;
}

int scaleFloat(float value, int digits) {
  double scaled = std::round(static_cast<double>(value) * powerOfTen(limitDigits(digits)));
  if (!std::isfinite(scaled)) return 0;
  // Converting a double beyond int64_t is undefined, so it is limited before the cast and cut to
  // int after.
  return static_cast<int>(clampToInt(static_cast<int64_t>(std::clamp(scaled, -9e18, 9e18))));
}
