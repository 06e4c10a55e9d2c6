// Watches the value screens the user has open: whenever such a screen takes a value as the
// printer's (its read at opening, or a save that ended without an error), the stand-in printer
// must hold that very value. Only values whose panel number is the app's number are watched.
//
// Ownership: the app under test is not owned; a watched screen is held weakly. Thread: the
// soak's only.
#pragma once

#include <string>

#include "engine/object.h"
#include "screens_fixture.h"

namespace soak {

class SaveWatch {
 public:
  explicit SaveWatch(screentest::Screens& app) : app_(app) {}

  // Looks at the screen shown now; a message when a value taken as stored is not in the printer.
  std::string look();
  // How many values were found in the printer, reads and saves apart.
  int readsChecked = 0, savesChecked = 0;

 private:
  screentest::Screens& app_;
  engine::WeakHandle screen_;
  int row_ = -1;
  int last_ = 0;
};

}  // namespace soak
