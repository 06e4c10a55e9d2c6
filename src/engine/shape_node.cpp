/*
 * Keeps a list of polygons in the node's own space and, when drawn, turns each into polygons in
 * world space: first the fill, then one thin quad for each edge of the border. Editing the list
 * calls `changed()`; drawing reads it and leaves it as it is.
 */
#include "engine/shape_node.h"

#include <cmath>

#include "engine/renderer.h"

namespace engine {
namespace {
Color4B bytes(Color4F c) {
  // Clamping before the cast keeps an out-of-range channel from wrapping: 1.2 gives 255, and 0.5
  // gives 127.5, which rounds to 128.
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

ShapeNode* ShapeNode::create() { return make<ShapeNode>(); }

void ShapeNode::drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth,
                            Color4F border) {
  if (points.size() < 3) return;
  shapes_.push_back({points, fill, borderWidth, border});
  changed();
}

void ShapeNode::drawSolidRect(Vec2 a, Vec2 b, Color4F color) {
  // Walks round the rectangle, so the outline never crosses itself.
  drawPolygon({a, {b.x, a.y}, b, {a.x, b.y}}, color);
}

void ShapeNode::clear() {
  shapes_.clear();
  changed();
}

Rect ShapeNode::contentBounds() const {
  if (shapes_.empty()) return {};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (auto& s : shapes_)
    for (Vec2 p : s.points) {
      // Half the border lies outside the outline: a border of 4 widens the box by 2 on each side.
      float pad = s.borderWidth / 2;
      x0 = std::min(x0, p.x - pad), y0 = std::min(y0, p.y - pad);
      x1 = std::max(x1, p.x + pad), y1 = std::max(y1, p.y + pad);
    }
  return {{x0, y0}, {x1 - x0, y1 - y0}};
}

void ShapeNode::draw(DrawContext& ctx, const Affine& toWorld, float opacity) {
  for (auto& s : shapes_) {
    std::vector<Vec2> world;
    world.reserve(s.points.size());
    for (Vec2 p : s.points) world.push_back(toWorld.apply(p));
    ctx.list.polygon(world, premultiply(bytes(s.fill), opacity));
    if (s.borderWidth <= 0 || s.border.a <= 0) continue;
    // Each edge as a band of the border's width centred on it.
    Color4B bc = premultiply(bytes(s.border), opacity);
    float half = s.borderWidth / 2 * std::abs(toWorld.sx);
    for (size_t i = 0; i < world.size(); ++i) {
      // The modulo joins the last point back to the first.
      Vec2 a = world[i], b = world[(i + 1) % world.size()];
      Vec2 d = b - a;
      float len = std::hypot(d.x, d.y);
      // A repeated point makes an edge of no length, which would divide by zero below.
      if (len <= 0) continue;
      // Perpendicular to the edge and `half` long: for (0,0) to (10,0) with half 2 it is (0,2), so
      // the band runs from y -2 to 2.
      Vec2 n{-d.y / len * half, d.x / len * half};
      ctx.list.polygon({a - n, b - n, b + n, a + n}, bc);
    }
  }
}

}  // namespace engine
