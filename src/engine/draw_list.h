// What one frame draws, as plain data: textured triangles in design points plus the commands that
// switch scissor and stencil clipping. Nodes append to it while the stage visits them; a renderer
// submits it.
//
// Thread: engine thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"
#include "engine/texture.h"

namespace engine {

struct Vertex {
  float x, y;          // design points
  float u, v;          // 0..1 within the texture; ignored for solid colour
  uint8_t r, g, b, a;  // premultiplied
};

struct DrawCommand {
  enum class Kind {
    Triangles,     // vertices [first, first + count), three per triangle
    ScissorOn,     // clip to `rect` (design points); replaces any box set before
    ScissorOff,    // no scissor clipping
    StencilBegin,  // what follows until StencilUse draws the mask, not colour
    StencilUse,    // what follows draws only inside the mask (outside when `inverted`)
    StencilEnd,    // what follows until StencilDone removes the mask again
    StencilDone,   // back to the enclosing mask, if any
  };
  Kind kind = Kind::Triangles;
  Ref<Texture> texture;  // null: solid colour
  uint32_t first = 0, count = 0;
  Rect rect;
  bool inverted = false;
};

class DrawList {
 public:
  // A quad given by its lower-left corner `a` and upper-right corner `b` in design points.
  // `uv` names the part of the texture, y down as in the picture (0,0 top-left).
  // Colours `c` are premultiplied by their alpha.
  void quad(Texture* texture, Vec2 a, Vec2 b, Rect uv, Color4B c);
  void solidRect(Vec2 a, Vec2 b, Color4B c) { quad(nullptr, a, b, {}, c); }
  // A filled convex polygon, as a fan from its first point.
  void polygon(const std::vector<Vec2>& points, Color4B c);
  void triangle(Vec2 p0, Vec2 p1, Vec2 p2, Color4B c);

  void scissorOn(Rect designRect);
  void scissorOff();
  void stencilBegin();
  void stencilUse(bool inverted);
  void stencilEnd();
  void stencilDone();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }
  void clear();

 private:
  void add(Texture* texture, const Vertex* v, size_t n);
  void command(DrawCommand::Kind kind);
  std::vector<Vertex> vertices_;
  std::vector<DrawCommand> commands_;
};

// Opaque colour times opacity, premultiplied.
Color4B premultiply(Color4B c, float opacity);

}  // namespace engine
