#include "widgets/picker_layer.h"

#include <algorithm>

PickerLayer* PickerLayer::make(engine::Node* owner, bool centred, engine::Size size) {
  auto* picker = new PickerLayer(owner, centred, size);
  if (!picker->init()) {
    picker->release();
    return nullptr;
  }
  picker->autorelease();
  return picker;
}

PickerLayer* PickerLayer::createString(engine::Node* owner, bool centred, engine::Size size,
                                       int selected, std::vector<std::string> choices,
                                       StringDone done) {
  PickerLayer* picker = make(owner, centred, size);
  if (!picker) return nullptr;
  picker->choices_ = std::move(choices);
  picker->stringDone_ = std::move(done);
  int count = static_cast<int>(picker->choices_.size());
  int start = selected >= 0 && selected < count ? selected : 0;
  const std::vector<std::string>* choicesOf = &picker->choices_;
  picker->createLayer(
      count, [choicesOf](int e) { return (*choicesOf)[e]; }, start);
  return picker;
}

PickerLayer* PickerLayer::createNumber(engine::Node* owner, bool centred, engine::Size size,
                                       int current, int min, int max, int step, NumberDone done) {
  PickerLayer* picker = make(owner, centred, size);
  if (!picker) return nullptr;
  picker->isNumber_ = true;
  picker->numbers_ = NumberRows(min, max, step);
  picker->numberDone_ = std::move(done);
  const NumberRows* rows = &picker->numbers_;
  picker->createLayer(
      rows->count(), [rows](int e) { return rows->labelAt(e); }, std::max(0, rows->rowOf(current)));
  return picker;
}

void PickerLayer::createLayer(int count, PickerWheel::RowText text, int startEntry) {
  engine::Size d = drum()->size();
  wheel_ = PickerWheel::create(d.width, count, std::move(text), engine::TextAlign::Center);
  wheel_->setPosition({d.width / 2, kWheelY});
  wheel_->scrollToEntry(startEntry);
  drum()->addChild(wheel_, 0, kWheelTag);
}

void PickerLayer::deliver() {
  int n = wheel_->currentEntry();
  if (isNumber_) {
    if (numberDone_) numberDone_(this, numbers_.valueAt(n));
    return;
  }
  if (!stringDone_) return;
  if (choices_.empty())
    stringDone_(this, -1, std::string());
  else
    stringDone_(this, n, choices_[n]);
}
