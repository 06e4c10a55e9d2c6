#include "widgets/picker_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/motion.h"
#include "widgets/kit_style.h"
#include "widgets/one_line_label.h"

namespace {
constexpr float kRow = kit::kRowHeight;
constexpr float kView = kRow * PickerWheel::kVisibleRows;
// Two empty rows above the first entry and below the last, so each can reach the window.
constexpr int kPadRows = 2;
constexpr engine::Color4B kRowText = kit::kBlack;
constexpr const char* kRowsTimer = "rows";
// Points a row's text keeps clear of either side of the wheel.
constexpr float kRowInset = 48;
}  // namespace

PickerWheel* PickerWheel::create(float width, int count, RowText text, engine::TextAlign align) {
  auto* wheel = new PickerWheel(width, count, std::move(text), align);
  if (!wheel->init()) {
    wheel->release();
    return nullptr;
  }
  wheel->autorelease();
  return wheel;
}

PickerWheel::PickerWheel(float width, int count, RowText text, engine::TextAlign align)
    : width_(width), count_(std::max(0, count)), text_(std::move(text)), align_(align) {}

bool PickerWheel::init() {
  if (!ScrollLayer::init()) return false;
  setSize({width_, kView});
  clipToBounds(true);
  enableToFittingAnimation(false);
  setScrollSize({width_, (count_ + 2 * kPadRows) * kRow});
  scrollToPoint({0, 0});
  addPermanentDelegate(this);
  // Rows follow the content every frame, after touches and moves have placed it.
  schedule(kRowsTimer, [this](float) { refreshRows(); });
  refreshRows();
  return true;
}

int PickerWheel::currentEntry() const {
  long row = std::lround(getScrollLayer()->position().y / kRow);
  return static_cast<int>(std::clamp<long>(row, 0, std::max(0, count_ - 1)));
}

void PickerWheel::scrollToEntry(int entry) {
  scrollToPoint(
      {getScrollLayer()->position().x, std::clamp(entry, 0, std::max(0, count_ - 1)) * kRow});
  refreshRows();
}

void PickerWheel::moveToEntry(int entry, float seconds) {
  namespace a = engine::actions;
  engine::ColorLayer* content = getScrollLayer();
  engine::Vec2 target{content->position().x, entry * kRow};
  engine::Weak<PickerWheel> self(this);
  content->run(a::sequence({a::easeExponentialOut(a::moveTo(seconds, target)), a::call([self] {
                              if (PickerWheel* w = self.get(); w && w->onSettled) w->onSettled();
                            })}));
}

void PickerWheel::moveByRows(int rows, float seconds) {
  getScrollLayer()->run(engine::actions::moveBy(seconds, {0, rows * kRow}));
}

void PickerWheel::cellDidScrollDone(bool, float) {
  // Halves go away from zero, as lround does.
  moveToEntry(static_cast<int>(std::lround(getScrollLayer()->position().y / kRow)),
              kit::kSnapSeconds);
}

void PickerWheel::refreshRows() {
  // Entry e is drawn centred at content y = view top - (e + 2.5) rows; it shows while that lies
  // within a row of the view, whose bottom is at content y = -offset.
  float offset = getScrollLayer()->position().y;
  int first = std::max(0, static_cast<int>(std::floor((offset - kRow) / kRow)) - kPadRows);
  int last = std::min(count_ - 1, static_cast<int>(std::ceil((offset + kView) / kRow)) - kPadRows);
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (it->first < first || it->first > last) {
      it->second->removeFromParent();
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
  for (int e = first; e <= last; ++e) {
    if (labels_.count(e)) continue;
    // One line per row: a long entry (a name the user gave) ends in "…" instead of wrapping
    // onto the rows around it.
    std::string text = kit::fitOneLine(text_(e), kit::kFont, kit::kBodyFontSize,
                                       std::max(0.f, width_ - 2 * kRowInset));
    engine::Label* label = engine::Label::create(text, kit::kFont, kit::kBodyFontSize, {width_, 0},
                                                 align_, engine::VerticalAlign::Center);
    label->setColor(kRowText);
    label->setPosition({width_ / 2, kView - (e + kPadRows + 0.5f) * kRow});
    getScrollLayer()->addChild(label);
    labels_[e] = label;
  }
}
