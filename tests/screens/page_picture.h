// Pictures of what the harness's stage draws, for looking at: the engine's GLES renderer on an
// offscreen EGL surface, written as PNG files under snapshots/ in the test's folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/renderer.h"

namespace screentest {

class PagePicture : public engine::Renderer {
 public:
  // Null when no offscreen GL is available here.
  static std::unique_ptr<PagePicture> create(engine::Size design);
  void submit(const engine::DrawList& list, const engine::Viewport& viewport) override;
  // Writes the last frame drawn as snapshots/<name>.png.
  void save(const std::string& name) const;

 private:
  PagePicture() = default;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;  // rows bottom to top, as GL reads them
};

}  // namespace screentest
