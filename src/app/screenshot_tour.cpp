/*
 * Builds an ordered list of named stops, each a function that drives the running app to one screen
 * and returns whether it got there. A stop does its own waiting: until() steps Stage frames from
 * inside it until a condition holds or time runs out. Order matters, because "system_info" starts
 * from the printer list that "start" waits for, "shortcuts" goes back to that list and connects,
 * and the page stops after it work on that connection.
 */
#include "app/screenshot_tour.h"
#include "app/page_ids.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/main_menu_rows.h"
#include "app/printer_remote_app.h"
#include "app/start_scene.h"
#include "app/system_info_scene.h"
#include "app/tablet_scene.h"
#include "app/top_scene.h"
#include "engine/device.h"
#include "engine/menu.h"
#include "engine/stage.h"
#include "printer/bridge/indicator_plugin.h"

namespace app {

namespace {
// Seconds, used both as the time each frame is told has passed and as the sleep after it, so
// animations run at roughly real speed.
constexpr float kStep = 1.f / 60;
// Seconds for one wait, not for a whole stop: "shortcuts" waits four times in a row and can take
// about 160 s.
constexpr double kScreenLimit = 40;
constexpr double kQuiet = 0.5;

// The first direct child of the running scene that is a T, or null; deeper nodes are not searched.
// The pointer is borrowed and a frame may change the scene, so look it up again after a wait.
template <class T>
T* onStage() {
  engine::Scene* scene = engine::Stage::get().runningScene();
  if (!scene) return nullptr;
  for (auto& child : scene->children())
    if (auto* t = dynamic_cast<T*>(child.get())) return t;
  return nullptr;
}

// Steps frames, in real time, until `done` holds; false after `limit` seconds.
bool until(const std::function<bool()>& done, double limit = kScreenLimit) {
  engine::Stage& stage = engine::Stage::get();
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  // The condition is tested before the clock, so one that already holds costs no frame, and one
  // that turns true in the last frame still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    stage.frame(kStep);
    std::this_thread::sleep_for(std::chrono::duration<float>(kStep));
  }
  return true;
}

// The screen is settled: no scene change, no busy indicator, for a moment.
bool settled() {
  auto quietSince = std::chrono::steady_clock::now();
  return until([&] {
    auto now = std::chrono::steady_clock::now();
    // Each busy frame starts the quiet span anew: an indicator that goes away at 3.0 s gives true
    // just after 3.5 s, while one that keeps returning within half a second runs into the limit.
    if (engine::Stage::get().inTransition() || IndicatorPlugin::isShow()) quietSince = now;
    return now - quietSince > std::chrono::duration<double>(kQuiet);
  });
}

// Needs both the menu scene for this layout and a connect state of 2. The casts to Node give the
// two branches one common type.
bool connectedMenu() {
  PrinterRemoteApp* a = PrinterRemoteApp::get();
  return (a->IsTabletUI() ? static_cast<engine::Node*>(onStage<TabletScene>())
                          : static_cast<engine::Node*>(onStage<TopScene>())) &&
         a->getPrinterCtrl()->getConnectState() == 2;
}

bool openPage(int main, int sub) {
  PrinterRemoteApp* a = PrinterRemoteApp::get();
  // The top menu is let through without a lookup; any other page must be registered, or the stop
  // fails before anything moves.
  if (!a->pages().has(main, sub) && main != page::kTopMenu) {
    engine::logf(engine::LogLevel::Warning, "screenshots", "no page (%d, %d)", main, sub);
    return false;
  }
  // The shortcut panel of the stop before is closed, as a user would close it.
  engine::Scene* scene = engine::Stage::get().runningScene();
  // The screen is taken to be the scene's first child, and front() needs a child to be there.
  if (scene && !scene->children().empty())
    if (auto* screen = dynamic_cast<BaseLayer*>(scene->children().front().get()))
      screen->closeShortcutLayer();
  BaseLayer::movePage(main, sub, nullptr);
  return settled();
}

// The second underscore keeps pairs apart: (1, 11) gives "page_1_11" and (11, 1) gives
// "page_11_1".
std::string pageName(int main, int sub) {
  return "page_" + std::to_string(main) + "_" + std::to_string(sub);
}
}  // namespace

