#include "widgets/list_menu.h"

#include "engine/stage.h"

ListMenu* ListMenu::createWithArray(const std::vector<engine::MenuItem*>& items,
                                    ScrollLayer* scroll) {
  auto* menu = engine::make<ListMenu>();
  if (!menu || !menu->initWithArray(items)) return nullptr;
  menu->scroll_ = scroll;
  return menu;
}

bool ListMenu::init() {
  if (!Menu::init()) return false;
  listener_ = engine::TouchListener::create();
  listener_->swallows = true;
  listener_->onBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
  return true;
}

bool ListMenu::initWithArray(const std::vector<engine::MenuItem*>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) addChild(items[i], static_cast<int>(i));
  return true;
}

void ListMenu::onEnter() {
  // Not the plain menu's listener: this one never claims a touch, so the container gets it.
  Node::onEnter();  // NOLINT(bugprone-parent-virtual-call): skipping Menu's is the point
  engine::Stage::get().touches().add(listener_.get(), this);
}

bool ListMenu::ancestorsVisible() const {
  for (const Node* n = this; n; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

bool ListMenu::onTouchBegan(engine::Touch& touch) {
  ScrollLayer* scroll = scroll_.get();
  if (item_ || !enabled() || !scroll || !ancestorsVisible()) return false;
  // The container follows only touches inside its view, and only those reach the end that
  // decides; a touch on a part scrolled out of view must not start tracking.
  if (scroll->clipToBounds() && !scroll->absoluteBoundingBox().contains(touch.location))
    return false;
  // Menus of one container may overlap (the accordion's rows do). A touch is offered front to
  // back, and the first menu with an item under it takes it alone: one tap runs one item.
  if (scroll->awaitsTouchEnd()) return false;
  engine::MenuItem* item = itemAt(touch.location);
  if (!item) return false;
  item_ = item;
  item->selected();
  scroll->addDelegate(this);
  return false;
}

void ListMenu::cellDidScroll(bool tapped, float) {
  engine::Ref<ListMenu> keep(this);
  engine::Ref<engine::MenuItem> item(item_.get());
  item_ = nullptr;
  if (!item) return;
  item->unselected();
  if (tapped) item->activate();
}
