// The seam between drawing and the GPU. The stage builds a draw list when something changed and
// hands it to the installed renderer; tests install one that records instead.
//
// Thread: engine thread only (the thread that owns the GL context).
#pragma once

#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace engine {

// Where the design area lands in the window's pixels (show-all: centred, uniformly scaled).
struct Viewport {
  int targetWidth = 0, targetHeight = 0;    // the whole drawable, pixels
  int x = 0, y = 0, width = 0, height = 0;  // the design area, pixels from the lower-left
  Size design;
  float pixelsPerPoint() const { return design.width > 0 ? width / design.width : 1.f; }
};

// Passed down while the stage visits the nodes.
struct DrawContext {
  DrawList& list;
  float pixelsPerPoint = 1;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void submit(const DrawList& list, const Viewport& viewport) = 0;
};

}  // namespace engine
