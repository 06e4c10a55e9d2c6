/*
 * Turns one touch at a time into the activation of a menu item. The listener made in `init` keeps
 * the item under the finger in `tracked_`: a touch's start sets it, a move swaps it, the end
 * clears it and activates the item, and a cancel clears it without activating. The items' enabled
 * and selected flags choose the image shown, through `updateImages`. A toggle item passes these
 * states on to its sub-items and steps to the next one when activated.
 */
#include "engine/menu.h"

#include "engine/stage.h"

namespace engine {

namespace {
// A static inside the function is built on first use, so setting an observer doesn't depend on the
// order in which globals are initialised.
MenuItem::Observer& activationObserver() {
  static MenuItem::Observer observer;
  return observer;
}
}  // namespace

void MenuItem::setActivationObserver(Observer observer) {
  activationObserver() = std::move(observer);
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // Holds the item while the call-back runs, since that may remove the item from its menu.
  Ref<MenuItem> keep(this);
  if (const Observer& observe = activationObserver()) observe(*this);
  Callback fn = callback_;  // the call-back may replace itself
  fn(this);
}

void MenuItem::selected() {
  selected_ = true;
  updateImages();
}

void MenuItem::unselected() {
  selected_ = false;
  updateImages();
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  updateImages();
}

bool MenuItem::hit(Vec2 world) const { return worldBox().contains(world); }

SpriteItem* SpriteItem::create(Node* normal, Node* pressed, Node* disabled, Callback callback) {
  auto* item = make<SpriteItem>();
  item->setCallback(std::move(callback));
  item->normal_ = normal;
  item->pressed_ = pressed;
  item->disabled_ = disabled;
  for (Node* image : {normal, pressed, disabled}) item->adopt(image);
  if (normal) item->setSize(normal->frame().size);
  item->updateImages();
  return item;
}

void SpriteItem::adopt(Node* image) {
  // One node may serve as two of the images; the parent check stops it from being added as a child
  // twice.
  if (!image || image->parent() == this) return;
  image->setAnchor({0, 0});
  image->setPosition({0, 0});
  addChild(image);
}

void SpriteItem::updateImages() {
  Node* shown = normal_.get();
  // Disabled goes before selected, and a state without an image of its own falls back to the
  // normal one.
  if (!enabled_ && disabled_)
    shown = disabled_.get();
  else if (selected_ && pressed_)
    shown = pressed_.get();
  // All images are hidden before one is shown. When normal and pressed are the same node, hiding
  // the unused images afterwards would hide the shown one too.
  for (Node* image : {normal_.get(), pressed_.get(), disabled_.get()})
    if (image) image->setVisible(false);
  if (shown) shown->setVisible(true);
}

ToggleItem* ToggleItem::create(Callback callback, const std::vector<MenuItem*>& items) {
  auto* t = make<ToggleItem>();
  t->setCallback(std::move(callback));
  for (MenuItem* i : items)
    if (i) t->items_.emplace_back(i);
  // With no sub-items this does nothing, and `selectedItem` returns null.
  t->setSelectedIndex(0);
  return t;
}

void ToggleItem::setSelectedIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  // `items_` still holds a reference, so the old sub-item outlives its removal and can be shown
  // again later.
  if (MenuItem* old = selectedItem(); old && old->parent() == this) removeChild(old);
  index_ = index;
  MenuItem* item = items_[index].get();
  // The toggle takes the size of the sub-item shown, so its touch area may change with each step;
  // the size must be set before the centre is worked out from it.
  setSize(item->frame().size);
  item->setAnchor({0.5f, 0.5f});
  item->setPosition({size().width / 2, size().height / 2});
  addChild(item);
}

MenuItem* ToggleItem::selectedItem() const {
  return index_ < static_cast<int>(items_.size()) ? items_[index_].get() : nullptr;
}

