// A container that shows one page at a time and slides the next one in: the new page comes in
// from the right (or from the left when going back) while the shown one leaves to the other side
// and is removed when it is out. Sliding in a page with the tag of the one shown does nothing.
// The shown page is held as itself, not found by its tag: a page still leaving may carry the
// same tag as a newer one.
//
// Ownership: reference-counted node; it owns its pages. Thread: engine thread only.
#pragma once

#include <functional>

#include "engine/layer.h"

class PageSlide : public engine::Layer {
 public:
  static constexpr float kSeconds = 0.3f;
  static constexpr float kStartOffset = 1.5f;  // page widths off the side a page comes from

  static PageSlide* create(engine::Size size);

  // Puts `page` in at once, with no slide.
  void show(engine::Node* page);
  // Slides `page` in; `arrived` runs when it is in place (and not when the slide was refused).
  void slideIn(engine::Node* page, bool fromLeft, const std::function<void()>& arrived = {});
  int shownTag() const { return shownTag_; }
  engine::Node* shown() const { return shown_.get(); }

 private:
  int shownTag_ = -1;
  engine::Weak<engine::Node> shown_;
};
