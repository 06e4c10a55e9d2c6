// A picture in memory, ready for the renderer. The renderer uploads it on first use, after which
// only the GPU copy is kept (the size stays known), and frees that copy after the texture is gone.
//
// Ownership: reference-counted; sprites and labels keep the textures they show.
// Thread: engine thread only.
#pragma once

#include <vector>

#include "engine/device.h"
#include "engine/object.h"

namespace engine {

class Texture : public Object {
 public:
  // Takes the premultiplied pixels. Null for an empty bitmap.
  static Texture* create(Bitmap bitmap);
  ~Texture() override;

  int width() const { return bitmap_.width; }
  int height() const { return bitmap_.height; }
  const Bitmap& bitmap() const { return bitmap_; }

  // The renderer's name for the uploaded copy; 0 until it is uploaded.
  unsigned gpuName() const { return gpuName_; }
  // Records the uploaded copy and lets the pixels in memory go: nothing reads them again.
  void uploaded(unsigned name);

 private:
  explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}
  Bitmap bitmap_;
  unsigned gpuName_ = 0;
};

// GPU names of textures that have gone; the renderer frees them before its next frame.
std::vector<unsigned> takeReleasedGpuNames();

}  // namespace engine
