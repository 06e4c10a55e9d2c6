// The base point: a four-way arrow pad that holds the printer's arrow keys while a finger is on
// an arrow, so the user moves the head and media to where printing should start, and a save
// button that, once confirmed, makes the printer take that position as its base point. Opening
// it sends nothing. Every arrow release asks for the head adjustment before the user leaves;
// a finished save clears that again.
// Ownership: reference-counted node; the page is its child. Thread: engine thread only.
#pragma once

#include "screens/common/long_press_button.h"
#include "screens/common/screen_layer.h"

class BasePointLayer : public ScreenLayer {
 public:
  enum Arrow { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };

  static BasePointLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size);

  void onSelected(MenuItemSpriteLongPress* item);
  void onUnSelected(MenuItemSpriteLongPress* item);
  // The save button: asks first, then saves.
  void onSave();

 private:
  void createLayer();
  void setPage(engine::Size size);
  engine::Node* createArrowPad();
  void saveBasePoint();
  void setBasePoint();
};
