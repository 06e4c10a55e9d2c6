// Watches that a busy page looks busy: an error popup over a screen's operation takes the busy
// indicator down and keeps its text for the operation's end; once no popup stands, the indicator
// is up again or the operation is over (its text forgotten). A page that looks idle while its
// walk still drives the printer invites a second tap that starts a second walk beside the first.
// A popup answered by holding a key at the printer (Cancel) answers once the key is let go.
//
// Ownership: the app under test is not owned. Thread: the soak's only.
#pragma once

#include <string>

#include "screens_fixture.h"

namespace soak {

class BusyWatch {
 public:
  explicit BusyWatch(screentest::Screens& app) : app_(app) {}

  // Empty while no operation's indicator stays down with no popup over the page; else its
  // text, as a failure message naming the rule.
  std::string look();

 private:
  screentest::Screens& app_;
};

}  // namespace soak
