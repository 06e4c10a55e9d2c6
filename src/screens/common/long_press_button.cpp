#include "screens/common/long_press_button.h"

#include "engine/action.h"
#include "engine/nine_slice.h"
#include "engine/sprite.h"
#include "widgets/nine_slice_button.h"

MenuItemSpriteLongPress* MenuItemSpriteLongPress::create(engine::Node* normal,
                                                         engine::Node* selected, Handler onSelected,
                                                         Handler onUnselected) {
  auto* item = engine::make<MenuItemSpriteLongPress>();
  item->normal_ = normal;
  item->pressed_ = selected;
  item->onSelected_ = std::move(onSelected);
  item->onUnselected_ = std::move(onUnselected);
  for (engine::Node* face : {normal, selected}) {
    face->setAnchor({0, 0});
    face->setPosition({0, 0});
    item->addChild(face);
  }
  item->setSize(normal->frame().size);
  item->updateImages();
  return item;
}

engine::Menu* MenuItemSpriteLongPress::createCtrlButton(int tag, const std::string& picture,
                                                        engine::Size size, Handler onSelected,
                                                        Handler onUnselected) {
  const kit::NineSliceLook& look = kit::kActionButton;
  auto face = [&](const char* file) {
    // The analyser loses the constant look's fields through the by-reference capture.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    auto* sprite = engine::NineSliceSprite::create(file, look.picture, look.centre);
    sprite->setSize(size);
    auto* icon = engine::Sprite::create(picture);
    icon->setPosition({size.width / 2, size.height / 2});
    sprite->addChild(icon);
    return sprite;
  };
  auto* item =
      create(face(look.normal), face(look.pressed), std::move(onSelected), std::move(onUnselected));
  item->setTag(tag);
  return engine::Menu::create({item});
}

void MenuItemSpriteLongPress::updateImages() {
  if (normal_) normal_->setVisible(!selected_);
  if (pressed_) pressed_->setVisible(selected_);
}

void MenuItemSpriteLongPress::selected() {
  MenuItem::selected();
  if (onSelected_) onSelected_(this);
}

void MenuItemSpriteLongPress::unselected() {
  bool held = selected_;
  MenuItem::unselected();
  if (!onUnselected_ || !held) return;
  onUnselected_(this);
  setEnabled(false);
  namespace a = engine::actions;
  run(a::sequence({a::delay(kRestSeconds), a::call([this] { setEnabled(true); })}));
}

void MenuItemSpriteLongPress::onExit() {
  // A key held when the screen goes would keep the printer moving.
  if (selected_) unselected();
  MenuItem::onExit();
}
