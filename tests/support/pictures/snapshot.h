// Pictures of what a stage draws, for looking at: the engine's GLES renderer on an offscreen
// EGL surface, read back and written as PNG files under snapshots/ in the test's folder. The
// device is the desktop one (Pango text) over the assets the build makes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "engine/stage.h"

namespace pictures {

class Snapshot : public engine::Renderer {
 public:
  // Null when no offscreen GL is available here (the test then skips its picture). Drawn one
  // pixel a point unless `pixels` gives the window's size, as a phone of another density draws.
  static std::unique_ptr<Snapshot> create(engine::Size design, engine::Size pixels = {});
  ~Snapshot() override;
  void submit(const engine::DrawList& list, const engine::Viewport& viewport) override;
  // Writes the last frame drawn; returns the file's path.
  std::string save(const std::string& name) const;
  // RGBA of the pixel that holds one design point of the last frame (y up).
  uint32_t pixel(engine::Vec2 p) const;
  float pixelsPerPoint() const { return pointsWide_ > 0 ? width_ / pointsWide_ : 1.f; }

 private:
  Snapshot() = default;
  struct Gl;
  int width_ = 0, height_ = 0;
  float pointsWide_ = 0;
  std::vector<uint8_t> pixels_;  // rows bottom to top, as GL reads them
};

// The app's assets as the build makes them (images/, strings/).
const std::string& pictureRoot();

// The languages picture tests draw in: those PICTURE_LANGUAGES names, comma-separated ("de,ja,ar"),
// else English only, so that the usual run draws each picture once.
std::vector<std::string> pictureLanguages();
// Whether pictures are drawn in `language`.
bool drawsIn(const std::string& language);

// The eight languages the app has texts in, each of which the look checks run in, English first.
const std::vector<std::string>& appLanguages();

}  // namespace pictures
