// Pictures of the app package, decoded once through the device and kept in a cache bounded by
// size (least recently used go first; a texture still shown stays alive through its sprites).
//
// Failure: a picture that cannot be found or decoded is logged, noted as missing, and answered
// with a visible placeholder (a magenta and white checkerboard).
// Ownership: the stage owns the cache. Thread: engine thread only.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/texture.h"

namespace engine {

class Pictures {
 public:
  static constexpr size_t kDefaultBudget = 96u << 20;  // bytes of decoded pixels

  // `name` as the app names it, e.g. "images/btn_01.png".
  Texture* get(const std::string& name);
  Texture* placeholder();
  // Drops `name` from the cache (a picture shown once, such as the splash); sprites that still
  // show it keep it until they go.
  void forget(const std::string& name);
  void setBudget(size_t bytes);
  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string name;
    Ref<Texture> texture;
  };
  Texture* load(const std::string& name);
  void trim();
  std::list<Entry> lru_;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::unordered_map<std::string, bool> missing_;
  Ref<Texture> placeholder_;
  size_t budget_ = kDefaultBudget;
  size_t bytes_ = 0;
};

}  // namespace engine
