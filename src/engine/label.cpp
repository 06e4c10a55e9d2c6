/*
 * Measures text through the device, turns it into textures on demand and draws them stacked from
 * the top down. A change of text goes through `relayout`, which sets the node's size and drops the
 * strips; the next `draw` then rasterises again. `stripsPpp_` records the density the strips were
 * made for, so a change of density also renews them.
 */
#include "engine/label.h"

#include <cmath>
#include <cstring>

#include "engine/renderer.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& font, float size, Size box,
                     TextAlign align, VerticalAlign valign) {
  auto* l = make<Label>();
  l->text_ = text;
  l->style_.font = font;
  l->style_.size = size;
  l->style_.align = align;
  l->box_ = box;
  l->valign_ = valign;
  l->relayout();
  return l;
}

void Label::relayout() {
  style_.wrapWidth = box_.width;
  // Without a device the text measures zero, so only the sides given in the box count.
  textSize_ = hasDevice() ? device().measureText(text_, style_) : Size{};
  setSize({box_.width > 0 ? box_.width : textSize_.width,
           box_.height > 0 ? box_.height : textSize_.height});
  strips_.clear();
  stripsPpp_ = 0;
  changed();
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void Label::rasterise(float pixelsPerPoint) {
  strips_.clear();
  stripsPpp_ = pixelsPerPoint;
  rasterHeight_ = 0;
  // Leaving here keeps `strips_` empty, so `draw` shows nothing and tries again the next time.
  if (text_.empty() || !hasDevice()) return;
  Bitmap whole = device().renderText(text_, style_, pixelsPerPoint);
  if (whole.empty()) return;
  rasterHeight_ = whole.height;
  size_t rowBytes = static_cast<size_t>(whole.width) * 4;
  for (int y = 0; y < whole.height; y += kStripRows) {
    // The last strip takes what is left: 5000 rows become 2048, 2048 and 904.
    int rows = std::min(kStripRows, whole.height - y);
    Bitmap strip{whole.width, rows, std::vector<uint8_t>(rowBytes * rows)};
    std::memcpy(strip.rgba.data(), whole.rgba.data() + rowBytes * y, rowBytes * rows);
    strips_.emplace_back(Texture::create(std::move(strip)));
  }
}

void Label::draw(DrawContext& ctx, const Affine& toWorld, float opacity) {
  if (text_.empty()) return;
  if (strips_.empty() || stripsPpp_ != ctx.pixelsPerPoint) rasterise(ctx.pixelsPerPoint);
  if (strips_.empty()) return;
  float ppp = stripsPpp_;
  float w = strips_.front()->width() / ppp;
  float h = rasterHeight_ / ppp;
  Size s = size();
  float x = 0;
  if (style_.align == TextAlign::Center) x = (s.width - w) / 2;
  if (style_.align == TextAlign::Right) x = s.width - w;
  float top = s.height;  // top edge of the text block, node space
  // With a node 40 high and text 20 high, `top` is 30, which leaves 10 above and 10 below.
  if (valign_ == VerticalAlign::Center) top = (s.height + h) / 2;
  if (valign_ == VerticalAlign::Bottom) top = h;
  // Snap to whole pixels so that text stays sharp.
  Vec2 origin = toWorld.apply(Vec2{x, top});
  // At 2 pixels per point an x of 10.3 becomes round(20.6) / 2 = 10.5, so `dx` is 0.2. One shift
  // serves all strips, which keeps them edge to edge.
  float sx = std::round(origin.x * ppp) / ppp, sy = std::round(origin.y * ppp) / ppp;
  float dx = sx - origin.x, dy = sy - origin.y;
  Color4B c = premultiply(color(), opacity);
  float y = top;
  for (auto& strip : strips_) {
    float sh = strip->height() / ppp;
    Vec2 a = toWorld.apply(Vec2{x, y - sh}), b = toWorld.apply(Vec2{x + w, y});
    ctx.list.quad(strip.get(), a + Vec2{dx, dy}, b + Vec2{dx, dy}, {{0, 0}, {1, 1}}, c);
    y -= sh;
  }
}

}  // namespace engine
