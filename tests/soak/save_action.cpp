#include "save_action.h"

#include <vector>

#include "app/tablet_scene.h"
#include "app/top_scene.h"
#include "engine/label.h"
#include "random_user.h"
#include "widgets/active_menu_layer.h"
#include "widgets/picker_frame.h"
#include "widgets/popup_plugin.h"

namespace soak {

namespace {

// The watched screens, as the user reaches them: the group and row on the main menu, the picker
// that holds the value, and the button that saves (test prints may come first).
struct Target {
  const char* name;
  const char* group;
  const char* row;
  int field, wheel, saveButton;
};

constexpr const char* kMedia = "STRING_MEDIA_SETTINGS";
constexpr const char* kSettings = "STRING_OTHER_SETTINGS";

const Target kTargets[] = {
    {"sleep", kSettings, "STRING_SLEEP_SETTING", 0, 0, 0},
    {"drying per scan", kSettings, "STRING_DRYING_TIME_PER_SCAN", 0, 0, 0},
    {"sheet length", kSettings, "STRING_SHEET_LENGTH_REGISTRATION", 0, 0, 0},
    {"print heater", kMedia, "STRING_HEATER_SETTINGS", 0, 0, 0},
    {"cut force", kMedia, "STRING_CUTTER_BLADE_ADJUSTMENT", 0, 0, 1},
};

// Long enough for the slowest menu walk of a save, or its error popup.
constexpr double kSaveSeconds = 90;
constexpr double kOpenSeconds = 60;
constexpr double kStep = 0.5;
constexpr double kPowerOnSeconds = 5;
// A save that shows no indicator by then has ended (or never started).
constexpr double kQuietSeconds = 10;
// Wheel rows a turn moves at most; the wheel stops at its ends, so any turn is a legal value.
constexpr int kMostRows = 4;

// The band of the window where a row is clear of the bars.
constexpr float kTopMargin = 420, kBottomMargin = 180;
constexpr int kMostDrags = 8;

}  // namespace

bool SaveAction::atMainMenu() {
  auto& stage = app_.h.stage();
  engine::Scene* scene = stage.runningScene();
  if (!scene || stage.inTransition() || app_.indicatorShown()) return false;
  std::vector<engine::Node*> nodes;
  visibleNodes(scene, nodes);
  for (engine::Node* n : nodes)
    if (dynamic_cast<PopupPlugin*>(n) || dynamic_cast<PickerFrame*>(n)) return false;
  BaseLayer* top = app_.top();
  if (app_.app->IsTabletUI()) return dynamic_cast<TabletScene*>(top) != nullptr;
  return dynamic_cast<TopScene*>(top) != nullptr && app_.screen() == top;
}

bool SaveAction::due() {
  return atMainMenu() && std::uniform_real_distribution<double>(0, 1)(rng_) < kPerAction;
}

engine::Label* SaveAction::menuRow(const std::string& text) {
  // On a tablet the page beside the menu may show the same text.
  engine::Node* menu = app_.find<ActiveMenuLayer>();
  std::vector<engine::Node*> nodes;
  visibleNodes(menu ? menu : app_.h.stage().runningScene(), nodes);
  for (engine::Node* n : nodes)
    if (auto* l = dynamic_cast<engine::Label*>(n); l && l->string() == text) return l;
  return nullptr;
}

bool SaveAction::bringIntoView(const std::string& text) {
  engine::Size window = app_.h.stage().designSize();
  for (int i = 0; i < kMostDrags; ++i) {
    engine::Label* label = menuRow(text);
    if (!label) return false;
    float y = centre(label).y;
    if (y > kBottomMargin && y < window.height - kTopMargin) return true;
    engine::Node* menu = app_.find<ActiveMenuLayer>();
    engine::Vec2 from = menu ? centre(menu) : engine::Vec2{window.width / 2, 0};
    from.y = window.height / 2;
    app_.drag(from, from + engine::Vec2{0, y <= kBottomMargin ? 600.f : -600.f});
    app_.h.advance(1.5);
  }
  return false;
}

bool SaveAction::open(const char* groupKey, const char* rowKey) {
  std::string group = app_.text(groupKey), row = app_.text(rowKey);
  // The group may be open already; a tap on it would close it.
  if (!menuRow(row)) {
    if (!bringIntoView(group)) return false;
    app_.h.tap(centre(menuRow(group)));
    app_.h.advance(1);
  }
  if (!bringIntoView(row)) return false;
  app_.h.advance(1);  // the list at rest
  if (!bringIntoView(row)) return false;
  app_.h.tap(centre(menuRow(row)));
  return app_.shownScreen(kOpenSeconds) != nullptr;
}

std::string SaveAction::act(std::string& problem) {
  const Target& t =
      kTargets[std::uniform_int_distribution<size_t>(0, std::size(kTargets) - 1)(rng_)];
  std::string what = std::string("pick and save ") + t.name;
  // A printer the user switched off earlier is switched on again, as an operator would.
  if (!app_.h.printer().poweredOn()) {
    app_.h.printer().powerButton();
    app_.h.advance(kPowerOnSeconds);
  }
  if (!open(t.group, t.row)) return what + ": did not open";
  if (problem = watch_.look(); !problem.empty()) return what;
  int rows = std::uniform_int_distribution<int>(1, kMostRows)(rng_);
  if (rng_() & 1) rows = -rows;
  if (!app_.pick(t.field, rows, t.wheel)) return what + ": no picker";
  if (!app_.tapButton(t.saveButton)) return what + ": no save button";
  what += " (" + std::to_string(rows) + " rows)";
  // The watch looks at every step: a value the screen takes as saved must be in the printer then.
  bool busy = false;
  for (double waited = 0; waited < kSaveSeconds; waited += kStep) {
    app_.h.advance(kStep);
    if (problem = watch_.look(); !problem.empty()) return what;
    if (app_.indicatorShown())
      busy = true;
    else if (busy || waited >= kQuietSeconds)
      return what + ": ended";
  }
  return what + ": still busy";
}

}  // namespace soak
