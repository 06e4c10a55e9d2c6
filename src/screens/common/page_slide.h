// A container that shows one page at a time and slides the next one in: the new page comes in
// from the right (or from the left when going back) while the shown one leaves to the other side
// and is removed when it is out. Pages are told apart by their tags; sliding in the page already
// shown does nothing.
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
  engine::Node* shown() const;

 private:
  int shownTag_ = -1;
};
