// The tablet's one screen for a whole connection: the accordion menu in the left 30 % under the
// top navigation bar, and to its right the contents pane that holds one function page at a time.
// It opens the status page by itself on entry; the page in the pane hears the printer's
// interrupts, the screen itself does not.
//
// Ownership: the only child of its scene. Thread: engine thread only.
#pragma once

#include "app/main_menu.h"

class TabletScene : public MainMenuLayer {
 public:
  static constexpr int TABLET_CONTENTS_TAG = 501;
  static constexpr int TABLET_PAGE_TAG = 502;
  static constexpr float kMenuShare = 0.3f;
  static constexpr float kPaneMargin = 30;
  static constexpr float kBlankPanelRetry = 3;

  static engine::Scene* createScene(int initResult);
  static TabletScene* create(int initResult);

  bool init() override;
  void onEnterDone() override;
  void setContentsLayer();
  void setMenuLayer();
  void doMovePage(int main, int sub, unsigned request) override;

  int navigationbarHeight = 0;

 protected:
  bool isTabletMenu() const override { return true; }
};
