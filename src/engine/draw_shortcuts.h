// What a renderer may leave out of a draw list without changing a pixel: everything drawn before
// the last opaque colour quad that covers the whole design area with no clip in force, and the
// drawing of stencil masks that are plain rectangles with no clip around them, which a scissor
// box does for nothing.
//
// Thread: any; it only reads the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/draw_list.h"

namespace engine {

// Below this alpha a mask's pixel does not count, so transparent parts of a mask clip.
constexpr float kMaskCut = 0.01f;

struct DrawShortcuts {
  // Drawing starts at this command, from this many vertices into it; what comes before is hidden.
  size_t firstCommand = 0;
  uint32_t firstVertex = 0;
  // A StencilBegin whose mask is `rect`: its begin, mask and use commands become a scissor box,
  // and the StencilEnd at `end` with its mask and done commands lift it again.
  struct RectMask {
    Rect rect;
    size_t end = 0;
  };
  std::map<size_t, RectMask> rectMasks;
};

DrawShortcuts findShortcuts(const DrawList& list, Size design);

}  // namespace engine
