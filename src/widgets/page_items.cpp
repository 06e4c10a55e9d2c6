/*
 * Describes controls as plain items; no node is built for them here. What `texts` and `values`
 * mean depends on the type, and page_controls.cpp and page_fields.cpp read them by position, so a
 * list can change only together with its readers. The page keeps the items in items_ and addresses
 * them by index from then on.
 */
#include "widgets/page_layer.h"

namespace {

// Value fields are 144 high and write their value at 60 points.
constexpr int kFieldFont = 60;
constexpr int kFieldHeight = 144;

using Item = PageLayer::_st_page_item;

// Shared by labels, titles and text boxes; the font size goes first in `values`, where textLabel
// looks for it.
Item text(int type, std::string t, int fontSize, engine::Color4B color) {
  Item item;
  item.type = type;
  item.texts = {std::move(t)};
  item.values = {fontSize};
  item.color = color;
  return item;
}

}  // namespace

// Leaves the type at its default, which has to be the gap kind for createItemObjects to take the
// first value as a height.
Item PageLayer::GAP(int height) {
  Item item;
  item.values = {height};
  return item;
}

// Still gives an item of height 0 when `flag` is set, so the indexes of the items after it stay
// the same.
Item PageLayer::TOP_GAP(bool flag, int height) { return GAP(flag ? 0 : height); }

Item PageLayer::LABEL(std::string t, int fontSize, engine::Color4B color) {
  return text(kLabel, std::move(t), fontSize, color);
}

// `flag` chooses between the full-width title band and a plain label with the same text.
Item PageLayer::TITLE_LABEL(bool flag, std::string t, int fontSize, engine::Color4B color) {
  return text(flag ? kTitleLabel : kLabel, std::move(t), fontSize, color);
}

Item PageLayer::TEXT_BOX(std::string t, int fontSize, engine::Color4B color) {
  return text(kTextBox, std::move(t), fontSize, color);
}

Item PageLayer::COLLAPSIBLE_TEXT_BOX1(std::string title, engine::Node* body) {
  Item item;
  item.type = kCollapsible1;
  item.texts = {std::move(title)};
  item.node = body;
  return item;
}

Item PageLayer::COLLAPSIBLE_TEXT_BOX2(std::string title, engine::Node* body) {
  // Only the type differs; it picks the colours when the box is built.
  Item item = COLLAPSIBLE_TEXT_BOX1(std::move(title), body);
  item.type = kCollapsible2;
  return item;
}

Item PageLayer::STEP_LABEL(int step, int total) {
  Item item;
  item.type = kStepLabel;
  item.values = {step, total};
  return item;
}

Item PageLayer::BUTTON(std::string picture, engine::Size size,
                       std::function<void(_st_page_result)> callback) {
  Item item;
  item.type = kButton;
  // The text is the file of the caption picture, not words to show. The size is cut to whole
  // points: 300.7 becomes 300.
  item.texts = {std::move(picture)};
  item.values = {static_cast<int>(size.width), static_cast<int>(size.height)};
  item.callback = std::move(callback);
  return item;
}

// The order of the labels sets the index that the callback reports.
Item PageLayer::RADIO_BUTTON(std::vector<std::string> labels, int selected,
                             std::function<void(_st_page_result)> callback) {
  Item item;
  item.type = kRadioButton;
  item.texts = std::move(labels);
  item.values = {selected};
  item.callback = std::move(callback);
  return item;
}

Item PageLayer::PICKER_STRING(std::vector<std::string> choices, int selected,
                              std::function<void(_st_page_result)> callback) {
  Item item;
  item.type = kPickerString;
  item.texts = std::move(choices);
  // The value sits third for every picker kind, so createCtrlValueField can read it without a case
  // for each; a choice has no range after it.
  item.values = {kFieldFont, kFieldHeight, selected};
  item.callback = std::move(callback);
  return item;
}

Item PageLayer::PICKER_NUMBER(int value, int min, int max, int step, std::string unit,
                              std::function<void(_st_page_result)> callback) {
  Item item;
  item.type = kPickerNumber;
  item.texts = {std::move(unit)};
  item.values = {kFieldFont, kFieldHeight, value, min, max, step};
  item.callback = std::move(callback);
  return item;
}

// For real numbers: each is turned into a whole count of the last digit and passed to the overload
// below.
Item PageLayer::PICKER_DECIMAL(float value, float min, float max, float step, int digits,
                               std::string unit, std::function<void(_st_page_result)> callback) {
  // Rounded, not cut: 0.29 with 2 digits is 29, not 28.
  return PICKER_DECIMAL(scaleFloat(value, digits), scaleFloat(min, digits), scaleFloat(max, digits),
                        scaleFloat(step, digits), digits, std::move(unit), std::move(callback));
}

// For numbers already scaled: 25 with 1 digit means 2.5. Arguments that are all whole numbers land
// here, so a plain 2 with 2 digits is 0.02.
Item PageLayer::PICKER_DECIMAL(int value, int min, int max, int step, int digits, std::string unit,
                               std::function<void(_st_page_result)> callback) {
  Item item;
  item.type = kPickerDecimal;
  item.texts = {std::move(unit)};
  item.values = {kFieldFont, kFieldHeight, value, min, max, step, digits};
  item.callback = std::move(callback);
  return item;
}

// An empty list is allowed; it shows nothing and takes no height.
Item PageLayer::ANIMATION(std::vector<std::string> frames) {
  Item item;
  item.type = kAnimation;
  item.texts = std::move(frames);
  return item;
}

Item PageLayer::CUSTOM(engine::Node* node) {
  Item item;
  item.type = kCustom;
  item.node = node;
  return item;
}
