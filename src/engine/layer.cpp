/*
 * Gives layers the stage's design size in `init`, and lets a colour layer replace it with its own
 * size and fill its rectangle.
 */
#include "engine/layer.h"

#include "engine/renderer.h"
#include "engine/stage.h"

namespace engine {

Layer* Layer::create() { return make<Layer>(); }

bool Layer::init() {
  setIgnoresAnchor(true);
  setSize(Stage::get().designSize());
  return true;
}

ColorLayer* ColorLayer::create(Color4B color, Size size) { return make<ColorLayer>(color, size); }

ColorLayer::ColorLayer(Color4B color, Size size) : initialSize_(size) { setColor(color); }

bool ColorLayer::init() {
  Layer::init();
  // One positive side is enough to replace the window size, so {200, 0} is taken as it stands and
  // `draw` then skips it.
  if (initialSize_.width > 0 || initialSize_.height > 0) setSize(initialSize_);
  return true;
}

void ColorLayer::draw(DrawContext& ctx, const Affine& toWorld, float opacity) {
  if (color().a == 0 || size().width <= 0 || size().height <= 0) return;
  ctx.list.solidRect(toWorld.apply(Vec2{0, 0}), toWorld.apply(Vec2{size().width, size().height}),
                     premultiply(color(), opacity));
}

}  // namespace engine
