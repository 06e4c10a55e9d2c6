/*
 * Shows a picker field and keeps its value. createCtrlValueField fills the item's record in store_
 * and draws the field; a tap runs openPicker, which hangs a picker on the running scene; the
 * picker's callback runs picked, which updates the record and the label and then tells the item's
 * callback. The values are read by position: font, height, value, min, max, step, digits. Choices
 * and whole numbers live in `selected`, decimals in `scaled`.
 */
#include "engine/stage.h"
#include "widgets/kit_style.h"
#include "widgets/list_menu.h"
#include "widgets/one_line_label.h"
#include "widgets/page_layer.h"
#include "widgets/picker_decimal_layer.h"
#include "widgets/picker_layer.h"

namespace {

constexpr float kValueInset = 72;
// Points at a field's right end that its value keeps clear of, where a screen may put an arrow.
constexpr float kValueRightRoom = 120;
constexpr engine::Color4B kDisabledText{200, 200, 200, 255};
constexpr const char* kNoValue = "---";

// A position past the end reads as 0, so the shorter lists of the other picker kinds need no
// checks of their own.
int value(const std::vector<int>& values, size_t i) { return i < values.size() ? values[i] : 0; }

// A value as its field shows it: a long one (a name the user gave) ends in "…" before the
// field's right end instead of running past it.
std::string fitted(const std::string& text, float font, float fieldWidth) {
  // A field 1000 wide leaves 808 for the text: 72 goes to the inset and 120 to the right end.
  return kit::fitOneLine(text, kit::kFont, font, fieldWidth - kValueInset - kValueRightRoom);
}

// Hands the label back through `shown`, so that picked can rewrite it later; null when the caller
// has no use for it.
engine::Sprite* fieldFace(engine::Size size, const std::string& text, float font,
                          engine::Color4B colour, engine::Label** shown) {
  engine::Sprite* face = kit::createFillRect(size, kit::kWhite);
  auto* label = engine::Label::create(fitted(text, font, size.width), kit::kFont, font);
  label->setColor(colour);
  label->setAnchor({0, 0.5f});
  label->setPosition({kValueInset, size.height / 2});
  face->addChild(label);
  if (shown) *shown = label;
  return face;
}

}  // namespace

// Reads the record, so store_ must be filled first. For a choice, `texts` are the choices
// themselves; for the other kinds the first text is the unit.
std::string PageLayer::fieldText(int index) const {
  const _st_page_item& item = items_[index];
  const StoreData& s = store_[index];
  std::string unit = item.texts.empty() ? "" : item.texts[0];
  switch (item.type) {
    // An index outside the choices, such as -1, shows "---".
    case kPickerString:
      return s.selected >= 0 && s.selected < static_cast<int>(item.texts.size())
                 ? item.texts[s.selected]
                 : kNoValue;
    case kPickerNumber:
      return std::to_string(s.selected) + unit;
    default:
      return formatScaled(s.scaled, value(item.values, 6)) + unit;
  }
}

PageLayer::Built PageLayer::createCtrlValueField(int index) {
  const _st_page_item& item = items_[index];
  StoreData& s = store_[index];
  // The record is set before the faces are drawn, because fieldText reads it. A decimal is kept as
  // a whole number: 29 with 2 digits stands for 0.29.
  if (item.type == kPickerDecimal) {
    s.scaled = value(item.values, 2);
    s.value = static_cast<float>(s.scaled) / decimalScale(value(item.values, 6));
  } else {
    s.selected = value(item.values, 2);
  }
  float width = tabletPage_ ? size().width - 2 * margin_ : size().width;
  float x = tabletPage_ ? static_cast<float>(margin_) : 0;
  engine::Size face{width, static_cast<float>(value(item.values, 1))};
  float font = static_cast<float>(value(item.values, 0));
  engine::Label* shown = nullptr;
  // One face serves as both normal and pressed. The disabled one is a sprite of its own with a
  // grey "---".
  engine::Sprite* normal = fieldFace(face, fieldText(index), font, kit::kBody, &shown);
  engine::Sprite* disabled = fieldFace(face, kNoValue, font, kDisabledText, nullptr);
  fieldLabels_[index] = shown;
  engine::Weak<PageLayer> self(this);
  auto* field =
      engine::SpriteItem::create(normal, normal, disabled, [self, index](engine::Object*) {
        if (PageLayer* page = self.get()) page->openPicker(index);
      });
  field->setAnchor({0, 1});
  field->setPosition({0, 0});
  // The menu takes touches only with a scroll container, which createLayer therefore adds before
  // it builds the items.
  ListMenu* menu = ListMenu::createWithArray({field}, scrollLayer());
  return {menu, x, face.height};
}

