/*
 * Builds a screen's header as one node: the picture, two copies of the title and up to three
 * menus, all added as its children. The picture comes first, in its plain or stretched form,
 * because its final size sets the header's position, the title box and the button edges. Title and
 * buttons then share one centre height, worked out from the look's bar height.
 */
#include "app/header.h"

#include "engine/label.h"
#include "engine/nine_slice.h"
#include "engine/sprite.h"
#include "engine/stage.h"

namespace app {

namespace {
constexpr engine::Color4B kTitleGrey{85, 85, 85, 255};
constexpr engine::Color4B kTitleWhite{255, 255, 255, 255};
constexpr float kTitleSize = 60;
constexpr float kTitleShadowDrop = 2;
// Used only by the stretched form, which passes it for both rectangles.
constexpr engine::Rect kHeaderRect{{0, 0}, {1080, 185}};

engine::SpriteItem* spriteItem(const char* normal, const char* pressed, const char* disabled,
                               engine::MenuItem::Callback fn) {
  return engine::SpriteItem::create(engine::Sprite::create(normal), engine::Sprite::create(pressed),
                                    disabled ? engine::Sprite::create(disabled) : nullptr,
                                    std::move(fn));
}

engine::Label* title(const std::string& text, engine::Size box, engine::Color4B colour) {
  auto* label = engine::Label::create(text, "arial", kTitleSize, box, engine::TextAlign::Center,
                                      engine::VerticalAlign::Center);
  label->setColor(colour);
  return label;
}
}  // namespace

engine::Node* createHeader(const HeaderLook& look) {
  engine::Size visible = engine::Stage::get().designSize();
  engine::Node* header;
  if (look.stretched) {
    auto* nine = engine::NineSliceSprite::create(kHeaderPicture, kHeaderRect, kHeaderRect);
    // Must come before size() is read below: the title box, the right edge and the drop from the
    // top all follow the resized header.
    if (look.tablet) nine->setSize({visible.width, kTabletHeaderHeight});
    header = nine;
  } else {
    header = engine::Sprite::create(kHeaderPicture);
  }
  engine::Size size = header->size();
  header->setAnchor({0.5f, 0});
  header->setPosition({visible.width * 0.5f, visible.height - size.height});

  float n = look.barHeight;
  // Half a bar below the header's top edge, in the header's own coordinates: height 185 with bar
  // 168 gives 84 + 185 - 168 = 101.
  float centreY = n * 0.5f + size.height - n;
  auto* white = title(look.title, size, kTitleWhite);
  white->setPosition({size.width * 0.5f, centreY - kTitleShadowDrop});
  header->addChild(white);
  auto* grey = title(look.title, size, kTitleGrey);
  grey->setPosition({size.width * 0.5f, centreY});
  header->addChild(grey);

  auto place = [&](engine::MenuItem* item, int menuTag, bool left) {
    auto* menu = engine::Menu::create({item});
    // Leaves the inset between the button's outer edge and the header's: an item 100 wide centres
    // 50 + 12 = 62 from its side.
    float half = item->size().width * 0.5f + kHeaderButtonInset;
    menu->setPosition({left ? half : size.width - half, centreY});
    header->addChild(menu, 0, menuTag);
  };
  if (look.left)
    place(spriteItem(look.left->normal, look.left->pressed, nullptr, look.left->onTap),
          look.left->menuTag, true);
  if (look.right)
    place(spriteItem(look.right->normal, look.right->pressed, nullptr, look.right->onTap),
          look.right->menuTag, false);
  // An empty callback means no toggle. It takes the same right edge as look.right, so a look
  // should pass one or the other.
  if (look.toggle) {
    auto* toggle = engine::ToggleItem::create(
        look.toggle,
        {spriteItem("images/btn_shortcut.png", "images/btn_shortcut_s.png",
                    "images/btn_shortcut.png", {}),
         spriteItem("images/btn_close.png", "images/btn_close_s.png", "images/btn_close.png", {})});
    toggle->setTag(7);
    place(toggle, 1, false);
  }
  return header;
}

}  // namespace app
