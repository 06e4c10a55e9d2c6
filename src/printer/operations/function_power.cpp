// Pause and continue, head adjustment, the drain volume, and switching the printer on and off.
#include "engine/action.h"
#include "printer/operation.h"
#include "printer/operations/panel_screens.h"
#include "printer/operations/press_guard.h"

namespace printer {

namespace {

constexpr int kMostPauses = 30;
constexpr auto kBanner = panelText<16>(" Tarnwick Corp. ", "ﾀｰﾝｳｨｯｸ         ");
constexpr float kStartUpGrace = 3.0f;  // the banner stays this long before the top screen
constexpr float kPowerHold = 1.5f;
constexpr float kLinkWait = 120;
constexpr int kDrainColumn = 6;
constexpr int kConnected = 1, kDisconnected = 2, kConnectFailed = -1;

}  // namespace

void PrinterCtrlPlugin::CommandPauseContinue(Node* node, Done done) {
  auto guard = std::make_shared<PressGuard>();
  guard->pressed(display_.current());  // the P below answers what shows now
  begin<int>(node, std::move(done),
             [this, guard](Run<int>& r, const PanelLine&, const PanelLine&) {
               if (r.state() == 0) {
                 r.count = 0;
                 r.setState(1);
               }
               const PanelLines now = display_.current();
               const PanelLines before = display_.previous();
               errorCode_.setIgnoreError({});
               int code = errorCode_.checkErrorCode(now.line1, now.line2, before.line1,
                                                    before.line2, false);
               errorCode_.setIgnoreError(interrupts_.suppressedErrors());
               if (code != ERR_CROPMARK && code != ERR_PAUSE_CANCEL) return r.finish(ERR_OK);
               r.restart();
               if (!guard->mayPress(now)) return;
               r.send(COMMAND_PAUSE);
               guard->pressed(now);
               if (++r.count > kMostPauses) r.finish(ERR_UNKNOWN);
             },
             {.ignore = {ERR_CROPMARK, ERR_PAUSE_CANCEL}, .prologue = false}, {COMMAND_PAUSE});
}

void PrinterCtrlPlugin::CommandHeadAdjust(Node* node, Done done) {
  begin<int>(node, std::move(done),
             [this](Run<int>& r, const PanelLine& l1, const PanelLine&) {
               if (r.state() == 0 && shows(l1, screens::kMenuTitle, r.english())) {
                 r.send(COMMAND_MENU);
                 r.go(1);
               } else if (r.state() == 1 && IsTopMessage(l1)) {
                 r.finish(ERR_OK);
               }
             },
             {.walksAgain = true}, {COMMAND_MENU});
}

void PrinterCtrlPlugin::CommandDrainVolume(Node* node, Done done) {
  beginPath<int>(
      node, std::move(done),
      [this](Run<int>& r, const PanelLine& l1, const PanelLine&) {
        if (r.state() == 0 && l1[0] == 'P' && l1[2] == ' ' && l1[3] == 'D' && l1[4] == 'R' &&
            l1[5] == ':') {
          r.value = screens::integerOf(std::string_view(
              reinterpret_cast<const char*>(l1.data()) + kDrainColumn, kLineWidth - kDrainColumn));
          r.send(COMMAND_MENU);
          r.go(1);
        } else if (r.state() == 1 && IsTopMessage(l1)) {
          r.finish(r.value);
        }
      },
      {.walksAgain = true}, "M O"_keys);
}

void PrinterCtrlPlugin::CommandFunctionPowerOn(Node* node, Done done) {
  begin<int>(node, std::move(done),
             [this](Run<int>& r, const PanelLine& l1, const PanelLine&) {
               if (r.state() == 0) {
                 if (shows(l1, kBanner.ja))
                   configuration[0] = 1;
                 else if (shows(l1, kBanner.en))
                   configuration[0] = 0;
                 engine::WeakHandle owner(r.node());
                 if (engine::Node* n = r.node())
                   n->run(engine::actions::sequence(
                       {engine::actions::delay(kStartUpGrace), engine::actions::call([this, owner] {
                          auto* o = static_cast<engine::Node*>(owner.get());
                          if (o && !waiters_.empty()) updateTimer(o);
                        })}));
                 r.go(1);
               } else if (IsTopMessage(l1)) {
                 errorCode_.powerOffFlag = false;
                 r.finish(ERR_OK);
               }
             },
             {.ignore = {ERR_POWER, ERR_SLEEP}}, {COMMAND_POWER});
}

void PrinterCtrlPlugin::CommandFunctionPowerOff(Node* node, Done done) {
  auto answered = std::make_shared<bool>(false);
  interrupts_.clearSuppressed();
  // The follower removes itself, not whatever else the node listens with.
  auto self = std::make_shared<unsigned>(0);
  *self = connection_.listen(
      node,
      [this, self, done = std::move(done), answered](int status) {
        if (*answered) return;
        *answered = true;
        connection_.stopListening(*self);
        done(status == kDisconnected || status == kConnectFailed ? ERR_OK : ERR_UNKNOWN);
      },
      kLinkWait);
  // The printer may be off and on again before the hold's time is up; the release then belongs
  // to this hold only, or it would let go of the next power-off's.
  auto hold = std::make_shared<unsigned>(0);
  node->run(
      engine::actions::sequence({engine::actions::call([this, node, hold] {
                                   keys_.hold(kKeyPower, node);
                                   *hold = keys_.currentHold();
                                 }),
                                 engine::actions::delay(kPowerHold),
                                 engine::actions::call([this, hold] { keys_.releaseHold(*hold); }),
                                 engine::actions::delay(0)}));
}

void PrinterCtrlPlugin::CommandFunctionPowerOffStep1(Node* node, Done done) {
  std::string printer = connection_.deviceName;
  Connect(printer);
  auto answered = std::make_shared<bool>(false);
  auto self = std::make_shared<unsigned>(0);
  *self = connection_.listen(
      node,
      [this, self, done = std::move(done), answered](int status) {
        if (*answered) return;
        *answered = true;
        errorCode_.powerOffFlag = false;
        connection_.stopListening(*self);
        done(status == kConnected ? ERR_OK : ERR_UNKNOWN);
      },
      kLinkWait);
}

}  // namespace printer
