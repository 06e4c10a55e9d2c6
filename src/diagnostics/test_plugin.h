// The developer test driver, which no menu reaches: three debug-console commands (a screenshot,
// connecting a printer of the last scan, listing the scan) and an automated tour that visits
// every page, opens its help boxes, scrolls through it and takes a screenshot of each screenful,
// uploading each to a test server when an upload address is set.
//
// The tour: one worker thread hands one step at a time to the engine thread; a step lasts at
// least kStepSeconds of engine time, longer when its actions have not finished (`ready`).
// Lifetime: stopping (or destroying) the driver ends the tour; pending engine-thread work of a
// destroyed driver does nothing.
// Ownership: reference-counted node; owns its console, its HTTP client and the worker thread.
// Thread: engine thread, except the worker and the console thread, which only touch the shared
// flags and hand everything else to the engine thread.
// Failure: a console port in use is logged and the driver works without it; a failed capture
// uploads nothing; a failed upload is only logged.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/console.h"
#include "engine/http_client.h"
#include "engine/node.h"

class TestPlugin : public engine::Node {
 public:
  static constexpr int kConsolePort = 1234;
  static constexpr float kStepSeconds = 20;
  static constexpr const char* kShotFile = "ss.png";
  using Step = std::function<void()>;

  // With the console on kConsolePort; `create(port)` on another (0: any free port).
  static TestPlugin* create();
  static TestPlugin* create(int consolePort);
  ~TestPlugin() override;

  void initialize(int consolePort);
  void addCommandScreenShot();
  void addCommandConnect();
  void addCommandPrintKeyList();
  engine::Console& console() { return *console_; }

  // The test server the screenshots go to; empty (the default): they stay in the data folder.
  static void setUploadServer(const std::string& url);
  static const std::string& uploadServer();

  // --- the tour ---
  void startTest();
  // Ends the tour at once: a step handed to the engine thread before it does not run. The worker
  // leaves its wait by itself.
  void stopTest();
  bool isTesting() const;
  int testStep() const { return testStep_; }
  bool TestLoop();
  std::vector<Step> createTestSequence();

  // --- page moves ---
  void onTestSequenceStatus();
  void onTestSequenceMediaSetting(int n);
  void onTestSequenceCleaning(int n);
  void onTestSequenceMaintenance(int n);
  void onTestSequencePreset();
  void onTestSequenceSetting(int n);
  void onTestSequenceBackToTopMenu();

  // --- help boxes and screenshots ---
  void openCollapsibleTextBoxSequence(std::function<void()> final);
  void screenShotSequence(std::function<void()> done);
  void setScreenShotWithPageID();
  void setScreenShot(const std::string& name);
  void uploadFileData(const std::string& filePath, const std::string& name);
  // Screenfuls of the page shown, and the name the next shot of page (main, sub) gets.
  int screenfuls() const;
  std::string nextShotName(int main, int sub);

  // A simulated swipe in the view's frame (window pixels, origin top-left).
  static void touchSwipe(float x1, float y1, float x2, float y2);
  static bool getPageLayerSizeBoot(int& width, int& height);
  // The batch pager's next page, turned as a user turns it: a swipe to the left.
  static void nextBatchPage();

  static int mTouchId;
  static std::atomic<bool> ready;

  int lastMainPageId = -1;
  int lastSubPageId = -1;
  int shotCount = 0;
  std::string modelName;
  std::string language = "en";

 private:
  struct Shared;
  TestPlugin();
  static void inThreadStartTest(const std::shared_ptr<Shared>& shared, int tour);
  // Runs `steps` one after another on the running scene.
  static void runOnScene(const std::vector<engine::Action*>& steps);
  void joinWorker();

  std::shared_ptr<Shared> shared_;
  std::thread testThread;
  std::unique_ptr<engine::Console> console_;
  engine::HttpClient http_;
  int testStep_ = 0;
  int stepSerial_ = -1;
  double stepStart_ = 0;
};
