#include "engine/label.h"
#include "engine/menu.h"
#include "engine/nine_slice.h"
#include "widgets/active_menu_layer.h"
#include "widgets/kit_style.h"
#include "widgets/nine_slice_button.h"

namespace {

constexpr kit::NineSliceLook kRowLook{"images/btn_topbase.png",
                                      "images/btn_topbase_s.png",
                                      {{0, 0}, {1080, 268}},
                                      {{0, 0}, {1080, 268}}};
constexpr float kRowPictureHeight = 268;
constexpr float kIconSize = 144;
constexpr float kInset = 48;
constexpr float kTitleStart = 108;
constexpr float kSubTitleStart = 72;
constexpr float kSubTitleSize = 56;
constexpr float kSubLine = 3;
constexpr int kFillerFallback = 100;
constexpr engine::Color4B kFiller{236, 236, 236, 255};
constexpr engine::Color4B kSubPressed{64, 139, 186, 255};
constexpr engine::Color4B kSubTopLine{111, 194, 243, 255};
constexpr engine::Color4B kSubBottomLine{61, 143, 192, 255};
constexpr const char* kArrowPicture = "images/img_openarrow.png";

int whole(float v) { return static_cast<int>(v); }

}  // namespace

void ActiveMenuLayer::createListArray(ScrollLayer* scroll,
                                      const std::vector<_st_activemenu_list>& rows) {
  const float W = size().width, H = size().height, s = scale_;
  const int n = static_cast<int>(rows.size());
  engine::Node* into = scroll->getScrollLayer();
  engine::Weak<ActiveMenuLayer> self(this);
  for (int i = 0; i < n; ++i) {
    const _st_activemenu_list& row = rows[i];
    engine::Size face{kDesignWidth * s, kRowPictureHeight * s};
    float titleX = row.icon ? whole(kIconSize * s) + kTitleStart * s : kTitleStart * s;
    auto decorate = [&](engine::Node* bg) {
      if (row.icon) {
        auto* icon = engine::NineSliceSprite::create(row.icon, {{0, 0}, {kIconSize, kIconSize}},
                                                     {{0, 0}, {kIconSize, kIconSize}});
        icon->setSize({kIconSize * s, kIconSize * s});
        icon->setPosition({kIconSize / 2 * s + kInset * s, face.height / 2});
        bg->addChild(icon);
      }
      auto* title =
          engine::Label::create(row.title ? row.title : "", kit::kFont, kit::kBodyFontSize * s);
      title->setColor(kit::kBody);
      title->setAnchor({0, 0.5f});
      title->setPosition({titleX, face.height / 2});
      bg->addChild(title);
    };
    Callback callback = row.callback;
    if (!row.items.empty()) {
      callback = [self](engine::Object* sender) {
        if (ActiveMenuLayer* m = self.get()) m->onClickMain(sender);
      };
      createSubListBase(scroll, i, row.items);
    }
    engine::SpriteItem* item = kit::createNineSliceButton(kRowLook, face, decorate, callback);
    item->setTag(kItemTag + i);
    auto* arrow = engine::Sprite::create(kArrowPicture);
    arrow->setPosition(
        {item->size().width - arrow->size().width / 2 - kInset * s, item->size().height / 2});
    arrow->setVisible(false);
    item->addChild(arrow, 1, kArrowTag + i);
    ListMenu* menu = ListMenu::createWithArray({item}, scroll);
    menu->setPosition({W / 2, H - (whole(i * pitch_) + item->size().height / 2)});
    // Earlier rows lie above later ones: their shadows fall on the next row.
    into->addChild(menu, n - i + 1999);
    std::optional<int> sub;
    if (!row.items.empty()) sub = static_cast<int>(row.items.size()) * subHeight_;
    rows_.push_back({sub, menu, pitch_});
  }
  int fillerHeight = whole(H - n * pitch_);
  if (fillerHeight < 0) fillerHeight = kFillerFallback;
  engine::Sprite* filler = kit::createFillRect({W, static_cast<float>(fillerHeight)}, kFiller);
  filler->setPosition({W / 2, H - (whole(n * pitch_) + fillerHeight / 2.f)});
  into->addChild(filler, 1999, kItemTag + n);
  rows_.push_back({std::nullopt, filler, fillerHeight});
}

void ActiveMenuLayer::createSubListBase(ScrollLayer* scroll, int row,
                                        const std::vector<_st_activemenu_item>& items) {
  const float W = size().width, s = scale_, h = static_cast<float>(subHeight_);
  engine::Node* list = engine::Node::create();
  float running = 0;
  for (int k = static_cast<int>(items.size()) - 1; k >= 0; --k) {
    bool last = k == static_cast<int>(items.size()) - 1;
    auto face = [&](engine::Color4B colour, bool lines) {
      engine::Sprite* bg = kit::createFillRect({W, h}, colour);
      float lineWidth = W - kInset * s;
      if (lines) {
        for (bool top : {true, false}) {
          if (!top && last) continue;
          engine::Sprite* line =
              kit::createFillRect({lineWidth, kSubLine}, top ? kSubTopLine : kSubBottomLine);
          line->setPosition({kInset * s + lineWidth / 2, top ? h - kSubLine / 2 : kSubLine / 2});
          bg->addChild(line);
        }
      }
      auto* title = engine::Label::create(items[k].title ? items[k].title : "", kit::kFont,
                                          kSubTitleSize * s);
      title->setColor(kit::kWhite);
      title->setAnchor({0, 0.5f});
      title->setPosition({kSubTitleStart * s, h / 2});
      bg->addChild(title);
      return bg;
    };
    auto* item = engine::SpriteItem::create(face(kit::kAccent, true), face(kSubPressed, false),
                                            nullptr, items[k].callback);
    ListMenu* menu = ListMenu::createWithArray({item}, scroll);
    menu->setPosition({W / 2, running - subOffset_});
    list->addChild(menu);
    running += h;
  }
  list->setAnchor({0, 1});
  list->setSize({W, running});
  list->setVisible(false);
  scroll->getScrollLayer()->addChild(list, kSubListTag + row, kSubListTag + row);
}
