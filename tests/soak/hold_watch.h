// Watches the key packets that leave for the printer. A press count of 0 holds a key down; only
// the holds the controller means (a long press on a key button, a timed hold such as switching
// off) may send one. Any other would leave a key held that nobody lets go of. A step packet, one
// that lands on a value screen and steps the value there, may carry no more presses than walk
// that value's range from end to end in either of the panel's units, as the printer counts its
// range; any other packet no more than the widest range needs. More (a negative difference cast
// to 16 bits, a count made in a unit the panel is not in) runs the panel to the end of its range.
//
// Ownership: the app under test is not owned; the watch listens to its printer's key packets
// while it lives. Thread: the soak's only.
#pragma once

#include <cstddef>
#include <string>

#include "screens_fixture.h"

namespace soak {

class HoldWatch {
 public:
  explicit HoldWatch(screentest::Screens& app);
  ~HoldWatch();
  HoldWatch(const HoldWatch&) = delete;
  HoldWatch& operator=(const HoldWatch&) = delete;

  // After each of the user's steps: a message when a packet held a key that was not meant, or
  // carried more presses than its range needs.
  std::string look();

 private:
  // As the printer takes a packet: whether it steps a value further than the value's range.
  void taken(const sim::Bytes& packet);

  screentest::Screens& app_;
  size_t seen_ = 0;              // packets looked at so far
  unsigned long holdsSeen_ = 0;  // of them, those with a key and a press count of 0
  std::string overlong_;         // what the first packet with too many presses was
};

}  // namespace soak
