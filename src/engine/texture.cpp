/*
 * Holds pixels until they are uploaded, then queues the GPU name for freeing when the texture
 * dies.
 */
#include "engine/texture.h"

namespace engine {
namespace {
std::vector<unsigned>& released() {
  static std::vector<unsigned> names;
  return names;
}
}  // namespace

Texture* Texture::create(Bitmap bitmap) {
  if (bitmap.empty()) return nullptr;
  return static_cast<Texture*>((new Texture(std::move(bitmap)))->autorelease());
}

void Texture::uploaded(unsigned name) {
  gpuName_ = name;
  // Swapping with an empty vector gives the memory back, which `clear()` need not do; width and
  // height stay.
  std::vector<uint8_t>().swap(bitmap_.rgba);
}

Texture::~Texture() {
  if (gpuName_) released().push_back(gpuName_);
}

// Empties the list as it returns it, so no name is handed out twice.
std::vector<unsigned> takeReleasedGpuNames() { return std::exchange(released(), {}); }

}  // namespace engine
