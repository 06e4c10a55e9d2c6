#include "screens/common/page_slide.h"

#include "engine/motion.h"

PageSlide* PageSlide::create(engine::Size size) {
  auto* slide = engine::make<PageSlide>();
  slide->setSize(size);
  return slide;
}

void PageSlide::show(engine::Node* page) {
  if (engine::Node* old = shown()) old->removeFromParent();
  page->setPosition({0, 0});
  addChild(page);
  shown_ = page;
  shownTag_ = page->tag();
}

void PageSlide::slideIn(engine::Node* page, bool fromLeft, const std::function<void()>& arrived) {
  if (page->tag() == shownTag_) return;
  namespace a = engine::actions;
  float width = size().width;
  float side = fromLeft ? -1.f : 1.f;
  if (engine::Node* old = shown()) {
    engine::Weak<engine::Node> leaving(old);
    old->run(a::sequence({a::moveTo(kSeconds, {-side * width, 0}), a::call([leaving] {
                            if (leaving) leaving->removeFromParent();
                          })}));
  }
  page->setPosition({side * kStartOffset * width, 0});
  addChild(page);
  shown_ = page;
  shownTag_ = page->tag();
  page->run(a::sequence({a::moveTo(kSeconds, {0, 0}), a::call([arrived] {
                           if (arrived) arrived();
                         })}));
}
