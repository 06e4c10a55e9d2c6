// Sprites show a picture, a part of one, or (with no picture) a solid rectangle in the node's
// colour. They anchor at their centre. The node's colour tints the picture. A solid rectangle
// thinner than a pixel at the window's density is drawn one pixel thick, so thin rules never
// vanish.
//
// Ownership: reference-counted nodes; the sprite keeps its texture.
// Failure: a missing picture shows the placeholder (see pictures.h).
// Thread: engine thread only.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Sprite : public Node {
 public:
  // An empty sprite; give it a rectangle to make it a solid block of its colour.
  static Sprite* create();
  static Sprite* create(const std::string& file);
  // `rect` in picture pixels, origin at the picture's top-left.
  static Sprite* create(const std::string& file, Rect rect);
  // A solid rectangle of `size` in `color`.
  static Sprite* createSolid(Size size, Color4B color);

  // Shows the whole of another picture; the size follows it.
  void setTexture(const std::string& file);
  void setTexture(Texture* texture);
  Texture* texture() const { return texture_.get(); }
  // The part of the picture shown (pixels, origin top-left); the size follows it.
  void setTextureRect(Rect rect);

  void draw(DrawContext& ctx, const Affine& toWorld, float opacity) override;

 private:
  Ref<Texture> texture_;
  Rect rect_;
};

}  // namespace engine
