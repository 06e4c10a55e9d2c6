// A node that draws filled shapes given in its own space: polygons (convex) with an optional
// border, and solid rectangles. Used as the stencil of stencil clips.
//
// Ownership: reference-counted node. Thread: engine thread only.
#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

class ShapeNode : public Node {
 public:
  static ShapeNode* create();
  void drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth = 0,
                   Color4F border = {0, 0, 0, 0});
  void drawSolidRect(Vec2 a, Vec2 b, Color4F color);  // corners `a` and `b`, opposite
  void clear();
  Rect contentBounds() const override;
  void draw(DrawContext& ctx, const Affine& toWorld, float opacity) override;

 private:
  struct Shape {
    std::vector<Vec2> points;
    Color4F fill;
    float borderWidth;
    Color4F border;
  };
  std::vector<Shape> shapes_;
};

}  // namespace engine
