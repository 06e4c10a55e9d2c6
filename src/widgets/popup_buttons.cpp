#include "widgets/popup_buttons.h"

#include "engine/label.h"
#include "widgets/kit_style.h"

namespace kit {
namespace {

constexpr engine::Color4B kPressed{200, 200, 200, 255};
constexpr float kCaptionSize = 48;
constexpr float kLine = 2;

engine::Node* face(const std::string& caption, float width, bool rightLine, engine::Color4B fill) {
  engine::Sprite* base = createFillRect({width, kPopupButtonHeight}, fill);
  engine::Sprite* top = createFillRect({width, kLine}, kButtonSeparator);
  top->setPosition({width / 2, kPopupButtonHeight - kLine / 2});
  base->addChild(top);
  if (rightLine) {
    engine::Sprite* right = createFillRect({1, kPopupButtonHeight}, kButtonSeparator);
    right->setPosition({width - 0.5f, kPopupButtonHeight / 2});
    base->addChild(right);
  }
  auto* label = engine::Label::create(caption, kFont, kCaptionSize);
  label->setColor(kAccent);
  label->setPosition({width / 2, kPopupButtonHeight / 2});
  base->addChild(label);
  return base;
}

}  // namespace

engine::SpriteItem* createPopupButton(const std::string& caption, float width, bool rightLine,
                                      engine::MenuItem::Callback callback) {
  return engine::SpriteItem::create(face(caption, width, rightLine, kWhite),
                                    face(caption, width, rightLine, kPressed), nullptr,
                                    std::move(callback));
}

}  // namespace kit
