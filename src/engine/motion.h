// Actions that move nodes, ease other actions, and repeat them.
//
// Moves are relative to where the node is when the move steps: two moves running on one node add
// up, and a move to a point aims from where the node stood at the move's start.
// Thread: engine thread only.
#pragma once

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine::actions {

IntervalAction* moveBy(float seconds, Vec2 by);
IntervalAction* moveTo(float seconds, Vec2 to);

// The same action with its progress reshaped.
IntervalAction* easeExponentialOut(IntervalAction* inner);
IntervalAction* easeExponentialInOut(IntervalAction* inner);
IntervalAction* easeSineOut(IntervalAction* inner);

// Runs `inner` again each time it ends, until stopped.
Action* repeatForever(IntervalAction* inner);

}  // namespace engine::actions
