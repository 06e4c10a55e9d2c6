// The runs of one-shot operations: factory default, prints, cleanings, power, presets, status.
#include "diagnostics/settings_bt_test_layer.h"

#include "engine/action.h"

using diagnostics::formatLine;
using printer::ERR_UNKNOWN;
using printer::isError;

namespace {
// Test-print states (CommandFunctionTestPrintState).
constexpr int kPrinting = 0, kPrintOver = 1, kPausePrompt = 2, kCancelled = 4;
// The pause between a read that still says printing and the next one.
constexpr float kPrintPollSeconds = 2;
// The modulus for the step count in doAutoTestPreset.
constexpr int kPresets = 8;
}  // namespace

// A single command with no step index: an error stops the run with its code, and a good reply
// finishes it.
void SettingsBTTestLayer::AutoTest_StartFactoryDefault() {
  startStep("[FactoryDefault]");
  printerCtrl->CommandSettingFactoryDefault(
      this, guard([this](int code) {
        code = settle(code);
        hideIndicator();
        if (isError(code)) return stopWith(formatLine("[FactoryDefault] ERROR(%d)", code));
        setText("##### [FactoryDefault] OK");
        finish();
      }));
}

// --- prints ---

void SettingsBTTestLayer::AutoTest_StartPrint() {
  // stepIndex walks the list across reposts. Reaching the end finishes the run, at once if the
  // list is empty.
  if (stepIndex >= printOperations.size()) return finish();
  doAutoTestPrint([this](int code) { checkPrint(code); });
}

// Runs one print in three stages: the start command, polling of the state, and the finish command.
// Polling begins only after a start reply of 0; any other code goes straight to `done`.
void SettingsBTTestLayer::doAutoTestPrint(const Check& done) {
  startStep(formatLine("[Print] index(%zu)", stepIndex));
  printOperations[stepIndex](this, guard([this, done](int code) {
                               code = settle(code);
                               if (code != 0) {
                                 hideIndicator();
                                 return done(code);
                               }
                               queue([this, done] { doAutoTestPrintLoop(done); });
                             }));
}

// Reads the print state and picks the next stage. State 0 waits and reads again, for as long as
// the printer reports it, and state 1 leads to the finish command. The remaining states end the
// step through `done`.
void SettingsBTTestLayer::doAutoTestPrintLoop(const Check& done) {
  printerCtrl->CommandFunctionTestPrintState(
      this, guard([this, done](int state) {
        state = settle(state);
        if (state == kPrinting) {
          // The wait is an action run on this layer, and its call goes through guard just as the
          // printer's replies do.
          run(engine::actions::sequence(
              {engine::actions::delay(kPrintPollSeconds),
               engine::actions::call(guard([this, done] { doAutoTestPrintLoop(done); }))}));
        } else if (state == kPrintOver) {
          queue([this, done] { doAutoTestPrintFinish(done); });
        } else if (state >= kPausePrompt && state <= kCancelled) {
          // States 2 to 4 are not error codes, so a cancelled print is reported as ERR_UNKNOWN and
          // not as the number 4.
          hideIndicator();
          done(ERR_UNKNOWN);
        } else {
          hideIndicator();
          done(state);
        }
      }));
}

void SettingsBTTestLayer::doAutoTestPrintFinish(const Check& done) {
  // The indicator is still showing here; checkPrint hides it when the reply arrives.
  printerCtrl->CommandFunctionTestPrintFinish(
      this, guard([this, done](int code) { done(settle(code)); }));
}

void SettingsBTTestLayer::checkPrint(int code) {
  hideIndicator();
  if (isError(code)) return stopWith(formatLine("[Print] ERROR(%d)", code));
  setText(formatLine("##### [Print] arg(%zu) OK", stepIndex));
  // The index moves on only after a success, and after the message that names the step just done.
  // An error leaves it at the failed step.
  ++stepIndex;
  repost(&SettingsBTTestLayer::AutoTest_StartPrint);
}

