#include "app/error_popups.h"

#include <string>
#include <vector>

#include "app/base_layer.h"
#include "app/error_decisions.h"
#include "app/ink_tables.h"
#include "app/printer_remote_app.h"
#include "app/texts.h"
#include "engine/device.h"
#include "engine/stage.h"
#include "printer/bridge/indicator_plugin.h"
#include "widgets/popup_plugin.h"

namespace app {

namespace {
using namespace errors;
using printer::PrinterCtrlPlugin;
constexpr const char* kTag = "BaseLayer";
constexpr float kLongPressSeconds = 1.5f;
constexpr int kCoverCodes[] = {-19992, -19991, -19990, -19989, -19988};
constexpr const char* kRecoverOnStage = "recoverOnStage";

void log(const char* format, const char* text = "") {
  engine::logf(engine::LogLevel::Debug, kTag, format, text);
}

int tagOf(int code) {
  int tag = code + kTagOffset;
  return tag > kLowestTagged + kTagOffset - 1 ? tag : -1;
}

bool onRunningScene(const engine::Node* n) {
  if (!n) return false;
  while (n->parent()) n = n->parent();
  return n == engine::Stage::get().runningScene();
}

// A link that the app itself closed (in the background, or on leaving for the printer list) is
// not lost: only a screen the user sees, with the app in front, looks for the printer again.
bool mayRecover(BaseLayer& screen) {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  return app && !app->inBackground() && onRunningScene(&screen);
}

// A popup's message, and whether it has the detail its code names (a slot, a code read off the
// panel).
struct Message {
  std::string text;
  bool whole;
};

Message messageOf(int code) {
  PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
  const char* m = ctl ? ctl->getErrorMessage(code) : nullptr;
  if (m && *m) return {m, true};
  // A detail not read yet (a motor error's code shows on every other screen): the error's own
  // sentence without it, else at least that something is wrong.
  std::string without = ctl ? ctl->errorCode().getErrorMessageWithoutDetail(code) : "";
  if (!without.empty()) return {without, false};
  if (ctl && code != printer::ERR_UNKNOWN) m = ctl->getErrorMessage(printer::ERR_UNKNOWN);
  return {m && *m ? m : text("STRING_ERR_UNKNOWN"), false};
}

// Every error popup shown, with its code. A repeated report looks its popup up here, not by tag:
// some popups carry none (codes outside the tagged range) and the one that stands may hang on
// another screen's layer.
struct Shown {
  int code;
  engine::Weak<engine::Node> popup;
  engine::Weak<BaseLayer> screen;
  bool fromInterrupt;  // an error on the panel, not an operation's result
  bool whole;          // its message has its detail
};
std::vector<Shown>& shown() {
  static std::vector<Shown> list;
  return list;
}

void remember(int code, engine::Node* popup, BaseLayer& screen, bool fromInterrupt, bool whole) {
  std::erase_if(shown(), [](const Shown& s) { return !s.popup; });
  if (!popup) return;
  shown().push_back({code, popup, &screen, fromInterrupt, whole});
  // An operation's result names an error read off the panel as much as a report does: its popup
  // goes when the panel no longer shows it, though no screen may be listening then.
  if (PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl(); ctl && endsWithItsError(code))
    ctl->interrupts().track(code);
}

// Whether the popup is still before the user. One on a screen that is leaving (the next page's
// operations start during the fade) tells nothing there.
bool inView(const Shown& s) {
  return onRunningScene(s.popup.get()) && onRunningScene(s.screen.get());
}

// The popup of the code before the user, or null.
Shown* standing(int code) {
  for (Shown& s : shown())
    if (s.code == code && inView(s)) return &s;
  return nullptr;
}

// Whether the user is reading the popup of an error that the panel still shows, which another
// error's report must not replace: two errors that take turns on the panel would swap the popup,
// and what its button does, at every redraw. It goes once answered or once its error has ended.
bool heldByAnotherError(int code) {
  if (!endsWithItsError(code)) return false;
  for (const Shown& s : shown())
    if (s.code != code && s.fromInterrupt && endsWithItsError(s.code) && inView(s)) return true;
  return false;
}

// Whether the popup tells the user that an operation failed, with no error on the panel whose end
// would take it away: it stays until it is answered, whatever closes the error popups around it
// (the idle panel, a newer error's popup).
bool toldFailure(const engine::Node* popup) {
  for (const Shown& s : shown())
    if (s.popup.get() == popup) return !s.fromInterrupt && !endsWithItsError(s.code);
  return false;
}

bool busy(int code) { return code == -19944 || code == -19942 || code == -19941 || code == -19937; }

// What a button does; it runs with the screen still there (popups go with their screen).
BaseLayer::Callback action(BaseLayer& screen, Answer answer, bool homeFlag) {
  engine::Weak<BaseLayer> weak(&screen);
  if (answer == HomeOrClose) answer = homeFlag ? Home : Close;
  return [weak, answer](engine::Object*) {
    BaseLayer::mIsErrorPopup = false;
    BaseLayer* self = weak.get();
    PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
    if (!self || !ctl) return;
    engine::Stage& stage = engine::Stage::get();
    switch (answer) {
      case Close:
      case HomeOrClose:
        // The operation the popup held goes on, so the page shows it busy again.
        ctl->setInterruptResult(self, false);
        IndicatorPlugin::restart();
        break;
      case Home:
        stage.post(self, [self] { self->moveTopMenu(); });
        ctl->setInterruptResult(self, true);
        break;
      case Enter:
      case LeftEnter:
        stage.post(self, [self, ctl, answer] {
          ctl->setInterruptResult(self, false);
          if (answer == LeftEnter) ctl->CommandLeft(self);
          ctl->CommandEnter(self);
          IndicatorPlugin::restart();
        });
        break;
      case Continue:
        stage.post(self, [self, ctl] {
          self->showIndicator(text("STRING_LAYER_BASE_INDICATOR_MSG"));
          ctl->CommandPauseContinue(self, [self, ctl](int code) {
            ctl->setInterruptResult(self, false);
            BaseLayer::hideIndicator();
            if (code != 0) self->showErrorPopup(code, true);
          });
        });
        break;
      case Cancel:
        stage.post(self, [self, ctl] {
          ctl->CommandLongPressPause(self);
          self->run(engine::actions::sequence(
              {engine::actions::delay(kLongPressSeconds), engine::actions::call([self, ctl] {
                 ctl->setInterruptResult(self, false);
                 ctl->CommandLongPressRelease(self);
                 IndicatorPlugin::restart();
               })}));
        });
        break;
      case PowerOff:
        stage.post(self, [self, ctl] {
          ctl->CommandFunctionPowerOff(self, [self, ctl](int code) {
            IndicatorPlugin::restart();
            if (printer::isError(code)) {
              self->showErrorPopup(code, true);
              return;
            }
            ctl->CommandFunctionPowerOffStep1(self, [self, ctl](int code2) {
              ctl->setInterruptResult(self, false);
              if (printer::isError(code2)) self->showErrorPopup(code2, true);
            });
          });
        });
        break;
      case Pause:
        stage.post(self, [self, ctl] { ctl->CommandPause(self); });
        break;
    }
  };
}
}  // namespace

std::string ErrorPopups::message(int code) { return messageOf(code).text; }

void ErrorPopups::ended(int code) {
  if (!endsWithItsError(code)) return;
  BaseLayer* screen = nullptr;
  for (Shown& s : shown()) {
    if (s.code != code || !s.popup) continue;
    screen = s.screen.get();
    s.popup->removeFromParent();
  }
  PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
  if (!ctl || !screen || !BaseLayer::mIsErrorPopup || BaseLayer::mLastErrorPopupCode != code)
    return;
  log("Error ended at the printer: %s", ctl->errorCode().getErrorString(code));
  // Cleared at the printer itself: the operation waiting on the popup goes on.
  BaseLayer::mIsErrorPopup = false;
  ctl->setInterruptResult(screen, false);
  IndicatorPlugin::cancel_restart();
}

void ErrorPopups::fromInterrupt(BaseLayer& screen, int code) { show(screen, code, true, true); }

void ErrorPopups::fromResult(BaseLayer& screen, int code, bool homeFlag) {
  show(screen, code, homeFlag, false);
}

bool ErrorPopups::isVisible(BaseLayer& screen, int code) {
  int tag = tagOf(code);
  if (tag < 0) return false;
  engine::Node* layer = screen.popupLayer();
  return layer && layer->getChildByTag(tag);
}

namespace {
// The screen's popup for `code`, by its tag, or null.
engine::Node* popupOf(BaseLayer& screen, int code) {
  const int tag = tagOf(code);
  engine::Node* layer = tag < 0 ? nullptr : screen.popupLayer();
  return layer ? layer->getChildByTag(tag) : nullptr;
}
}  // namespace

void ErrorPopups::hide(BaseLayer& screen, int code) {
  if (engine::Node* popup = popupOf(screen, code)) popup->removeFromParent();
}

void ErrorPopups::hideAll(BaseLayer& screen) {
  for (int code = kHighestTagged; code >= kLowestTagged; --code) {
    if (keptByHideAll(code)) continue;
    engine::Node* popup = popupOf(screen, code);
    if (popup && !toldFailure(popup)) popup->removeFromParent();
  }
}

void ErrorPopups::show(BaseLayer& screen, int code, bool homeFlag, bool operationWaits) {
  PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
  if (!ctl) return;
  if (ctl->getConnectState() == 0) code = printer::ERR_DISCONNECTED;
  // One standing error shows one popup, however often it is reported: blinking and alternating
  // screens are reported at every redraw, and a fatal error's popup stays under newer ones.
  if (Shown* same = standing(code)) {
    if (same->whole || !messageOf(code).whole) {
      log("Call Same Error twice");
      // The standing popup tells it; an operation that ended with this code runs no more.
      if (!operationWaits) IndicatorPlugin::hide();
      return;
    }
    // Its detail has been read since: the popup that says it takes the place of the one without.
    same->popup->removeFromParent();
  }
  if (operationWaits && heldByAnotherError(code)) {
    log("Held back behind the standing error: %s", ctl->errorCode().getErrorString(code));
    return;
  }

  // An operation that needs media and has none ends with the idle code; that is no success, so
  // it is told, unlike the idle panel that interrupts report.
  bool needsMedia = code == printer::ERR_UNSETUP && !operationWaits;
  if ((code == printer::ERR_UNSETUP || code == printer::ERR_SETUP) && !needsMedia) {
    if (BaseLayer::mIsErrorPopup) {
      // Cleared at the printer itself: the operation waiting on the popup goes on.
      hideAll(screen);
      BaseLayer::mIsErrorPopup = false;
      ctl->setInterruptResult(&screen, false);
      IndicatorPlugin::cancel_restart();
    } else if (IndicatorPlugin::isShow() && IndicatorPlugin::mLastMessage.empty()) {
      // The printer's busy message ends with its busy state.
      IndicatorPlugin::cancel_restart();
    }
    return;
  }
  if (code == printer::ERR_DISCONNECTED) {
    log("showErrorPopup ERR_DISCONNECTED");
    ctl->setInterruptResult(&screen, true);
    if (!screen.onStage()) {
      // A phone page whose first check meets the lost link before its scene comes on stage is
      // the one the user will see, while the screen it replaces hears of the loss only as it
      // leaves: the page looks for the printer once it stands, or nothing ever would.
      engine::Weak<BaseLayer> weak(&screen);
      screen.scheduleOnce(
          kRecoverOnStage,
          [weak] {
            if (BaseLayer* page = weak.get(); page && mayRecover(*page)) page->RePeripheralSearch();
          },
          0);
      return;
    }
    if (mayRecover(screen)) screen.RePeripheralSearch();
    return;
  }
  if (busy(code)) {
    log("ERR_ Indicator");
    if (code == -19942 && BaseLayer::mLastErrorPopupCode == -19940) hide(screen, -19940);
    IndicatorPlugin::show(message(code).c_str(), false);
    return;
  }
  if (code == printer::ERR_CLEAR_ERROR) {
    log("ERR_CLEAR_ERROR");
    ctl->setInterruptResult(&screen, false);
    if (BaseLayer::mIsErrorPopup)
      IndicatorPlugin::cancel();
    else
      IndicatorPlugin::cancel_restart();
    return;
  }
  // A screen fading out takes its popups along: the screen that comes asks for the error instead
  // (BaseLayer::onEnterDone), and a popup made here at every report would flash and go.
  if (operationWaits && !onRunningScene(&screen)) {
    log("Left to the screen that comes: %s", ctl->errorCode().getErrorString(code));
    return;
  }
  if (code == printer::ERR_INK) {
    log("showErrorPopup ERR_INK");
    remember(code,
             screen.showPopupWithImage(message(code), &screen, text(BTN1),
                                       action(screen, Close, homeFlag), ink::errorFrames()),
             screen, operationWaits, true);
    BaseLayer::mIsErrorPopup = true;
    BaseLayer::mLastErrorPopupCode = code;
    return;
  }

  const Decision& d = needsMedia ? Decision{code, Plain, 1, {{{BTN1, Close}}}} : decisionFor(code);
  if (d.kind == Cover)
    for (int cover : kCoverCodes) hide(screen, cover);
  Message msg;
  if (d.kind == Unknown) {
    log("showErrorPopup %s", "ERR_UNKNOWN");
    hideAll(screen);
    msg = messageOf(printer::ERR_UNKNOWN);
  } else {
    log("showErrorPopup %s", ctl->errorCode().getErrorString(code));
    msg = messageOf(code);
  }
  bool over = d.kind == Unknown || d.kind == Fatal;
  if (over) ctl->setInterruptResult(&screen, true);
  if (BaseLayer::mIsErrorPopup) {
    log("#### hideAllErrorPopup ####");
    hideAll(screen);
    BaseLayer::mIsErrorPopup = false;
  }
  int tag = tagOf(code);
  // Suspended only while an operation waits for the answer; otherwise nothing runs any more.
  bool hideForGood = over || !operationWaits;
  if (!hideForGood) IndicatorPlugin::cancel();
  auto label = [&](int i) { return text(d.button[i].label); };
  auto act = [&](int i) { return action(screen, d.button[i].answer, homeFlag); };
  PopupPlugin* popup;
  if (d.buttons == 1)
    popup = screen.showPopup(msg.text, &screen, label(0), act(0), tag, hideForGood);
  else if (d.buttons == 2)
    popup =
        screen.showPopup(msg.text, &screen, label(0), act(0), label(1), act(1), tag, hideForGood);
  else
    popup = screen.showPopup(msg.text, &screen, label(0), act(0), label(1), act(1), label(2),
                             act(2), tag, hideForGood);
  remember(code, popup, screen, operationWaits, msg.whole);
  BaseLayer::mIsErrorPopup = true;
  BaseLayer::mLastErrorPopupCode = code;
}

std::function<void(int)> unlessCutShort(const std::function<void(int)>& done) {
  return [done](int code) {
    PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
    if (ctl && ctl->wasCutShort()) {
      BaseLayer::hideIndicator();
      return;
    }
    done(code);
  };
}

std::function<void(std::vector<int>)> unlessCutShort(
    const std::function<void(std::vector<int>)>& done) {
  return [done](std::vector<int> values) {
    PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
    if (ctl && ctl->wasCutShort()) {
      BaseLayer::hideIndicator();
      return;
    }
    done(std::move(values));
  };
}

}  // namespace app

// --- the screen base's front ---

void BaseLayer::showErrorPopup(int code, bool homeFlag) {
  app::ErrorPopups::fromResult(*this, code, homeFlag);
}
bool BaseLayer::isVisibleErrorPopup(int code) { return app::ErrorPopups::isVisible(*this, code); }
void BaseLayer::hideErrorPopup(int code) { app::ErrorPopups::hide(*this, code); }
void BaseLayer::hideAllErrorPopup() { app::ErrorPopups::hideAll(*this); }
