// Whether the texts of a drawn tree can be read where they stand: the ink of each label inside
// the window, and no text field or button drawn over it. Ink cut by a scrolling view's edge is the
// view's to show and is not judged; ink wholly outside the window is not shown at all.
//
// Thread: the caller's; the device must be usable there.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace harness {

// What of the labels under `root` (itself included) stands out of a window of `window` points or
// under a control drawn after it, one line each, led by the label's text.
std::vector<std::string> placedLabelFaults(engine::Node& root, engine::Size window);

}  // namespace harness
