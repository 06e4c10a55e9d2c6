/*
 * Turns a printer action into a list of display steps and plays them against the clock and the
 * machine. A timed step ends when its seconds are over, a prompt when the cover or valve is in the
 * wanted position, and a question when Enter is given. The update has to be called as time passes
 * and after the machine changes, since nothing moves by itself. Pausing and cancelling work only
 * on steps marked pausable, which here means the test print.
 */
#include "activity.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {

namespace {

constexpr double kTestPrintSeconds = 8;
constexpr double kTestCutSeconds = 4;
constexpr double kSheetCutSeconds = 3;
constexpr double kCancelSeconds = 2;
constexpr double kDamperSeconds = 8;
constexpr double kCirculateSeconds = 12;
constexpr double kFillingSeconds = 6;
constexpr double kDrainSeconds = 6;
constexpr double kBlankSeconds = 1;

const Text kBlank{"                "};

Step show(const Text& top, const Text& bottom, double seconds, bool countdown = false) {
  Step step;
  step.top = top;
  step.bottom = bottom;
  step.seconds = seconds;
  step.countdown = countdown;
  return step;
}

// The condition alone ends this step. The cover is looked at only for the two cover conditions, so
// valve prompts leave the default.
Step prompt(const texts::Prompt& p, Condition until, Cover cover = Cover::Front) {
  Step step;
  step.top = p.top;
  step.bottom = p.bottom;
  step.until = until;
  step.cover = cover;
  return step;
}

Step askEnter(const texts::Prompt& p) {
  Step step;
  step.top = p.top;
  step.bottom = p.bottom;
  step.enter = true;
  return step;
}

// The one builder that marks its step pausable.
Step print(const Text& bottom, double seconds) {
  Step step = show(texts::performing(), bottom, seconds);
  step.pausable = true;
  return step;
}

double cleaningSeconds(Action action) {
  switch (action) {
    case Action::NormalCleaning:
      return 12;
    case Action::MediumCleaning:
      return 18;
    case Action::PowerfulCleaning:
      return 24;
    // SuperCleaning is the one action planFor sends here.
    default:
      return 30;
  }
}

using C = Condition;

// Conditions are states, not events: a prompt to open a cover that is already open is passed at
// once. Hence cover L is closed again before each further prompt to open it.
std::vector<Step> manualCleaning() {
  using namespace texts;
  return {prompt(openCoverL(), C::CoverOpen, Cover::Left),
          askEnter(removeRail()),
          prompt(closeCoverL(), C::CoverClosed, Cover::Left),
          prompt(openCoverL(), C::CoverOpen, Cover::Left),
          prompt(openCoverR(), C::CoverOpen, Cover::Right),
          askEnter(finished()),
          prompt(closeCoverR(), C::CoverClosed, Cover::Right),
          prompt(closeCoverL(), C::CoverClosed, Cover::Left),
          prompt(openCoverL(), C::CoverOpen, Cover::Left),
          askEnter(replaceRail()),
          prompt(closeCoverL(), C::CoverClosed, Cover::Left)};
}

// Opening the tray: cover R, the valve, and back.
std::vector<Step> trayOpening() {
  using namespace texts;
  // Ends with cover R still open; both callers add the step that closes it.
  return {prompt(openCoverR(), C::CoverOpen, Cover::Right), prompt(openValve(), C::ValveOpen),
          prompt(closeCoverR(), C::CoverClosed, Cover::Right),
          prompt(openCoverR(), C::CoverOpen, Cover::Right), prompt(closeValve(), C::ValveClosed)};
}

}  // namespace

ActivityPlan planFor(Action action, const std::string& name, const std::string& detail) {
  using namespace texts;
  ActivityPlan plan;
  plan.job = {name, detail, false};
  switch (action) {
    case Action::TestPrint:
      plan.steps = {print(testPrintRunning(), kTestPrintSeconds)};
      break;
    case Action::TestCut:
      plan.steps = {show(performingCut(), testCutRunning(), kTestCutSeconds)};
      break;
    case Action::SheetCut:
      plan.steps = {show(sheetCutting(), kBlank, kSheetCutSeconds)};
      plan.ending = Ending::Top;
      break;
    case Action::NormalCleaning:
    case Action::MediumCleaning:
    case Action::PowerfulCleaning:
    case Action::SuperCleaning:
      plan.steps = {show(cleaningRunning(), kBlank, cleaningSeconds(action), true)};
      break;
    case Action::DamperCleaning:
      plan.steps = {show(processing(), kBlank, kDamperSeconds)};
      break;
    case Action::CirculateInk:
      plan.steps = {show(circulating(), kBlank, kCirculateSeconds, true)};
      break;
    case Action::ManualCleaning:
      plan.steps = manualCleaning();
      break;
    case Action::ReplaceWiper:
      plan.steps = {prompt(openCoverR(), C::CoverOpen, Cover::Right), askEnter(finished()),
                    prompt(closeCoverR(), C::CoverClosed, Cover::Right)};
      break;
    case Action::ReplaceKnife:
      plan.steps = {prompt(openFront(), C::CoverOpen, Cover::Front), askEnter(finished()),
                    prompt(closeFront(), C::CoverClosed, Cover::Front)};
      break;
    case Action::DrainBottle: {
      Step reset = askEnter(resetCounter());
      // Runs as the second question is answered, so the counter stays as it is until both are
      // confirmed.
      reset.done = [](Machine& machine) { machine.wasteBottle = 0; };
      plan.steps = {askEnter(emptyBottle()), reset};
      break;
    }
    case Action::TrayCleaning:
      plan.steps = trayOpening();
      plan.steps.push_back(askEnter(finished()));
      plan.steps.push_back(prompt(closeCoverR(), C::CoverClosed, Cover::Right));
      plan.steps.push_back(show(filling(), kBlank, kFillingSeconds, true));
      break;
    case Action::DrainTray:
      plan.steps = trayOpening();
      plan.steps.push_back(prompt(closeCoverR(), C::CoverClosed, Cover::Right));
      plan.steps.push_back(show(kBlank, kBlank, kBlankSeconds));
      plan.steps.push_back(show(processing(), kBlank, kDrainSeconds));
      plan.ending = Ending::Top;
      break;
    // These get a plan without steps.
    case Action::BasePoint:
    case Action::FactoryDefault:
    case Action::None:
      break;
  }
  return plan;
}

