#include "support/placed_text.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/device.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/text_field.h"

namespace harness {
namespace {

// Boxes meet rather than overlap when they share less than this many points either way: a
// rounded position may put two neighbours a fraction into each other.
constexpr float kTouching = 1;

// One node as drawn: its box in the window and the clip of the views it stands in.
struct Drawn {
  engine::Node* node;
  engine::Rect box;
  std::optional<engine::Rect> clip;
};

// The visible nodes under `n` in the order they are drawn: children with negative z, the node,
// the rest.
void drawOrder(engine::Node* n, std::optional<engine::Rect> clip, std::vector<Drawn>& out) {
  if (!n->visible() || n->opacity() == 0) return;
  std::optional<engine::Rect> inner = clip;
  if (std::optional<engine::Rect> own = n->clipBox()) inner = clip ? clip->intersect(*own) : *own;
  const auto& children = n->children();
  size_t i = 0;
  for (; i < children.size() && children[i]->z() < 0; ++i) drawOrder(children[i].get(), inner, out);
  out.push_back({n, n->worldBox(), clip});
  for (; i < children.size(); ++i) drawOrder(children[i].get(), inner, out);
}

bool inside(const engine::Rect& in, const engine::Rect& out) {
  return in.minX() >= out.minX() - kTouching && in.maxX() <= out.maxX() + kTouching &&
         in.minY() >= out.minY() - kTouching && in.maxY() <= out.maxY() + kTouching;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  engine::Rect both = a.intersect(b);
  return both.size.width > kTouching && both.size.height > kTouching;
}

bool isAncestor(const engine::Node* of, const engine::Node* n) {
  for (const engine::Node* p = n->parent(); p; p = p->parent())
    if (p == of) return true;
  return false;
}

std::string where(const engine::Rect& r) {
  char s[96];
  std::snprintf(s, sizeof s, "%.0f-%.0f x %.0f-%.0f", static_cast<double>(r.minX()),
                static_cast<double>(r.maxX()), static_cast<double>(r.minY()),
                static_cast<double>(r.maxY()));
  return s;
}

// Where the ink of a label stands in the window, drawn at one pixel a point and placed in its box
// as the label places its text; empty when nothing is inked.
std::optional<engine::Rect> inkBox(const engine::Label& label) {
  engine::Bitmap b = engine::device().renderText(label.string(), label.style(), 1);
  int x0 = b.width, x1 = -1, y0 = b.height, y1 = -1;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (b.rgba[(static_cast<size_t>(y) * b.width + x) * 4 + 3]) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return std::nullopt;
  engine::Size s = label.size();
  float w = static_cast<float>(b.width), h = static_cast<float>(b.height);
  float left = 0;
  if (label.style().align == engine::TextAlign::Center) left = (s.width - w) / 2;
  if (label.style().align == engine::TextAlign::Right) left = s.width - w;
  float top = s.height;  // the bitmap's top edge, y up
  if (label.verticalAlign() == engine::VerticalAlign::Center) top = (s.height + h) / 2;
  if (label.verticalAlign() == engine::VerticalAlign::Bottom) top = h;
  engine::Rect ink{{left + x0, top - (y1 + 1)},
                   {static_cast<float>(x1 + 1 - x0), static_cast<float>(y1 + 1 - y0)}};
  return label.worldTransform().apply(ink);
}

const char* controlKind(engine::Node* n) {
  if (dynamic_cast<engine::TextField*>(n)) return "text field";
  if (dynamic_cast<engine::MenuItem*>(n)) return "button";
  return nullptr;
}

}  // namespace

std::vector<std::string> placedLabelFaults(engine::Node& root, engine::Size window) {
  std::vector<Drawn> drawn;
  drawOrder(&root, std::nullopt, drawn);
  const engine::Rect screen{{0, 0}, window};
  std::vector<std::string> out;
  for (size_t i = 0; i < drawn.size(); ++i) {
    auto* label = dynamic_cast<engine::Label*>(drawn[i].node);
    if (!label || label->string().empty()) continue;
    std::optional<engine::Rect> ink = inkBox(*label);
    if (!ink) continue;
    const engine::Rect box = *ink;
    // Scrolled partly out of the part of its view that is on the screen, or not on the screen at
    // all.
    if (drawn[i].clip && !inside(box, drawn[i].clip->intersect(screen))) continue;
    if (!overlap(box, screen)) continue;
    const std::string name = "\"" + label->string() + "\" ";
    if (!inside(box, screen))
      out.push_back(name + "stands at " + where(box) + ", out of the window's " + where(screen));
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      const char* kind = controlKind(drawn[j].node);
      if (!kind || isAncestor(drawn[j].node, label)) continue;
      // A control shows only inside the views it stands in.
      engine::Rect control = drawn[j].clip ? drawn[j].box.intersect(*drawn[j].clip) : drawn[j].box;
      if (!overlap(box, control)) continue;
      out.push_back(name + "at " + where(box) + " is under a " + kind + " at " + where(control));
    }
  }
  return out;
}

}  // namespace harness
