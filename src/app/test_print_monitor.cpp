/*
 * Follows a running print by single delayed polls: start() schedules one loop(), loop() asks for
 * the state, and onState() either calls start() again or lets the following end. The popups act
 * beside this chain, and their buttons reach the monitor through guard(). following_ tells whether
 * a follow-up popup still makes sense, while the screen's testPrintMonitorActive lets a button
 * stop the next poll. The error popup flags are static members of BaseLayer, and the pause prompt
 * relies on them to appear once per pause.
 */
#include "app/test_print_monitor.h"

#include "app/base_layer.h"
#include "app/error_popups.h"
#include "app/texts.h"
#include "engine/device.h"
#include "engine/stage.h"
#include "widgets/popup_plugin.h"

namespace {
constexpr const char* kTag = "BaseLayer";
constexpr float kPopupLeaves = 0.3f;
constexpr float kLongPressSeconds = 1.5f;
constexpr float kPowerOffSettle = 1.0f;
// The answers of the state poll that are not errors; onState treats every other number as an error
// code.
constexpr int kPrinting = 0, kFinished = 1, kPausePrompt = 2, kCancelling = 3, kCancelled = 4;

void indicator(BaseLayer& screen) {
  screen.showIndicator(app::text("STRING_LAYER_BASE_INDICATOR_MSG"));
}

// Errors after which polling ends. The range takes in both ends, so -19950 stops the monitor while
// -19953 does not: for such a code the popup is shown, but the polls go on and notice when the
// print continues.
bool stopsMonitor(int state) {
  switch (state) {
    case -20000:
    case -19999:
    case -19998:
    case -19995:
    case -19994:
    case -19954:
    case -19939:
      return true;
    default:
      return state >= -19952 && state <= -19947;
  }
}

std::string text(const char* key) { return app::text(key); }
}  // namespace

// Holds the screen weakly and asks it for the monitor only when the button is pressed. As the
// screen owns the monitor, a living screen means a living monitor.
BaseLayer::Callback TestPrintMonitor::guard(const std::function<void(TestPrintMonitor&)>& fn) {
  engine::Weak<BaseLayer> screen(&screen_);
  return [screen, fn](engine::Object*) {
    if (screen) fn(screen->testPrintMonitor());
  };
}

void TestPrintMonitor::showProgress() {
  BaseLayer::hideIndicator();
  // The progress popup and both confirmations share one tag, so hide() removes whichever of them
  // is open before the next is shown.
  hide();
  screen_.showPopup(
      text("STRING_POPUP_LAYER_BASE_MSG10"), &screen_, text("STRING_POPUP_LAYER_BASE_BTN12"),
      guard([](TestPrintMonitor& m) { m.afterClose(&TestPrintMonitor::showPowerConfirmation); }),
      text("STRING_POPUP_LAYER_BASE_BTN11"),
      guard([](TestPrintMonitor& m) { m.afterClose(&TestPrintMonitor::showPauseConfirmation); }),
      BaseLayer::kTestPrintPopupTag, false);
}

void TestPrintMonitor::showPauseConfirmation() {
  hide();
  screen_.showPopup(
      text("STRING_POPUP_LAYER_BASE_MSG11"), &screen_, text("STRING_POPUP_LAYER_BASE_BTN2"),
      guard([](TestPrintMonitor& m) { m.afterClose(&TestPrintMonitor::showProgress); }),
      text("STRING_POPUP_LAYER_BASE_BTN3"), guard([](TestPrintMonitor& m) {
        BaseLayer& screen_ = m.screen_;
        indicator(screen_);
        // Set before the pause command is posted: a poll may still answer "printing" until the
        // printer has paused, and without the flag onState would bring the progress popup back.
        // onPausePrompt clears it.
        screen_.testPrintPausePending = true;
        engine::Stage::get().post(&screen_,
                                  [&screen_] { BaseLayer::printerCtrl()->CommandPause(&screen_); });
      }),
      BaseLayer::kTestPrintPopupTag, false);
}

void TestPrintMonitor::showPowerConfirmation() {
  hide();
  screen_.showPopup(
      text("STRING_POPUP_LAYER_BASE_MSG12"), &screen_, text("STRING_POPUP_LAYER_BASE_BTN2"),
      guard([](TestPrintMonitor& m) { m.afterClose(&TestPrintMonitor::showProgress); }),
      text("STRING_POPUP_LAYER_BASE_BTN3"), guard([](TestPrintMonitor& m) {
        // Cleared before the power-off starts, so the poll already scheduled ends the following in
        // loop() instead of questioning a printer that is being switched off.
        m.screen_.testPrintMonitorActive = false;
        engine::Stage::get().post(&m.screen_, [&m] { m.powerOff(); });
      }),
      BaseLayer::kTestPrintPopupTag, false);
}

