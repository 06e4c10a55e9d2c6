// Nested scissor boxes for clipping containers. The draw list only knows one box at a time, so
// an inner container clips to its box within the outer one's and, when it is done, puts the
// outer box back instead of switching clipping off.
//
// Thread: engine thread only (drawing).
#pragma once

#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace kit {

// Clips what is drawn from now on to `box` within the enclosing box.
void pushScissor(engine::DrawList& list, engine::Rect box);
// Back to the enclosing box, or to no clipping after the outermost one.
void popScissor(engine::DrawList& list);

}  // namespace kit
