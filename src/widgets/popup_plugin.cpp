#include "widgets/popup_plugin.h"

#include <algorithm>
#include <cmath>

#include "engine/device.h"
#include "engine/label.h"
#include "engine/nine_slice.h"
#include "engine/stage.h"
#include "widgets/kit_style.h"
#include "widgets/looping_animation.h"
#include "widgets/popup_buttons.h"

namespace {

constexpr const char* kDialogPicture = "images/img_dialogbase.png";
constexpr const char* kFieldPicture = "images/stepbase.png";
constexpr float kDialogWidth = 932;
constexpr float kShortDialog = 540;
constexpr float kTallDialog = 812;
constexpr float kMessageInset = 144;  // message width = dialog width less this
constexpr float kMessageSize = 64;
constexpr float kMinMessageHeight = 236;
constexpr float kButtonsBottom = 18;
constexpr float kMessageTop = 72;  // from the dialog's top to the message block's
constexpr float kFieldHeight = 92;
// The field's top stands this far under the message block's top edge at least, and this far
// under the message's last line.
constexpr float kFieldOffset = 40;
constexpr float kFieldGap = 40;
// From the field's top to the dialog's bottom: the field, its room and the buttons' row.
constexpr float kUnderField = 340;
constexpr float kFieldInset = 160;
constexpr float kUnderline = 4;
constexpr const char* kTag = "widgets";

// Picture rectangles and stretch insets in the pictures' pixels: (left, top, right, bottom).
engine::Rect pictureRect(float w, float h) { return {{0, 0}, {w, h}}; }
engine::Rect insets(float l, float t, float r, float b) { return {{l, t}, {r - l, b - t}}; }

}  // namespace

PopupPlugin::PopupPlugin() : engine::ColorLayer(kit::kPopupDim) {}

bool PopupPlugin::init() {
  if (!ColorLayer::init()) return false;
  listener_ = engine::TouchListener::create();
  listener_->swallows = true;
  listener_->onBegan = [](engine::Touch&) { return true; };
  engine::Stage::get().touches().add(listener_.get(), this);
  return true;
}

PopupPlugin* PopupPlugin::build(const Style& style) {
  auto* popup = new PopupPlugin;
  if (!popup->init()) {
    popup->release();
    return nullptr;
  }
  popup->autorelease();
  popup->setStyle(style);
  return popup;
}

PopupPlugin* PopupPlugin::create(kit::Text message, engine::Node* owner, kit::Text label,
                                 Callback done) {
  return create(std::move(message), owner, std::move(label), std::move(done), "", {});
}

PopupPlugin* PopupPlugin::create(kit::Text message, engine::Node* owner, kit::Text label1,
                                 Callback done1, kit::Text label2, Callback done2) {
  Style s(std::move(message.value), owner);
  s.add(std::move(label1), std::move(done1));
  // Without a second caption the popup has the one wide button.
  if (!label2.value.empty()) s.add(std::move(label2), std::move(done2));
  return build(s);
}

PopupPlugin* PopupPlugin::create(kit::Text message, engine::Node* owner, kit::Text label1,
                                 Callback done1, kit::Text label2, Callback done2, kit::Text label3,
                                 Callback done3) {
  Style s(std::move(message.value), owner);
  s.add(std::move(label1), std::move(done1));
  s.add(std::move(label2), std::move(done2));
  s.add(std::move(label3), std::move(done3));
  return build(s);
}

PopupPlugin* PopupPlugin::createWithEditBox(kit::Text message, engine::Node* owner,
                                            kit::Text label1, Callback done1, kit::Text label2,
                                            Callback done2, kit::Text text, size_t maxBytes) {
  Style s(std::move(message.value), owner);
  s.add(std::move(label1), std::move(done1));
  if (!label2.value.empty()) s.add(std::move(label2), std::move(done2));
  s.withEdit = true;
  s.editText = std::move(text.value);
  s.editMaxBytes = maxBytes;
  return build(s);
}

PopupPlugin* PopupPlugin::createWithImage(kit::Text message, engine::Node* owner, kit::Text label,
                                          Callback done, std::vector<std::string> pictures) {
  Style s(std::move(message.value), owner);
  s.add(std::move(label), std::move(done));
  s.pictures = std::move(pictures);
  return build(s);
}

engine::Node* PopupPlugin::setBGLayout(engine::Size size) {
  auto* dialog = engine::NineSliceSprite::create(
      kDialogPicture, pictureRect(kDialogWidth, kShortDialog), insets(4, 4, 928, 522));
  dialog->setSize(size);
  engine::Size visible = engine::Stage::get().designSize();
  dialog->setPosition({visible.width / 2, visible.height / 2});
  addChild(dialog, 0, kDialogTag);
  return dialog;
}

