// The gallery's test page and its sideways swipe demo.
#include <cmath>

#include "app/texts.h"
#include "diagnostics/test_parts_scene.h"
#include "diagnostics/test_plugin.h"
#include "engine/device.h"
#include "engine/motion.h"
#include "engine/stage.h"
#include "widgets/page_layer.h"
#include "widgets/radio_button.h"
#include "widgets/scroll_layer.h"

namespace {
constexpr const char* kTag = "TestPartsScene";
using Page = PageLayer;
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr int kFont = 60, kMargin = 48, kBodyInset = 100;
constexpr engine::Size kBigButton{300, 200}, kButton{504, 162};
// Items 10 and 14 of the page are main items 9 and 13.
constexpr int kReadOnlyRadio = 9, kStringPicker = 13;
constexpr float kSnapSeconds = 1.0f;
constexpr float kSwipeEdge = 100;

const std::vector<std::string> kFrames{"images/animation/animation_sample_0.png",
                                       "images/animation/animation_sample_1.png",
                                       "images/animation/animation_sample_2.png"};
}  // namespace

void TestPartsScene::createPageLayer() {
  engine::Node* area = getChildByTag(kPageArea);
  engine::Size size = area->size();
  const std::string start = app::localizedPicture("txt_start.png");
  Page* body = Page::createCollapsibleBody(
      false, static_cast<int>(size.width) - kBodyInset,
      {Page::GAP(20), Page::LABEL("廃液ボトルについて", kFont, kBlack), Page::GAP(20),
       Page::TEXT_BOX("廃液ボトルがいっぱいになる前に、中の廃液を捨ててください。ボトルを外すときは"
                      "、液がこぼれないように気をつけてください。",
                      kFont, kBlack),
       Page::ANIMATION(kFrames), Page::GAP(200)});

  engine::Weak<TestPartsScene> self(this);
  auto firstButton = [self](Page::_st_page_result) {
    if (!self) return;
    engine::Node* a = self->getChildByTag(kPageArea);
    auto* page =
        a && !a->children().empty() ? dynamic_cast<Page*>(a->children()[0].get()) : nullptr;
    if (!page) return;
    if (auto* radio = dynamic_cast<RadioButton*>(page->getMainItemNode(kReadOnlyRadio)))
      radio->setSelect(0);
    if (engine::Node* picker = page->getMainItemNode(kStringPicker))
      if (engine::SpriteItem* field = Page::getPickerItem(picker)) field->setEnabled(false);
  };
  auto swipeButton = [](Page::_st_page_result) {
    engine::View* view = engine::Stage::get().view();
    engine::Size frame = view ? view->frameSize() : engine::Stage::get().designSize();
    TestPlugin::touchSwipe(frame.width / 2, frame.height - kSwipeEdge, frame.width / 2, kSwipeEdge);
  };
  auto sizeButton = [](Page::_st_page_result) {
    int width = 0, height = 0;
    if (TestPlugin::getPageLayerSizeBoot(width, height))
      engine::logf(engine::LogLevel::Debug, kTag, "width=%d, height=%d", width, height);
    else
      engine::logf(engine::LogLevel::Debug, kTag, "not found");
  };
  // Radios and whole-number pickers give their choice as `value`; only decimal pickers also
  // fill `intValue`.
  auto logIndex = [](const char* format) {
    return [format](Page::_st_page_result r) {
      engine::logf(engine::LogLevel::Debug, kTag, format, static_cast<int>(r.value));
    };
  };

  std::vector<Page::_st_page_item> items{
      Page::TOP_GAP(false, 60),
      Page::TITLE_LABEL(false, "タイトルのエリアです", kFont, kBlack),
      Page::GAP(60),
      Page::TEXT_BOX("プリセットを保存すると、今のメディア設定を\nあとで呼び出せます。", kFont,
                     kBlack),
      Page::GAP(100),
      Page::BUTTON(start, kBigButton, firstButton),
      Page::GAP(300),
      Page::RADIO_BUTTON({"タテ", "ヨコ", "タカサ"}, 1, logIndex("handler_radio index=%d")),
      Page::GAP(60),
      Page::RADIO_BUTTON({"タテ(readonly)", "ヨコ(readonly)", "タカサ(readonly)"}, 2, {}),
      Page::GAP(100),
      Page::COLLAPSIBLE_TEXT_BOX2("注意事項", body),
      Page::GAP(200),
      Page::PICKER_STRING({"Picker1", "Picker2", "Picker3", "Picker4", "Picker5"}, 1,
                          logIndex("handler_picker_string index=%d")),
      Page::GAP(60),
      Page::PICKER_NUMBER(10, -10, 30, 2, "m", logIndex("handler_picker_number value=%d")),
      Page::GAP(60),
      // One unit of the last digit: the picker builds its decimals wheel from the step.
      Page::PICKER_DECIMAL(-0.2f, -0.2f, 0.4f, 0.1f, 1, "mm",
                           [](Page::_st_page_result r) {
                             engine::logf(engine::LogLevel::Debug, kTag,
                                          "handler_picker_decimal value=%f", r.value);
                           }),
      Page::GAP(60),
      Page::GAP(200),
      Page::ANIMATION(kFrames),
      Page::GAP(200),
      Page::STEP_LABEL(1, 12),
      Page::GAP(200),
      Page::BUTTON(start, kButton, swipeButton),
      Page::GAP(200),
      Page::ANIMATION(kFrames),
      Page::GAP(200),
      Page::BUTTON(start, kButton, sizeButton),
      Page::GAP(200),
  };
  Page* page = Page::create(this, false, size, kMargin, std::move(items));
  area->addChild(page, 0, 0);
}

void TestPartsScene::createSwipeLayer() {
  engine::Node* area = getChildByTag(kSwipeArea);
  engine::Size size = area->size();
  swipeController = engine::make<SwipeController>();
  swipeController->scene = this;
  auto* scroll = engine::make<ScrollLayer>();
  scroll->setSize(size);
  scroll->setPosition({size.width / 2, size.height / 2});
  scroll->clipToBounds(true);
  scroll->enableToFittingAnimation(false);
  scroll->addPermanentDelegate(swipeController.get());
  const engine::Color4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  for (int i = 0; i < 3; ++i) {
    auto* page = engine::ColorLayer::create(colours[i], size);
    page->setPosition({size.width * static_cast<float>(i), 0});
    scroll->getScrollLayer()->addChild(page);
  }
  scroll->setScrollSize({size.width * 3, size.height});
  scroll->scrollToPoint({0, 0});
  area->addChild(scroll, 0, kSwipeScroll);
}

void TestPartsScene::SwipeController::cellDidScrollDone(bool, float) {
  if (!scene) return;
  engine::Node* area = scene->getChildByTag(kSwipeArea);
  auto* scroll = area ? dynamic_cast<ScrollLayer*>(area->getChildByTag(kSwipeScroll)) : nullptr;
  if (!scroll) return;
  engine::Node* content = scroll->getScrollLayer();
  float width = area->size().width;
  float page = std::round(-content->position().x / width);
  content->stopAllActions();
  content->run(engine::actions::easeExponentialOut(
      engine::actions::moveTo(kSnapSeconds, {-page * width, content->position().y})));
}
