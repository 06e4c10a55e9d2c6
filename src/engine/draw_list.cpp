/*
 * Records shapes as one growing vertex array and an ordered command list that indexes into it.
 * Shapes end in `add`, which extends the last triangle command when it can; a clip change appends
 * its own command, so shapes on either side of it never merge.
 */
#include "engine/draw_list.h"

namespace engine {

// Colour channels shrink with alpha. Alpha 128 at opacity 0.5 gives a = 0.251, so red 200 becomes
// 50 and the stored alpha 64.
Color4B premultiply(Color4B c, float opacity) {
  float a = c.a / 255.f * std::clamp(opacity, 0.f, 1.f);
  auto ch = [a](uint8_t v) { return static_cast<uint8_t>(std::lround(v * a)); };
  return {ch(c.r), ch(c.g), ch(c.b), static_cast<uint8_t>(std::lround(a * 255))};
}

void DrawList::add(Texture* texture, const Vertex* v, size_t n) {
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    // Only the last command may grow, so drawing order holds, and its vertices must end where the
    // new ones start.
    if (last.kind == DrawCommand::Kind::Triangles && last.texture.get() == texture &&
        last.first + last.count == vertices_.size()) {
      vertices_.insert(vertices_.end(), v, v + n);
      last.count += n;
      return;
    }
  }
  DrawCommand c;
  c.texture = texture;
  c.first = vertices_.size();
  c.count = n;
  vertices_.insert(vertices_.end(), v, v + n);
  commands_.push_back(std::move(c));
}

void DrawList::quad(Texture* texture, Vec2 a, Vec2 b, Rect uv, Color4B c) {
  // Positions grow upwards but v grows downwards, so the bottom corners take the larger v.
  float u0 = uv.minX(), u1 = uv.maxX(), v0 = uv.maxY(), v1 = uv.minY();  // v grows downwards
  Vertex ll{a.x, a.y, u0, v0, c.r, c.g, c.b, c.a}, lr{b.x, a.y, u1, v0, c.r, c.g, c.b, c.a};
  Vertex ur{b.x, b.y, u1, v1, c.r, c.g, c.b, c.a}, ul{a.x, b.y, u0, v1, c.r, c.g, c.b, c.a};
  // `quadAt` in the draw shortcuts recognises quads by this exact corner order; change both
  // together.
  const Vertex v[6] = {ll, lr, ur, ll, ur, ul};
  add(texture, v, 6);
}

void DrawList::triangle(Vec2 p0, Vec2 p1, Vec2 p2, Color4B c) {
  const Vertex v[3] = {{p0.x, p0.y, 0, 0, c.r, c.g, c.b, c.a},
                       {p1.x, p1.y, 0, 0, c.r, c.g, c.b, c.a},
                       {p2.x, p2.y, 0, 0, c.r, c.g, c.b, c.a}};
  add(nullptr, v, 3);
}

void DrawList::polygon(const std::vector<Vec2>& points, Color4B c) {
  // Four points give triangles 0-1-2 and 0-2-3; fewer than three points draw nothing.
  for (size_t i = 2; i < points.size(); ++i) triangle(points[0], points[i - 1], points[i], c);
}

void DrawList::command(DrawCommand::Kind kind) {
  DrawCommand c;
  c.kind = kind;
  commands_.push_back(std::move(c));
}

void DrawList::scissorOn(Rect designRect) {
  command(DrawCommand::Kind::ScissorOn);
  commands_.back().rect = designRect;
}
void DrawList::scissorOff() { command(DrawCommand::Kind::ScissorOff); }
void DrawList::stencilBegin() { command(DrawCommand::Kind::StencilBegin); }
void DrawList::stencilUse(bool inverted) {
  command(DrawCommand::Kind::StencilUse);
  commands_.back().inverted = inverted;
}
void DrawList::stencilEnd() { command(DrawCommand::Kind::StencilEnd); }
void DrawList::stencilDone() { command(DrawCommand::Kind::StencilDone); }

void DrawList::clear() {
  vertices_.clear();
  commands_.clear();
}

}  // namespace engine
