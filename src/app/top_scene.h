// The phone's main menu: the top navigation bar, the status bar that follows the printer's state,
// and the accordion menu below. It keeps the menu's open groups and scroll position across visits
// in the application object, and shows the error of a failed connection-time initialisation on
// entry.
//
// Ownership: one per visit, the only child of its scene. Thread: engine thread only.
#pragma once

#include "app/main_menu.h"

class TopScene : public MainMenuLayer {
 public:
  static constexpr engine::Color4B kColor{236, 236, 236, 255};
  // The navigation bar and the status bar above the menu.
  static constexpr float kBarsHeight = 282;

  static engine::Scene* createScene(int initResult);
  static TopScene* create(int initResult);

  bool init() override;
  void onEnterDone() override;
  void onExit() override;
  void setMenuLayer();
  void interruptMonitor(int code);
  void doMovePage(int main, int sub, unsigned request) override;

  int initResult = 0;

 protected:
  bool isTabletMenu() const override { return false; }
};
