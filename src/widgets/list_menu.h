// A menu inside a scroll container's content: a touch on an item highlights it and goes on to
// the container, and the item is activated only when the container reports that the touch was
// a tap, so a drag over the menu scrolls instead. Where menus of one container overlap, the one
// drawn in front takes the touch.
//
// The container clips touches: an item scrolled out of view takes none. A touch the container
// does not follow never leaves the menu tracking.
// Ownership: reference-counted node; the scroll container is not owned (held weakly).
// Thread: engine thread only.
#pragma once

#include <vector>

#include "engine/menu.h"
#include "widgets/scroll_layer.h"

class ListMenu : public engine::Menu, public ScrollLayerDelegate {
 public:
  static ListMenu* createWithArray(const std::vector<engine::MenuItem*>& items,
                                   ScrollLayer* scroll);
  bool initWithArray(const std::vector<engine::MenuItem*>& items);
  bool init() override;

  void onEnter() override;
  void cellDidScroll(bool tapped, float y) override;
  void cellDidScrollDone(bool, float) override {}
  bool tracking() const { return static_cast<bool>(item_); }

 private:
  bool onTouchBegan(engine::Touch& touch);
  bool ancestorsVisible() const;

  engine::Weak<ScrollLayer> scroll_;
  engine::Weak<engine::MenuItem> item_;
  engine::Ref<engine::TouchListener> listener_;
};