void PageLayer::openPicker(int index) {
  // One picker at a time: a tap while one is open does nothing.
  if (picker_) return;
  engine::Scene* scene = engine::Stage::get().runningScene();
  if (!scene) return;
  const _st_page_item& item = items_[index];
  const StoreData& s = store_[index];
  engine::Size visible = engine::Stage::get().designSize();
  engine::Weak<PageLayer> self(this);
  engine::Node* picker = nullptr;
  switch (item.type) {
    case kPickerString:
      picker =
          PickerLayer::createString(this, tabletPage_, visible, s.selected, item.texts,
                                    [self, index](engine::Node* p, int chosen, const std::string&) {
                                      // Removing the picker may drop its last reference while its
                                      // own callback still runs, so it is held until the end. If
                                      // the page is gone, the choice is dropped but the picker
                                      // still closes.
                                      engine::Ref<engine::Node> keep(p);
                                      if (PageLayer* page = self.get())
                                        page->picked(index, chosen, 0);
                                      p->removeFromParent();
                                    });
      break;
    case kPickerNumber:
      picker = PickerLayer::createNumber(
          this, tabletPage_, visible, s.selected, value(item.values, 3), value(item.values, 4),
          value(item.values, 5), [self, index](engine::Node* p, int chosen) {
            engine::Ref<engine::Node> keep(p);
            if (PageLayer* page = self.get()) page->picked(index, chosen, 0);
            p->removeFromParent();
          });
      break;
    // Decimals go in and come back as scaled whole numbers; the float the picker also reports is
    // ignored.
    default:
      picker =
          PickerDecimalLayer::createScaled(this, tabletPage_, visible,
                                           {s.scaled, value(item.values, 3), value(item.values, 4),
                                            value(item.values, 5), value(item.values, 6)},
                                           [self, index](engine::Node* p, float, int scaled) {
                                             engine::Ref<engine::Node> keep(p);
                                             if (PageLayer* page = self.get())
                                               page->picked(index, 0, scaled);
                                             p->removeFromParent();
                                           });
  }
  if (!picker) return;
  picker->setPosition({0, 0});
  // Hangs on the scene and not on the page, so onExit has to remove it when the page goes.
  scene->addChild(picker, 0, kPickerTag);
  picker_ = picker;
}

void PageLayer::picked(int index, int selected, int scaled) {
  // The item's callback may let go of the page; this keeps it alive until the method returns.
  engine::Ref<PageLayer> keep(this);
  const _st_page_item& item = items_[index];
  StoreData& s = store_[index];
  _st_page_result result{item.type, 0, 0};
  if (item.type == kPickerDecimal) {
    int digits = value(item.values, 6);
    s.scaled = scaled;
    // 29 with 2 digits reports value 0.29 and intValue 29. The other kinds report the number in
    // `value` and leave intValue 0.
    s.value = static_cast<float>(scaled) / decimalScale(digits);
    result.value = s.value;
    result.intValue = scaled;
  } else {
    s.selected = selected;
    result.value = static_cast<float>(selected);
  }
  // The new text is fitted again, to the width of the face the label sits on, or to the page's
  // width if it has no parent.
  if (engine::Label* shown = fieldLabels_[index].get())
    shown->setString(fitted(fieldText(index), shown->style().size,
                            shown->parent() ? shown->parent()->size().width : size().width));
  // Runs last, so a callback that asks the page for its store finds the new value there.
  auto callback = item.callback;
  if (callback) callback(result);
}
