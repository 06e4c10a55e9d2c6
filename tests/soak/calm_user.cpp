#include "calm_user.h"

#include <algorithm>
#include <map>

#include "app/start_scene.h"
#include "app/system_info_scene.h"
#include "app/tablet_scene.h"
#include "app/top_scene.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "random_user.h"
#include "screens/settings/settings_sleep_setting_layer.h"
#include "widgets/active_menu_layer.h"
#include "widgets/picker_frame.h"
#include "widgets/popup_plugin.h"

namespace soak {

namespace {

constexpr const char* kSleepPath = "MENU/SUB MENU/SLEEP/INTERVAL";
constexpr std::string_view kHeadHeight = "HEAD HEIGHT", kSetup = "SETUP ";
constexpr int kSetupScreens = 3;
constexpr std::string_view kJob = "JOB ";
// A guided procedure's prompts that wait for ENTER (English, Japanese), by their first line: the
// wizards' FINISHED? and cut rail prompts, and the drain bottle's two; the operator sees to the
// covers and valves the other prompts ask for.
constexpr std::string_view kEnterPrompts[] = {"FINISHED?", "REMOVE CUT",  "REPLACE CUT",
                                              "EMPTY",     "RESET DRAIN", "ｼｭｳﾘｮｳｺﾞ",
                                              "ｶｯﾄ ﾚｰﾙ",   "ﾊｲｴｷ ｦ ｽﾃ",   "ﾊｲｴｷ ﾉ ｶｳﾝﾄ"};
// Seconds the user gives a guided procedure at the printer before giving up on it.
constexpr double kProcedureSeconds = 120;
constexpr int kReadAttempts = 4;
constexpr double kRetryPause = 70;
constexpr uint16_t kMenuKey = 0x0002, kEnterKey = 0x0080;
constexpr double kOpenSeconds = 90, kHomeSeconds = 300;
// A back button that leaves nothing after this many taps is stuck behind a running procedure;
// the user then tries the screen's own buttons.
constexpr int kBackTapsBeforeOthers = 4;
// Seconds an empty printer list is left before the user searches again.
constexpr int kWaitsBeforeSearch = 10;
// The band of the window where a row is clear of the bars.
constexpr float kTopMargin = 420, kBottomMargin = 180;

// Whether `a` is drawn after (in front of) `b`; neither holds the other. Children are kept in
// drawing order, so the later of two in a walk of the tree is the one in front.
bool drawnAfter(engine::Node* root, engine::Node* a, engine::Node* b) {
  std::vector<engine::Node*> nodes;
  visibleNodes(root, nodes);
  auto at = [&](engine::Node* n) {
    return std::find(nodes.begin(), nodes.end(), n) - nodes.begin();
  };
  return at(a) > at(b);
}

std::vector<engine::MenuItem*> enabledItems(engine::Node* root) {
  std::vector<engine::MenuItem*> out;
  for (engine::MenuItem* i : visibleOf<engine::MenuItem>(root))
    if (i->enabled()) out.push_back(i);
  return out;
}

// A row of the main menu with this text; on a tablet the page beside it may show the same text.
engine::Label* menuLabel(screentest::Screens& app, const std::string& text) {
  engine::Node* menu = app.find<ActiveMenuLayer>();
  for (engine::Label* l : visibleOf<engine::Label>(menu ? menu : app.h.stage().runningScene()))
    if (l->string() == text) return l;
  return nullptr;
}

// The header toggle of a screen whose shortcut panel is open, else null: while open, the
// panel's back layer takes every touch on the screen until the toggle closes it.
engine::MenuItem* openShortcutToggle(BaseLayer* screen) {
  engine::Node* back = screen ? screen->getChildByTag(BaseLayer::kShortcutBackTag) : nullptr;
  if (!back || !back->visible() || !back->onStage()) return nullptr;
  engine::Node* header = screen->getChildByTag(BaseLayer::kHeaderTag);
  engine::Node* right = header ? header->getChildByTag(BaseLayer::kHeaderRightMenuTag) : nullptr;
  auto* toggle = right
                     ? dynamic_cast<engine::MenuItem*>(right->getChildByTag(BaseLayer::kToggleTag))
                     : nullptr;
  return toggle && toggle->enabled() ? toggle : nullptr;
}

bool inWindow(screentest::Screens& app, engine::Node* node) {
  engine::Vec2 c = centre(node);
  engine::Size window = app.h.stage().designSize();
  return c.x >= 0 && c.y >= 0 && c.x <= window.width && c.y <= window.height;
}

}  // namespace

bool CalmUser::tapIfShown(engine::Node* node) {
  if (!node || !node->onStage() || !node->visible()) return false;
  app_.h.tap(centre(node));
  return true;
}

bool CalmUser::atHome() {
  auto& stage = app_.h.stage();
  engine::Scene* scene = stage.runningScene();
  if (!scene || stage.inTransition() || app_.indicatorShown()) return false;
  if (!visibleOf<PopupPlugin>(scene).empty() || !visibleOf<PickerFrame>(scene).empty())
    return false;
  BaseLayer* top = app_.top();
  if (openShortcutToggle(top) || openShortcutToggle(app_.screen())) return false;
  bool tablet = app_.app->IsTabletUI();
  // A tablet's menu stays in view beside a page that runs a printer procedure; while the page
  // holds the lock the procedure is not over, and the user has not got home until it is.
  if (tablet) return dynamic_cast<TabletScene*>(top) != nullptr && !app_.app->getPageMoveLocked();
  return dynamic_cast<TopScene*>(top) != nullptr && app_.screen() == top;
}

std::string CalmUser::stepHome() {
  auto& stage = app_.h.stage();
  engine::Scene* scene = stage.runningScene();
  if (!scene) return "wait (no scene)";
  if (stage.inTransition()) return stage.animating() ? "wait (fading)" : "wait (stopped)";
  if (app_.indicatorShown()) return "wait (busy: " + app_.h.java().indicator.text + ")";
  if (stage.keyboard().focused()) {
    stage.keyboard().pressed(engine::Keyboard::Key::Enter);
    return "enter";
  }
  // Whichever of a popup and a picker is drawn in front is answered first: an error popup can
  // come up behind an open picker, whose frame takes every touch until it is closed.
  auto popups = visibleOf<PopupPlugin>(scene);
  auto pickers = visibleOf<PickerFrame>(scene);
  if (!pickers.empty() && (popups.empty() || drawnAfter(scene, pickers.back(), popups.back()))) {
    engine::Sprite* drum = pickers.back()->drum();
    app_.h.tap(drum->toWorld({drum->size().width - 60, 792}));
    return "picker";
  }
  if (!popups.empty()) {
    // A popup that asks for ENTER on the printer itself comes back until it is pressed there;
    // the user does as it says, then closes it.
    std::string atPrinter = app_.text("STRING_ERR_FINISHED");
    for (engine::Label* l : visibleOf<engine::Label>(popups.back()))
      if (l->string() == atPrinter) {
        app_.h.printer().pressKey(kEnterKey);
        break;
      }
    // The front popup's buttons; any answer will do.
    std::vector<engine::MenuItem*> buttons = enabledItems(popups.back());
    if (buttons.empty()) return "wait (popup without buttons)";
    tapIfShown(buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng_)]);
    return "popup";
  }
  if (auto starts = visibleOf<StartScene>(scene); !starts.empty()) {
    // The first printer listed (under its nickname, whatever that now is).
    for (engine::MenuItem* i : enabledItems(starts.front()))
      if (i->tag() == StartScene::kRowTagBase) {
        tapIfShown(i);
        return "connect";
      }
    // Nothing listed: the arrows at the top search again, now and then.
    if (++searchWaits_ % kWaitsBeforeSearch == 0)
      for (engine::Node* n : visibleOf<engine::Node>(starts.front()))
        if (n->tag() == StartScene::kUpdateMenuTag)
          if (auto update = enabledItems(n); !update.empty()) {
            tapIfShown(update.front());
            return "search";
          }
    return "wait (no printer listed)";
  }
  if (auto infos = visibleOf<SystemInfoScene>(scene); !infos.empty()) {
    infos.front()->onGotoStart(nullptr);
    return "leave info";
  }
  BaseLayer* screen = app_.screen();
  for (BaseLayer* s : {screen, app_.top()})
    if (engine::MenuItem* toggle = openShortcutToggle(s)) {
      tapIfShown(toggle);
      return "close shortcuts";
    }
  if (screen && screen != app_.top() && backTaps_ < kBackTapsBeforeOthers) {
    engine::Node* header = screen->getChildByTag(BaseLayer::kHeaderTag);
    engine::Node* left = header ? header->getChildByTag(BaseLayer::kHeaderLeftMenuTag) : nullptr;
    std::vector<engine::MenuItem*> back = enabledItems(left);
    if (!back.empty()) {
      ++backTaps_;
      tapIfShown(back.front());
      return "back";
    }
  }
  // Stuck: whatever the screen offers, as a user would try.
  std::vector<engine::MenuItem*> items =
      enabledItems(screen ? static_cast<engine::Node*>(screen) : scene);
  if (items.empty()) return "wait (nothing to tap)";
  engine::MenuItem* item = items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng_)];
  // A page scrolled away from its only button (a procedure's Next under a long text) is
  // scrolled back to it first, as a user would.
  bool noneInWindow =
      std::none_of(items.begin(), items.end(), [&](engine::Node* n) { return inWindow(app_, n); });
  if (noneInWindow) app_.scrollPageTo(item);
  tapIfShown(item);
  backTaps_ = 0;
  return "try";
}

