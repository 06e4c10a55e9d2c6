/*
 * Draws a picture as a three by three grid whose corners keep their size while the edges and the
 * middle stretch to fill the node. `create` settles the part of the picture to use and its
 * stretchable centre; `draw` derives four column and four row edges from them, in picture pixels
 * and in node points, and emits a quad for each cell that has an area.
 */
#include "engine/nine_slice.h"

#include "engine/renderer.h"
#include "engine/stage.h"

namespace engine {

NineSliceSprite* NineSliceSprite::create(const std::string& file, Rect rect, Rect centre) {
  auto* s = make<NineSliceSprite>();
  s->texture_ = Stage::get().pictures().get(file);
  // An empty `rect` stands for the whole picture. It has to be settled first, because the default
  // centre is worked out from it.
  if (rect.size.width <= 0 || rect.size.height <= 0)
    rect = {{0, 0}, {float(s->texture_->width()), float(s->texture_->height())}};
  // Without a centre the middle third stretches: a rect 30 wide starting at 0 gets a centre from
  // 10 to 20.
  if (centre.size.width <= 0 || centre.size.height <= 0)
    centre = {{rect.minX() + rect.size.width / 3, rect.minY() + rect.size.height / 3},
              {rect.size.width / 3, rect.size.height / 3}};
  s->rect_ = rect;
  s->centre_ = centre;
  s->setSize(rect.size);
  return s;
}

NineSliceSprite* NineSliceSprite::create(const std::string& file) { return create(file, {}, {}); }

void NineSliceSprite::draw(DrawContext& ctx, const Affine& toWorld, float opacity) {
  Size s = size();
  if (!texture_ || s.width <= 0 || s.height <= 0) return;
  // Column and row edges in picture pixels (y down) and in node points (y up).
  float left = std::max(0.f, centre_.minX() - rect_.minX());
  float right = std::max(0.f, rect_.maxX() - centre_.maxX());
  float top = std::max(0.f, centre_.minY() - rect_.minY());
  float bottom = std::max(0.f, rect_.maxY() - centre_.maxY());
  // Caps larger than the node shrink in proportion, so a small button still shows its edges.
  float fx = left + right > s.width ? s.width / (left + right) : 1.f;
  // Height and width shrink separately. Caps of 20 and 20 on a node 30 wide get `fx` = 0.75, so
  // both become 15 wide and the middle column vanishes.
  float fy = top + bottom > s.height ? s.height / (top + bottom) : 1.f;
  const float px[4] = {rect_.minX(), centre_.minX(), centre_.maxX(), rect_.maxX()};
  const float py[4] = {rect_.minY(), centre_.minY(), centre_.maxY(), rect_.maxY()};
  const float nx[4] = {0, left * fx, s.width - right * fx, s.width};
  // Runs from the top down, against the node's axis, so that index `row` means the same edge here
  // as in `py`.
  const float ny[4] = {s.height, s.height - top * fy, bottom * fy, 0};
  float tw = texture_->width(), th = texture_->height();
  Color4B c = premultiply(color(), opacity);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Skips cells without width or height, such as a middle squeezed out by the caps or a border
      // the picture doesn't have.
      if (nx[col + 1] <= nx[col] || ny[row] <= ny[row + 1]) continue;
      Rect uv{{px[col] / tw, py[row] / th},
              {(px[col + 1] - px[col]) / tw, (py[row + 1] - py[row]) / th}};
      // The first corner is the lower left, hence `row + 1` for its y; the second is the upper
      // right.
      ctx.list.quad(texture_.get(), toWorld.apply(Vec2{nx[col], ny[row + 1]}),
                    toWorld.apply(Vec2{nx[col + 1], ny[row]}), uv, c);
    }
}

}  // namespace engine