void PopupPlugin::setStyle(const Style& style) {
  owner_ = style.owner;
  for (auto& b : style.buttons) callbacks_.push_back(b.second);
  bool three = style.buttons.size() >= 3;
  engine::Node* dialog = setBGLayout({kDialogWidth, three ? kTallDialog : kShortDialog});

  auto* message = engine::Label::create(style.message, kit::kFont, kMessageSize,
                                        {kDialogWidth - kMessageInset, 0}, engine::TextAlign::Left);
  message->setColor(kit::kBlack);
  int a = std::max(static_cast<int>(kMinMessageHeight), static_cast<int>(message->size().height));

  engine::Sprite* picture =
      style.pictures.empty()
          ? nullptr
          : kit::createLoopingAnimation(style.pictures, kDialogWidth - kMessageInset);
  int h = picture ? static_cast<int>(picture->frame().size.height) : 0;

  // Halves in whole points, as the heights are.
  const int halfA = a / 2, halfH = h / 2;
  // A message longer than the block's least height grows the block; a shorter one stands in the
  // middle of it. Either way the field goes under its last line.
  const float messageBottom = kMessageTop + halfA + message->size().height / 2;
  const float fieldOffset = std::max(a + kFieldOffset, std::ceil(messageBottom + kFieldGap));
  float height, messageY;
  if (three) {
    height = a + 576;
    messageY = halfA + 504;
  } else if (style.withEdit) {
    height = fieldOffset + kUnderField;
    messageY = height - kMessageTop - halfA;
  } else if (picture) {
    height = a + h + 344;
    messageY = height - kMessageTop - halfA;
  } else {
    height = a + 288;
    messageY = halfA + 216;
  }
  dialog->setSize({kDialogWidth, height});
  message->setPosition({kDialogWidth / 2, messageY});
  dialog->addChild(message);
  if (picture) {
    picture->setPosition({kDialogWidth / 2, height - (a + 120) - halfH});
    dialog->addChild(picture);
  }
  if (style.withEdit) setEditBox(dialog, fieldOffset, style.editText, style.editMaxBytes);

  engine::Weak<PopupPlugin> self(this);
  auto press = [self](engine::Object* sender) {
    if (PopupPlugin* p = self.get()) p->onButtonSelect(sender);
  };
  std::vector<engine::MenuItem*> items;
  const float width = style.buttons.size() == 2 ? kit::kHalfButtonWidth : kit::kWideButtonWidth;
  for (size_t i = 0; i < style.buttons.size(); ++i) {
    bool half = style.buttons.size() == 2;
    auto* item = kit::createPopupButton(style.buttons[i].first, width, half, press);
    item->setTag(kFirstButtonTag + static_cast<int>(i));
    items.push_back(item);
  }
  auto* menu = engine::Menu::create(items);
  if (three)
    menu->stackVertically(0);
  else
    menu->stackHorizontally(0);
  float rowsHeight = kit::kPopupButtonHeight * (three ? 3 : 1);
  menu->setPosition({kDialogWidth / 2, rowsHeight / 2 + kButtonsBottom});
  dialog->addChild(menu);
}

void PopupPlugin::setEditBox(engine::Node* dialog, float offset, const std::string& text,
                             size_t maxBytes) {
  float height = dialog->size().height;
  auto* background =
      engine::NineSliceSprite::create(kFieldPicture, pictureRect(160, 66), insets(8, 8, 152, 58));
  auto* box = engine::TextField::create({kDialogWidth - kFieldInset, kFieldHeight}, background);
  box->setPosition({kDialogWidth / 2, height - offset - kFieldHeight / 2});
  box->setFontColor(kit::kBlack);
  box->setText(text);
  box->setMaxBytes(maxBytes);
  editDelegate_ = engine::make<PopupPluginEditDelegate>(text);
  box->setDelegate(editDelegate_.get());
  dialog->addChild(box, 0, kEditTag);
  engine::Sprite* line =
      kit::createFillRect({kDialogWidth - kFieldInset, kUnderline}, kit::kAccent);
  line->setPosition({kDialogWidth / 2, height - offset - kFieldHeight + 2});
  dialog->addChild(line);
}

void PopupPlugin::PopupPluginEditDelegate::returned(engine::TextField* box) {
  if (box && box->tag() == kEditTag) text_ = box->text();
}

std::string PopupPlugin::getEditText() const {
  return editDelegate_ ? editDelegate_->text() : std::string();
}

void PopupPlugin::onButtonSelect(engine::Object* sender) {
  engine::Ref<PopupPlugin> keep(this);
  auto* item = dynamic_cast<engine::Node*>(sender);
  int index = item ? item->tag() - kFirstButtonTag : 0;
  engine::logf(engine::LogLevel::Debug, kTag, "menuAlert%d", index + 1);
  if (index < 0 || index >= static_cast<int>(callbacks_.size())) index = 0;
  if (owner_ && index < static_cast<int>(callbacks_.size()) && callbacks_[index])
    callbacks_[index](this);
  removeFromParent();
}

void PopupPlugin::onExit() {
  engine::Stage::get().touches().remove(listener_.get());
  ColorLayer::onExit();
}