std::vector<engine::Application::Stop> screenshotTour() {
  std::vector<engine::Application::Stop> stops;
  stops.push_back({"start", [] {
                     return until([] {
                       auto* s = onStage<StartScene>();
                       return s && !s->printers().empty() && !IndicatorPlugin::isShow();
                     });
                   }});
  stops.push_back(
      {"system_info", [] {
         auto* s = onStage<StartScene>();
         if (!s || s->printers().empty()) return false;
         engine::Stage::get().replaceScene(SystemInfoScene::createScene(s->printers().front()));
         // The new scene is awaited by type first, since settled() does not tell which scene is on
         // stage.
         return until([] { return onStage<SystemInfoScene>() != nullptr; }) && settled();
       }});
  stops.push_back({"shortcuts", [] {
                     // If the stop before did not reach its scene there is nothing to go back
                     // from, and the wait for the list decides.
                     if (auto* info = onStage<SystemInfoScene>()) info->onGotoStart(nullptr);
                     if (!until([] {
                           auto* s = onStage<StartScene>();
                           return s && !s->printers().empty() && !IndicatorPlugin::isShow();
                         }))
                       return false;
                     auto* start = onStage<StartScene>();
                     PrinterRemoteApp::get()->getPrinterCtrl()->Connect(start->printers().front());
                     if (!until(connectedMenu) || !settled()) return false;
                     auto* menu = PrinterRemoteApp::get()->IsTabletUI()
                                      ? static_cast<BaseLayer*>(onStage<TabletScene>())
                                      : static_cast<BaseLayer*>(onStage<TopScene>());
                     engine::Node* header = menu->getChildByTag(BaseLayer::kHeaderTag);
                     engine::Node* right = header->getChildByTag(BaseLayer::kHeaderRightMenuTag);
                     auto* toggle = dynamic_cast<engine::ToggleItem*>(
                         right->getChildByTag(BaseLayer::kToggleTag));
                     // The header's toggle is worked, not the panel itself, because
                     // doShortcutOpen() gives up while the toggle's index is 0.
                     toggle->activate();
                     return settled();
                   }});
  PrinterRemoteApp* a = PrinterRemoteApp::get();
  if (!a->IsTabletUI())
    stops.push_back({pageName(page::kTopMenu, 0), [] { return openPage(page::kTopMenu, 0); }});
  // Every page this printer's menu offers. A page that it leaves out would walk menu rows this
  // printer does not have, fail, and leave its panel inside a menu for the pages after it.
  for (const menu::Group& g : menu::groups()) {
    // A group without rows is itself a page, with sub 0.
    if (g.rows.empty()) {
      int main = g.main;
      stops.push_back({pageName(main, 0), [main] { return openPage(main, 0); }});
    }
    for (const menu::Row& r : g.rows) {
      int main = r.main, sub = r.sub;
      // Points into the menu's own table, which therefore has to outlive the stops.
      const menu::Row* row = &r;
      stops.push_back({pageName(main, sub), [main, sub] { return openPage(main, sub); },
                       [row] {
                         // Asked when the predicate is called, not while the list is built: the
                         // variant depends on the printer, which the tour connects only in
                         // "shortcuts".
                         PrinterRemoteApp* a = PrinterRemoteApp::get();
                         return menu::shown(*row, menu::variantOf(*a->getPrinterCtrl()),
                                            a->IsTabletUI());
                       }});
    }
  }
  // The pages that no menu row offers: the felt, the self-test and the base point.
  for (auto id : {std::pair<int, int>{page::kMaintenance, page::maintenance::FELT_REPLACEMENT},
                  std::pair<int, int>{page::kSettings, page::settings::BT_TEST},
                  std::pair<int, int>{page::kBasePoint, 0}})
    stops.push_back(
        {pageName(id.first, id.second), [id] { return openPage(id.first, id.second); }});
  return stops;
}

}  // namespace app