void ToggleItem::activate() {
  if (!enabled_ || items_.empty()) return;
  Ref<MenuItem> keep(this);
  // Steps before the call-back runs, so that the call-back reads the new index. With three
  // sub-items, index 2 goes to (2 + 1) % 3 = 0. The step happens even when no call-back is set.
  setSelectedIndex((index_ + 1) % static_cast<int>(items_.size()));
  MenuItem::activate();
}

void ToggleItem::selected() {
  MenuItem::selected();
  if (MenuItem* i = selectedItem()) i->selected();
}

void ToggleItem::unselected() {
  MenuItem::unselected();
  if (MenuItem* i = selectedItem()) i->unselected();
}

void ToggleItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  // Reaches the hidden sub-items too, so the right state is there when one is shown later.
  for (auto& i : items_) i->setEnabled(enabled);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
  auto* m = make<Menu>();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) m->addChild(items[i], static_cast<int>(i));
  return m;
}

bool Menu::init() {
  Size window = Stage::get().designSize();
  setIgnoresAnchor(true);
  setSize(window);
  setPosition({window.width / 2, window.height / 2});
  listener_ = TouchListener::create();
  listener_->swallows = true;
  listener_->onBegan = [this](Touch& t) {
    // While an item is tracked, a second finger is turned down.
    if (!enabled_ || tracked_) return false;
    MenuItem* item = itemAt(t.location);
    if (!item) return false;
    tracked_ = item;
    item->selected();
    return true;
  };
  listener_->onMoved = [this](Touch& t) {
    MenuItem* now = itemAt(t.location);
    if (now == tracked_.get()) return;
    if (tracked_) tracked_->unselected();
    // `now` is null when the finger is off the items. The touch stays claimed, so sliding back, or
    // onto another item, presses that one.
    tracked_ = now;
    if (now) now->selected();
  };
  listener_->onEnded = [this](Touch&) {
    Ref<Menu> keep(this);
    // The analyser reads Ref's null check as a hint that `this` may be null; it never is.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    Ref<MenuItem> item(tracked_.get());
    // Cleared before the call-back runs, so the menu no longer counts as busy if the call-back
    // leads to another touch.
    tracked_ = nullptr;
    if (!item) return;
    // Must come before `activate`: a toggle item changes its sub-item there, and the one that was
    // pressed would otherwise stay selected.
    item->unselected();
    item->activate();
  };
  listener_->onCancelled = [this](Touch&) {
    if (tracked_) tracked_->unselected();
    tracked_ = nullptr;
  };
  return true;
}

void Menu::onEnter() {
  Node::onEnter();
  // Registered on entering, so a menu made before the stage existed still listens.
  Stage::get().touches().add(listener_.get(), this);
}

MenuItem* Menu::itemAt(Vec2 world) const {
  const auto& kids = children();
  // Walks from the last child to the first. The test comes before the decrement, so an empty list
  // ends at once without the unsigned index wrapping.
  for (size_t i = kids.size(); i-- > 0;) {
    auto* item = dynamic_cast<MenuItem*>(kids[i].get());
    if (item && item->visible() && item->enabled() && item->hit(world)) return item;
  }
  return nullptr;
}

void Menu::stackVertically(float padding) {
  // Starts at minus one padding because the loop adds one per item, one more than there are gaps.
  // Heights 20 and 30 with padding 5 make 55, so `y` starts at 27.5 and the centres land at 17.5
  // and -12.5.
  float height = -padding;
  for (auto& c : children()) height += c->frame().size.height + padding;
  float y = height / 2;
  for (auto& c : children()) {
    float h = c->frame().size.height;
    c->setPosition({0, y - h / 2});
    y -= h + padding;
  }
}

void Menu::stackHorizontally(float padding) {
  float width = -padding;
  for (auto& c : children()) width += c->frame().size.width + padding;
  // Goes from the left edge to the right: widths 40 and 60 with padding 10 make 110, which puts
  // the centres at -35 and 25.
  float x = -width / 2;
  for (auto& c : children()) {
    float w = c->frame().size.width;
    c->setPosition({x + w / 2, 0});
    x += w + padding;
  }
}

}  // namespace engine
