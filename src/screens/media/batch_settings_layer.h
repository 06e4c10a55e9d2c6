// All the media settings one screen after another, changed by a horizontal swipe, with a row of
// dots for the page shown. Each page is a complete media screen made with the pager as parent;
// it lives only while shown, so coming back reads the printer again. A swipe that starts on a
// control turns the page and leaves the control alone. Locked page moves are refused.
// Thread: engine thread only.
#pragma once

#include "screens/common/screen_layer.h"

class PageSlide;

class BatchSettingsLayer : public ScreenLayer {
 public:
  static constexpr int kContainerTag = 500, kIndicatorTag = 200;
  static constexpr float kSwipePoints = 150, kLongTapSeconds = 1;

  static BatchSettingsLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size);

  int currentPageIndex = 0;
  static int pageCount();
  // Goes one page on (`back` false) or back; nothing at the ends.
  void moveBySwipe(bool back);
  PageSlide* pages() const { return pages_.get(); }

 private:
  void createLayer();
  void setPageSwipe(engine::Size size);
  void setPageIndicator(engine::Size size, int index);
  BaseLayer* createSubLayer(int index, engine::Size size);
  engine::Size pageSize() const;

  engine::Ref<PageSlide> pages_;
};
