// Watches what the user's touches set off: one touch runs at most one item (two items activated
// in one frame's touches come from one touch, as the soak's users end one touch a frame), and
// one tap leads to at most one page move (between one item's activation and the user's next
// touch, the app moves to at most one page). The moves are counted where the app records its
// current page.
//
// Ownership: the app under test is not owned; while it lives the watch is the items' activation
// observer. Thread: the soak's only.
#pragma once

#include <string>
#include <vector>

#include "screens_fixture.h"

namespace soak {

class TouchWatch {
 public:
  explicit TouchWatch(screentest::Screens& app);
  ~TouchWatch();
  TouchWatch(const TouchWatch&) = delete;
  TouchWatch& operator=(const TouchWatch&) = delete;

  // Empty while every touch so far ran one item at most and every tap moved one page at most;
  // else the first rule broken, as a failure message.
  std::string look();
  // When the user ran an item of the printer list that connects (a printer, or its info button,
  // whose screen connects to read it), since the last call.
  std::vector<double> takeListTaps();

 private:
  void activated(engine::MenuItem& item);
  void countMoves();

  screentest::Screens& app_;
  unsigned frame_ = 0;
  std::vector<std::string> items_;  // the items run in frame `frame_`
  std::string tapped_;              // the item of the last tap, as the user saw it
  std::vector<std::string> moves_;  // the pages moved to since that tap
  unsigned tapTouches_ = 0;         // the touches begun when that tap ran its item
  size_t logSeen_ = 0;
  std::string broken_;
  std::vector<double> listTaps_;
};

}  // namespace soak
