#include "widgets/wheel_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> wholeLabels(const DecimalWheels& w) {
  std::vector<std::string> out;
  for (int i = 0; i < w.wholeCount(); ++i) out.push_back(w.wholeLabel(i));
  return out;
}

std::vector<std::string> decimalLabels(const DecimalWheels& w) {
  std::vector<std::string> out;
  for (int i = 0; i < w.decimalCount(); ++i) out.push_back(w.decimalLabel(i));
  return out;
}

// Every range and step that a screen opens a decimal picker with.
const DecimalRange kScreenRanges[] = {
    {0, -200, 200, 1, 2}, {0, -500, 500, 5, 2}, {0, -500, 500, 1, 2}, {0, -200, 200, 5, 1},
    {0, 0, 1500, 25, 3},  {0, 0, 100, 1, 1},    {0, 0, 999, 1, 1},    {0, -20, 200, 5, 2},
    {0, -2, 4, 1, 1},     {0, -25, 30, 5, 1},
};

TEST(DecimalWheels, EveryValueOfEveryScreenRangeComesBackUnchanged) {
  for (const DecimalRange& r : kScreenRanges) {
    DecimalWheels wheels(r);
    for (int v = r.min; v <= r.max; v += r.step) {
      int back = wheels.valueAt(wheels.wholeRowOf(v), wheels.decimalRowOf(v));
      ASSERT_EQ(back, v) << "range " << r.min << ".." << r.max << " step " << r.step;
      // The float form of a field scales by rounding, so 0.29 stays 29 and 1.005 stays 1005.
      float shown = static_cast<float>(v) / static_cast<float>(wheels.scale());
      ASSERT_EQ(scaleFloat(shown, r.digits), v);
    }
  }
}

TEST(DecimalWheels, RowsFollowTheRangeAndTheStepsDecimalPart) {
  DecimalWheels halves({0, -25, 30, 5, 1});
  EXPECT_EQ(wholeLabels(halves), (std::vector<std::string>{"-2", "-1", "-0", "0", "1", "2", "3"}));
  EXPECT_EQ(decimalLabels(halves), (std::vector<std::string>{"0", "5"}));
  EXPECT_EQ(decimalLabels(DecimalWheels({0, 0, 100, 25, 2})),
            (std::vector<std::string>{"00", "25", "50", "75"}));
  EXPECT_EQ(DecimalWheels({0, 0, 1500, 25, 3}).decimalCount(), 40);
  // Ranges that end below zero or start above it have only the whole parts they reach.
  EXPECT_EQ(wholeLabels(DecimalWheels({0, -250, -150, 10, 2})),
            (std::vector<std::string>{"-2", "-1"}));
  EXPECT_EQ(wholeLabels(DecimalWheels({0, -5, -1, 1, 1})), (std::vector<std::string>{"-0"}));
  EXPECT_EQ(wholeLabels(DecimalWheels({0, 250, 420, 10, 2})),
            (std::vector<std::string>{"2", "3", "4"}));
}

TEST(DecimalWheels, MinusZeroRowCarriesValuesBetweenMinusOneAndZero) {
  DecimalWheels wheels({0, -25, 30, 5, 1});
  EXPECT_EQ(wheels.wholeLabel(wheels.wholeRowOf(-5)), "-0");
  EXPECT_EQ(wheels.decimalLabel(wheels.decimalRowOf(-5)), "5");
  EXPECT_EQ(wheels.valueAt(wheels.wholeRowOf(-5), wheels.decimalRowOf(-5)), -5);
  EXPECT_EQ(wheels.valueAt(1, 1), -15);  // "-1" "5"
}

TEST(DecimalWheels, ValuesOutsideTheRangeAreBroughtBackInside) {
  DecimalWheels wheels({0, -25, 30, 5, 1});
  // "3" "5" is 3.5: one whole row back gives 2.5, as the user would expect.
  auto rows = wheels.rowsWithinRange(6, 1);
  EXPECT_EQ(wheels.valueAt(rows.whole, rows.decimal), 25);
  // "-2" "5" is -2.5, inside.
  rows = wheels.rowsWithinRange(0, 1);
  EXPECT_EQ(wheels.valueAt(rows.whole, rows.decimal), -25);

  // One whole row is not always enough: -0.9 in -0.2 .. 0.4 would become 0.9.
  DecimalWheels narrow({0, -2, 4, 1, 1});
  rows = narrow.rowsWithinRange(0, 9);
  EXPECT_EQ(narrow.valueAt(rows.whole, rows.decimal), -2);
  rows = narrow.rowsWithinRange(1, 9);
  EXPECT_EQ(narrow.valueAt(rows.whole, rows.decimal), 4);
  EXPECT_EQ(narrow.clamp(9), 4);
  EXPECT_EQ(narrow.clamp(-9), -2);
}

TEST(DecimalWheels, BadStepsAndRangesStillBuildSmallWheels) {
  struct Case {
    DecimalRange range;
    int decimals;
  } cases[] = {
      {{0, -2, 4, 0, 1}, 10},    // step 0 moves by the last digit
      {{0, -2, 4, -3, 1}, 10},   // so does a negative one
      {{0, 0, 500, 100, 2}, 1},  // a whole step: only ".00"
      {{0, 0, 5, 1, 0}, 1},      // no decimals at all
      {{0, 0, 5, 1, 40}, 1000000},
  };
  for (const Case& c : cases) {
    DecimalWheels wheels(c.range);
    EXPECT_EQ(wheels.decimalCount(), c.decimals);
    EXPECT_GE(wheels.wholeCount(), 1);
  }
  DecimalWheels upsideDown({0, 40, -20, 1, 1});
  EXPECT_EQ(upsideDown.min(), -20);
  EXPECT_EQ(upsideDown.max(), 40);
}

TEST(NumberRows, RowsRunFromMinToMaxByStep) {
  NumberRows rows(15, 120, 15);
  EXPECT_EQ(rows.count(), 8);
  EXPECT_EQ(rows.rowOf(45), 2);
  EXPECT_EQ(rows.rowOf(50), -1);
  EXPECT_EQ(rows.labelAt(7), "120");
  EXPECT_EQ(rows.valueAt(99), 120);  // rows are limited to the wheel
  EXPECT_EQ(NumberRows(-20, 20, 2).labelAt(0), "-20");
  EXPECT_EQ(NumberRows(0, 10, 0).count(), 11);  // a step of 0 does not hang
  EXPECT_EQ(NumberRows(10, 0, 5).count(), 3);
}

TEST(FormatScaled, WritesExactlyTheDigits) {
  EXPECT_EQ(formatScaled(125, 2), "1.25");
  EXPECT_EQ(formatScaled(-5, 1), "-0.5");
  EXPECT_EQ(formatScaled(-150, 2), "-1.50");
  EXPECT_EQ(formatScaled(25, 3), "0.025");
  EXPECT_EQ(formatScaled(30, 0), "30");
}

}  // namespace
