// A stage with one scene, a device whose text has simple metrics, and fingers: what the widget
// tests drive their controls with.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "device/desktop_device.h"
#include "engine/device.h"
#include "engine/layer.h"
#include "engine/stage.h"
#include "support/pictures/snapshot.h"
#include "widgets/kit_style.h"

namespace widgets_test {

using pictures::pictureRoot;
using pictures::Snapshot;

// Text is 0.5 em wide per byte and 1.25 em high per line; pictures are 100 x 100 blanks.
class MetricDevice : public engine::Device {
 public:
  std::vector<std::string> lines;
  bool logged(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  engine::Size measureText(const std::string& text, const engine::TextStyle& style) override {
    float width = 0, line = 0, lines = 1;
    for (char c : text) {
      if (c == '\n') {
        ++lines;
        line = 0;
        continue;
      }
      line += style.size / 2;
      if (style.wrapWidth > 0 && line > style.wrapWidth) {
        ++lines;
        line = style.size / 2;
      }
      width = std::max(width, line);
    }
    return {width, lines * style.size * 1.25f};
  }
  engine::Bitmap renderText(const std::string& text, const engine::TextStyle& style,
                            float ppp) override {
    engine::Size s = measureText(text, style);
    engine::Bitmap b;
    b.width = std::max(1, static_cast<int>(s.width * ppp));
    b.height = std::max(1, static_cast<int>(s.height * ppp));
    b.rgba.assign(static_cast<size_t>(b.width) * b.height * 4, 255);
    return b;
  }
  std::optional<engine::Bitmap> decodePicture(const std::string&) override {
    engine::Bitmap b;
    b.width = b.height = 100;
    b.rgba.assign(100 * 100 * 4, 255);
    return b;
  }
  std::string writablePath() override { return "/tmp/"; }
  std::string assetPath(const std::string& name) override { return "asset:" + name; }
  std::optional<std::string> readFile(const std::string&) override { return std::string("x"); }
  std::string language() override { return "en"; }
  float dpi() override { return 160; }
  void showKeyboard(const engine::KeyboardRequest&) override {}
  void hideKeyboard() override {}
  void log(engine::LogLevel, const char*, const std::string& message) override {
    lines.push_back(message);
  }
  engine::HttpResponse httpPost(const std::string&, const std::map<std::string, std::string>&,
                                const std::string&, const std::atomic<bool>&) override {
    return {};
  }
};

constexpr engine::Size kPhone{1080, 1920};
constexpr engine::Size kTablet{2560, 1600};
inline std::string geometryName(const ::testing::TestParamInfo<engine::Size>& info) {
  return info.param.width > 2000 ? "Tablet" : "Phone";
}

// Phone geometry unless a test sets another design size before SetUp. With `realText` the
// desktop device shapes text with Pango and shows the kit's own pictures.
struct WidgetFixture : ::testing::Test {
  static constexpr float kFrame = 1.f / 60;
  MetricDevice device;
  std::unique_ptr<host::DesktopDevice> desktop;
  bool realText = false;
  engine::Size design = kPhone;
  std::unique_ptr<engine::Stage> stage;
  engine::Scene* scene = nullptr;
  std::unique_ptr<Snapshot> snapshot;

  void SetUp() override {
    if (realText) {
      desktop = std::make_unique<host::DesktopDevice>(host::DeviceSettings{
          .assetRoot = pictureRoot(), .writablePath = "/tmp/", .language = "en"});
      desktop->setMinLogLevel(engine::LogLevel::Warning);
      engine::setDevice(desktop.get());
    } else {
      engine::setDevice(&device);
    }
    stage = std::make_unique<engine::Stage>();
    stage->setDesignSize(design);
    scene = engine::Scene::create();
    stage->replaceScene(scene);
    stage->frame(0);
  }
  void TearDown() override {
    stage.reset();
    snapshot.reset();
    engine::setDevice(nullptr);
  }
  // The first node with `tag` under `n`, depth first.
  static engine::Node* find(engine::Node* n, int tag) {
    for (auto& c : n->children()) {
      if (c->tag() == tag) return c.get();
      if (engine::Node* f = find(c.get(), tag)) return f;
    }
    return nullptr;
  }
  // The middle of a node, in window points.
  static engine::Vec2 middle(engine::Node* n) {
    engine::Rect r = n->worldBox();
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  }
  // Starts drawing into pictures, over the kit's background colour.
  bool startPictures() {
    snapshot = Snapshot::create(design);
    if (!snapshot) return false;
    stage->setRenderer(snapshot.get());
    scene->addChild(engine::ColorLayer::create(kit::kBackground, design), -100);
    return true;
  }
  // Draws the current state and writes it as snapshots/<name>.png.
  void picture(const std::string& name) {
    if (!snapshot) return;
    stage->setNeedsRedraw();
    stage->frame(0);
    snapshot->save(name + (design.width > 2000 ? "_tablet" : "_phone"));
  }
  void frames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) stage->frame(kFrame);
  }
  // Fingers in design points, y up; each step is one frame.
  void down(engine::Vec2 p, int id = 1) {
    stage->touches().began(id, p);
    stage->frame(kFrame);
  }
  void move(engine::Vec2 p, int id = 1) {
    stage->touches().moved(id, p);
    stage->frame(kFrame);
  }
  void up(engine::Vec2 p, int id = 1) {
    stage->touches().ended(id, p);
    stage->frame(kFrame);
  }
  void cancel(int id = 1) {
    stage->touches().cancelled(id);
    stage->frame(kFrame);
  }
  void tap(engine::Vec2 p) {
    down(p);
    up(p);
  }
  // A drag in `steps` equal moves, held still, then released: no fling.
  void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
    down(from);
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
    move(to);
    up(to);
  }
};

}  // namespace widgets_test
