// The one-wheel picker: a list of strings, or whole numbers from min to max by step. It covers
// the window, swallows every touch, and when its close button is pressed reports the entry
// under the selection window, once; the call-back removes it.
//
// Bad input: a selected index outside the choices starts at the first row; with no choices the
// call-back gets index -1 and an empty text; a step of 0 or below counts as 1.
// Ownership: reference-counted node; the owner is not owned. Thread: engine thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/picker_frame.h"
#include "widgets/picker_wheel.h"
#include "widgets/wheel_values.h"

class PickerLayer : public PickerFrame {
 public:
  static constexpr int kWheelTag = 101;
  using StringDone = std::function<void(engine::Node* picker, int index, std::string text)>;
  using NumberDone = std::function<void(engine::Node* picker, int value)>;

  static PickerLayer* createString(engine::Node* owner, bool centred, engine::Size size,
                                   int selected, std::vector<std::string> choices, StringDone done);
  static PickerLayer* createNumber(engine::Node* owner, bool centred, engine::Size size,
                                   int current, int min, int max, int step, NumberDone done);

  PickerWheel* wheel() const { return wheel_; }

 protected:
  void deliver() override;

 private:
  PickerLayer(engine::Node* owner, bool centred, engine::Size size)
      : PickerFrame(owner, centred, size) {}
  static PickerLayer* make(engine::Node* owner, bool centred, engine::Size size);
  void createLayer(int count, PickerWheel::RowText text, int startEntry);

  std::vector<std::string> choices_;
  NumberRows numbers_{0, 0, 1};
  bool isNumber_ = false;
  StringDone stringDone_;
  NumberDone numberDone_;
  PickerWheel* wheel_ = nullptr;  // a child
};