std::string CalmUser::goHome(double seconds) {
  double end = app_.h.now() + seconds;
  backTaps_ = 0;
  std::string last;
  std::map<std::string, int> steps;
  while (app_.h.now() < end) {
    if (atHome()) return {};
    last = stepHome();
    ++steps[last];
    app_.h.advance(last.starts_with("wait") ? 1.0 : 0.8);
  }
  std::string tally;
  for (const auto& [step, count] : steps) tally += ", " + step + " x" + std::to_string(count);
  std::string locked = app_.app->getPageMoveLocked() ? ", with the page lock on" : "";
  return "could not get to the main menu (last step: " + last + tally + ")" + locked;
}

bool CalmUser::bringIntoView(const std::string& text) {
  auto* menu = app_.find<ActiveMenuLayer>();
  engine::Size window = app_.h.stage().designSize();
  for (int i = 0; i < 8; ++i) {
    engine::Label* label = menuLabel(app_, text);
    if (!label) return false;
    float y = centre(label).y;
    if (y > kBottomMargin && y < window.height - kTopMargin) return true;
    engine::Vec2 from = menu ? centre(menu) : engine::Vec2{window.width / 2, window.height / 2};
    from.y = window.height / 2;
    // A row below the band comes up with the finger moving up, and the other way round.
    float dy = y <= kBottomMargin ? 600 : -600;
    app_.drag(from, from + engine::Vec2{0, dy});
    app_.h.advance(1.5);
  }
  return false;
}

