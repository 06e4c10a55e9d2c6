/*
 * Shows a single scene through the engine's application hooks. On launch the design resolution is
 * set first and the scene built after it, because the layout is computed from the design size. The
 * edit box is kept in a member so that a later screenshot stop can focus it. The stops depend on
 * their order: one leaves the indicator up and the next takes it down.
 */
#include "app/plain_app.h"

#include "app/indicator.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/nine_slice.h"
#include "engine/stage.h"

namespace host {
namespace {

constexpr engine::Color4B kBackground{242, 242, 242, 255};
constexpr engine::Color4B kTitleBlue{30, 145, 218, 255};
constexpr engine::Color4B kBodyGrey{85, 85, 85, 255};
constexpr engine::Size kButton{504, 162};
constexpr float kIndicatorSeconds = 2;

class PlainApplication final : public engine::Application {
 public:
  explicit PlainApplication(bool tablet) : tablet_(tablet) {}

  bool launched() override {
    auto& stage = engine::Stage::get();
    // The stage must already have its view, with a frame width above zero, since the height is
    // found by dividing by it.
    engine::View* view = stage.view();
    engine::Size frame = view->frameSize();
    float width = tablet_ ? 2560 : 1080;
    // The width is fixed and the height follows the window's shape: a 540x960 frame without the
    // tablet layout gives 1080x1920.
    view->setDesignResolution({width, width * frame.height / frame.width});
    stage.replaceScene(makeScene());
    return true;
  }
  void enteredBackground() override { engine::Stage::get().stopAnimation(); }
  void enteredForeground() override { engine::Stage::get().startAnimation(); }

  std::vector<Stop> screenshotStops() override {
    return {{"start", [] { return engine::Stage::get().runningScene() != nullptr; }},
            {"indicator",
             [] {
               // The show is only posted, so true is returned before the overlay exists; it
               // appears in the frames run afterwards.
               Indicator::show("Reading the printer's settings...");
               return true;
             }},
            {"editing", [this] {
               // Takes down the indicator the stop before left up, which would otherwise cover the
               // edit box in the picture.
               Indicator::hide();
               engine::Stage::get().keyboard().focus(box_.get());
               return box_ != nullptr;
             }}};
  }

 private:
  engine::Scene* makeScene() {
    auto* scene = engine::Scene::create();
    engine::Size s = engine::Stage::get().designSize();
    scene->addChild(engine::ColorLayer::create(kBackground));

    auto* title = engine::Label::create("PocketDeck", "Arial", 96);
    title->setColor(kTitleBlue);
    title->setPosition({s.width / 2, s.height * 0.8f});
    scene->addChild(title);
    // The text wraps at the design width less 96, which leaves 48 on either side of the centred
    // label.
    auto* body = engine::Label::create(
        "The printer's panel, in your hand. \xE3\x83\x97\xE3\x83\xAA\xE3\x83\xB3\xE3\x82\xBF "
        "\xD8\xA7\xD9\x84\xD8\xB7\xD8\xA7\xD8\xA8\xD8\xB9\xD8\xA9",
        "Arial", 52, {s.width - 96, 0}, engine::TextAlign::Center);
    body->setColor(kBodyGrey);
    body->setPosition({s.width / 2, s.height * 0.7f});
    scene->addChild(body);

    // Called once for each of the button's two pictures, so each gets a sprite and a caption of
    // its own.
    auto image = [](const char* file) {
      // The inner rectangle leaves a border of 12 all round (12 + 132 + 12 = 156, 12 + 138 + 12 =
      // 162), which keeps its size when the middle is stretched to kButton.
      auto* n = engine::NineSliceSprite::create(file, {{0, 0}, {156, 162}}, {{12, 12}, {132, 138}});
      n->setSize(kButton);
      auto* caption = engine::Label::create("Busy for a while", "Arial", 48);
      caption->setColor(kBodyGrey);
      caption->setPosition({kButton.width / 2, kButton.height / 2});
      n->addChild(caption);
      return n;
    };
    auto* button = engine::SpriteItem::create(
        image("images/btn_01.png"), image("images/btn_01_s.png"), nullptr, [](engine::Object*) {
          Indicator::show("Working...");
          // The handler returns at once; a timer on the running scene hides the indicator after
          // two seconds.
          engine::Stage::get().runningScene()->scheduleOnce(
              "indicator", [] { Indicator::hide(); }, kIndicatorSeconds);
        });
    auto* menu = engine::Menu::create({button});
    menu->setPosition({s.width / 2, s.height * 0.45f});
    scene->addChild(menu);

    // Here the border is 8: 8 + 144 + 8 = 160 and 8 + 50 + 8 = 66.
    auto* field = engine::NineSliceSprite::create("images/stepbase.png", {{0, 0}, {160, 66}},
                                                  {{8, 8}, {144, 50}});
    box_ = engine::EditBox::create({772, 92}, field);
    box_->setText("ZQ-810 in the print room");
    box_->setPosition({s.width / 2, s.height * 0.3f});
    scene->addChild(box_.get());
    return scene;
  }

  bool tablet_;
  // Set by makeScene(), so it is null until launched() has run.
  engine::Ref<engine::EditBox> box_;
};

}  // namespace

std::unique_ptr<engine::Application> makePlainApplication(bool tablet) {
  return std::make_unique<PlainApplication>(tablet);
}

}  // namespace host
