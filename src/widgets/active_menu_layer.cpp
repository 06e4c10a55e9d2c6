#include "widgets/active_menu_layer.h"

#include "engine/motion.h"

ActiveMenuLayer* ActiveMenuLayer::create(engine::Node* owner, engine::Size size,
                                         const std::vector<_st_activemenu_list>& rows,
                                         bool showArrow) {
  auto* menu = new ActiveMenuLayer;
  if (!menu->init()) {
    menu->release();
    return nullptr;
  }
  menu->autorelease();
  menu->setSize(size);
  menu->owner_ = owner;
  menu->scale_ = size.width / kDesignWidth;
  menu->pitch_ = static_cast<int>(246 * menu->scale_);
  menu->subHeight_ = static_cast<int>(168 * menu->scale_);
  menu->subOffset_ = static_cast<int>(26 * menu->scale_);
  menu->createLayer(rows, showArrow);
  return menu;
}

void ActiveMenuLayer::createLayer(const std::vector<_st_activemenu_list>& rows, bool showArrow) {
  engine::Size s = size();
  ScrollLayer* scroll = ScrollLayer::create();
  scroll->setSize(s);
  scroll->setPosition({s.width / 2, s.height / 2});
  scroll->clipToBounds(true);
  addChild(scroll, 0, kScrollTag);
  createListArray(scroll, rows);
  recordCount_ = static_cast<int>(rows_.size());
  scroll->setScrollSize({s.width, static_cast<float>(pitch_ * static_cast<int>(rows.size()))});
  scroll->scrollToPoint({0, 0});
  if (showArrow) showButtonArrowByIndex(0);
}

ScrollLayer* ActiveMenuLayer::scrollLayer() const {
  return dynamic_cast<ScrollLayer*>(getChildByTag(kScrollTag));
}

engine::Node* ActiveMenuLayer::content() const {
  ScrollLayer* scroll = scrollLayer();
  return scroll ? scroll->getScrollLayer() : nullptr;
}

engine::Node* ActiveMenuLayer::subList(int row) const {
  engine::Node* c = content();
  return c ? c->getChildByTag(kSubListTag + row) : nullptr;
}

engine::Node* ActiveMenuLayer::arrow(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
  engine::Node* item = rows_[row].node->getChildByTag(kItemTag + row);
  return item ? item->getChildByTag(kArrowTag + row) : nullptr;
}

float ActiveMenuLayer::getCurrentScrollPosY() const {
  engine::Node* c = content();
  return c ? c->position().y : 0;
}

void ActiveMenuLayer::onClickMain(engine::Object* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item) return;
  int row = item->tag() - kItemTag;
  engine::Node* list = subList(row);
  ScrollLayer* scroll = scrollLayer();
  if (!list || !scroll) return;
  // Taps wait until the rows have moved.
  scroll->enableToScroll(false);
  if (list->visible()) {
    closeSubList(row, 0.1f, [](ActiveMenuLayer* m) {
      m->setScrollArea();
      m->scrollLayer()->enableToScroll(true);
      m->scrollLayer()->scrollToPoint({0, 0});
    });
  } else {
    openSubList(row, 0.1f, [](ActiveMenuLayer* m) {
      m->setScrollArea();
      m->scrollLayer()->enableToScroll(true);
    });
  }
}

void ActiveMenuLayer::moveLaterRows(int row, float by, float seconds) {
  for (size_t j = row + 1; j < rows_.size(); ++j) {
    rows_[j].node->run(engine::actions::moveBy(seconds, {0, by}));
    if (engine::Node* later = subList(static_cast<int>(j)); later && later->visible())
      later->run(engine::actions::moveBy(seconds, {0, by}));
  }
}

void ActiveMenuLayer::openSubList(int row, float speed,
                                  const std::function<void(ActiveMenuLayer*)>& done) {
  engine::Node* list = subList(row);
  if (!list || row < 0 || row >= static_cast<int>(rows_.size())) return;
  float length = list->size().height;
  float seconds = length / (3.f * subHeight_) * speed;  // three sub-rows take `speed`
  if (engine::Node* a = arrow(row)) a->setVisible(true);
  list->setPosition({0, static_cast<float>(static_cast<int>(rows_[row].node->position().y))});
  list->setVisible(true);
  moveLaterRows(row, -length, seconds);
  engine::Weak<ActiveMenuLayer> self(this);
  namespace a = engine::actions;
  list->run(a::sequence({a::delay(seconds), a::call([self, done] {
                           if (ActiveMenuLayer* m = self.get(); m && done) done(m);
                         })}));
}

void ActiveMenuLayer::closeSubList(int row, float speed,
                                   const std::function<void(ActiveMenuLayer*)>& done) {
  engine::Node* list = subList(row);
  if (!list || row < 0 || row >= static_cast<int>(rows_.size())) return;
  float length = list->size().height;
  float seconds = length / (3.f * subHeight_) * speed;
  moveLaterRows(row, length, seconds);
  if (engine::Node* a = arrow(row)) a->setVisible(false);
  engine::Weak<ActiveMenuLayer> self(this);
  engine::Weak<engine::Node> node(list);
  namespace a = engine::actions;
  list->run(a::sequence({a::delay(seconds), a::call([self, node, done] {
                           if (engine::Node* n = node.get()) n->setVisible(false);
                           if (ActiveMenuLayer* m = self.get(); m && done) done(m);
                         })}));
}

void ActiveMenuLayer::setScrollArea() {
  int sum = 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    sum += rows_[i].height;
    engine::Node* list = subList(static_cast<int>(i));
    if (rows_[i].subListHeight && list && list->visible()) sum += *rows_[i].subListHeight;
  }
  if (ScrollLayer* scroll = scrollLayer())
    scroll->setScrollSize({size().width, static_cast<float>(sum)});
}

void ActiveMenuLayer::showButtonArrowByIndex(int row) {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (!rows_[i].subListHeight)
      if (engine::Node* a = arrow(static_cast<int>(i))) a->setVisible(static_cast<int>(i) == row);
}

void ActiveMenuLayer::hideButtonArrow() { showButtonArrowByIndex(-1); }

std::vector<bool> ActiveMenuLayer::getOpenSubItemList() const {
  std::vector<bool> flags;
  for (int i = 0; i < recordCount_; ++i) {
    engine::Node* list = subList(i);
    flags.push_back(list && list->visible());
  }
  return flags;
}

void ActiveMenuLayer::setOpenSubItemList(std::vector<bool> flags, float y, int start) {
  int count = static_cast<int>(flags.size());
  for (int k = start; k < count; ++k) {
    if (!flags[k] || !subList(k)) continue;
    openSubList(k, 0, [flags, y, k](ActiveMenuLayer* m) {
      m->setScrollArea();
      m->scrollLayer()->enableToScroll(true);
      m->setOpenSubItemList(flags, y, k + 1);
    });
    return;
  }
  if (count > 0)
    if (ScrollLayer* scroll = scrollLayer()) scroll->scrollToPoint({0, y});
}

void ActiveMenuLayer::onExit() {
  rows_.clear();
  ColorLayer::onExit();
}
