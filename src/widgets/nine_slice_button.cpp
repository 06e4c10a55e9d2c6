/*
 * Makes both faces through one lambda, so they share size, insets and decoration, and gives the
 * item no disabled picture.
 */
#include "widgets/nine_slice_button.h"

namespace kit {

engine::SpriteItem* createNineSliceButton(const NineSliceLook& look, engine::Size size,
                                          const std::function<void(engine::Node* face)>& decorate,
                                          engine::MenuItem::Callback callback) {
  auto face = [&](const char* file) {
    auto* sprite = engine::NineSliceSprite::create(file, look.picture, look.centre);
    sprite->setSize(size);
    // Comes after setSize, so that `decorate` can lay its parts out against the face's final size.
    if (decorate) decorate(sprite);
    return sprite;
  };
  return engine::SpriteItem::create(face(look.normal), face(look.pressed), nullptr,
                                    std::move(callback));
}

}  // namespace kit