void TestPrintMonitor::afterClose(void (TestPrintMonitor::*next)()) {
  indicator(screen_);
  engine::Stage::get().post(&screen_, [this, next] {
    screen_.run(engine::actions::sequence(
        {engine::actions::delay(kPopupLeaves), engine::actions::call([this, next] {
           BaseLayer::hideIndicator();
           // A print that ended meanwhile has nothing left to pause or confirm, and a pause
           // pressed now would leave its indicator up with no poll left to take it down.
           if (following_) (this->*next)();
         })}));
  });
}

// The second command is sent only when the first has succeeded, and an error in either ends the
// sequence with a popup. After both, it waits 1 s, asks for the panel state and passes it to the
// screen's interrupt handling.
void TestPrintMonitor::powerOff() {
  indicator(screen_);
  PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
  ctl->CommandFunctionPowerOff(&screen_, app::unlessCutShort([this, ctl](int code) {
    if (printer::isError(code)) {
      BaseLayer::hideIndicator();
      screen_.showErrorPopup(code, true);
      return;
    }
    ctl->CommandFunctionPowerOffStep1(&screen_, app::unlessCutShort([this, ctl](int code2) {
      BaseLayer::hideIndicator();
      if (printer::isError(code2)) {
        screen_.showErrorPopup(code2, true);
        return;
      }
      engine::Stage::get().post(&screen_, [this, ctl] {
        screen_.run(engine::actions::sequence(
            {engine::actions::delay(kPowerOffSettle), engine::actions::call([this, ctl] {
               ctl->CommandGetPanelState(
                   &screen_, [this](int state) { screen_.postInterruptEventMonitor(state); });
             })}));
      });
    }));
  }));
}

bool TestPrintMonitor::isVisible() {
  engine::Node* layer = screen_.popupLayer();
  return layer && layer->getChildByTag(BaseLayer::kTestPrintPopupTag);
}

void TestPrintMonitor::hide() {
  engine::Node* layer = screen_.popupLayer();
  if (!layer) return;
  if (engine::Node* popup = layer->getChildByTag(BaseLayer::kTestPrintPopupTag))
    popup->removeFromParent();
}

// The 3 s count from this call, which onState makes after an answer, so a slow answer delays the
// next poll instead of overlapping it.
void TestPrintMonitor::start(const std::string& eventName) {
  following_ = true;
  screen_.testPrintMonitorActive = true;
  screen_.run(
      engine::actions::sequence({engine::actions::delay(kPollSeconds),
                                 engine::actions::call([this, eventName] { loop(eventName); })}));
}

void TestPrintMonitor::loop(const std::string& eventName) {
  engine::logf(engine::LogLevel::Debug, kTag, "BaseLayer::loopTestPrintMonitor IN");
  // Stopping takes effect here, at the next poll, not at the moment the flag is cleared. Resetting
  // the last code lets a pause in a later print show its prompt again.
  if (!screen_.testPrintMonitorActive) {
    following_ = false;
    BaseLayer::mLastErrorPopupCode = 0;
    return;
  }
  BaseLayer::printerCtrl()->CommandFunctionTestPrintState(&screen_, [this, eventName](int state) {
    engine::logf(engine::LogLevel::Debug, kTag, "CommandFunctionTestPrintState Callback(%d)",
                 state);
    onState(state, eventName);
  });
}

void TestPrintMonitor::onState(int state, const std::string& eventName) {
  engine::Stage& stage = engine::Stage::get();
  // An empty event name means that no one waits for the end of the print, so nothing is sent.
  auto dispatch = [this, &stage, eventName] {
    if (eventName.empty()) return;
    stage.post(&screen_, [eventName] { engine::Stage::get().events().dispatch(eventName); });
  };
  switch (state) {
    case kPrinting:
      // Brings the popup back after an error popup has replaced it. An open confirmation has the
      // same tag and counts as visible, so it is not replaced while the user decides.
      if (!isVisible() && !screen_.testPrintPausePending) showProgress();
      start(eventName);
      return;
    case kCancelling:
      start(eventName);
      return;
    case kFinished:
      following_ = false;
      hide();
      BaseLayer::mLastErrorPopupCode = 0;
      // The event goes out only after the finish command has been answered, whatever its result,
      // so the starting screen does not send commands of its own in between.
      stage.post(&screen_, [this, dispatch] {
        indicator(screen_);
        BaseLayer::printerCtrl()->CommandFunctionTestPrintFinish(&screen_, [dispatch](int) {
          BaseLayer::hideIndicator();
          dispatch();
        });
      });
      return;
    // A cancelled print needs no finish command; the same event as for a finished one is sent
    // directly.
    case kCancelled:
      following_ = false;
      BaseLayer::hideIndicator();
      BaseLayer::mLastErrorPopupCode = 0;
      dispatch();
      return;
    case kPausePrompt:
      onPausePrompt(eventName);
      return;
    default:
      hide();
      if (stopsMonitor(state)) {
        following_ = false;
        engine::logf(engine::LogLevel::Debug, kTag,
                     "BaseLayer::loopTestPrintMonitor loop stop for error");
      } else {
        start(eventName);
      }
      screen_.showErrorPopup(state, true);
  }
}

