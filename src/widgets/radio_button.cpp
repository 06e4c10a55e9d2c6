/*
 * Builds one menu per option, each holding a two-state toggle whose pictures are the option drawn
 * clear and checked. The offset added to the menu and toggle tags is the option index, which is
 * how later lookups find a toggle and how a tap is turned back into an index. A tap runs through
 * onSelect() to setSelect(), which rewrites every toggle, and then to the call-back.
 */
#include "widgets/radio_button.h"

#include "engine/device.h"
#include "engine/label.h"
#include "widgets/kit_style.h"

namespace {
constexpr const char* kCheckPicture = "images/img_check.png";
constexpr float kTextStart = 150;  // the label, and the lines, begin this far from the left
constexpr float kCheckInset = 48;
constexpr float kRow = kit::kRowHeight;
}  // namespace

RadioButton* RadioButton::create(engine::Node* owner, int width,
                                 const std::vector<std::string>& labels, int selected,
                                 std::function<void(int)> done, bool disabled) {
  auto* list = new RadioButton;
  if (!list->init()) {
    list->release();
    return nullptr;
  }
  list->autorelease();
  list->owner_ = owner;
  list->done_ = std::move(done);
  list->width_ = width;
  list->count_ = static_cast<int>(labels.size());
  list->disabled_ = disabled;
  list->setIgnoresAnchor(false);
  list->setSize({static_cast<float>(width), list->count_ * kRow});
  // Comes last because it reads width_, count_ and disabled_.
  list->createLayer(labels, selected);
  return list;
}

void RadioButton::createLayer(const std::vector<std::string>& labels, int selected) {
  // The toggles are descendants of the list and hold this handler, so a strong reference here
  // would keep the list alive in a cycle.
  engine::Weak<RadioButton> self(this);
  auto handler = [self](engine::Object* sender) {
    if (RadioButton* list = self.get()) list->onSelect(sender);
  };
  float lineWidth = width_ - kTextStart;
  for (int i = 0; i < count_; ++i) {
    auto picture = [&](bool checked) {
      auto* label = engine::Label::create(labels[i], kit::kFont, kit::kBodyFontSize);
      label->setColor(kit::kBody);
      engine::Node* base = engine::Node::create();
      base->setSize({label->size().width + kTextStart, kRow});
      label->setPosition({label->size().width / 2 + kTextStart, kRow / 2});
      base->addChild(label);
      if (checked) {
        auto* check = engine::Sprite::create(kCheckPicture);
        check->setPosition({check->size().width / 2 + kCheckInset, kRow / 2});
        base->addChild(check);
      }
      // Separators lie only between options: of three, option 0 gets just the bottom line, option
      // 1 both and option 2 just the top one. A single option gets none.
      for (float y : {kRow - 0.5f, 0.5f}) {
        bool top = y > kRow / 2;
        if ((top && i == 0) || (!top && i == count_ - 1)) continue;
        engine::Sprite* line = kit::createFillRect({lineWidth, 1}, kit::kSeparator);
        line->setPosition({lineWidth / 2 + kTextStart, y});
        base->addChild(line);
      }
      return engine::SpriteItem::create(base, nullptr, nullptr, {});
    };
    auto* toggle = engine::ToggleItem::create(handler, {picture(false), picture(true)});
    toggle->setSelectedIndex(i == selected ? 1 : 0);
    toggle->setTag(kToggleTag + i);
    if (disabled_) toggle->setEnabled(false);
    auto* menu = engine::Menu::create({toggle});
    // y grows upwards, so the order is reversed: of three options, option 0 sits at 144 * 2 + 72 =
    // 360 and option 2 at 72.
    menu->setPosition({toggle->size().width / 2, kRow * (count_ - 1 - i) + kRow / 2});
    addChild(menu, 0, kMenuTag + i);
  }
}

// Null for an index that is no option, since no menu carries that tag; callers must check.
engine::ToggleItem* RadioButton::toggle(int index) const {
  engine::Node* menu = getChildByTag(kMenuTag + index);
  return menu ? dynamic_cast<engine::ToggleItem*>(menu->getChildByTag(kToggleTag + index))
              : nullptr;
}

void RadioButton::setSelect(int index) {
  for (int k = 0; k < count_; ++k)
    if (engine::ToggleItem* t = toggle(k)) t->setSelectedIndex(k == index ? 1 : 0);
}

int RadioButton::selectedIndex() const {
  for (int k = 0; k < count_; ++k)
    if (engine::ToggleItem* t = toggle(k); t && t->selectedIndex() == 1) return k;
  return -1;
}

void RadioButton::onSelect(engine::Object* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item) return;
  int index = item->tag() - kToggleTag;
  engine::logf(engine::LogLevel::Debug, "widgets", "RadioButton::onSelect index=%d", index);
  // The call-back may drop the last other reference to the list, which would destroy done_ while
  // it runs. The toggles are set first, so selectedIndex() already gives the new option inside the
  // call-back.
  engine::Ref<RadioButton> keep(this);
  setSelect(index);
  if (done_) done_(index);
}
