#include "widgets/picker_decimal_layer.h"

#include "engine/label.h"
#include "widgets/kit_style.h"

namespace {
constexpr float kWheelInset = 222;  // wheel width = half the drum less this
constexpr float kWholeX = 72 + 60;
constexpr float kDecimalGap = 90;
constexpr engine::Size kBar{20, 288};
constexpr engine::Color4B kBarColour = kit::kButtonSeparator;
}  // namespace

PickerDecimalLayer* PickerDecimalLayer::create(engine::Node* owner, bool centred, engine::Size size,
                                               float current, float min, float max, float step,
                                               int digits, Done done) {
  DecimalRange range{scaleFloat(current, digits), scaleFloat(min, digits), scaleFloat(max, digits),
                     scaleFloat(step, digits), digits};
  return createScaled(owner, centred, size, range, std::move(done));
}

PickerDecimalLayer* PickerDecimalLayer::createScaled(engine::Node* owner, bool centred,
                                                     engine::Size size, DecimalRange range,
                                                     Done done) {
  auto* picker = new PickerDecimalLayer(owner, centred, size, range);
  if (!picker->init()) {
    picker->release();
    return nullptr;
  }
  picker->autorelease();
  picker->done_ = std::move(done);
  picker->createLayer(picker->values_.clamp(range.value));
  return picker;
}

void PickerDecimalLayer::createLayer(int start) {
  engine::Size d = drum()->size();
  float w = static_cast<int>(d.width / 2 - kWheelInset);
  const DecimalWheels* v = &values_;
  whole_ = PickerWheel::create(
      w, v->wholeCount(), [v](int e) { return v->wholeLabel(e); }, engine::TextAlign::Right);
  whole_->setPosition({w / 2 + kWholeX, kWheelY});
  whole_->scrollToEntry(v->wholeRowOf(start));
  decimal_ = PickerWheel::create(
      w, v->decimalCount(), [v](int e) { return v->decimalLabel(e); }, engine::TextAlign::Left);
  decimal_->setPosition({d.width / 2 + w / 2 + kDecimalGap, kWheelY});
  decimal_->scrollToEntry(v->decimalRowOf(start));
  engine::Weak<PickerDecimalLayer> self(this);
  auto check = [self] {
    if (PickerDecimalLayer* p = self.get()) p->checkValueRange();
  };
  whole_->onSettled = check;
  decimal_->onSettled = check;
  drum()->addChild(whole_, 0, kWholeTag);
  drum()->addChild(decimal_, 0, kDecimalTag);

  auto* point = engine::Label::create(".", kit::kFont, kit::kBodyFontSize);
  point->setColor(kit::kBlack);
  point->setPosition({d.width / 2, kWheelY});
  drum()->addChild(point);
  for (float y : {kBar.height / 2, kWheelY + 72 + kBar.height / 2}) {
    engine::Sprite* bar = kit::createFillRect(kBar, kBarColour);
    bar->setPosition({d.width / 2, y});
    drum()->addChild(bar);
  }
}

float PickerDecimalLayer::getCurrentValue() const {
  return static_cast<float>(getCurrentValueInt()) / static_cast<float>(values_.scale());
}

int PickerDecimalLayer::getCurrentValueInt() const {
  return values_.valueAt(whole_->currentEntry(), decimal_->currentEntry());
}

void PickerDecimalLayer::checkValueRange() {
  int wholeRow = whole_->currentEntry(), decimalRow = decimal_->currentEntry();
  DecimalWheels::Rows inside = values_.rowsWithinRange(wholeRow, decimalRow);
  if (inside.whole != wholeRow) whole_->moveByRows(inside.whole - wholeRow, kCheckSeconds);
  if (inside.decimal != decimalRow)
    decimal_->moveByRows(inside.decimal - decimalRow, kCheckSeconds);
}

void PickerDecimalLayer::deliver() {
  // The wheels may still be on their way back into range: what is delivered is inside it.
  int scaled = values_.clamp(getCurrentValueInt());
  if (done_) done_(this, static_cast<float>(scaled) / static_cast<float>(values_.scale()), scaled);
}
