#include "widgets/picker_frame.h"

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/motion.h"
#include "engine/stage.h"
#include "widgets/kit_style.h"
#include "widgets/kit_texts.h"

namespace {
constexpr const char* kDrumPicture = "images/img_drum.png";
constexpr engine::Color4B kBand{235, 235, 235, 255};
constexpr float kBandHeight = 288;  // two rows above and below the selection window
constexpr float kWindowTop = 432;
constexpr float kCloseFontSize = 48;
constexpr float kClosePadding = 120;
constexpr float kCloseHeight = 140;
constexpr float kCloseY = 792;
}  // namespace

PickerFrame::PickerFrame(engine::Node* owner, bool centred, engine::Size size)
    : engine::ColorLayer(kit::kPickerDim, size),
      owner_(owner),
      centred_(centred),
      overlaySize_(size) {}

bool PickerFrame::init() {
  if (!ColorLayer::init()) return false;
  setSize(overlaySize_);
  listener_ = engine::TouchListener::create();
  listener_->swallows = true;
  listener_->onBegan = [](engine::Touch&) { return true; };
  engine::Stage::get().touches().add(listener_.get(), this);

  drum_ = engine::Sprite::create(kDrumPicture);
  engine::Size d = drum_->size();
  for (float bottom : {0.f, kWindowTop}) {
    engine::Sprite* band = kit::createFillRect({d.width, kBandHeight}, kBand);
    band->setPosition({d.width / 2, bottom + kBandHeight / 2});
    drum_->addChild(band);
  }
  addCloseButton();
  addChild(drum_.get(), 0, kDrumTag);
  if (centred_) {
    drum_->setPosition({overlaySize_.width / 2, overlaySize_.height / 2});
  } else {
    drum_->setPosition({overlaySize_.width / 2, -d.height / 2});
    drum_->run(engine::actions::moveBy(kit::kSlideSeconds, {0, d.height}));
  }
  return true;
}

void PickerFrame::addCloseButton() {
  engine::Size d = drum_->size();
  auto* caption = engine::Label::create(kit::pickerCloseCaption(), kit::kFont, kCloseFontSize);
  caption->setColor(kit::kAccent);
  engine::Size button{caption->size().width + kClosePadding, kCloseHeight};
  engine::Sprite* face = kit::createFillRect(button, kit::kWhite);
  caption->setPosition({button.width / 2, button.height / 2});
  face->addChild(caption);
  engine::Weak<PickerFrame> self(this);
  auto* item = engine::SpriteItem::create(face, face, nullptr, [self](engine::Object*) {
    if (PickerFrame* p = self.get()) p->onClose();
  });
  auto* menu = engine::Menu::create({item});
  menu->setPosition({d.width - button.width / 2, kCloseY});
  drum_->addChild(menu, 1);
}

void PickerFrame::onClose() {
  if (closing_) return;  // delivered once, however often the button is tapped
  closing_ = true;
  engine::Weak<PickerFrame> self(this);
  auto finish = [self] {
    if (PickerFrame* p = self.get()) {
      engine::Ref<PickerFrame> keep(p);
      p->deliver();
    }
  };
  if (centred_) {
    finish();
    return;
  }
  namespace a = engine::actions;
  drum_->run(
      a::sequence({a::moveBy(kit::kSlideSeconds, {0, -drum_->size().height}), a::call(finish)}));
}
