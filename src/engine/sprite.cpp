#include "engine/sprite.h"

#include <cmath>

#include "engine/renderer.h"
#include "engine/stage.h"

namespace engine {
namespace {

// Widens the span [lo, hi] about its middle to one pixel when it is thinner: a 1-point rule in a
// window of fewer pixels than points would otherwise cover no pixel centre and vanish.
void atLeastOnePixel(float& lo, float& hi, float pixelsPerPoint) {
  float pixel = 1 / pixelsPerPoint;
  if (pixelsPerPoint <= 0 || std::abs(hi - lo) >= pixel) return;
  float middle = (lo + hi) / 2, half = (hi < lo ? -pixel : pixel) / 2;
  lo = middle - half;
  hi = middle + half;
}

}  // namespace

Sprite* Sprite::create() { return make<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
  Sprite* s = create();
  s->setTexture(file);
  return s;
}

Sprite* Sprite::create(const std::string& file, Rect rect) {
  Sprite* s = create(file);
  s->setTextureRect(rect);
  return s;
}

Sprite* Sprite::createSolid(Size size, Color4B color) {
  Sprite* s = create();
  s->setTextureRect({{0, 0}, size});
  s->setColor(color);
  return s;
}

void Sprite::setTexture(const std::string& file) { setTexture(Stage::get().pictures().get(file)); }

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  Size whole = texture ? Size{float(texture->width()), float(texture->height())} : Size{};
  rect_ = {{0, 0}, whole};
  setSize(whole);
  changed();
}

void Sprite::setTextureRect(Rect rect) {
  rect_ = rect;
  setSize(rect.size);
  changed();
}

void Sprite::draw(DrawContext& ctx, const Affine& toWorld, float opacity) {
  if (size().width <= 0 || size().height <= 0) return;
  Rect uv;
  if (texture_) {
    float w = texture_->width(), h = texture_->height();
    uv = {{rect_.minX() / w, rect_.minY() / h}, {rect_.size.width / w, rect_.size.height / h}};
  }
  Vec2 a = toWorld.apply(Vec2{0, 0}), b = toWorld.apply(Vec2{size().width, size().height});
  if (!texture_) {  // a solid rectangle: rules and separators show at any density
    atLeastOnePixel(a.x, b.x, ctx.pixelsPerPoint);
    atLeastOnePixel(a.y, b.y, ctx.pixelsPerPoint);
  }
  ctx.list.quad(texture_.get(), a, b, uv, premultiply(color(), opacity));
}

}  // namespace engine
