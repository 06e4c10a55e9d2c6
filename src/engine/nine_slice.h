// A picture cut into nine parts that stretches to any size: the corners keep their size, the
// edges stretch along, the centre both ways. Anchors at its centre.
//
// Ownership: reference-counted node. Thread: engine thread only.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class NineSliceSprite : public Node {
 public:
  // `rect`: the part of the picture used (pixels, origin top-left). `centre`: the stretching
  // middle part within `rect`, as a rectangle in the same pixels; an empty one takes the middle
  // third. Starts at the size of `rect`.
  static NineSliceSprite* create(const std::string& file, Rect rect, Rect centre);
  static NineSliceSprite* create(const std::string& file);

  void draw(DrawContext& ctx, const Affine& toWorld, float opacity) override;

 private:
  Ref<Texture> texture_;
  Rect rect_, centre_;
};

}  // namespace engine
