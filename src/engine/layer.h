// Layers: window-sized nodes placed by their lower-left corner whatever their anchor. A colour
// layer fills its rectangle with one colour (alpha included).
//
// Ownership: reference-counted nodes (see node.h). Thread: engine thread only.
#pragma once

#include "engine/node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
};

class ColorLayer : public Layer {
 public:
  // Window-sized unless `size` is given.
  static ColorLayer* create(Color4B color, Size size = {});
  explicit ColorLayer(Color4B color = {0, 0, 0, 0}, Size size = {});
  bool init() override;
  void draw(DrawContext& ctx, const Affine& toWorld, float opacity) override;

 private:
  Size initialSize_;
};

}  // namespace engine
