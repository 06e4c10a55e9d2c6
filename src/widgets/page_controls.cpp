/*
 * Builds the node for one page item and returns it with the x it goes at and the height it takes
 * up. createItemObjects in page_layer.cpp calls these methods, stacks the results and sets each y
 * as the top of the item's slot, so the nodes are made to hang down from their position. A Built
 * without a node is not added to the page. Texts and values are read by position, in the order
 * page_items.cpp writes them.
 */
#include <string>

#include "engine/label.h"
#include "engine/menu.h"
#include "widgets/collapsible_text_box_layer.h"
#include "widgets/kit_style.h"
#include "widgets/looping_animation.h"
#include "widgets/nine_slice_button.h"
#include "widgets/page_layer.h"
#include "widgets/radio_button.h"

namespace {

constexpr float kTitlePadding = 120;
constexpr float kTitleInset = 60;
constexpr float kHeaderHeight = 90;
constexpr engine::Color4B kHeader1{137, 137, 137, 255};
constexpr engine::Color4B kHeader2{245, 231, 211, 255};
constexpr const char* kOpenIcon = "images/btn_plus.png";
constexpr const char* kCloseIcon = "images/btn_minus.png";
constexpr const char* kStepPicture = "images/img_stepbase.png";
constexpr float kStepFont = 56;
constexpr float kStepCountFont = 48;
constexpr float kStepGap = 46;

// Cuts the fraction towards zero, so 45.9 becomes 45.
float whole(float v) { return static_cast<float>(static_cast<int>(v)); }

// Missing parts fall back to an empty text and the body font size. `wrap` is the line width; only
// the text box passes one.
engine::Label* textLabel(const PageLayer::_st_page_item& item, float wrap = 0) {
  float size = item.values.empty() ? kit::kBodyFontSize : static_cast<float>(item.values[0]);
  auto* label = engine::Label::create(item.texts.empty() ? "" : item.texts[0], kit::kFont, size,
                                      {wrap, 0}, engine::TextAlign::Left);
  label->setColor(item.color);
  return label;
}

}  // namespace

PageLayer::Built PageLayer::createCtrlLabel(const _st_page_item& item, float x) {
  engine::Label* label = textLabel(item);
  label->setAnchor({0, 1});
  return {label, x, whole(label->size().height)};
}

PageLayer::Built PageLayer::createCtrlTitleLabel(const _st_page_item& item) {
  engine::Label* label = textLabel(item);
  // The padding is split evenly above and below: a label 70 high gives a band of 190 with the
  // text's middle at 95. The band spans the full page width and ignores the margin.
  float w = size().width, h = label->size().height + kTitlePadding;
  engine::Sprite* band = kit::createFillRect({w, h}, kit::kWhite);
  band->setAnchor({0.5f, 1});
  label->setAnchor({0, 0.5f});
  label->setPosition({kTitleInset, h / 2});
  band->addChild(label);
  return {band, w / 2, h};
}

PageLayer::Built PageLayer::createCtrlTextBox(const _st_page_item& item, float x, float width) {
  engine::Label* label = textLabel(item, whole(width));
  label->setAnchor({0, 1});
  return {label, x, whole(label->size().height)};
}

PageLayer::Built PageLayer::createCtrlCollapsibleTextBox(const _st_page_item& item) {
  // The two kinds differ only in the colours of header and title.
  bool first = item.type == kCollapsible1;
  engine::Size header{size().width - 2 * margin_, kHeaderHeight};
  // Held weakly, because the box may report a change when the page is already gone.
  engine::Weak<PageLayer> self(this);
  auto* box = CollapsibleTextBoxLayer::create(
      this, header, kit::createFillRect(header, first ? kHeader1 : kHeader2),
      engine::Sprite::create(kOpenIcon), engine::Sprite::create(kCloseIcon),
      item.texts.empty() ? "" : item.texts[0], first ? kit::kWhite : kit::kBody, item.node.get(),
      [self](const engine::Node* b, int change) {
        if (PageLayer* page = self.get()) page->onOpenCloseTextBox(b, change);
      });
  box->setAnchor({0.5f, 1});
  // Counts the closed box, its header alone. The body's height arrives later as `change` in
  // onOpenCloseTextBox, which moves the items below.
  return {box, size().width / 2, kHeaderHeight};
}

