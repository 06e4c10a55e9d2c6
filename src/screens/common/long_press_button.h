// A button that holds one of the printer's keys while the finger is on it: pressed when it
// becomes selected (finger down, or back onto it), released when it stops being selected (finger
// lifted, moved off, cancelled) or when the screen goes. After a release it takes no press for
// 0.5 s, so a quick second tap cannot send a press the printer would merge with the release.
//
// Ownership: reference-counted node. Thread: engine thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/menu.h"

class MenuItemSpriteLongPress : public engine::MenuItem {
 public:
  using Handler = std::function<void(MenuItemSpriteLongPress* item)>;
  static constexpr float kRestSeconds = 0.5f;

  // `normal` and `selected` are the two faces; an empty `onUnselected` leaves the item enabled.
  static MenuItemSpriteLongPress* create(engine::Node* normal, engine::Node* selected,
                                         Handler onSelected, Handler onUnselected);
  // The standard look: the action button's stretched faces of `size` with `picture` centred,
  // as the only item of a new menu; the item has `tag`.
  static engine::Menu* createCtrlButton(int tag, const std::string& picture, engine::Size size,
                                        Handler onSelected, Handler onUnselected);

  void selected() override;
  void unselected() override;
  void onExit() override;

 protected:
  void updateImages() override;

 private:
  engine::Ref<engine::Node> normal_, pressed_;
  Handler onSelected_, onUnselected_;
};
