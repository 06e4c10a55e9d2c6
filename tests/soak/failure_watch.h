// Watches that a popup telling the user an operation failed stays until it is answered: the
// unknown error an operation ends with, an operation refused for want of media. No error on the
// panel stands behind them, so nothing at the printer may take them away; only a popup's button
// may (its own, or another's that leaves the screen), or the screen that holds them leaving (a
// lost link's search, a tablet's page replaced).
//
// Ownership: the app under test is not owned. Thread: the soak's only.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "screens_fixture.h"

namespace soak {

class FailureWatch {
 public:
  explicit FailureWatch(screentest::Screens& app) : app_(app) {}

  // Looks at the running scene's popups at `now`; called between the soak's steps.
  void sample(double now);
  // Empty while the rule has held at every sample; else how it was broken.
  std::string look() const { return broken_; }

 private:
  struct Seen {
    engine::WeakHandle popup;
    engine::WeakHandle scene;  // the running scene when it was last seen
    // The screen in view when it was first seen, which made it: a tablet's page, whose popups
    // hang on the scene yet go a frame after the page has left, so a sample may still see them
    // with the next page in view.
    engine::WeakHandle screen;
    std::string what;
    size_t log;  // the app's log lines when it was last seen
  };

  screentest::Screens& app_;
  std::vector<Seen> seen_;
  std::string broken_;
};

}  // namespace soak
