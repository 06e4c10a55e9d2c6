// The figures measured inside one process, on the harness (the whole app in one thread on a
// virtual clock, the stand-in printer wired in): how fast the app runs against real time, how
// many frames pass between a display arriving and the key that answers it, how long building a
// page and a 1,000-row picker take, how long a full redraw of each screen takes on an offscreen
// GLES 2 context of the bench window's size, and how much memory 1,000 page moves leave behind.
// Prints one "name value" line per figure. With --harness-only it stops after the real-time
// figures (for a profiler).
//
// Thread: the main thread only.
#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/base_layer.h"
#include "app/main_menu_rows.h"
#include "app/printer_remote_app.h"
#include "app/top_scene.h"
#include "engine/gles_renderer.h"
#include "engine/scene.h"
#include "printer/bridge/indicator_plugin.h"
#include "support/harness.h"
#include "support/pictures/snapshot.h"
#include "widgets/picker_layer.h"

namespace {

constexpr engine::Size kWindow{540, 960};
constexpr int kTopMenu = 7;
constexpr double kQuiet = 0.5, kScreenLimit = 40;
constexpr int kRedraws = 15, kWarmMoves = 100, kMoves = 1000, kPickerRows = 1000;
// A key sent longer than this after the last display did not answer it (a paced series, a
// timeout, a release).
constexpr int kAnswerWindow = 30;
// A quad's cost is taken from a batch, so that clearing and the wait for the GPU are shared out.
constexpr int kQuadBatch = 20;

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Rounds of the whole-app tour after the first, each timed on its own.
constexpr int kTimedRounds = 5;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

double residentMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  return 0;
}

void figure(const char* name, double value) { std::printf("%s %.3f\n", name, value); }
void figure(const char* name, const std::string& value) {
  std::printf("%s %s\n", name, value.c_str());
}

// Submits to the real renderer and waits for the GPU, so a frame's time includes its drawing.
struct FinishedRenderer : engine::Renderer {
  std::unique_ptr<engine::GlesRenderer> gles;
  void submit(const engine::DrawList& list, const engine::Viewport& viewport) override {
    gles->submit(list, viewport);
    glFinish();
  }
};

// Keeps the draw list and draws nothing: building a page is timed without the GPU's part.
struct KeepRenderer : engine::Renderer {
  void submit(const engine::DrawList&, const engine::Viewport&) override {}
};

// The harness's device, less its log: the harness keeps every line for tests to search, which
// would count as the app's growth here.
class QuietDevice final : public engine::Device {
 public:
  explicit QuietDevice(engine::Device& inner) : inner_(inner) {}
  engine::Size measureText(const std::string& utf8, const engine::TextStyle& style) override {
    return inner_.measureText(utf8, style);
  }
  engine::Bitmap renderText(const std::string& utf8, const engine::TextStyle& style,
                            float pixelsPerPoint) override {
    return inner_.renderText(utf8, style, pixelsPerPoint);
  }
  std::optional<engine::Bitmap> decodePicture(const std::string& bytes) override {
    return inner_.decodePicture(bytes);
  }
  std::string writablePath() override { return inner_.writablePath(); }
  std::string assetPath(const std::string& name) override { return inner_.assetPath(name); }
  std::optional<std::string> readFile(const std::string& path) override {
    return inner_.readFile(path);
  }
  std::string language() override { return inner_.language(); }
  float dpi() override { return inner_.dpi(); }
  void showKeyboard(const engine::KeyboardRequest& request) override {
    inner_.showKeyboard(request);
  }
  void hideKeyboard() override { inner_.hideKeyboard(); }
  void log(engine::LogLevel, const char*, const std::string&) override {}
  engine::HttpResponse httpPost(const std::string& url,
                                const std::map<std::string, std::string>& headers,
                                const std::string& body, const std::atomic<bool>& cancel) override {
    return inner_.httpPost(url, headers, body, cancel);
  }

 private:
  engine::Device& inner_;
};

// Bytes the allocator has handed out, small and large.
double heapMB() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1 << 20);
}

struct Page {
  int main, sub;
  std::string name() const { return std::to_string(main) + "," + std::to_string(sub); }
};

class Bench {
 public:
  Bench() : h(options()) {
    h.stage().view()->setFrameSize(kWindow);
    h.launch(engine::makeApplication());
    app = PrinterRemoteApp::get();
  }

  // Frames from the one in which a display reached the controller to the one in which the key
  // answering it left (1: the next frame).
  std::vector<int> answers;

  bool connect() {
    std::string key = h.printer().scanKey();
    if (!until([&] { return h.findLabel(key) != nullptr; }, 15)) return false;
    step(0.1);
    h.tapLabel(key);
    return until([&] { return app->getPrinterCtrl()->getConnectState() == 2; }, 30) && settle();
  }

