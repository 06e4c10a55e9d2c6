// Where the printer's head-height lever stands while the user moves it by hand. Page 0 explains
// and offers Start; Start reads the height and slides in page 1, which follows the lever until
// the user presses OK or leaves the display at the printer; then the panel goes back to its top
// display and page 0 returns. Page moves are locked while page 1 follows the lever. When the
// printer stops reporting without closing its display, the lock ends and page 0 returns too.
// Thread: engine thread only.
#pragma once

#include "screens/common/screen_layer.h"

class PageLayer;
class PageSlide;

class PrintHeadHeightLayer : public ScreenLayer {
 public:
  static constexpr int kPage0 = 0, kPage1 = 1;
  static PrintHeadHeightLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                      OnPageReady onPageReady = {});

  int headHeight = 0;  // 0 HIGH, 1 LOW, -1 neither
  void onStart();      // Start: checks the panel, then reads the height
  void onEnd();        // OK: has the printer close its display
  PageSlide* pages() const { return pages_.get(); }

 private:
  void createLayer();
  PageLayer* createPage0(engine::Size size);
  PageLayer* createPage1(engine::Size size);
  void getHeadHeight();
  void setPage0();
  void setPage1();
  void poll();
  void onPoll(int code);

  engine::Ref<PageSlide> pages_;
};
