// Watches the error popups the user sees: one standing error shows one popup, however often the
// printer reports it; and once the faults stop and the user has answered each error that stands
// once, none of the popups that stood is left. A popup's error is known by its tag, or, untagged
// (the ink popup, a test print's pause prompt), by its message.
//
// Ownership: the app under test is not owned. Thread: the soak's only.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "screens_fixture.h"

class PopupPlugin;

namespace soak {

// The error code a popup tells, by its tag or its message; 0 for a popup of no error.
int errorCodeOf(PopupPlugin* popup);
// A popup as a failure message names it: its error, else the start of its message.
std::string describePopup(PopupPlugin* popup);

class PopupWatch {
 public:
  // The user's answers draw from a generator of their own, apart from the random user's.
  PopupWatch(screentest::Screens& app, uint64_t seed) : app_(app), rng_(seed) {}

  // Empty while no error code has two popups on the running scene; else which codes, as a
  // failure message naming the rule.
  std::string look();
  // Right after the faults stop: the user answers the popups that stand, front first, once for
  // each error among them and once for each other popup (answering too, uncounted, any that come
  // up in front meanwhile); then none of those that stood may be left. Empty when none is, or
  // when the user could not reach them (a picker or the busy indicator in front).
  std::string answerWhatStands();

 private:
  screentest::Screens& app_;
  std::mt19937_64 rng_;
};

}  // namespace soak