std::string CalmUser::readSetting() {
  std::string why;
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    // A printer still busy with a job the user started, or left in a menu, says so in a popup;
    // answered, the user goes home and tries again.
    if (attempt > 0) {
      if (std::string m = goHome(kHomeSeconds); !m.empty()) return m;
      finishProcedureAtPrinter();
      // A printer left inside one of its menus goes back to its top screen only when left
      // alone for a minute; the user waits that long.
      app_.h.advance(kRetryPause);
      // Whatever the user tried on the way may have switched the printer off; the operator
      // switches it on again.
      sim::Printer& printer = app_.h.printer();
      if (!printer.poweredOn()) printer.powerButton();
      if (printer.asleep()) printer.pressKey(kMenuKey);
      // The head-height display and the switch-on set-up screens do not fall back by
      // themselves; left there by a lost link, they wait for a hand at the printer, where the
      // app's popup sends the user ("check the printer's display"): MENU ends the one, ENTER
      // takes each set-up screen's choice as it stands.
      if (printer.cursor().ends_with(kHeadHeight)) printer.pressKey(kMenuKey);
      for (int i = 0; i < kSetupScreens && printer.cursor().starts_with(kSetup); ++i) {
        printer.pressKey(kEnterKey);
        app_.h.advance(1);
      }
    }
    why = openSleep();
    if (why.empty()) return {};
  }
  return why;
}