// --- cleanings ---

void SettingsBTTestLayer::AutoTest_StartCleaning() {
  if (stepIndex >= cleaningOperations.size()) return finish();
  startStep(formatLine("[Cleaning] index(%zu)", stepIndex));
  // A cleaning is one command, with no polling: its reply, once settled, decides the step. Each
  // operation gets the same heads argument.
  cleaningOperations[stepIndex](this, guard([this](int code) { checkCleaning(settle(code)); }),
                                diagnostics::kCleaningHeads);
}

void SettingsBTTestLayer::checkCleaning(int code) {
  hideIndicator();
  if (isError(code)) return stopWith(formatLine("[Cleaning] ERROR(%d)", code));
  setText(formatLine("##### [Cleaning] arg(%zu) OK", stepIndex));
  ++stepIndex;
  repost(&SettingsBTTestLayer::AutoTest_StartCleaning);
}

// --- power ---

void SettingsBTTestLayer::AutoTest_StartPower() {
  // Sends power-off, its second step and power-on, in that order. The lambdas are written last
  // step first, because each one captures its successor by value.
  startStep("[Power]");
  // Returns true when it has already stopped the run, so the caller must then send nothing more.
  auto failed = [this](int code) {
    code = settle(code);
    if (!isError(code)) return false;
    hideIndicator();
    stopWith(formatLine("[Power] ERROR(%d)", code));
    return true;
  };
  auto powerOn = [this, failed] {
    printerCtrl->CommandFunctionPowerOn(this, guard([this, failed](int code) {
                                          if (failed(code)) return;
                                          hideIndicator();
                                          finish();
                                        }));
  };
  auto step1 = [this, failed, powerOn] {
    printerCtrl->CommandFunctionPowerOffStep1(this, guard([this, failed, powerOn](int code) {
                                                if (!failed(code)) queue(powerOn);
                                              }));
  };
  printerCtrl->CommandFunctionPowerOff(this, guard([this, failed, step1](int code) {
                                         if (!failed(code)) queue(step1);
                                       }));
}

// --- presets ---

void SettingsBTTestLayer::AutoTest_StartPreset() {
  if (stepIndex >= presetNumbers.size()) return finish();
  // The check gets only a code; the preset's place in the list is still in stepIndex, which must
  // not change before the reply.
  doAutoTestPreset(presetNumbers[stepIndex], [this](int code) { checkPreset(code); });
}

// The preset operations move by steps from the current preset, so each step reads the current
// preset first; the preset saved must then be the current one.
void SettingsBTTestLayer::doAutoTestPreset(int preset, const Check& done) {
  startStep("[Preset]");
  // Each way out goes through this lambda, so the indicator is hidden before `done` runs.
  auto end = [done](int code) {
    hideIndicator();
    done(code);
  };
  auto load = [this, end] {
    // Saving made `preset` the current one, so it loads with no step.
    printerCtrl->CommandPresetLoad(this, guard([this, end](int code) { end(settle(code)); }), 0);
  };
  auto verify = [this, preset, end, load] {
    printerCtrl->CommandPresetGetCurrent(this, guard([this, preset, end, load](int current) {
                                           current = settle(current);
                                           if (current == preset + 1) return queue(load);
                                           // A valid read that names a different preset has no
                                           // code of its own and becomes ERR_UNKNOWN; a real error
                                           // is passed on as it is.
                                           end(isError(current) ? current : ERR_UNKNOWN);
                                         }));
  };
  auto save = [this, preset, end, verify](int current) {
    // Counts forward steps and wraps past the last preset. For preset 1 with current 7, 1 - 6 is
    // -5, whose remainder in C++ is also -5; adding 8 gives 3 steps, through 7 and 0 to 1. The
    // second modulo brings a sum of 8 back to 0.
    int steps = ((preset - (current - 1)) % kPresets + kPresets) % kPresets;
    printerCtrl->CommandPresetSave(this, guard([this, end, verify](int code) {
                                     code = settle(code);
                                     if (isError(code)) return end(code);
                                     queue(verify);
                                   }),
                                   steps);
  };
  printerCtrl->CommandPresetGetCurrent(this, guard([this, end, save](int current) {
                                         current = settle(current);
                                         // An error code must not reach save, which would take it
                                         // for a preset number and compute steps from it.
                                         if (isError(current)) return end(current);
                                         queue([save, current] { save(current); });
                                       }));
}

