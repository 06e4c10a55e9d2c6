// The whole app through the harness: launched as the host launches it, driven by taps on what the
// user sees, checked at the stand-in printer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "app/base_layer.h"
#include "app/page_table.h"
#include "app/printer_remote_app.h"
#include "app/status_layer.h"
#include "app/texts.h"
#include "support/harness.h"
#include "widgets/popup_plugin.h"

namespace apptest {

inline harness::Options options(bool tablet, std::vector<sim::Config> printers = {sim::Config{}}) {
  harness::Options o;
  o.tablet = tablet;
  o.printers = std::move(printers);
  return o;
}

class App {
 public:
  explicit App(harness::Options o) : h(std::move(o)) {}

  PrinterRemoteApp* launch() {
    PageTable pages;
    StatusLayer::addPages(pages);
    auto made = std::make_unique<PrinterRemoteApp>(std::move(pages));
    app = made.get();
    h.launch(std::move(made));
    return app;
  }
  PrinterCtrlPlugin& ctl() { return *app->getPrinterCtrl(); }
  static std::string text(const char* key) { return app::text(key); }

  // The first node of type T in the running scene, searched depth first.
  template <class T>
  T* find(engine::Node* from = nullptr) {
    if (!from) from = h.stage().runningScene();
    if (!from) return nullptr;
    if (auto* t = dynamic_cast<T*>(from)) return t;
    for (auto& c : from->children())
      if (T* t = find<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  bool waitFor(double seconds = 10) {
    return h.runUntil([&] { return find<T>() != nullptr && !h.stage().inTransition(); }, seconds);
  }
  bool waitForText(const std::string& s, double seconds = 10) {
    return h.runUntil([&] { return h.findLabel(s) != nullptr; }, seconds);
  }
  bool waitForKey(const char* key, double seconds = 10) { return waitForText(text(key), seconds); }
  // Taps a label once it shows; false when it never does.
  bool tap(const std::string& s, double seconds = 10) {
    if (!waitForText(s, seconds)) return false;
    h.advance(0.1);
    return h.tapLabel(s);
  }
  bool tapKey(const char* key, double seconds = 10) { return tap(text(key), seconds); }
  bool indicatorShown() { return h.java().indicator.shown; }
  // Taps the centre of a node.
  void tapNode(engine::Node* n) {
    engine::Size s = n->size();
    h.tap(n->toWorld({s.width / 2, s.height / 2}));
  }
  // The screen base the user sees: the page in a tablet's pane, else the scene's screen.
  BaseLayer* screen() {
    engine::Scene* scene = h.stage().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    engine::Node* top = scene->children().front().get();
    if (engine::Node* pane = top->getChildByTag(501))
      if (engine::Node* page = pane->getChildByTag(502)) return dynamic_cast<BaseLayer*>(page);
    return dynamic_cast<BaseLayer*>(top);
  }
  // The scene's own screen: the main menu on a tablet, else the same as `screen`.
  BaseLayer* top() {
    engine::Scene* scene = h.stage().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<BaseLayer*>(scene->children().front().get());
  }
  // Connects to the first printer from the list and waits for the main menu to settle.
  bool connect() {
    return toList(h.printer().scanKey()) && tap(h.printer().scanKey()) && mainMenuSettles();
  }
  // After a tap on a printer in the list: waits until a screen stands, no scene change runs and
  // no busy indicator shows.
  bool mainMenuSettles() {
    bool up = h.runUntil(
        [&] {
          engine::Scene* s = h.stage().runningScene();
          return s && !h.stage().inTransition() && !s->children().empty() &&
                 dynamic_cast<BaseLayer*>(s->children().front().get()) && !indicatorShown();
        },
        30);
    h.advance(1);
    return up;
  }
  // Waits until no busy indicator shows.
  bool quiet(double seconds = 30) {
    return h.runUntil([&] { return !indicatorShown(); }, seconds);
  }

  // From launch to the list showing `name` (the first printer's key by default).
  bool toList(const std::string& name = "ZQ-810/ZA12345") {
    launch();
    return waitForText(name, 15);
  }

  harness::Harness h;
  PrinterRemoteApp* app = nullptr;
};

}  // namespace apptest
