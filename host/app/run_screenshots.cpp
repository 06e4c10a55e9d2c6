#include <GLES2/gl2.h>
#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "app/indicator.h"
#include "app/runner.h"
#include "engine/missing.h"
#include "engine/stage.h"

namespace host {
namespace {

// Virtual time each screen gets to settle (fades, slides, the first replies) before its picture.
constexpr float kStep = 1.f / 60;
constexpr int kSettleFrames = 120;

bool savePng(const std::string& path, int w, int h) {
  std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  image.format = PNG_FORMAT_RGBA;
  // GL rows run bottom to top, which a negative stride tells the writer.
  return png_image_write_to_file(&image, path.c_str(), 0, rows.data(), -w * 4, nullptr) != 0;
}

void settle(engine::Stage& stage) {
  for (int i = 0; i < kSettleFrames; ++i) stage.frame(kStep);
  stage.setNeedsRedraw();
  stage.frame(kStep);
}

// A key in place of its text on the screen, or in the indicator (the stage's only overlay) while
// the screen came up.
int rawKeys(engine::Stage& stage, const std::string& screen) {
  std::vector<std::string> keys = engine::rawKeysShown(stage.runningScene());
  for (std::string& key : Indicator::takeRawKeysShown()) keys.push_back(key);
  for (const std::string& key : keys)
    std::fprintf(stderr, "pocketdeck: screen %s shows a key without a text: %s\n", screen.c_str(),
                 key.c_str());
  return static_cast<int>(keys.size());
}

}  // namespace

int runScreenshots(Window& window, engine::Application& app, const std::string& folder) {
  auto& stage = engine::Stage::get();
  ::mkdir(folder.c_str(), 0755);
  auto stops = app.screenshotStops();
  if (stops.empty()) stops.push_back({"start", [] { return true; }});
  engine::Size px = window.drawableSize();
  int failures = 0, index = 0;
  settle(stage);
  for (auto& stop : stops) {
    if (stop.wanted && !stop.wanted()) continue;
    ++index;
    bool up = stop.show();
    settle(stage);
    if (!up || !stage.runningScene()) {
      std::fprintf(stderr, "pocketdeck: screen %s did not come up\n", stop.name.c_str());
      ++failures;
      continue;
    }
    failures += rawKeys(stage, stop.name);
    std::string path = folder + "/" + stop.name + ".png";
    if (!savePng(path, static_cast<int>(px.width), static_cast<int>(px.height))) {
      std::fprintf(stderr, "pocketdeck: cannot write %s\n", path.c_str());
      ++failures;
    }
    window.swap();
  }
  for (auto& missing : engine::missingAssets()) {
    std::fprintf(stderr, "pocketdeck: missing %s\n", missing.c_str());
    ++failures;
  }
  std::printf("screenshots: %d screens in %s, %d problems\n", index, folder.c_str(), failures);
  return failures ? 1 : 0;
}

}  // namespace host
