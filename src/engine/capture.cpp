#include "engine/capture.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/files.h"
#include "engine/png_writer.h"
#include "engine/stage.h"

namespace engine {

namespace {
struct Request {
  std::string path;
  CaptureDone done;
  unsigned startFrame;
  bool finished = false;
};

std::vector<std::shared_ptr<Request>>& pending() {
  static std::vector<std::shared_ptr<Request>> requests;
  return requests;
}

void finish(const std::shared_ptr<Request>& r, bool ok) {
  if (r->finished) return;
  r->finished = true;
  auto& list = pending();
  std::erase(list, r);
  Stage::get().post([r, ok] {
    if (r->done) r->done(ok, r->path);
  });
}

// Fails the request once enough frames have passed without a picture.
void watch(const std::shared_ptr<Request>& r) {
  Stage::get().post([r] {
    if (r->finished) return;
    if (Stage::get().frameCount() >= r->startFrame + kCaptureFrames) return finish(r, false);
    watch(r);
  });
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

Bitmap readFrame(const Viewport& vp) {
  Bitmap image;
  image.width = vp.targetWidth;
  image.height = vp.targetHeight;
  if (image.empty()) return image;
  size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(image.height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  // GL rows run bottom to top; the picture is opaque whatever the drawable's alpha holds.
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* from = bottomUp.data() + static_cast<size_t>(image.height - 1 - y) * row;
    uint8_t* to = image.rgba.data() + static_cast<size_t>(y) * row;
    for (size_t i = 0; i < row; i += 4) {
      to[i] = from[i];
      to[i + 1] = from[i + 1];
      to[i + 2] = from[i + 2];
      to[i + 3] = 255;
    }
  }
  return image;
}
}  // namespace

void captureScreen(const std::string& fileName, CaptureDone done) {
  std::string path = files::writablePath() + fileName;
  std::remove(path.c_str());
  auto r = std::make_shared<Request>(Request{path, std::move(done), Stage::get().frameCount()});
  pending().push_back(r);
  Stage::get().setNeedsRedraw();
  watch(r);
}

void takePendingCaptures(const Viewport& viewport) {
  if (pending().empty()) return;
  std::string png = encodePng(readFrame(viewport));
  auto requests = pending();
  for (auto& r : requests) finish(r, !png.empty() && writeFile(r->path, png));
}

}  // namespace engine
