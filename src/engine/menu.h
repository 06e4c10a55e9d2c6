// Menus and their items. A menu claims a touch that starts on one of its visible, enabled items,
// shows that item pressed while the finger is on it, and activates it when the finger lifts on
// it; it swallows the touches it claims.
//
// Placement: a menu starts window-sized, positioned at the window's centre, and its items are
// placed from its position (an item at (0, 0) sits at the menu's position). Items anchor at their
// centre. An item's call-back gets the item; the menu and the item stay alive until it returns.
//
// Ownership: reference-counted nodes. Thread: engine thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "engine/touch.h"

namespace engine {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Object* sender)>;

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  // Runs the call-back when enabled.
  virtual void activate();
  // Told of each item about to run its call-back; one observer at a time, none by default. For
  // checks that count what one touch sets off.
  using Observer = std::function<void(MenuItem& item)>;
  static void setActivationObserver(Observer observer);
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return selected_; }
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  // True when `world` (design points) lies on the item.
  bool hit(Vec2 world) const;

 protected:
  virtual void updateImages() {}
  Callback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

// An item shown by a normal, an optional pressed and an optional disabled image. One node may be
// both the normal and the pressed image. The item takes the normal image's size.
class SpriteItem : public MenuItem {
 public:
  static SpriteItem* create(Node* normal, Node* pressed, Node* disabled, Callback callback);
  Node* normalImage() const { return normal_.get(); }
  Node* pressedImage() const { return pressed_.get(); }

 protected:
  void updateImages() override;

 private:
  void adopt(Node* image);
  Ref<Node> normal_, pressed_, disabled_;
};

// An item that cycles through sub-items on each activation and then calls its call-back; the
// state is the index of the sub-item shown.
class ToggleItem : public MenuItem {
 public:
  static ToggleItem* create(Callback callback, const std::vector<MenuItem*>& items);
  int selectedIndex() const { return index_; }
  void setSelectedIndex(int index);
  MenuItem* selectedItem() const;
  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  std::vector<Ref<MenuItem>> items_;
  int index_ = 0;
};

class Menu : public Node {
 public:
  static Menu* create(const std::vector<MenuItem*>& items = {});
  bool init() override;
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }
  // Lines the items up through the menu's origin, `padding` points apart.
  void stackVertically(float padding = 5);
  void stackHorizontally(float padding = 5);
  // The visible, enabled item under `world`, front first; null when none.
  MenuItem* itemAt(Vec2 world) const;
  void onEnter() override;

 private:
  Ref<TouchListener> listener_;
  Weak<MenuItem> tracked_;
  bool enabled_ = true;
};

}  // namespace engine
