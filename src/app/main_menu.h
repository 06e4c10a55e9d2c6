// What the two main menus share: the accordion menu built from the rows of main_menu_rows.h for
// the connected printer, and the open chain every tap runs (initialise the printer when this
// connection has not, check that its panel is idle) before the page router shows the page. The
// phone (TopScene) and the tablet (TabletScene) differ only in the last gates of `doMovePage`.
//
// Thread: engine thread only.
#pragma once

#include "app/base_layer.h"
#include "app/page_ids.h"

class ActiveMenuLayer;

class MainMenuLayer : public BaseLayer {
 public:
  static constexpr int MENU_LAYER_TAG = 500;

  using BaseLayer::movePage;
  ActiveMenuLayer* createActiveMenuLayer(engine::Layer* owner, engine::Size size);
  // The open chain for page (main, sub).
  void movePage(int main, int sub);
  // The chain's steps; `request` numbers the chain on this screen and goes along to its last
  // gate, however long the steps before it wait (an initialisation, a head adjustment).
  void initializePrinterCommandByMovePage(int main, int sub, unsigned request);
  virtual void doMovePage(int main, int sub, unsigned request) = 0;

  void onStatus() { movePage(page::kStatus, 0); }
  void onPreset() { movePage(page::kPreset, 0); }
  // The Bluetooth self-test page, which no menu row offers.
  void onBTTestMode() { movePage(page::kSettings, page::settings::BT_TEST); }
  // Opens the page the application was asked to start at, if any; false when there is none.
  bool openStartPage();
  // The open chain for a page the screen opens by itself: not run once the user has asked for a
  // page, and dropped before the page is built when the user asks for one meanwhile, by a menu
  // row or any other way (the shortcut panel, a button of the page in view).
  void openOwnPage(int main, int sub);

 protected:
  MainMenuLayer();
  virtual bool isTabletMenu() const = 0;
  // Final gate of both layouts: the page of chain `request` opens only on an idle panel.
  void moveWhenIdle(int main, int sub, engine::Layer* tabletLayer, unsigned request);

 private:
  // Whether a page was asked for on this screen other than by chain `request` (0: by none): a
  // later chain, or a move the router made.
  bool pageAskedBesides(unsigned request) const;
  // Whether chain `request` is the screen's own and a page was asked for besides it; asked at
  // every step, so that it neither initialises nor adjusts the head for a page no one wants.
  bool givesWay(unsigned request) const;

  unsigned pageRequests_ = 0;  // open chains started on this screen
  unsigned ownRequest_ = 0;    // the one the screen started by itself, 0 when none
  unsigned routerMoves_;       // the router's page moves when this screen was made
};
