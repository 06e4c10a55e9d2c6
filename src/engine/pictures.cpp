/*
 * Answers a picture name with a texture: from the cache, by decoding the file, or with the
 * placeholder. lru_ holds the entries in order of use and index_ points into it by name, so these
 * two and bytes_ have to change together.
 */
#include "engine/pictures.h"

#include "engine/device.h"
#include "engine/missing.h"

namespace engine {
namespace {
size_t sizeOf(const Texture* t) { return static_cast<size_t>(t->width()) * t->height() * 4; }
}  // namespace

Texture* Pictures::get(const std::string& name) {
  if (auto it = index_.find(name); it != index_.end()) {
    // splice relinks the entry without moving it in memory, so the iterator kept in index_ stays
    // valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->texture.get();
  }
  if (missing_.count(name)) return placeholder();
  Texture* t = load(name);
  if (!t) {
    missing_[name] = true;
    noteMissing("picture", name);
    return placeholder();
  }
  lru_.push_front({name, t});
  index_[name] = lru_.begin();
  bytes_ += sizeOf(t);
  trim();
  return t;
}

Texture* Pictures::load(const std::string& name) {
  if (!hasDevice()) return nullptr;
  std::string path = device().assetPath(name);
  if (path.empty()) return nullptr;
  auto bytes = device().readFile(path);
  if (!bytes) return nullptr;
  auto bitmap = device().decodePicture(*bytes);
  if (!bitmap || bitmap->empty()) {
    logf(LogLevel::Error, "assets", "cannot decode %s", name.c_str());
    return nullptr;
  }
  return Texture::create(std::move(*bitmap));
}

Texture* Pictures::placeholder() {
  if (!placeholder_) {
    constexpr int kSide = 64, kCell = 8;
    Bitmap b{kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4)};
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // Pixel (8, 0) gives 1 + 0, which is odd, so white; pixel (8, 8) gives 2, which is even,
        // so magenta.
        bool odd = ((x / kCell) + (y / kCell)) % 2;
        uint8_t* p = &b.rgba[(y * kSide + x) * 4];
        p[0] = 255, p[1] = odd ? 255 : 0, p[2] = 255, p[3] = 255;
      }
    placeholder_ = Texture::create(std::move(b));
  }
  return placeholder_.get();
}

void Pictures::forget(const std::string& name) {
  auto it = index_.find(name);
  if (it == index_.end()) return;
  bytes_ -= sizeOf(it->second->texture.get());
  lru_.erase(it->second);
  index_.erase(it);
}

void Pictures::setBudget(size_t bytes) {
  budget_ = bytes;
  trim();
}

void Pictures::trim() {
  // Stopping at one entry keeps the picture that get() has just put in front, even when it alone
  // exceeds the budget.
  while (bytes_ > budget_ && lru_.size() > 1) {
    Entry& last = lru_.back();
    bytes_ -= sizeOf(last.texture.get());
    index_.erase(last.name);
    lru_.pop_back();
  }
}

}  // namespace engine
