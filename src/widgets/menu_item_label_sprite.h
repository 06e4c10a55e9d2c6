// A menu item that shows one caption over its normal, pressed and disabled pictures. The copies
// on the pressed and disabled pictures take the caption's text, font and size, not its colour.
//
// Ownership: the item is reference-counted and keeps its pictures. Thread: engine thread only.
#pragma once

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"

class MenuItemLabelSprite {
 public:
  // `selected` and `disabled` may be null.
  static engine::SpriteItem* create(engine::Label* label, engine::Sprite* normal,
                                    engine::Sprite* selected, engine::Sprite* disabled,
                                    engine::MenuItem::Callback callback);
};
