// The tour's steps: every page through the router, its help boxes opened, a screenshot of each
// screenful uploaded; and the simulated swipe that scrolls a page.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/base_layer.h"
#include "app/page_ids.h"
#include "app/printer_remote_app.h"
#include "diagnostics/node_search.h"
#include "diagnostics/self_test_table.h"
#include "diagnostics/test_plugin.h"
#include "diagnostics/upload_form.h"
#include "engine/action.h"
#include "engine/capture.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/stage.h"
#include "engine/touch_injection.h"

namespace {
constexpr const char* kTag = "TestPlugin";
constexpr int kMediaPages = 12, kCleaningPages = 3, kMaintenancePages = 10, kSettingPages = 20;
constexpr int kBatchPages = 11;
constexpr float kBoxSeconds = 2, kBeforeShotsSeconds = 3, kShotSeconds = 5;
// What of a screenful the next one shows again (the navigation bar's height).
constexpr float kPhoneOverlap = 168, kTabletOverlap = 146.16f;
constexpr float kSwipeEdge = 100;

bool tablet() {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  return app && app->IsTabletUI();
}
}  // namespace

bool TestPlugin::TestLoop() {
  std::vector<Step> steps = createTestSequence();
  engine::Scene* scene = engine::Stage::get().runningScene();
  if (!scene || testStep_ >= static_cast<int>(steps.size())) return false;
  scene->run(engine::actions::call(steps[static_cast<size_t>(testStep_)]));
  ++testStep_;
  return true;
}

std::vector<TestPlugin::Step> TestPlugin::createTestSequence() {
  engine::Weak<TestPlugin> self(this);
  const bool phone = !tablet();
  std::vector<Step> steps;
  auto page = [&](const std::function<void(TestPlugin&)>& move) {
    steps.push_back([self, move] {
      if (self) move(*self.get());
      ready = true;
    });
  };
  auto shots = [&] {
    steps.push_back([self] {
      if (!self) return;
      self->openCollapsibleTextBoxSequence([self] {
        if (self) self->screenShotSequence([] { ready = true; });
      });
    });
  };
  auto backToMenu = [&] {
    if (phone) page([](TestPlugin& t) { t.onTestSequenceBackToTopMenu(); });
  };
  auto pages = [&](int count, void (TestPlugin::*move)(int)) {
    for (int n = 0; n < count; ++n) {
      page([move, n](TestPlugin& t) { (t.*move)(n); });
      shots();
      backToMenu();
    }
  };

  page([](TestPlugin& t) { t.onTestSequenceStatus(); });
  shots();
  if (phone) {
    page([](TestPlugin& t) { t.onTestSequenceBackToTopMenu(); });
    shots();
  }
  // The media page is the batch pager: each of its pages in turn.
  page([](TestPlugin& t) { t.onTestSequenceMediaSetting(0); });
  shots();
  for (int i = 0; i < kBatchPages; ++i) {
    page([](TestPlugin&) { TestPlugin::nextBatchPage(); });
    shots();
  }
  backToMenu();
  for (int n = 1; n <= kMediaPages; ++n) {
    page([n](TestPlugin& t) { t.onTestSequenceMediaSetting(n); });
    shots();
    backToMenu();
  }
  pages(kCleaningPages, &TestPlugin::onTestSequenceCleaning);
  pages(kMaintenancePages, &TestPlugin::onTestSequenceMaintenance);
  page([](TestPlugin& t) { t.onTestSequencePreset(); });
  shots();
  backToMenu();
  pages(kSettingPages, &TestPlugin::onTestSequenceSetting);
  return steps;
}

void TestPlugin::onTestSequenceStatus() { BaseLayer::movePage(page::kStatus, 0, nullptr); }
void TestPlugin::onTestSequenceMediaSetting(int n) {
  BaseLayer::movePage(page::kMediaSettings, n, nullptr);
}
void TestPlugin::onTestSequenceCleaning(int n) { BaseLayer::movePage(page::kCleaning, n, nullptr); }
void TestPlugin::onTestSequenceMaintenance(int n) {
  BaseLayer::movePage(page::kMaintenance, n, nullptr);
}
void TestPlugin::onTestSequencePreset() { BaseLayer::movePage(page::kPreset, 0, nullptr); }
void TestPlugin::onTestSequenceSetting(int n) { BaseLayer::movePage(page::kSettings, n, nullptr); }
void TestPlugin::onTestSequenceBackToTopMenu() {
  if (!tablet()) BaseLayer::movePage(page::kTopMenu, 0, nullptr);
}

void TestPlugin::runOnScene(const std::vector<engine::Action*>& steps) {
  if (engine::Scene* scene = engine::Stage::get().runningScene())
    scene->run(engine::actions::sequence(steps));
}

void TestPlugin::openCollapsibleTextBoxSequence(std::function<void()> final) {
  int boxes = diagnostics::countUpCollapsibleTextBoxBoot();
  std::vector<engine::Action*> steps{engine::actions::delay(kBoxSeconds)};
  for (int i = 0; i < boxes; ++i) {
    steps.push_back(engine::actions::call([] { diagnostics::openCollapsibleTextBoxBoot(); }));
    steps.push_back(engine::actions::delay(kBoxSeconds));
  }
  steps.push_back(engine::actions::call(std::move(final)));
  runOnScene(steps);
}

int TestPlugin::screenfuls() const {
  int width = 0, height = 0;
  float visible = engine::Stage::get().designSize().height;
  if (!getPageLayerSizeBoot(width, height) || height <= visible) return 1;
  float overlap = tablet() ? kTabletOverlap : kPhoneOverlap;
  return static_cast<int>(std::ceil(height / (visible - overlap)));
}