PageLayer::Built PageLayer::createCtrlStepLabel(const _st_page_item& item) {
  // Step 2 of 5 reads "STEP2" beside a picture with "2/5" on it; missing values count as 0.
  int step = !item.values.empty() ? item.values[0] : 0;
  int total = item.values.size() > 1 ? item.values[1] : 0;
  auto* label = engine::Label::create("STEP" + std::to_string(step), kit::kFont, kStepFont);
  label->setColor(kit::kBody);
  auto* picture = engine::Sprite::create(kStepPicture);
  auto* count = engine::Label::create(std::to_string(step) + "/" + std::to_string(total),
                                      kit::kFont, kStepCountFont);
  count->setColor(kit::kBlack);
  engine::Size p = picture->size();
  count->setPosition({p.width / 2, p.height / 2});
  picture->addChild(count);
  engine::Node* node = engine::Node::create();
  float lw = label->size().width;
  // Label and picture are placed by their centres. A label 200 wide and a picture 100 by 80 give a
  // node of 346 by 80, with the label at x 100 and the picture at x 296.
  node->setSize({lw + kStepGap + p.width, p.height});
  label->setPosition({lw / 2, p.height / 2});
  picture->setPosition({lw + kStepGap + p.width / 2, p.height / 2});
  node->addChild(label);
  node->addChild(picture);
  node->setAnchor({0, 1});
  return {node, static_cast<float>(margin_), p.height};
}

PageLayer::Built PageLayer::createCtrlButton(const _st_page_item& item) {
  engine::Size s{static_cast<float>(!item.values.empty() ? item.values[0] : 0),
                 static_cast<float>(item.values.size() > 1 ? item.values[1] : 0)};
  std::string caption = item.texts.empty() ? "" : item.texts[0];
  // Copied, so that the button's lambda does not depend on the item it was built from.
  auto callback = item.callback;
  auto* button = kit::createNineSliceButton(
      kit::kActionButton, s,
      [&](engine::Node* face) {
        auto* picture = engine::Sprite::create(caption);
        picture->setPosition({whole(s.width / 2), whole(s.height / 2)});
        face->addChild(picture);
      },
      [callback](engine::Object*) {
        if (callback) callback({kButton, 0, 0});
      });
  // The button's top centre sits on the menu's origin, so placing the menu at the slot's top
  // places the button too.
  button->setAnchor({0.5f, 1});
  button->setPosition({0, 0});
  return {engine::Menu::create({button}), size().width / 2, s.height};
}

PageLayer::Built PageLayer::createCtrlRadioButton(const _st_page_item& item) {
  // A tablet page keeps the list inside its margins; otherwise it runs from edge to edge.
  float width = tabletPage_ ? size().width - 2 * margin_ : size().width;
  float x = tabletPage_ ? static_cast<float>(margin_) : 0;
  auto callback = item.callback;
  auto* list = RadioButton::create(
      this, static_cast<int>(width), item.texts, item.values.empty() ? -1 : item.values[0],
      [callback](int index) {
        // The chosen index travels in the result's float member.
        if (callback) callback({kRadioButton, static_cast<float>(index), 0});
      },
      !callback);
  list->setAnchor({0, 1});
  return {list, x, list->size().height};
}

PageLayer::Built PageLayer::createCtrlAnimation(const _st_page_item& item, float x) {
  // Two thirds of the page on a tablet, so 900 gives 600; elsewhere 0, which keeps the natural
  // size.
  float width = tabletPage_ ? 2 * (size().width / 3) : 0;
  engine::Sprite* sprite = kit::createLoopingAnimation(item.texts, width);
  if (!sprite) return {};
  sprite->setAnchor({0.5f, 1});
  // Read from frame() and not size(), because the sprite may have been scaled.
  return {sprite, x, whole(sprite->frame().size.height)};
}

PageLayer::Built PageLayer::createCtrlCustom(const _st_page_item& item) {
  // The node keeps the anchor it came with, though its y will be the top of its slot. A null node
  // takes no room.
  engine::Node* node = item.node.get();
  if (!node) return {};
  return {node, whole(size().width / 2), whole(node->frame().size.height)};
}
