// Watches what the screens hold at the printer: every node with a panel waiter, a status
// listener or an interrupt listener is in view. It is on stage in the scene shown (or the one
// fading out, or in the scene about to come on stage), with every ancestor visible, and in a pager
// it is the page shown or a page still sliding: a page left behind another, or one whose slide out
// is over, reads the printer and hears its errors for a screen nobody sees.
//
// Ownership: the app under test is not owned. Thread: the soak's only.
#pragma once

#include <string>

#include "screens_fixture.h"

namespace soak {

class HolderWatch {
 public:
  explicit HolderWatch(screentest::Screens& app) : app_(app) {}

  // Empty while only nodes in view hold anything at the printer; else which node holds what,
  // as a failure message naming the rule.
  std::string look();

 private:
  screentest::Screens& app_;
};

}  // namespace soak