void TestPlugin::screenShotSequence(std::function<void()> done) {
  engine::Weak<TestPlugin> self(this);
  engine::View* view = engine::Stage::get().view();
  engine::Size frame = view ? view->frameSize() : engine::Stage::get().designSize();
  float x = tablet() ? frame.width * 4 / 5 : frame.width / 5;
  std::vector<engine::Action*> steps{engine::actions::delay(kBeforeShotsSeconds)};
  for (int i = screenfuls(); i > 0; --i) {
    steps.push_back(engine::actions::call([self] {
      if (self) self->setScreenShotWithPageID();
    }));
    steps.push_back(engine::actions::delay(kShotSeconds));
    steps.push_back(engine::actions::call(
        [x, frame] { touchSwipe(x, frame.height - kSwipeEdge, x, kSwipeEdge); }));
    steps.push_back(engine::actions::delay(kShotSeconds));
  }
  steps.push_back(engine::actions::call(std::move(done)));
  runOnScene(steps);
}

std::string TestPlugin::nextShotName(int main, int sub) {
  if (main != lastMainPageId || sub != lastSubPageId) {
    lastMainPageId = main;
    lastSubPageId = sub;
    shotCount = 0;
    return diagnostics::formatLine("%s_%s_shot%d_%d", modelName.c_str(), language.c_str(), main,
                                   sub);
  }
  ++shotCount;
  return diagnostics::formatLine("%s_%s_shot%d_%d_%d", modelName.c_str(), language.c_str(), main,
                                 sub, shotCount);
}

void TestPlugin::setScreenShotWithPageID() {
  int main = 0, sub = 0;
  if (PrinterRemoteApp* app = PrinterRemoteApp::get()) app->getCurrentPageID(&main, &sub);
  setScreenShot(nextShotName(main, sub));
}

void TestPlugin::setScreenShot(const std::string& name) {
  engine::Weak<TestPlugin> self(this);
  engine::captureScreen(kShotFile, [self, name](bool succeeded, const std::string& path) {
    if (!self) return;
    // A failed capture leaves no picture: nothing is uploaded rather than an old one.
    if (!succeeded)
      return engine::logf(engine::LogLevel::Warning, kTag, "screen capture failed: %s",
                          name.c_str());
    self->uploadFileData(path, name);
  });
}

void TestPlugin::uploadFileData(const std::string& filePath, const std::string& name) {
  engine::logf(engine::LogLevel::Info, kTag, "[TestPlugin::uploadFileData]");
  if (uploadServer().empty()) {
    // A copy under its own name, which the next capture does not replace.
    std::string kept = engine::files::writablePath() + diagnostics::fileNameOf(name) + ".png";
    std::optional<std::string> bytes = engine::files::read(filePath);
    std::FILE* f = bytes ? std::fopen(kept.c_str(), "wb") : nullptr;
    // The analyser takes optional's operator-> for a reallocation of the string.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.InnerPointer)
    bool copied = f && std::fwrite(bytes->data(), 1, bytes->size(), f) == bytes->size();
    if (f && std::fclose(f) != 0) copied = false;
    return engine::logf(engine::LogLevel::Info, kTag, "no upload address: %s stays at %s",
                        name.c_str(), copied ? kept.c_str() : filePath.c_str());
  }
  std::optional<std::string> bytes = engine::files::read(filePath);
  if (!bytes)
    return engine::logf(engine::LogLevel::Warning, kTag, "cannot read %s", filePath.c_str());
  bool sent = http_.post(
      diagnostics::uploadUrl(uploadServer()), {diagnostics::uploadContentType()},
      diagnostics::uploadBody(name, *bytes), this, [](const engine::HttpResponse& response) {
        engine::logf(engine::LogLevel::Info, kTag, "callback");
        if (response.succeeded()) return;
        // With no answer at all, the client says why; an answer says it by its status.
        if (response.status == 0)
          engine::logf(engine::LogLevel::Warning, kTag, "error: %s",
                       response.error.empty() ? "no answer" : response.error.c_str());
        else
          engine::logf(engine::LogLevel::Warning, kTag, "error: HTTP status %d", response.status);
      });
  if (!sent) engine::logf(engine::LogLevel::Warning, kTag, "upload refused: %s", name.c_str());
}

void TestPlugin::touchSwipe(float x1, float y1, float x2, float y2) {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  mTouchId = std::rand();
  const int id = mTouchId;
  float dx = std::fabs(x1 - x2), dy = std::fabs(y1 - y2);
  bool alongX = dx >= dy;
  float longer = alongX ? dx : dy, shorter = alongX ? dy : dx;
  float across = longer > 0 ? shorter / longer : 0;
  float sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  engine::Vec2 p{x1, y1};
  engine::injectTouch(engine::TouchPhase::Began, id, p);
  for (float remaining = longer; remaining > 1; remaining -= 1) {
    p.x += sx * (alongX ? 1 : across);
    p.y += sy * (alongX ? across : 1);
    engine::injectTouch(engine::TouchPhase::Moved, id, p);
  }
  engine::injectTouch(engine::TouchPhase::Ended, id, {x2, y2});
}

void TestPlugin::nextBatchPage() {
  engine::View* view = engine::Stage::get().view();
  engine::Size frame = view ? view->frameSize() : engine::Stage::get().designSize();
  touchSwipe(frame.width * 4 / 5, frame.height / 2, frame.width / 5, frame.height / 2);
}

bool TestPlugin::getPageLayerSizeBoot(int& width, int& height) {
  return diagnostics::getPageLayerSizeBoot(width, height);
}