Activity::Activity(ActivityPlan plan, double now) : plan_(std::move(plan)), stepStart_(now) {
  // True if some step needs a person. It is worked out from the first plan and stays so after
  // cancel() replaces the steps.
  procedure_ = std::any_of(plan_.steps.begin(), plan_.steps.end(),
                           [](const Step& step) { return step.enter || step.until != C::None; });
}

bool Activity::holds(const Step& step, const Machine& machine) const {
  switch (step.until) {
    case C::CoverOpen:
      return machine.coverOpen(step.cover);
    case C::CoverClosed:
      return !machine.coverOpen(step.cover);
    case C::ValveOpen:
      return machine.valveOpen;
    case C::ValveClosed:
      return !machine.valveOpen;
    case C::None:
      // Timed steps and questions never end by a condition.
      return false;
  }
  return false;
}

// Needs a current step. Its done hook runs before the index moves on.
void Activity::next(double now, Machine& machine) {
  if (plan_.steps[index_].done) plan_.steps[index_].done(machine);
  ++index_;
  stepStart_ = now;
}

// One call can pass several steps. With steps of 1 s and 6 s begun at 0, an update at 3 ends the
// first at 1, and the second has then run for 2 s.
void Activity::update(double now, Machine& machine) {
  while (!finished() && !paused_) {
    const Step& step = plan_.steps[index_];
    if (step.seconds > 0) {
      if (now - stepStart_ < step.seconds) return;
      // A step that ran out at some moment before `now` ends then, not now.
      const double end = stepStart_ + step.seconds;
      next(end, machine);
      continue;
    }
    if (step.until != C::None && holds(step, machine)) {
      next(now, machine);
      continue;
    }
    return;
  }
}

// Ignored while paused and on steps that do not ask for Enter. The update then passes following
// prompts whose condition already holds.
void Activity::enter(double now, Machine& machine) {
  if (finished() || paused_) return;
  if (plan_.steps[index_].enter) {
    next(now, machine);
    update(now, machine);
  }
}

bool Activity::pausable() const { return !finished() && plan_.steps[index_].pausable; }

// Switches between paused and running. A print begun at 0, paused at 3 and resumed at 10 gets 7 as
// its start, so 5 of its 8 seconds are left.
void Activity::pause(double now) {
  if (!pausable()) return;
  if (paused_) {
    stepStart_ += now - pausedAt_;  // the print goes on where it stopped
    paused_ = false;
  } else {
    pausedAt_ = now;
    paused_ = true;
  }
}

// Works on a paused print too. The remaining steps give way to one short message, which is not
// pausable, so a second cancel does nothing.
void Activity::cancel(double now) {
  if (!pausable()) return;
  paused_ = false;
  plan_.job.cancelled = true;
  plan_.steps = {show(texts::canceling(), kBlank, kCancelSeconds)};
  plan_.ending = Ending::Top;
  index_ = 0;
  stepStart_ = now;
}

Lines Activity::lines(double now, Language language) const {
  if (finished()) return {};
  if (paused_) return {texts::cancelPrompt1().in(language), texts::cancelPrompt2().in(language)};
  const Step& step = plan_.steps[index_];
  Lines lines{fit(step.top.in(language)), fit(step.bottom.in(language))};
  if (step.countdown) {
    // Rounded up, so 11.5 s left shows 00:12 and zero appears only when the time is over. A clock
    // read late stays at zero.
    const int left = std::max(0, static_cast<int>(std::ceil(step.seconds - (now - stepStart_))));
    char clock[8];
    // 90 s gives 01:30; minutes stop at 99 to keep two digits, and the five characters start at
    // column 11.
    std::snprintf(clock, sizeof clock, "%02d:%02d", std::min(left / 60, 99), left % 60);
    lines.bottom = place(lines.bottom, 11, clock);
  }
  return lines;
}

// True while a cover or valve is waited for, not for a question that wants Enter.
bool Activity::asksForHands() const {
  return !finished() && !paused_ && plan_.steps[index_].until != C::None;
}

// Puts the cover or valve where the current step wants it. The step itself ends at the next
// update.
void Activity::lendHands(Machine& machine) const {
  if (!asksForHands()) return;
  const Step& step = plan_.steps[index_];
  switch (step.until) {
    case C::CoverOpen:
    case C::CoverClosed:
      // One comparison serves both cases: open when the step waits for open, closed otherwise.
      machine.covers[static_cast<size_t>(step.cover)] = step.until == C::CoverOpen;
      break;
    case C::ValveOpen:
    case C::ValveClosed:
      machine.valveOpen = step.until == C::ValveOpen;
      break;
    case C::None:
      break;
  }
}

}  // namespace sim
