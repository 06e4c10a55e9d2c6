// The two-wheel picker of a decimal number: whole parts and decimal places, kept within a range.
// All values are scaled whole numbers inside (see wheel_values.h): the float form scales by
// rounding, so what it opens on is what it gives back.
//
// What it delivers is always within the range, and it delivers once. After a wheel comes to
// rest outside the range the wheels move back inside it.
// Ownership: reference-counted node; the owner is not owned. Thread: engine thread only.
#pragma once

#include <functional>

#include "widgets/picker_frame.h"
#include "widgets/picker_wheel.h"
#include "widgets/wheel_values.h"

class PickerDecimalLayer : public PickerFrame {
 public:
  static constexpr int kWholeTag = 101;
  static constexpr int kDecimalTag = 102;
  static constexpr float kCheckSeconds = 0.1f;
  // The value as a float, and as the whole number value x 10^digits.
  using Done = std::function<void(engine::Node* picker, float value, int scaled)>;

  static PickerDecimalLayer* create(engine::Node* owner, bool centred, engine::Size size,
                                    float current, float min, float max, float step, int digits,
                                    Done done);
  static PickerDecimalLayer* createScaled(engine::Node* owner, bool centred, engine::Size size,
                                          DecimalRange range, Done done);

  // What the wheels show now (not yet limited to the range).
  float getCurrentValue() const;
  int getCurrentValueInt() const;
  // Moves the wheels back inside the range when they show a value outside it.
  void checkValueRange();
  PickerWheel* wholeWheel() const { return whole_; }
  PickerWheel* decimalWheel() const { return decimal_; }

 protected:
  void deliver() override;

 private:
  PickerDecimalLayer(engine::Node* owner, bool centred, engine::Size size, DecimalRange range)
      : PickerFrame(owner, centred, size), values_(range) {}
  void createLayer(int start);

  DecimalWheels values_;
  Done done_;
  PickerWheel* whole_ = nullptr;    // a child
  PickerWheel* decimal_ = nullptr;  // a child
};
