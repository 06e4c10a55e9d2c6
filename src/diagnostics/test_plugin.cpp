// The driver's life, its console commands and the tour's worker thread.
#include "diagnostics/test_plugin.h"

#include <charconv>
#include <chrono>

#include "app/printer_remote_app.h"
#include "diagnostics/upload_form.h"
#include "engine/device.h"
#include "engine/stage.h"
#include "printer/bridge/platform_plugin.h"

namespace {
constexpr const char* kTag = "TestPlugin";
constexpr size_t kModelNameSize = 256;
// How often the worker looks at the flags while it waits.
constexpr auto kPoll = std::chrono::milliseconds(1);

std::string gUploadServer;
}  // namespace

int TestPlugin::mTouchId = 0;
std::atomic<bool> TestPlugin::ready{false};

// What the worker and the console thread share with the engine thread. `self` is made, read and
// dropped on the engine thread only; the others are atomics.
struct TestPlugin::Shared {
  engine::WeakHandle self;
  std::atomic<bool> testing{false};
  // Counts the tours started and stopped: a step handed over in an earlier one does not run.
  std::atomic<int> tour{0};
  std::atomic<bool> due{false};
  std::atomic<bool> checkPending{false};
  std::atomic<int> serial{0};
  TestPlugin* plugin() const { return static_cast<TestPlugin*>(self.get()); }
};

TestPlugin::TestPlugin() : shared_(std::make_shared<Shared>()) {
  shared_->self = engine::WeakHandle(this);
}

TestPlugin::~TestPlugin() {
  shared_->testing = false;
  joinWorker();
  // The console thread may be running a handler: it stops before the driver's members go.
  console_.reset();
}

TestPlugin* TestPlugin::create() { return create(kConsolePort); }

TestPlugin* TestPlugin::create(int consolePort) {
  auto* plugin = new TestPlugin();
  plugin->autorelease();
  plugin->initialize(consolePort);
  return plugin;
}

void TestPlugin::initialize(int consolePort) {
  console_ = std::make_unique<engine::Console>();
  console_->listen(consolePort);
  addCommandScreenShot();
  addCommandConnect();
  addCommandPrintKeyList();
}

void TestPlugin::setUploadServer(const std::string& url) { gUploadServer = url; }
const std::string& TestPlugin::uploadServer() { return gUploadServer; }

// --- console commands (their handlers run on the console thread) ---

void TestPlugin::addCommandScreenShot() {
  console_->addCommand("SS", "take screen shot", [shared = shared_](const std::string&) {
    engine::Stage::get().post([shared] {
      if (TestPlugin* p = shared->plugin()) p->setScreenShot("commandShot");
    });
  });
}

void TestPlugin::addCommandConnect() {
  console_->addCommand(
      "connect", "connect to the printer(sirial XXXX) USAGE: connect XXXXXX(index)",
      [](const std::string& arguments) {
        engine::logf(engine::LogLevel::Info, kTag, "Connect IN");
        std::vector<std::string> pieces = diagnostics::split(arguments, ' ');
        if (pieces.empty()) return;
        engine::logf(engine::LogLevel::Info, kTag, "Connect 1");
        engine::logf(engine::LogLevel::Info, kTag, "Connect 2");
        const std::string& text = pieces.front();
        int index = -1;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
        // Anything but a whole decimal index connects nothing.
        if (error != std::errc() || end != text.data() + text.size()) index = -1;
        engine::logf(engine::LogLevel::Info, kTag, "Connect key=%d", index);
        engine::Stage::get().post([index] {
          PrinterRemoteApp* app = PrinterRemoteApp::get();
          if (!app || index < 0) return;
          std::vector<std::string> list = app->getPrinterCtrl()->getPeripheralList();
          if (static_cast<size_t>(index) < list.size())
            app->getPrinterCtrl()->Connect(list[static_cast<size_t>(index)]);
        });
      });
}

void TestPlugin::addCommandPrintKeyList() {
  // The peripheral list belongs to the engine thread, so it is read there.
  console_->addCommand("keylist", "Print Current Key list", [](const std::string&) {
    engine::Stage::get().post([] {
      PrinterRemoteApp* app = PrinterRemoteApp::get();
      if (!app) return;
      std::vector<std::string> list = app->getPrinterCtrl()->getPeripheralList();
      if (list.empty()) return engine::logf(engine::LogLevel::Info, kTag, "No Key List");
      engine::logf(engine::LogLevel::Info, kTag, " === Key List === ");
      for (size_t i = 0; i < list.size(); ++i)
        engine::logf(engine::LogLevel::Info, kTag, "%zu: %s", i, list[i].c_str());
    });
  });
}

// --- the tour ---

void TestPlugin::startTest() {
  if (isTesting()) return;
  joinWorker();
  testStep_ = 0;
  char model[kModelNameSize] = {};
  if (PlatformPlugin::getModelName(model, sizeof model - 1))
    modelName = diagnostics::Replace(model, ",", "_");
  language = engine::device().language() == "ja" ? "ja" : "en";
  int tour = ++shared_->tour;
  shared_->testing = true;
  testThread = std::thread(inThreadStartTest, shared_, tour);
}

void TestPlugin::stopTest() {
  shared_->testing = false;
  ++shared_->tour;
}

bool TestPlugin::isTesting() const { return shared_->testing; }

void TestPlugin::joinWorker() {
  if (testThread.joinable()) testThread.join();
}

void TestPlugin::inThreadStartTest(const std::shared_ptr<Shared>& shared, int tour) {
  engine::logf(engine::LogLevel::Info, kTag, "##### Start Test Sequence #####");
  while (shared->testing) {
    ready = false;
    shared->due = false;
    int serial = ++shared->serial;
    engine::Stage::get().post([shared, serial, tour] {
      // Stopped since it was handed over: the step does not run.
      if (shared->tour != tour) return;
      TestPlugin* p = shared->plugin();
      if (!p) {
        shared->testing = false;
        return;
      }
      p->stepSerial_ = serial;
      p->stepStart_ = engine::Stage::get().time();
      if (!p->TestLoop()) shared->testing = false;
    });
    // The step lasts kStepSeconds of engine time, and longer until its actions are done. Engine
    // time is read on the engine thread, by one check at a time.
    while (shared->testing && !(shared->due && ready)) {
      if (!shared->checkPending.exchange(true)) {
        engine::Stage::get().post([shared, serial] {
          shared->checkPending = false;
          TestPlugin* p = shared->plugin();
          if (p && p->stepSerial_ == serial &&
              engine::Stage::get().time() - p->stepStart_ >= kStepSeconds)
            shared->due = true;
        });
      }
      std::this_thread::sleep_for(kPoll);
    }
  }
  engine::logf(engine::LogLevel::Info, kTag, "##### End of Test Sequence #####");
}
