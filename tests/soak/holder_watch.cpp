#include "holder_watch.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "screens/common/page_slide.h"
#include "widgets/popup_plugin.h"

namespace soak {

namespace {

std::string typeName(engine::Node* node) {
  const char* mangled = typeid(*node).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : mangled;
}

// A pager's page that a later page covers and that no longer moves: its slide, if any, is over.
bool leftBehind(PageSlide* pager, engine::Node* page) {
  if (dynamic_cast<PopupPlugin*>(page) || page->runningActions() > 0) return false;
  const auto& pages = pager->children();
  bool later = false;
  for (auto it = pages.rbegin(); it != pages.rend() && it->get() != page; ++it)
    if (!dynamic_cast<PopupPlugin*>(it->get())) later = true;
  return later;
}

engine::Node* rootOf(engine::Node* node) {
  while (node->parent()) node = node->parent();
  return node;
}

// Why `node` is out of view, or empty. A scene about to come on stage may be listening already.
std::string outOfView(engine::Stage& stage, engine::Node* node) {
  if (!node->onStage())
    return stage.pendingScene() && rootOf(node) == stage.pendingScene() ? "" : "off stage";
  engine::Node* root = node;
  for (engine::Node* n = node; n; n = n->parent()) {
    if (!n->visible()) return n == node ? "hidden" : "inside a hidden " + typeName(n);
    if (auto* pager = dynamic_cast<PageSlide*>(n->parent()); pager && leftBehind(pager, n))
      return "left behind another page of its pager, its slide over";
    root = n;
  }
  if (root != stage.runningScene() && root != stage.overlay() && !stage.inTransition())
    return "in a scene that is not shown";
  return {};
}

}  // namespace

std::string HolderWatch::look() {
  PrinterCtrlPlugin* ctl = app_.app ? app_.app->getPrinterCtrl() : nullptr;
  if (!ctl) return {};
  engine::Stage& stage = app_.h.stage();
  for (const auto& h : ctl->holders())
    if (std::string why = outOfView(stage, h.node); !why.empty())
      return "rule broken: only a screen in view holds the printer (a " + typeName(h.node) +
             " holds " + h.what + " while " + why + ")";
  return {};
}

}  // namespace soak
