// Plain value types of design space: points, sizes, rectangles and colours. Y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0, height = 0;
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;
  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr bool contains(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  constexpr Rect intersect(const Rect& o) const {
    float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
    float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
    return {{x0, y0}, {std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

// Colour with components from 0 to 1, as drawn shapes take it.
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

// Scale, then move: the only transforms a node has (no rotation).
struct Affine {
  float sx = 1, sy = 1, tx = 0, ty = 0;
  constexpr Vec2 apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
  // This transform after `inner`: first `inner`, then this one.
  constexpr Affine operator*(const Affine& inner) const {
    return {sx * inner.sx, sy * inner.sy, sx * inner.tx + tx, sy * inner.ty + ty};
  }
  constexpr Rect apply(const Rect& r) const {
    Vec2 a = apply(r.origin), b = apply(Vec2{r.maxX(), r.maxY()});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
  }
};

}  // namespace engine
