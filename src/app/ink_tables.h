// The status screen's ink tables: for each ink type code the picture and bar colour of every slot,
// and the names that the ink error message starts with.
//
// Thread: constant data.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace app::ink {

struct Slot {
  std::string picture;
  engine::Color4B bar;
};

// The slots drawn for an ink type on a printer with `slots` ink slots (4 or 8): 4 entries when
// the printer has 4 slots and the ink set has its own 4-slot pictures, else 8. The last entry's
// bar is always black.
std::vector<Slot> slotsFor(int inkType, int slots);
// The name that an ink error of `slot` (0-based) starts with; empty when that slot is not shown.
std::string errorName(int inkType, int slots, int slot);
// The frames of the ink error's animation, one of them in the app's language.
std::vector<std::string> errorFrames();

}  // namespace app::ink
