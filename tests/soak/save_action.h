// The user who means to save: from the main menu, goes to a value screen (a number, a media value,
// a settings value), turns a picker to another legal value, taps Save, and lets the save watch see
// the result while the save runs, faults or not.
//
// Ownership: the app and the watch are not owned. Thread: the soak's only. Draws
// from its own generator, so the random user's choices stay as they were until the first save.
#pragma once

#include <random>
#include <string>

#include "save_watch.h"
#include "screens_fixture.h"

namespace soak {

class SaveAction {
 public:
  SaveAction(screentest::Screens& app, SaveWatch& watch, uint64_t seed)
      : app_(app), watch_(watch), rng_(seed) {}

  // Whether the user picks and saves now rather than acting at random: now and then, when the
  // main menu stands with nothing open over it.
  bool due();
  // One pick and save; says what it did. `problem` is set when the watch found a value taken as
  // stored that the printer does not hold.
  std::string act(std::string& problem);

 private:
  static constexpr double kPerAction = 1.0 / 4;

  bool atMainMenu();
  // A visible row of the main menu with this text, or null.
  engine::Label* menuRow(const std::string& text);
  // Drags the main menu until the row stands clear of the bars.
  bool bringIntoView(const std::string& text);
  // From the main menu, the group's row, to its value screen settled.
  bool open(const char* groupKey, const char* rowKey);

  screentest::Screens& app_;
  SaveWatch& watch_;
  std::mt19937_64 rng_;
};

}  // namespace soak