// The indicator is already hidden when the code arrives, unlike in checkPrint and checkCleaning,
// which hide it themselves.
void SettingsBTTestLayer::checkPreset(int code) {
  if (isError(code)) return stopWith(formatLine("[Preset] ERROR(%d)", code));
  setText(formatLine("##### [Preset] arg(%zu) OK", stepIndex));
  ++stepIndex;
  repost(&SettingsBTTestLayer::AutoTest_StartPreset);
}

// --- status ---

void SettingsBTTestLayer::AutoTest_StartStatus() {
  // When the lengths are used up, the drain and ink reads run as one last step. An error there
  // clears running_ and shows the popup in place of the stopWith line.
  if (stepIndex >= sheetLengths.size())
    return doAutoTestStatus2([this](int code) {
      if (isError(code)) {
        running_ = false;
        return showErrorPopup(code, true);
      }
      finish();
    });
  doAutoTestStatus(sheetLengths[stepIndex], [this](int code) { checkStatus(code); });
}

// Writes a sheet length and reads it back. `done` gets 0 only when both agree: for length 50, a
// read of 50 gives 0 and a read of 49 gives ERR_UNKNOWN.
void SettingsBTTestLayer::doAutoTestStatus(int length, const Check& done) {
  startStep(formatLine("[Status] index(%zu)", stepIndex));
  printerCtrl->CommandSettingSetSheetRemainSetLength(
      this, guard([this, length, done](int code) {
        code = settle(code);
        if (isError(code)) {
          hideIndicator();
          return done(code);
        }
        printerCtrl->CommandSeetRemain(
            this, guard([length, done](int read) {
              hideIndicator();
              done(isError(read) ? read : read == length ? 0 : ERR_UNKNOWN);
            }));
      }),
      length);
}

// Reads the drain volume, then the ink levels, then the ink levels again. The levels are not
// compared with anything; a list passes when it is not empty and does not begin with an error
// code.
void SettingsBTTestLayer::doAutoTestStatus2(const Check& done) {
  startStep("[Status2]");
  auto end = [done](int code) {
    hideIndicator();
    done(code);
  };
  printerCtrl->CommandDrainVolume(
      this, guard([this, end](int code) {
        code = settle(code);
        if (isError(code)) return end(code);
        printerCtrl->CommandInkRemain(
            this, guard([this, end](std::vector<int> levels) {
              levels = settle(std::move(levels));
              // A list read reports failure in its first element, so emptiness has to be tested
              // before front() is called.
              if (levels.empty() || isError(levels.front()))
                return end(levels.empty() ? ERR_UNKNOWN : levels.front());
              printerCtrl->CommandReGetInkRemain(
                  this, guard([this, end](std::vector<int> again) {
                    again = settle(std::move(again));
                    end(again.empty() || isError(again.front()) ? ERR_UNKNOWN : 0);
                  }));
            }));
      }));
}

void SettingsBTTestLayer::checkStatus(int code) {
  if (isError(code)) return stopWith(formatLine("[Status] ERROR(%d)", code));
  setText(formatLine("##### [Status] arg(%zu) OK", stepIndex));
  // After the last length this moves the index to the list's size, and the reposted call goes on
  // to the drain and ink reads.
  ++stepIndex;
  repost(&SettingsBTTestLayer::AutoTest_StartStatus);
}
