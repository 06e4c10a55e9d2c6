// A sprite that shows a list of pictures one after another, 2.0 s each, for ever. Frames are
// loaded as they are shown. With no pictures there is nothing to show: null.
//
// Thread: engine thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"

namespace kit {

constexpr float kAnimationFrameSeconds = 2.0f;

// Scaled so that it is `width` wide, or at its natural size when `width` is 0.
engine::Sprite* createLoopingAnimation(const std::vector<std::string>& frames, float width = 0);

}  // namespace kit
