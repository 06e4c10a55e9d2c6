#include "engine/draw_shortcuts.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Kind = DrawCommand::Kind;
constexpr uint32_t kQuad = 6;

// The rectangle of the six vertices from `at` when they are a quad as DrawList::quad makes it.
std::optional<Rect> quadAt(const std::vector<Vertex>& v, uint32_t at) {
  const Vertex *ll = &v[at], *lr = &v[at + 1], *ur = &v[at + 2], *ul = &v[at + 5];
  auto same = [](const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y; };
  if (!same(v[at + 3], *ll) || !same(v[at + 4], *ur)) return std::nullopt;
  if (ll->y != lr->y || lr->x != ur->x || ur->y != ul->y || ul->x != ll->x) return std::nullopt;
  float x0 = std::min(ll->x, ur->x), y0 = std::min(ll->y, ur->y);
  return Rect{{x0, y0}, {std::max(ll->x, ur->x) - x0, std::max(ll->y, ur->y) - y0}};
}

// Whether every vertex of the quad from `at` has at least this alpha.
bool alphaAtLeast(const std::vector<Vertex>& v, uint32_t at, int alpha) {
  for (uint32_t i = at; i < at + kQuad; ++i)
    if (v[i].a < alpha) return false;
  return true;
}

// The rectangle of a command that is exactly one untextured quad that counts as a mask everywhere.
std::optional<Rect> maskQuad(const DrawList& list, size_t index) {
  if (index >= list.commands().size()) return std::nullopt;
  const DrawCommand& c = list.commands()[index];
  if (c.kind != Kind::Triangles || c.texture || c.count != kQuad) return std::nullopt;
  if (!alphaAtLeast(list.vertices(), c.first, static_cast<int>(std::ceil(kMaskCut * 255))))
    return std::nullopt;
  return quadAt(list.vertices(), c.first);
}

// The StencilEnd that closes the mask begun at `begin`, when no scissor command comes between
// (it would replace the box that stands in for the mask); 0 when there is none.
size_t closingEnd(const DrawList& list, size_t begin) {
  const auto& commands = list.commands();
  int nested = 0;
  for (size_t i = begin + 1; i < commands.size(); ++i) {
    switch (commands[i].kind) {
      case Kind::ScissorOn:
      case Kind::ScissorOff:
        return 0;
      case Kind::StencilBegin:
        ++nested;
        break;
      case Kind::StencilDone:
        --nested;
        break;
      case Kind::StencilEnd:
        if (nested == 0) return i;
        break;
      default:
        break;
    }
  }
  return 0;
}

}  // namespace

DrawShortcuts findShortcuts(const DrawList& list, Size design) {
  DrawShortcuts s;
  const auto& commands = list.commands();
  const auto& vertices = list.vertices();
  bool scissor = false;
  int masks = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    switch (c.kind) {
      case Kind::ScissorOn:
        scissor = true;
        break;
      case Kind::ScissorOff:
        scissor = false;
        break;
      case Kind::StencilBegin: {
        auto rect = maskQuad(list, i + 1);
        bool plain = rect && !scissor && masks == 0 && i + 2 < commands.size() &&
                     commands[i + 2].kind == Kind::StencilUse && !commands[i + 2].inverted;
        size_t end = plain ? closingEnd(list, i) : 0;
        if (end && maskQuad(list, end + 1) == rect && end + 2 < commands.size() &&
            commands[end + 2].kind == Kind::StencilDone)
          s.rectMasks[i] = {*rect, end};
        ++masks;
        break;
      }
      case Kind::StencilDone:
        --masks;
        break;
      case Kind::Triangles:
        if (c.texture || scissor || masks > 0) break;
        for (uint32_t q = 0; q + kQuad <= c.count; q += kQuad) {
          auto rect = quadAt(vertices, c.first + q);
          if (rect && alphaAtLeast(vertices, c.first + q, 255) && rect->minX() <= 0 &&
              rect->minY() <= 0 && rect->maxX() >= design.width && rect->maxY() >= design.height) {
            s.firstCommand = i;
            s.firstVertex = q;
          }
        }
        break;
      default:
        break;
    }
  }
  // Masks drawn before the first command are left out with it.
  std::erase_if(s.rectMasks, [&](const auto& m) { return m.first < s.firstCommand; });
  return s;
}

}  // namespace engine
