#include "screens/media/batch_settings_layer.h"

#include "app/texts.h"
#include "engine/device.h"
#include "engine/nine_slice.h"
#include "engine/sprite.h"
#include "screens/common/page_slide.h"
#include "screens/media/cut_distance_layer.h"
#include "screens/media/cutter_adj_layer.h"
#include "screens/media/dry_after_layer.h"
#include "screens/media/drying_layer.h"
#include "screens/media/feed_calibration_layer.h"
#include "screens/media/heater_setting_layer.h"
#include "screens/media/preset_layer.h"
#include "screens/media/print_cut_layer.h"
#include "screens/media/print_head_height_layer.h"
#include "widgets/event_listener_gesture.h"

namespace {
constexpr const char* kLog = "screens";
constexpr float kIndicatorHeight = 114;
constexpr float kDotGap = 36;
// The pages stand this far out from the pager on each side and below it.
constexpr float kPageOverhangSide = 4, kPageOverhangBelow = 2;
// The pages, in swipe order; each made with the pager as parent and a page-ready call-back.
using Make = BaseLayer* (*)(engine::Layer*, bool, engine::Size, BaseLayer::OnPageReady);
template <class S>
BaseLayer* page(engine::Layer* pager, bool tablet, engine::Size size, BaseLayer::OnPageReady r) {
  return S::create(pager, tablet, size, std::move(r));
}
constexpr Make kPages[] = {
    page<HeaterSettingLayer>,  page<PrintHeadHeightLayer>, page<FeedCalibrationLayer>,
    page<BIDirAdjSimpleLayer>, page<CutterAdjLayer>,       page<PrintCutLayer>,
    page<CropCutLayer>,        page<DryAfterLayer>,        page<DryingLayer>,
    page<DryingLayerPandC>,    page<CutDistanceLayer>,     page<PresetLayer>,
};

void trace(const char* line) { engine::logf(engine::LogLevel::Debug, kLog, "%s", line); }

// Stops every touch `node` and its children follow, so a swipe that started on a control of a
// leaving page ends nowhere.
void dropTouches(engine::Node* node) {
  engine::Stage::get().touches().removeAll(node);
  for (auto& child : node->children()) dropTouches(child.get());
}
}  // namespace

int BatchSettingsLayer::pageCount() { return static_cast<int>(std::size(kPages)); }

BatchSettingsLayer* BatchSettingsLayer::create(engine::Layer* parent, bool tabletPage,
                                               engine::Size size) {
  auto* pager = new BatchSettingsLayer();
  if (!pager->init()) {
    pager->release();
    return nullptr;
  }
  pager->autorelease();
  // Each page registers for the printer's error interrupts itself.
  pager->registerInterruptOnEnter = false;
  pager->adoptRuleA(parent, tabletPage, size);
  pager->createLayer();
  return pager;
}

engine::Size BatchSettingsLayer::pageSize() const { return tabletPage ? getPageSize() : size(); }

void BatchSettingsLayer::createLayer() {
  engine::Size size = pageSize();
  setPageSwipe(size);
  setNavigationbarPhone(app::text("STRING_BATCH_SETTINGS"));
  setPageIndicator(size, 0);
  currentPageIndex = 0;
  if (BaseLayer* first = createSubLayer(0, size)) pages_->show(first);
}

void BatchSettingsLayer::setPageSwipe(engine::Size size) {
  pages_ =
      PageSlide::create({size.width + 2 * kPageOverhangSide, size.height + 2 * kPageOverhangBelow});
  pages_->setPosition({-kPageOverhangSide, -kPageOverhangBelow});
  pages_->setTag(kContainerTag);
  addChild(pages_.get());
  // The listener sits in front of the pages and shares their touches, so that a swipe is seen
  // wherever it starts.
  auto* front = engine::Node::create();
  front->setSize(size);
  addChild(front, 1);
  auto* gesture = EventListenerGesture::create();
  gesture->setLongTapThreshouldSeconds(kLongTapSeconds);
  gesture->setSwipeThreshouldDistance(kSwipePoints);
  // Only a horizontal swipe turns the page; every gesture is traced.
  gesture->onTap = [](engine::Vec2) { trace("onTap called."); };
  gesture->onLongTapBegan = [](engine::Vec2) { trace("onLongTapBegan called."); };
  gesture->onLongTapEnded = [](engine::Vec2) { trace("onLongTapEnded called."); };
  gesture->onSwipe = guard([this](EventListenerGesture::SwipeDirection d) {
    using D = EventListenerGesture::SwipeDirection;
    static constexpr const char* kSwipes[] = {"Swipe UP.", "Swipe DOWN.", "Swipe LEFT.",
                                              "Swipe RIGHT."};
    trace(kSwipes[static_cast<int>(d) - static_cast<int>(D::Up)]);
    if (d == D::Left) moveBySwipe(false);
    if (d == D::Right) moveBySwipe(true);
  });
  gesture->addTo(front);
}

void BatchSettingsLayer::setPageIndicator(engine::Size size, int index) {
  if (engine::Node* old = getChildByTag(kIndicatorTag)) old->removeFromParent();
  // The bar reaches down as far as the pages do: on a tablet the pager stands inside the window,
  // and a page's text under the bar would show as a line below it.
  auto* bar = engine::NineSliceSprite::create("images/img_pageindicator.png");
  bar->setSize({size.width, kIndicatorHeight + kPageOverhangBelow});
  bar->setAnchor({0.5f, 0});
  bar->setPosition({size.width / 2, -kPageOverhangBelow});
  bar->setTag(kIndicatorTag);
  addChild(bar, 2);
  std::vector<engine::Sprite*> dots;
  float total = 0;
  for (int i = 0; i < pageCount(); ++i) {
    dots.push_back(
        engine::Sprite::create(i == index ? "images/img_page_s.png" : "images/img_page.png"));
    total = std::floor(total + dots.back()->size().width + kDotGap);
  }
  float row = total - kDotGap;
  for (size_t k = 0; k < dots.size(); ++k) {
    float w = dots[k]->size().width;
    dots[k]->setPosition({w / 2 + k * (w + kDotGap) + (size.width - row) / 2,
                          kPageOverhangBelow + kIndicatorHeight / 2});
    bar->addChild(dots[k]);
  }
}

BaseLayer* BatchSettingsLayer::createSubLayer(int index, engine::Size size) {
  if (index < 0 || index >= pageCount()) return nullptr;
  // The pages' ready reports change nothing the user sees.
  BaseLayer* page = kPages[index](this, tabletPage, size, [](engine::Object*) {});
  if (page) page->setTag(index);
  return page;
}

void BatchSettingsLayer::moveBySwipe(bool back) {
  if (!checkPageMoveLocked()) return;
  int next = currentPageIndex + (back ? -1 : 1);
  if (next < 0 || next >= pageCount()) return;
  engine::Size size = pageSize();
  BaseLayer* page = createSubLayer(next, size);
  if (!page) return;
  if (engine::Node* leaving = pages_->shown()) dropTouches(leaving);
  pages_->slideIn(page, back);
  currentPageIndex = next;
  setPageIndicator(size, next);
}
