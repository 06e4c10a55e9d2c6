// The user once the faults have stopped: answers what is asked, backs out, reconnects, and gets
// to the main menu; then opens a setting and reads it. What a user would find broken comes back
// as a message.
//
// Ownership: the app under test is not owned. Thread: the soak's only.
#pragma once

#include <random>
#include <string>

#include "screens_fixture.h"

namespace soak {

class CalmUser {
 public:
  CalmUser(screentest::Screens& app, std::mt19937_64& rng) : app_(app), rng_(rng) {}

  // Empty once at the main menu with nothing running, else why not within `seconds`.
  std::string goHome(double seconds);
  // From the main menu, opens the sleep setting: empty when it shows the printer's value.
  std::string readSetting();

 private:
  bool atHome();
  // One step towards the main menu; says what it did.
  std::string stepHome();
  bool tapIfShown(engine::Node* node);
  bool bringIntoView(const std::string& text);
  std::string openSleep();
  // Takes a guided procedure the app left at the printer through to its end, by hand.
  void finishProcedureAtPrinter();

  screentest::Screens& app_;
  std::mt19937_64& rng_;
  int backTaps_ = 0;
  int searchWaits_ = 0;
};

}  // namespace soak
