/*
 * Walks a node tree depth first to count help boxes, open a closed one or read a page's scroll
 * size. Each search can start at a given node or at the running scene, and tests a node before its
 * children. A null start gives 0 or false. One call opens at most one box, so a caller can repeat
 * it until it returns false.
 */
#include "diagnostics/node_search.h"

#include <typeinfo>

#include "engine/device.h"
#include "engine/menu.h"
#include "engine/stage.h"
#include "widgets/collapsible_text_box_layer.h"
#include "widgets/page_layer.h"

namespace diagnostics {

namespace {
constexpr int kOpen = 1;

// A node of a derived class gives null, as does a null node.
template <class T>
T* exactly(engine::Node* node) {
  return node && typeid(*node) == typeid(T) ? static_cast<T*>(node) : nullptr;
}

// Goes down by tag from header to menu to toggle; a missing link gives null.
engine::ToggleItem* toggleOf(CollapsibleTextBoxLayer* box) {
  engine::Node* header = box->getChildByTag(CollapsibleTextBoxLayer::kHeaderTag);
  engine::Node* menu = header ? header->getChildByTag(CollapsibleTextBoxLayer::kMenuTag) : nullptr;
  engine::Node* toggle = menu ? menu->getChildByTag(CollapsibleTextBoxLayer::kToggleTag) : nullptr;
  return dynamic_cast<engine::ToggleItem*>(toggle);
}

engine::Node* root() {
  return engine::Stage::exists() ? engine::Stage::get().runningScene() : nullptr;
}
}  // namespace

int countUpCollapsibleTextBox(engine::Node* node) {
  if (!node) return 0;
  int count = 0;
  if (auto* box = exactly<CollapsibleTextBoxLayer>(node); box && box->visible()) ++count;
  // The children are searched even when this node matched or is hidden, so nested boxes count too.
  for (auto& child : node->children()) count += countUpCollapsibleTextBox(child.get());
  return count;
}

int countUpCollapsibleTextBoxBoot() { return countUpCollapsibleTextBox(root()); }

bool openCollapsibleTextBox(engine::Node* node) {
  if (!node) return false;
  if (auto* box = exactly<CollapsibleTextBoxLayer>(node); box && box->visible()) {
    engine::ToggleItem* toggle = toggleOf(box);
    if (toggle && toggle->selectedIndex() != kOpen) {
      toggle->setSelectedIndex(kOpen);
      // The handler runs after the index is set, so it finds the toggle already at open.
      box->onOpenClose(toggle);
      return true;
    }
  }
  // The children are copied: opening a box may rearrange the page.
  auto children = node->children();
  for (auto& child : children)
    if (openCollapsibleTextBox(child.get())) return true;
  return false;
}

bool openCollapsibleTextBoxBoot() { return openCollapsibleTextBox(root()); }

bool getPageLayerSize(engine::Node* node, int& width, int& height) {
  if (!node) return false;
  if (auto* page = exactly<PageLayer>(node); page && page->visible()) {
    // A page without a scroll container does not end the search, which goes on among its children.
    if (auto* scroll = dynamic_cast<ScrollLayer*>(page->getChildByTag(PageLayer::kScrollTag))) {
      engine::Size s = scroll->getScrollSize();
      // The cast drops fractions: 320.9 becomes 320. Both outputs stay untouched when the search
      // fails.
      width = static_cast<int>(s.width);
      height = static_cast<int>(s.height);
      engine::logf(engine::LogLevel::Debug, "TestPlugin", "Size: %d,%d", width, height);
      return true;
    }
  }
  for (auto& child : node->children())
    if (getPageLayerSize(child.get(), width, height)) return true;
  return false;
}

bool getPageLayerSizeBoot(int& width, int& height) {
  return getPageLayerSize(root(), width, height);
}

}  // namespace diagnostics
