// The rows of the picker wheels and the values they stand for, in whole numbers only: a decimal
// number travels as itself times 10^digits, so opening a picker on a value and closing it gives
// that value back for every range and step, and nothing is lost to float rounding.
//
// Bad input never hangs or throws: a step of 0 or below is taken as the smallest step, a range
// given upside down is turned round, and digits are kept within what an int can scale.
// Thread: any (plain values).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Whole numbers from min to max by step, written in decimal.
class NumberRows {
 public:
  NumberRows(int min, int max, int step);
  int count() const { return count_; }
  int valueAt(int row) const;
  std::string labelAt(int row) const { return std::to_string(valueAt(row)); }
  // The row showing `value`, or -1 when no row does.
  int rowOf(int value) const;

 private:
  int64_t min_, step_;
  int count_;
};

// A decimal range in scaled whole numbers: 1.25 with 2 digits is 125.
struct DecimalRange {
  int value = 0, min = 0, max = 0, step = 1, digits = 1;
};

// The two wheels of the decimal picker: whole parts ("-2", "-1", "-0", "0", "1" ...) and the
// decimal places that the step's decimal part makes ("00", "25", "50", "75").
class DecimalWheels {
 public:
  static constexpr int kMaxDigits = 6;
  explicit DecimalWheels(DecimalRange range);

  int scale() const { return scale_; }  // 10^digits
  int digits() const { return digits_; }
  int min() const { return min_; }
  int max() const { return max_; }
  int wholeCount() const { return static_cast<int>(whole_.size()); }
  int decimalCount() const { return decimalCount_; }
  std::string wholeLabel(int row) const;
  std::string decimalLabel(int row) const;

  // The scaled value the rows show together; rows are limited to the wheels.
  int valueAt(int wholeRow, int decimalRow) const;
  bool inRange(int scaled) const { return scaled >= min_ && scaled <= max_; }
  int clamp(int scaled) const { return scaled < min_ ? min_ : scaled > max_ ? max_ : scaled; }
  // Rows that show `scaled`, or the first row of a wheel where it has none.
  int wholeRowOf(int scaled) const;
  int decimalRowOf(int scaled) const;

  // Where the wheels go when they show a value outside the range: the whole wheel one row
  // towards the range when that is enough, else the nearest rows inside it.
  struct Rows {
    int whole, decimal;
  };
  Rows rowsWithinRange(int wholeRow, int decimalRow) const;

 private:
  struct Whole {
    int magnitude;  // whole part, without sign
    bool negative;  // "-0" is the one negative row of magnitude 0
  };
  int limitWhole(int row) const;
  int limitDecimal(int row) const;

  int scale_, digits_, min_, max_, decimalStep_, decimalCount_;
  std::vector<Whole> whole_;
};

// 10^digits, digits kept within what the wheels handle.
int decimalScale(int digits);
// Scaled value written with exactly `digits` decimals: 125 and 2 give "1.25", -5 and 1 "-0.5".
std::string formatScaled(int scaled, int digits);
// A float value scaled by 10^digits, rounded to the nearest whole number.
int scaleFloat(float value, int digits);
