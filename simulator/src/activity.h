#pragma once

// Something the printer does on its own once started: a print, a cut, a cleaning, a procedure.
// It is a list of steps; each shows its screen until its time is up, its condition holds (a
// cover, the valve) or, for prompts that ask for it, ENTER. A step whose condition already
// holds is skipped. Prints can be paused and cancelled.
//
// Thread: the printer's one thread.

#include <functional>
#include <string>
#include <vector>

#include "fixed_screens.h"
#include "machine.h"
#include "menu_tree.h"

namespace sim {

enum class Condition { None, CoverOpen, CoverClosed, ValveOpen, ValveClosed };

struct Step {
  Text top;
  Text bottom;
  double seconds = 0;      // > 0: shows this long
  bool countdown = false;  // the time left stands at columns 11 to 15 of line 2
  Condition until = Condition::None;
  Cover cover = Cover::Front;
  bool enter = false;                  // waits for ENTER
  bool pausable = false;               // a print: PAUSE pauses it, holding PAUSE cancels it
  std::function<void(Machine&)> done;  // what finishing this step changes
};

enum class Ending { BackToRow, Top };

struct ActivityPlan {
  std::vector<Step> steps;
  Ending ending = Ending::BackToRow;
  Job job;
};

// The plan for an action started from a menu row.
ActivityPlan planFor(Action action, const std::string& name, const std::string& detail);

class Activity {
 public:
  Activity(ActivityPlan plan, double now);

  bool finished() const { return index_ >= plan_.steps.size(); }
  Ending ending() const { return plan_.ending; }
  const Job& job() const { return plan_.job; }
  // Moves on as far as time, covers and the valve allow.
  void update(double now, Machine& machine);
  void enter(double now, Machine& machine);
  void pause(double now);
  void cancel(double now);
  bool paused() const { return paused_; }
  bool pausable() const;
  Lines lines(double now, Language language) const;
  // What the operator would do for the step shown now, if anything.
  bool asksForHands() const;
  void lendHands(Machine& machine) const;
  double shownSince() const { return stepStart_; }
  // A procedure asks for covers, the valve or ENTER; while it runs they raise no error.
  bool procedure() const { return procedure_; }

 private:
  bool holds(const Step& step, const Machine& machine) const;
  void next(double now, Machine& machine);

  ActivityPlan plan_;
  size_t index_ = 0;
  double stepStart_ = 0;
  double pausedAt_ = 0;
  bool paused_ = false;
  bool procedure_ = false;
};

}  // namespace sim
