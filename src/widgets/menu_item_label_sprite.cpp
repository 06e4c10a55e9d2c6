/*
 * Puts the given label on the normal picture and a new one on each other picture, because a node
 * can have only one parent, then makes one item of the pictures.
 */
#include "widgets/menu_item_label_sprite.h"

namespace {

void showWholePicture(engine::Sprite* sprite) { sprite->setTextureRect({{0, 0}, sprite->size()}); }

void addCentred(engine::Sprite* sprite, engine::Label* label) {
  label->setPosition({sprite->size().width / 2, sprite->size().height / 2});
  sprite->addChild(label);
}

}  // namespace

engine::SpriteItem* MenuItemLabelSprite::create(engine::Label* label, engine::Sprite* normal,
                                                engine::Sprite* selected, engine::Sprite* disabled,
                                                engine::MenuItem::Callback callback) {
  if (!label || !normal) return nullptr;
  showWholePicture(normal);
  addCentred(normal, label);
  // Either may be null and is then skipped, and SpriteItem::create is handed that null as it is.
  for (engine::Sprite* other : {selected, disabled}) {
    if (!other) continue;
    showWholePicture(other);
    addCentred(other,
               engine::Label::create(label->string(), label->style().font, label->style().size));
  }
  return engine::SpriteItem::create(normal, selected, disabled, std::move(callback));
}
