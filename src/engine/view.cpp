/*
 * Maps window pixels to design points and queues touches with the stage's dispatcher. The mapping
 * is worked out afresh from the frame and design sizes for each touch, so a queued touch keeps the
 * point it had on arrival even if the window changes before delivery.
 */
#include "engine/view.h"

#include <cmath>

#include "engine/stage.h"

namespace engine {

void View::setFrameSize(Size pixels) {
  if (pixels == frame_) return;
  frame_ = pixels;
  if (Stage::exists()) Stage::get().setNeedsRedraw();
}

void View::setDesignResolution(Size design, ResolutionPolicy) {
  design_ = design;
  if (Stage::exists()) {
    Stage::get().setDesignSize(design);
    Stage::get().setNeedsRedraw();
  }
}

Viewport View::viewport() const {
  Viewport v;
  v.targetWidth = static_cast<int>(frame_.width);
  v.targetHeight = static_cast<int>(frame_.height);
  v.design = design_;
  if (design_.width <= 0 || design_.height <= 0) return v;
  // The smaller ratio makes both sides fit. A 1080x2400 frame with a 1080x1920 design gives scale
  // 1, a 1080x1920 viewport and y = 240, half of the spare height.
  float scale = std::min(frame_.width / design_.width, frame_.height / design_.height);
  v.width = static_cast<int>(std::lround(design_.width * scale));
  v.height = static_cast<int>(std::lround(design_.height * scale));
  v.x = (v.targetWidth - v.width) / 2;
  v.y = (v.targetHeight - v.height) / 2;
  return v;
}

Vec2 View::toDesign(Vec2 windowPixel) const {
  Viewport v = viewport();
  float ppp = v.pixelsPerPoint();
  if (ppp <= 0) return {};
  // Flips y before the viewport offset is taken off: in that frame, window y 240 is 2160 from the
  // bottom and lands at 1920, the design's top edge.
  float fromBottom = frame_.height - windowPixel.y;
  return {(windowPixel.x - v.x) / ppp, (fromBottom - v.y) / ppp};
}

void View::touchBegan(int id, Vec2 windowPixel) {
  Stage::get().touches().began(id, toDesign(windowPixel));
}
void View::touchMoved(int id, Vec2 windowPixel) {
  Stage::get().touches().moved(id, toDesign(windowPixel));
}
void View::touchEnded(int id, Vec2 windowPixel) {
  Stage::get().touches().ended(id, toDesign(windowPixel));
}
void View::touchCancelled(int id) { Stage::get().touches().cancelled(id); }

}  // namespace engine
