// Watches the key packets that leave for the printer. A press count of 0 holds a key down; only
// the holds the controller means (a long press on a key button, a timed hold such as switching
// off) may send one. Any other would leave a key held that nobody lets go of. A count above what
// the widest range can need (a negative difference cast to 16 bits) runs the panel to the end of
// its range.
//
// Ownership: the app under test is not owned. Thread: the soak's only.
#pragma once

#include <cstddef>
#include <string>

#include "screens_fixture.h"

namespace soak {

class HoldWatch {
 public:
  explicit HoldWatch(screentest::Screens& app) : app_(app) {}

  // After each of the user's steps: a message when a packet held a key that was not meant, or
  // carried more presses than any range needs.
  std::string look();

 private:
  screentest::Screens& app_;
  size_t seen_ = 0;              // packets looked at so far
  unsigned long holdsSeen_ = 0;  // of them, those with a key and a press count of 0
  std::string overlong_;         // the first packet with too many presses
};

}  // namespace soak