  // The pages of this printer's phone menu, the main menu first, then those no menu offers.
  std::vector<Page> pages() const {
    std::vector<Page> out{{kTopMenu, 0}};
    auto variant = app::menu::variantOf(*app->getPrinterCtrl());
    for (const auto& g : app::menu::groups()) {
      if (g.rows.empty()) out.push_back({g.main, 0});
      for (const auto& r : g.rows)
        if (app::menu::shown(r, variant, false)) out.push_back({r.main, r.sub});
    }
    for (Page p : {Page{3, 1}, Page{5, 20}, Page{6, 0}}) out.push_back(p);
    return out;
  }

  // As the user's tap would: the page moves in, with its fade. Its first key answers the move,
  // not the display before it.
  void move(Page p) {
    answered_ = true;
    BaseLayer::movePage(p.main, p.sub, nullptr);
  }

  // No scene change and no busy indicator for a moment: the page has its values.
  bool settle() {
    double quietSince = h.now();
    return until(
        [&] {
          if (h.stage().inTransition() || IndicatorPlugin::isShow()) quietSince = h.now();
          return h.now() - quietSince > kQuiet;
        },
        kScreenLimit);
  }
  bool faded() {
    return until([&] { return !h.stage().inTransition(); }, kScreenLimit);
  }

  // Milliseconds to make the page's scene, let it enter and build its first draw list.
  double build(Page p) {
    KeepRenderer keep;
    engine::Renderer* before = renderer;
    h.stage().setRenderer(&keep);
    auto start = Clock::now();
    engine::Scene* scene = nullptr;
    if (p.main == kTopMenu) {
      scene = TopScene::createScene(0);
    } else if (BaseLayer* page =
                   app->pages().create(p.main, p.sub, nullptr, false, h.stage().designSize())) {
      scene = engine::Scene::create();
      scene->addChild(page);
    }
    if (scene) h.stage().replaceScene(scene);
    h.stage().frame(0);
    double ms = msSince(start);
    h.stage().setRenderer(before);
    return scene ? ms : -1;
  }

  // Median milliseconds of a full redraw of what is on stage, drawing finished.
  double redraw() {
    std::vector<double> ms;
    for (int i = 0; i < kRedraws; ++i) {
      h.stage().setNeedsRedraw();
      auto start = Clock::now();
      h.stage().frame(0);
      ms.push_back(msSince(start));
    }
    return median(ms);
  }

  // Median milliseconds of one full-window textured quad through the same renderer.
  double quad() {
    engine::Bitmap bitmap;
    bitmap.width = static_cast<int>(kWindow.width);
    bitmap.height = static_cast<int>(kWindow.height);
    bitmap.rgba.assign(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 0x80);
    engine::Ref<engine::Texture> texture(engine::Texture::create(std::move(bitmap)));
    engine::Size design = h.stage().designSize();
    engine::DrawList list;
    for (int q = 0; q < kQuadBatch; ++q)
      list.quad(texture.get(), {0, 0}, {design.width, design.height}, {{0, 0}, {1, 1}},
                {255, 255, 255, 255});
    engine::Viewport vp = h.stage().view()->viewport();
    std::vector<double> ms;
    for (int i = 0; i < kRedraws + 1; ++i) {
      auto start = Clock::now();
      renderer->submit(list, vp);
      if (i > 0) ms.push_back(msSince(start) / kQuadBatch);  // the first uploads the texture
    }
    return median(ms);
  }

  double picker() {
    engine::Scene* scene = h.stage().runningScene();
    auto* warm = PickerLayer::createString(scene, true, h.stage().designSize(), 0, {"A", "B"}, {});
    scene->addChild(warm);
    h.stage().frame(0);
    warm->removeFromParent();
    std::vector<std::string> rows;
    for (int i = 0; i < kPickerRows; ++i) rows.push_back("Row number " + std::to_string(i));
    KeepRenderer keep;
    engine::Renderer* before = renderer;
    h.stage().setRenderer(&keep);
    auto start = Clock::now();
    auto* p =
        PickerLayer::createString(scene, true, h.stage().designSize(), kPickerRows / 2, rows, {});
    scene->addChild(p);
    h.stage().setNeedsRedraw();
    h.stage().frame(0);
    double ms = msSince(start);
    h.stage().setRenderer(before);
    p->removeFromParent();
    return ms;
  }

  void useRenderer(engine::Renderer* r) {
    renderer = r;
    h.stage().setRenderer(r);
  }

  harness::Harness h;
  PrinterRemoteApp* app = nullptr;
  engine::Renderer* renderer = nullptr;

 private:
  static harness::Options options() {
    harness::Options o;
    o.language = "en";
    return o;
  }

