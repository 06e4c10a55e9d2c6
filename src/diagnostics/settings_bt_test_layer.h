// The Bluetooth self-test page (5, 20), which no menu offers: nine buttons, each starting one run
// that drives the printer through a fixed list (self_test_table.h), checks each answer and writes
// one line per step. A run stops at its first failure with a popup repeating the line, and ends
// with "Finished" when its list is done.
//
// One run at a time: a button pressed during a run, or before the printer's configuration has
// been read, does nothing. Leaving the screen ends the run (every pending step is dropped).
// Ownership: reference-counted node; the controller is the application's. Thread: engine thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "diagnostics/self_test_table.h"
#include "screens/common/screen_layer.h"

class PageLayer;

class SettingsBTTestLayer : public ScreenLayer {
 public:
  static constexpr int kStatusTag = 501;
  static constexpr const char* kFinished = "Finished";

  static SettingsBTTestLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size);
  bool init() override;
  void createLayer(bool tabletPage);
  void setPage(engine::Size size);
  PageLayer* createPage(engine::Size size);
  // Replaces the status line.
  void setText(const std::string& text);
  const std::string& statusText() const { return status_; }
  bool running() const { return running_; }

  // --- the nine buttons ---
  void onStart();
  void onStartVector();
  void onStartConfiguration();
  void onStartFactoryDefault();
  void onStartPrint();
  void onStartCleaning();
  void onStartPower();
  void onStartPreset();
  void onStartStatus();

  std::vector<int> printerConfiguration;
  PrinterCtrlPlugin* printerCtrl = nullptr;
  std::vector<diagnostics::TestBTConfig> intRows;
  std::vector<diagnostics::TestBTConfigVector> vectorRows;
  std::vector<std::vector<int>> configurationList;
  std::vector<diagnostics::PrintOperation> printOperations;
  std::vector<diagnostics::CleaningOperation> cleaningOperations;
  std::vector<int> presetNumbers;
  std::vector<int> sheetLengths;
  size_t rowIndex = 0;
  size_t stepIndex = 0;

 private:
  using Runner = void (SettingsBTTestLayer::*)();
  using Check = std::function<void(int)>;
  using CheckVector = std::function<void(std::vector<int>)>;

  // The pre-check: the run starts from its first entry only on an idle panel.
  void startRun(Runner runner);
  // On a later pass of the engine loop, while the screen is shown.
  void repost(Runner runner);
  // As a call-back action on the screen: at the next frame, while the screen is on stage.
  void queue(std::function<void()> fn);
  void startStep(const std::string& text);
  void report(const std::string& text);
  // Reports `text` and ends the run: a failure, or "Finished".
  void stopWith(const std::string& text);
  void finish() { stopWith(kFinished); }
  // The result an operation's call-back should judge: an answer cut short by the user's reply to
  // an error popup is a failure, not the 0 it carries.
  int settle(int code) const;
  std::vector<int> settle(std::vector<int> values) const;
  // The success line of a step; moves on to the next step of a row of `count` values.
  void rowPassed(const std::string& name, size_t count, Runner next);
  void rowFailed(const std::string& name, bool error, int shown);

  // --- runs (self_test_rows.cpp) ---
  void AutoTest_Start();
  void AutoTest_StartVector();
  void AutoTest_StartConfiguration();
  void doAutoTest(size_t row, int value, const Check& done);
  void doAutoTestVector(size_t row, std::vector<int> values, const CheckVector& done);
  void doAutoTestConfiguration(const std::vector<int>& values, const CheckVector& done);
  void whenKeysReleased(const std::function<void()>& fn);

  // --- runs (self_test_jobs.cpp) ---
  void AutoTest_StartFactoryDefault();
  void AutoTest_StartPrint();
  void AutoTest_StartCleaning();
  void AutoTest_StartPower();
  void AutoTest_StartPreset();
  void AutoTest_StartStatus();
  void doAutoTestPrint(const Check& done);
  void doAutoTestPrintLoop(const Check& done);
  void doAutoTestPrintFinish(const Check& done);
  void doAutoTestPreset(int preset, const Check& done);
  void doAutoTestStatus(int length, const Check& done);
  void doAutoTestStatus2(const Check& done);
  void checkPrint(int code);
  void checkCleaning(int code);
  void checkPreset(int code);
  void checkStatus(int code);

  std::string status_;
  bool running_ = false;
};
