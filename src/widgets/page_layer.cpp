/*
 * Stacks a page's items from the top down, either inside a scroll container or, for a collapsible
 * body, straight into a node as high as its items. Both ways set the fields in make and then run
 * createItemObjects, which builds the nodes, adds up their heights and places them. Each node's
 * tag is kItemTag plus its item's index, and finding a node or moving those below a box depends on
 * that. items_, store_ and fieldLabels_ share the same index.
 */
#include "widgets/page_layer.h"

#include "engine/motion.h"
#include "engine/stage.h"
#include "widgets/kit_style.h"

PageLayer* PageLayer::make(engine::Node* owner, bool tabletPage, engine::Size size, int margin,
                           std::vector<_st_page_item> items) {
  auto* page = new PageLayer;
  if (!page->init()) {
    // On failure the reference from `new` is given back at once; on success autorelease gives it
    // back later, so the caller must add or retain the page.
    page->release();
    return nullptr;
  }
  page->autorelease();
  page->setSize(size);
  page->owner_ = owner;
  page->tabletPage_ = tabletPage;
  page->margin_ = margin;
  page->items_ = std::move(items);
  return page;
}

PageLayer* PageLayer::create(engine::Node* owner, bool tabletPage, engine::Size size, int margin,
                             std::vector<_st_page_item> items) {
  PageLayer* page = make(owner, tabletPage, size, margin, std::move(items));
  if (page) page->createLayer();
  return page;
}

// The height starts at 0 and is set once the items are counted. There is no margin and no scroll
// container.
PageLayer* PageLayer::createCollapsibleBody(bool tabletPage, int width,
                                            std::vector<_st_page_item> items) {
  PageLayer* page = make(nullptr, tabletPage, {static_cast<float>(width), 0}, 0, std::move(items));
  if (page) page->createItemObjects(page, true);
  return page;
}

void PageLayer::createLayer() {
  engine::Size s = size();
  ScrollLayer* scroll = ScrollLayer::create();
  scroll->setPosition({s.width / 2, s.height / 2});
  scroll->setSize(s);
  scroll->enableToBoundingAnimation(false);
  scroll->clipToBounds(true);
  // Added before the items are built, because picker fields look the container up by this tag.
  addChild(scroll, 0, kScrollTag);
  createItemObjects(scroll->getScrollLayer(), false);
  scroll->scrollToPoint({0, 0});
}

// Works in two passes: the first builds and measures, the second places, since a body's top is
// known only when all heights are summed.
void PageLayer::createItemObjects(engine::Node* into, bool bodyOnly) {
  const float W = size().width, m = bodyOnly ? 0 : static_cast<float>(margin_);
  float t = 0;
  std::vector<std::pair<Built, float>> placed;  // node and the height above it
  store_.clear();
  fieldLabels_.assign(items_.size(), {});
  for (size_t i = 0; i < items_.size(); ++i) {
    const _st_page_item& item = items_[i];
    // Every item gets a record, gaps too, to keep the indexes equal. It must be in store_ before
    // createCtrlValueField writes to it.
    StoreData record;
    record.type = item.type;
    record.index = static_cast<int>(i);
    store_.push_back(record);
    Built b;
    switch (item.type) {
      case kGap:
        b.height = item.values.empty() ? 0 : item.values[0];
        break;
      case kLabel:
        b = createCtrlLabel(item, m);
        break;
      case kTextBox:
        b = createCtrlTextBox(item, m, W - 2 * m);
        break;
      case kAnimation:
        // A body 555 wide centres its animation at 277, a page at 277.5.
        b = createCtrlAnimation(item, bodyOnly ? static_cast<int>(W / 2) : W / 2);
        break;
      default:
        if (bodyOnly) break;  // a help box body holds only gaps, texts and animations
        switch (item.type) {
          case kTitleLabel:
            b = createCtrlTitleLabel(item);
            break;
          case kCollapsible1:
          case kCollapsible2:
            b = createCtrlCollapsibleTextBox(item);
            break;
          case kStepLabel:
            b = createCtrlStepLabel(item);
            break;
          case kButton:
            b = createCtrlButton(item);
            break;
          case kRadioButton:
            b = createCtrlRadioButton(item);
            break;
          case kPickerString:
          case kPickerNumber:
          case kPickerDecimal:
            b = createCtrlValueField(static_cast<int>(i));
            break;
          case kCustom:
            b = createCtrlCustom(item);
            break;
        }
    }
    if (b.node) {
      b.node->setTag(kItemTag + static_cast<int>(i));
      placed.push_back({b, t});
    }
    t += b.height;
  }
  // A page counts from its top; a body is exactly as high as its items.
  float top = bodyOnly ? t : size().height;
  if (bodyOnly) setSize({W, t});
  for (auto& [b, above] : placed) {
    // With y growing upwards, items 90 and 40 high stand at 1000 and 910 on a page 1000 high, and
    // at 130 and 40 in a body, which is 130 high.
    b.node->setPosition({b.x, top - above});
    into->addChild(b.node);
  }
  // A new body has no parent yet, so the cast gives null and no scroll size is set.
  if (auto* scroll = dynamic_cast<ScrollLayer*>(into->parent()); scroll && !bodyOnly)
    scroll->setScrollSize({W, t});
}

ScrollLayer* PageLayer::scrollLayer() const {
  return dynamic_cast<ScrollLayer*>(getChildByTag(kScrollTag));
}

// Without a container, as in a body, the items are children of the page itself.
engine::Node* PageLayer::contentNode() const {
  ScrollLayer* scroll = scrollLayer();
  if (scroll) return scroll->getScrollLayer();
  return const_cast<PageLayer*>(this);
}

// Callers must allow for null, as gaps have no node.
engine::Node* PageLayer::getMainItemNode(int index) const {
  return contentNode()->getChildByTag(kItemTag + index);
}

// Looks at direct children only, which is enough for the menu createCtrlValueField returns.
engine::SpriteItem* PageLayer::getPickerItem(engine::Node* node) {
  if (!node) return nullptr;
  for (auto& c : node->children())
    if (auto* item = dynamic_cast<engine::SpriteItem*>(c.get())) return item;
  return nullptr;
}

// Null for an index out of range. The pointer leads into store_, so it does not outlive a rebuild
// of the items.
const PageLayer::StoreData* PageLayer::store(int index) const {
  return index >= 0 && index < static_cast<int>(store_.size()) ? &store_[index] : nullptr;
}

// `change` is positive when the box opens. If box 2 opens by 300, the nodes from item 3 on slide
// down 300 and a scroll height of 1000 becomes 1300.
void PageLayer::onOpenCloseTextBox(const engine::Node* box, int change) {
  if (!box) return;
  int boxIndex = box->tag() - kItemTag;
  for (int j = boxIndex + 1; j < static_cast<int>(items_.size()); ++j)
    if (engine::Node* n = getMainItemNode(j))
      n->run(engine::actions::moveBy(kit::kSlideSeconds, {0, -1.f * change}));
  ScrollLayer* scroll = scrollLayer();
  if (!scroll) return;
  engine::Size s = scroll->getScrollSize();
  scroll->setScrollSize({size().width, static_cast<float>(static_cast<int>(s.height) + change)});
  // The content got shorter, so the view goes back to the point where createLayer started it.
  if (change < 0) scroll->scrollToPoint({0, 0});
}

void PageLayer::onExit() {
  // An open picker belongs to the page, though it hangs on the scene.
  if (engine::Node* picker = picker_.get()) picker->removeFromParent();
  Layer::onExit();
}