  // One harness frame, noting when the display changes and when a key packet leaves.
  void frame() {
    const auto& display = app->getPrinterCtrl()->display().current();
    printer::PanelLines before = display;
    size_t sent = h.java().sent.size();
    h.advance(1.0 / 60);
    ++frames_;
    if (display.line1 != before.line1 || display.line2 != before.line2) {
      arrived_ = frames_;
      answered_ = false;
    }
    for (size_t i = sent; i < h.java().sent.size(); ++i) {
      bool key = h.java().sent[i].size() == 7;
      if (key && !answered_ && arrived_ > 0 && frames_ - arrived_ < kAnswerWindow) {
        answers.push_back(static_cast<int>(frames_ - arrived_));
        answered_ = true;
      }
    }
  }
  void step(double seconds) {
    double end = h.now() + seconds;
    while (h.now() < end) frame();
  }
  template <class F>
  bool until(F done, double limit) {
    double end = h.now() + limit;
    while (!done()) {
      if (h.now() >= end) return false;
      frame();
    }
    return true;
  }

  long frames_ = 0, arrived_ = 0;
  bool answered_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  bool harnessOnly = argc > 1 && std::string(argv[1]) == "--harness-only";
  Bench b;

  // The whole app against real time, drawing nothing, as the harness runs it: every page in turn
  // until it shows its values. The first round meets every picture and font for the first time;
  // the rounds after it are the app's steady pace. One round takes a few tens of milliseconds,
  // where a busy machine's stalls weigh heavily, so the figure is the median of several.
  if (!b.connect()) {
    std::fprintf(stderr, "app_figures: no connection to the stand-in printer\n");
    return 1;
  }
  std::vector<Page> pages = b.pages();
  auto tour = [&] {
    for (Page p : pages) {
      b.move(p);
      if (!b.settle())
        std::fprintf(stderr, "app_figures: page %s did not settle\n", p.name().c_str());
    }
  };
  auto first = Clock::now();
  double firstStart = b.h.now();
  tour();
  double firstWall = msSince(first) / 1000, firstVirtual = b.h.now() - firstStart;
  std::vector<double> factors;
  double virtualStart = b.h.now();
  for (int round = 0; round < kTimedRounds; ++round) {
    auto start = Clock::now();
    double roundStart = b.h.now();
    tour();
    factors.push_back((b.h.now() - roundStart) / (msSince(start) / 1000));
  }
  figure("realtime_factor", median(factors));
  figure("realtime_factor_first_round", firstVirtual / firstWall);
  figure("simulated_seconds", (b.h.now() - virtualStart) / kTimedRounds);
  std::vector<double> answers(b.answers.begin(), b.answers.end());
  figure("answer_frames_median", median(answers));
  figure("answer_frames_max",
         answers.empty() ? 0 : *std::max_element(answers.begin(), answers.end()));
  figure("answers", static_cast<double>(answers.size()));
  if (harnessOnly) return 0;

  // Drawing: an offscreen GLES 2 context of the window's size, each frame finished.
  auto context = pictures::Snapshot::create(kWindow);
  if (!context) {
    std::fprintf(stderr, "app_figures: no offscreen GL here\n");
    return 1;
  }
  FinishedRenderer gl;
  gl.gles = engine::GlesRenderer::create();
  b.useRenderer(&gl);
  figure("quad_ms", b.quad());

  double worstBuild = 0, worstRedraw = 0;
  std::string worstBuildPage, worstRedrawPage;
  for (Page p : pages) {
    b.move(p);
    b.settle();
    double ms = b.redraw();
    if (ms > worstRedraw) worstRedraw = ms, worstRedrawPage = p.name();
    double built = b.build(p);
    if (built > worstBuild) worstBuild = built, worstBuildPage = p.name();
    b.settle();
  }
  figure("redraw_ms", worstRedraw);
  figure("redraw_page", worstRedrawPage);
  figure("build_ms", worstBuild);
  figure("build_page", worstBuildPage);
  b.move(pages.front());
  b.settle();
  figure("picker_ms", b.picker());

  // Memory: page moves, each waiting for its fade only, as a quick user would make them.
  size_t next = 0;
  QuietDevice quiet(b.h.device());
  engine::setDevice(&quiet);
  auto moves = [&](int count) {
    for (int i = 0; i < count; ++i) {
      b.move(pages[next++ % pages.size()]);
      b.faded();
      b.h.java().sent.clear();  // the harness's record of the link, not the app's
    }
    b.settle();
    malloc_trim(0);
  };
  moves(kWarmMoves);
  double rss = residentMB(), heap = heapMB();
  moves(kMoves);
  figure("growth_mb", residentMB() - rss);
  figure("heap_growth_mb", heapMB() - heap);
  engine::setDevice(&b.h.device());
  b.useRenderer(nullptr);
  return 0;
}
