// Simulated touches for developer tools: each is handed to the engine thread and given to the
// view's touch entry points, as the window's own touches are.
//
// Thread: any. Points are in the view's frame (window pixels, origin top-left, y down).
#pragma once

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended };

void injectTouch(TouchPhase phase, int id, Vec2 framePoint);

}  // namespace engine
