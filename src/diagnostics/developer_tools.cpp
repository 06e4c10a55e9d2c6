/*
 * Finds a developer tool by name and opens it once the application shows the screen it needs. The
 * scene tools wait for the start scene and replace it; the console and the tour create the test
 * driver, and the tour also waits for the status page. Waiting is a condition checked again
 * through calls posted to the stage, as long as the shared open flag is set. closeTool clears that
 * flag, then stops and drops the shared driver.
 */
#include "diagnostics/developer_tools.h"

#include <functional>
#include <typeinfo>

#include "app/base_layer.h"
#include "app/page_ids.h"
#include "app/printer_remote_app.h"
#include "app/start_scene.h"
#include "diagnostics/developer_scene.h"
#include "diagnostics/test_database_scene.h"
#include "diagnostics/test_parts_scene.h"
#include "diagnostics/test_plugin.h"
#include "diagnostics/test_sample_scene.h"
#include "engine/stage.h"

namespace diagnostics {

namespace {
constexpr int kConnected = 2;  // PrinterCtrlPlugin::getConnectState
// The order must match enum Tool, since toolNamed casts the index: "link" at index 2 becomes
// Tool::Link.
const std::vector<std::string> kNames{"gallery", "database", "link", "console", "tour"};

// A function-local static, built on first use; it is empty until openTool fills it.
engine::Ref<TestPlugin>& driver() {
  static engine::Ref<TestPlugin> plugin;
  return plugin;
}
bool gOpen = false;

// Runs `fn` at the first frame at which `ready` holds, while the tool is open.
void when(const std::function<bool()>& ready, const std::function<void()>& fn) {
  // Both functions are copied into the posted call, which outlives this one. A wait found after
  // closing ends without running `fn`.
  engine::Stage::get().post([ready, fn] {
    if (!gOpen) return;
    if (ready()) return fn();
    when(ready, fn);
  });
}

bool settled() { return !engine::Stage::get().inTransition(); }

// Compares exact types, so a child of a class derived from T does not count.
template <class T>
bool showing() {
  engine::Scene* scene = engine::Stage::get().runningScene();
  if (!scene || !settled()) return false;
  for (auto& child : scene->children())
    if (typeid(*child) == typeid(T)) return true;
  return false;
}

// Connected by the application itself, and at the status page it opened.
bool atStatusPage() {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  engine::Scene* scene = engine::Stage::get().runningScene();
  if (!app || app->connectsByItself() || !settled() || !scene || scene->children().empty() ||
      app->getPrinterCtrl()->getConnectState() != kConnected)
    return false;
  int main = -1, sub = -1;
  app->getCurrentPageID(&main, &sub);
  return main == page::kStatus && sub == 0 &&
         dynamic_cast<BaseLayer*>(scene->children().front().get());
}

void replaceList(engine::Scene* (*make)()) {
  when(showing<StartScene>,
       [make] { engine::Stage::get().replaceScene(make(), kBackFadeSeconds); });
}
}  // namespace

const std::vector<std::string>& toolNames() { return kNames; }

std::optional<Tool> toolNamed(const std::string& name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Tool>(i);
  return std::nullopt;
}

void prepareTool(Tool tool, PrinterRemoteApp& app) {
  if (tool == Tool::Tour) app.openPageOnConnect(0, 0);
}

void openTool(Tool tool) {
  // Set before any wait is posted, because a wait gives up while the flag is false.
  gOpen = true;
  switch (tool) {
    case Tool::Gallery:
      return replaceList(&TestPartsScene::createScene);
    case Tool::Database:
      return replaceList(&TestDataBaseScene::createScene);
    case Tool::Link:
      return replaceList(&TestSampleScene::createScene);
    case Tool::Console:
      driver() = TestPlugin::create();
      return;
    case Tool::Tour:
      driver() = TestPlugin::create();
      when(atStatusPage, [] {
        if (driver()) driver()->startTest();
      });
      return;
  }
}

void closeTool() {
  gOpen = false;
  if (driver()) driver()->stopTest();
  driver() = nullptr;
}

}  // namespace diagnostics