// Three cases follow from the static flags. If the pause prompt is open, nothing is done, as its
// buttons carry on. If it was answered but the printer still reports the pause, only polling goes
// on. Otherwise the prompt is shown.
void TestPrintMonitor::onPausePrompt(const std::string& eventName) {
  hide();
  if (screen_.testPrintPausePending) {
    BaseLayer::hideIndicator();
    screen_.testPrintPausePending = false;
  }
  constexpr int kPaused = printer::ERR_PAUSE_CANCEL;
  if (BaseLayer::mIsErrorPopup && BaseLayer::mLastErrorPopupCode == kPaused) return;
  if (!BaseLayer::mIsErrorPopup && BaseLayer::mLastErrorPopupCode == kPaused) {
    start(eventName);
    return;
  }
  PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
  engine::Stage& stage = engine::Stage::get();
  // No poll is scheduled while the prompt is open; the following resumes from its buttons.
  screen_.showPopup(
      app::ErrorPopups::message(kPaused), &screen_, text("STRING_POPUP_LAYER_BASE_BTN4"),
      guard([ctl, &stage, eventName](TestPrintMonitor& m) {
        // The last code stays at the pause code here, so polls that still answer "paused" while
        // the cancel takes hold do not open the prompt a second time.
        BaseLayer::mIsErrorPopup = false;
        indicator(m.screen_);
        stage.post(&m.screen_, [&m, ctl, eventName] {
          ctl->CommandLongPressPause(&m.screen_);
          // The pause key is held for 1.5 s before its release is sent, and polling starts only
          // after the release.
          m.screen_.run(engine::actions::sequence({engine::actions::delay(kLongPressSeconds),
                                                   engine::actions::call([&m, ctl, eventName] {
                                                     ctl->CommandLongPressRelease(&m.screen_);
                                                     m.start(eventName);
                                                   })}));
        });
      }),
      text("STRING_POPUP_LAYER_BASE_BTN5"), guard([ctl, &stage, eventName](TestPrintMonitor& m) {
        BaseLayer::mIsErrorPopup = false;
        stage.post(&m.screen_, [&m, ctl, &stage, eventName] {
          BaseLayer& screen_ = m.screen_;
          indicator(screen_);
          ctl->CommandPauseContinue(&screen_, [&m, &stage, eventName](int code) {
            BaseLayer::hideIndicator();
            if (code != 0) {
              m.screen_.showErrorPopup(code, true);
              return;
            }
            stage.post(&m.screen_, [&m, eventName] {
              // Reset so that a second pause of the same print prompts again. The progress popup
              // is shown at once instead of waiting 3 s for the next poll.
              BaseLayer::mLastErrorPopupCode = 0;
              m.showProgress();
              m.start(eventName);
            });
          });
        });
      }),
      -1, true);
  BaseLayer::mIsErrorPopup = true;
  BaseLayer::mLastErrorPopupCode = kPaused;
}

// --- the screen base's front ---

void BaseLayer::showPopupForTestPrint() { testPrintMonitor().showProgress(); }
void BaseLayer::showPopupForTestPrintPause() { testPrintMonitor().showPauseConfirmation(); }
void BaseLayer::showPopupForTestPrintPower() { testPrintMonitor().showPowerConfirmation(); }
bool BaseLayer::isVisiblePopupForTestPrint() { return testPrintMonitor().isVisible(); }
void BaseLayer::hidePopupForTestPrint() { testPrintMonitor().hide(); }
void BaseLayer::startTestPrintMonitor(const std::string& name) { testPrintMonitor().start(name); }
void BaseLayer::loopTestPrintMonitor(const std::string& name) { testPrintMonitor().loop(name); }