void CalmUser::finishProcedureAtPrinter() {
  // A guided procedure left by a lost link waits for a hand at the printer, where the app's
  // "busy" popup sends the user: the covers are seen to and ENTER is pressed where a prompt asks
  // for it, until the printer leaves the procedure for its menu.
  sim::Printer& printer = app_.h.printer();
  if (!printer.cursor().starts_with(kJob)) return;
  printer.setOperator(true);
  for (double until = app_.h.now() + kProcedureSeconds;
       printer.cursor().starts_with(kJob) && app_.h.now() < until;) {
    std::string first = printer.lineUtf8(0);
    for (std::string_view prompt : kEnterPrompts)
      if (first.starts_with(prompt)) {
        printer.pressKey(kEnterKey);
        break;
      }
    app_.h.advance(1);
  }
}

std::string CalmUser::openSleep() {
  std::string group = app_.text("STRING_OTHER_SETTINGS");
  std::string row = app_.text("STRING_SLEEP_SETTING");
  if (!menuLabel(app_, row)) {
    if (!bringIntoView(group)) return "the settings group is not on the main menu";
    app_.h.tap(centre(menuLabel(app_, group)));
    app_.h.advance(1);
  }
  if (!bringIntoView(row)) return "the sleep setting is not on the main menu";
  app_.h.advance(1);  // the list at rest
  if (!bringIntoView(row)) return "the sleep setting is not on the main menu";
  // On a tablet the page of an earlier read may still stand beside the menu, and the new one
  // slides in over it: only a screen made by this tap counts.
  std::vector<engine::Weak<SettingsSleepSettingLayer>> earlier;
  for (SettingsSleepSettingLayer* s :
       visibleOf<SettingsSleepSettingLayer>(app_.h.stage().runningScene()))
    earlier.emplace_back(s);
  auto isEarlier = [&](SettingsSleepSettingLayer* s) {
    for (const auto& e : earlier)
      if (e.get() == s) return true;
    return false;
  };
  app_.h.tap(centre(menuLabel(app_, row)));
  // The screen is looked up afresh each time: it may go while the user waits.
  auto sleepScreen = [&]() -> SettingsSleepSettingLayer* {
    if (app_.h.stage().inTransition() || app_.indicatorShown()) return nullptr;
    // On a tablet the settings page may hold the setting's page inside it.
    for (SettingsSleepSettingLayer* s :
         visibleOf<SettingsSleepSettingLayer>(app_.h.stage().runningScene()))
      if (s->page() && !isEarlier(s)) return s;
    return nullptr;
  };
  auto popup = [&] { return !visibleOf<PopupPlugin>(app_.h.stage().runningScene()).empty(); };
  app_.h.runUntil([&] { return sleepScreen() || popup(); }, kOpenSeconds);
  app_.h.advance(0.5);
  SettingsSleepSettingLayer* screen = sleepScreen();
  // A tap on the page already shown may leave it as it is.
  if (auto now = visibleOf<SettingsSleepSettingLayer>(app_.h.stage().runningScene());
      !screen && now.size() == 1 && isEarlier(now.front()) && now.front()->page())
    screen = now.front();
  if (!screen)
    return popup() ? "the sleep setting did not open (a popup)" : "the sleep setting did not open";
  int stored = app_.h.printer().value(kSleepPath);
  if (screen->interval.current != stored)
    return "the sleep setting shows " + std::to_string(screen->interval.current) +
           " but the printer holds " + std::to_string(stored);
  std::string field = app_.fieldText(0);
  if (field.find(std::to_string(stored)) == std::string::npos)
    return "the sleep field reads \"" + field + "\" for " + std::to_string(stored);
  return {};
}

}  // namespace soak
