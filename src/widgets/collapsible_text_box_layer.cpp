#include "widgets/collapsible_text_box_layer.h"

#include <algorithm>
#include <cstdio>

#include "engine/device.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/motion.h"
#include "engine/shape_node.h"
#include "engine/stencil_clip.h"
#include "widgets/kit_style.h"

namespace {
constexpr float kTitleGap = 16;  // least space between the title and the bar's end or the toggle
}  // namespace

CollapsibleTextBoxLayer* CollapsibleTextBoxLayer::create(
    engine::Node* owner, engine::Size size, engine::Sprite* header, engine::Sprite* openIcon,
    engine::Sprite* closeIcon, const std::string& title, engine::Color4B titleColour,
    engine::Node* body, Moved done) {
  auto* box = engine::make<CollapsibleTextBoxLayer>();
  if (!box) return nullptr;
  box->setIgnoresAnchor(false);
  box->setSize(size);
  box->owner_ = owner;
  box->done_ = std::move(done);
  box->body_ = body;
  box->createLayer(header, openIcon, closeIcon, title, titleColour);
  return box;
}

void CollapsibleTextBoxLayer::createLayer(engine::Sprite* header, engine::Sprite* openIcon,
                                          engine::Sprite* closeIcon, const std::string& title,
                                          engine::Color4B titleColour) {
  engine::Size h = header->size();
  auto* label = engine::Label::create(title, kit::kFont, kit::kBodyFontSize);
  label->setColor(titleColour);
  // A title too long to stand centred clear of the toggle moves left, and one too long even for
  // the bar beside the toggle shrinks: translations differ in length, and none may run under it.
  float iconWidth = openIcon->size().width;
  float room = h.width - iconWidth - 2 * kTitleGap;
  float width = label->size().width;
  float scale = width > room && width > 0 ? room / width : 1;
  label->setScale(scale);
  float x = std::min(h.width / 2, h.width - iconWidth - kTitleGap - width * scale / 2);
  label->setPosition({x, h.height / 2});
  header->addChild(label);

  engine::Weak<CollapsibleTextBoxLayer> self(this);
  auto* toggle = engine::ToggleItem::create(
      [self](engine::Object* sender) {
        if (CollapsibleTextBoxLayer* box = self.get()) box->onOpenClose(sender);
      },
      {engine::SpriteItem::create(openIcon, openIcon, nullptr, {}),
       engine::SpriteItem::create(closeIcon, closeIcon, nullptr, {})});
  toggle->setTag(kToggleTag);
  auto* menu = engine::Menu::create({toggle});
  menu->setPosition({h.width - openIcon->size().width / 2, h.height / 2});
  header->addChild(menu, 0, kMenuTag);

  // The window is the band of the body's height right below the header; the body starts above
  // it, so a new box is closed.
  float bodyHeight = body_ ? body_->size().height : 0;
  float bodyWidth = body_ ? body_->size().width : h.width;
  auto* stencil = engine::ShapeNode::create();
  stencil->drawSolidRect({0, -bodyHeight}, {bodyWidth, 0}, {0, 0, 0, 1});
  auto* clip = engine::StencilClip::create(stencil);
  clip->setAnchor({0.5f, 0.5f});
  if (body_) {
    body_->setPosition({0, 0});
    clip->addChild(body_);
  }
  header->setPosition({h.width / 2, h.height / 2});
  addChild(header, 0, kHeaderTag);
  clip->setPosition({0, static_cast<float>(static_cast<int>(header->position().y - h.height / 2))});
  addChild(clip);
}

bool CollapsibleTextBoxLayer::isOpen() const {
  engine::Node* header = getChildByTag(kHeaderTag);
  engine::Node* menu = header ? header->getChildByTag(kMenuTag) : nullptr;
  auto* toggle =
      menu ? dynamic_cast<engine::ToggleItem*>(menu->getChildByTag(kToggleTag)) : nullptr;
  return toggle && toggle->selectedIndex() != 0;
}

void CollapsibleTextBoxLayer::onOpenClose(engine::Object* sender) {
  auto* toggle = dynamic_cast<engine::ToggleItem*>(sender);
  int index = toggle ? toggle->selectedIndex() : 0;
  engine::logf(engine::LogLevel::Debug, "widgets", "CollapsibleTextBoxLayer::onOpenClose index=%d",
               index);
  if (!body_) return;
  int h = static_cast<int>(body_->size().height);
  bool open = index != 0;
  body_->run(engine::actions::moveBy(kit::kSlideSeconds, {0, open ? -1.f * h : 1.f * h}));
  engine::Ref<CollapsibleTextBoxLayer> keep(this);
  if (done_) done_(this, open ? h : -h);
}

std::string CollapsibleTextBoxLayer::getDescription() const {
  char text[64];
  std::snprintf(text, sizeof text, "<CollapsibleTextBoxLayer | Tag = %d>", tag());
  return text;
}
