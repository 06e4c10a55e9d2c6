// The whole app through the harness with the cleaning and maintenance pages in its page table,
// connected to one stand-in printer, driven by taps on what the user sees.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/app_fixture.h"
#include "app/base_layer.h"
#include "app/page_table.h"
#include "app/printer_remote_app.h"
#include "app/status_layer.h"
#include "app/texts.h"
#include "screens/maintenance/maintenance_scenes.h"
#include "screens/maintenance/procedure_layer.h"
#include "support/harness.h"
#include "widgets/page_layer.h"
#include "widgets/picker_frame.h"
#include "widgets/picker_wheel.h"
#include "widgets/scroll_layer.h"

namespace mnt {

inline harness::Options options(bool tablet, sim::Config printer = {}) {
  harness::Options o;
  o.tablet = tablet;
  o.printers = {printer};
  return o;
}

class Rig : public apptest::App {
 public:
  explicit Rig(harness::Options o) : App(std::move(o)) {}

  sim::Printer& printer() { return h.printer(); }
  bool locked() const { return app->getPageMoveLocked(); }

  // Launches with the cleaning and maintenance pages, connects to the printer and waits for the
  // main menu to settle.
  bool connect() {
    PageTable pages;
    StatusLayer::addPages(pages);
    CleaningScene::addPages(pages);
    MaintenanceScene::addPages(pages);
    auto made = std::make_unique<PrinterRemoteApp>(std::move(pages));
    app = made.get();
    h.launch(std::move(made));
    const std::string key = printer().scanKey();
    return waitForText(key, 15) && tap(key) && mainMenuSettles();
  }

  // The screen of type T once it is on stage, or null.
  template <class T>
  T* shown(double seconds = 10) {
    waitFor<T>(seconds);
    return find<T>();
  }

  // The page the procedure shows (or slides in).
  PageLayer* page(ProcedureLayer& screen) {
    engine::Node* container = screen.getChildByTag(ProcedureLayer::kContainerTag);
    return container ? dynamic_cast<PageLayer*>(container->getChildByTag(screen.currentPageTag))
                     : nullptr;
  }
  // Taps the first button of a page, scrolled into view when it lies below the fold.
  bool tapButton(PageLayer* page) {
    if (!page) return false;
    for (int i = 0; const PageLayer::StoreData* item = page->store(i); ++i) {
      if (item->type != PageLayer::kButton) continue;
      engine::Node* menu = page->getMainItemNode(i);
      if (!menu || menu->children().empty()) return false;
      engine::Node* button = menu->children().front().get();
      engine::Rect view = page->scrollLayer()->absoluteBoundingBox();
      if (centre(button).y < view.origin.y + 100) {
        ScrollLayer* scroll = page->scrollLayer();
        float by = view.origin.y + 300 - centre(button).y;
        scroll->scrollToPoint({0, scroll->getScrollLayer()->position().y + by});
        h.advance(0.1);
      }
      h.tap(centre(button));
      return true;
    }
    return false;
  }
  // Opens the first value field of a page, turns its wheel by `rows` (positive: later entries)
  // and closes the picker.
  bool pick(PageLayer* page, int rows) {
    constexpr float kRow = 144;
    engine::Node* field = nullptr;
    for (int i = 0; const PageLayer::StoreData* item = page->store(i); ++i)
      if (item->type == PageLayer::kPickerString) {
        field = PageLayer::getPickerItem(page->getMainItemNode(i));
        break;
      }
    if (!field) return false;
    h.tap(centre(field));
    PickerFrame* picker = nullptr;
    h.runUntil([&] { return (picker = find<PickerFrame>()) != nullptr; }, 2);
    if (!picker) return false;
    h.advance(0.5);  // slid in
    PickerWheel* wheel = find<PickerWheel>(picker);
    if (!wheel) return false;
    if (rows != 0) {
      engine::Vec2 from = centre(wheel), to = from + engine::Vec2{0, rows * kRow};
      auto& t = h.stage().touches();
      const int id = 7000;
      t.began(id, from);
      h.advance(1.0 / 60);
      for (int i = 1; i <= 12; ++i) {
        t.moved(id, from + (to - from) * (i / 12.f));
        h.advance(1.0 / 60);
      }
      t.moved(id, to);  // held still, then released: no fling
      h.advance(0.2);
      t.ended(id, to);
      h.advance(2.5);  // the fit after the release, then the snap
    }
    h.tap(picker->drum()->toWorld({picker->drum()->size().width - 60, 792}));
    return h.runUntil([&] { return find<PickerFrame>() == nullptr; }, 3);
  }
  static engine::Vec2 centre(engine::Node* n) {
    engine::Rect r = n->worldBox();
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  }
  // Waits until the procedure stands on the page tagged `tag` with nothing running.
  bool settleOn(ProcedureLayer& screen, int tag, double seconds = 30) {
    return h.runUntil(
        [&] {
          PageLayer* p = page(screen);
          return screen.currentPageTag == tag && !screen.stepRunning() && !indicatorShown() && p &&
                 std::abs(p->position().x) < 0.5f;
        },
        seconds);
  }
};

}  // namespace mnt
