/*
 * Runs the front panel as layers: the power state comes first, then an error, then a running
 * activity, then the menus, and both presses and drawing ask them in that order. Presses reach
 * pressOne, and a request that comes back from the navigator goes to start, which either acts at
 * once or creates an activity. The caller passes the time in as seconds, and update must be called
 * again and again, since long presses, repeats, timeouts and the progress of activities are found
 * there. Errors that mirror the machine's state come and go in update too.
 */
#include "panel.h"

#include <algorithm>

#include "fixed_screens.h"
#include "value_table.h"

namespace sim {

namespace {

constexpr double kLongPress = 1.0;    // PAUSE cancels, POWER switches off
constexpr double kRepeatDelay = 0.5;  // a held arrow starts repeating
constexpr double kRepeatPeriod = 0.1;
constexpr double kBannerSeconds = 2.0;
// Seconds without a key before an open menu returns to the top screen.
constexpr double kMenuFallBack = 60.0;
// How long an error or a prompt stands before the operator deals with it.
constexpr double kOperatorDelay = 3.0;
constexpr double kByItselfSeconds = 3.0;
constexpr int kSecondsPerMinute = 60;

bool isArrow(Key key) {
  return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

// Gauges of the ink screen that blinks: digit and one gauge cell per slot, two slots a column pair.
Lines compactGauges(const Machine& machine) {
  Lines lines;
  for (int slot = 0; slot < machine.facts().inkSlots; ++slot) {
    std::string& line = slot < 4 ? lines.top : lines.bottom;
    const size_t column = static_cast<size_t>(2 * (slot % 4));
    // Rounds up, so that any ink at all shows: 1 tenth gives one column, 5 give three, 9 and 10
    // both give the full five. Only 0 leaves the cell blank.
    const int columns = (machine.inkTenths(slot) + 1) / 2;
    line[column] = static_cast<char>('1' + slot);
    line[column + 1] =
        columns == 0 ? ' ' : static_cast<char>(barGlyphSlot(machine.config().newMenu, columns));
  }
  return lines;
}

}  // namespace

Panel::Panel(Machine& machine, PanelEvents events)
    : machine_(machine), events_(std::move(events)), navigator_(machine) {}

void Panel::press(uint16_t keys, int count, double now) {
  // Even a key that has no effect counts as activity and puts off the menu timeout and sleep.
  lastKey_ = now;
  // POWER with MENU switches on into the set-up screens.
  if (keys == (mask::kPower | mask::kMenu)) {
    // Works only from off; in other states the pair is ignored. The units are copied, so the
    // choices stay a draft until the last screen is entered.
    if (power_ == Power::Off) {
      power_ = Power::Setup;
      setupStage_ = 0;
      setupUnits_ = machine_.units();
    }
    return;
  }
  const std::optional<Key> key = keyOf(keys);
  if (!key) return;
  // The presses are handled one by one, because each may change the state the next one meets, for
  // example by starting a job.
  for (int i = 0; i < count; ++i) pressOne(*key, now);
}

void Panel::pressOne(Key key, double now) {
  switch (power_) {
    case Power::Off:
      if (key == Key::Power) {
        power_ = Power::Banner;
        bannerUntil_ = now + kBannerSeconds;
      }
      return;
    case Power::Banner:
      return;
    case Power::Setup:
      pressSetup(key, now);
      return;
    // Only MENU wakes the panel, and that press is used up: it leads to the top screen and does
    // not move in the menus.
    case Power::Asleep:
      if (key == Key::Menu) {
        power_ = Power::On;
        navigator_.toTop();
      }
      return;
    case Power::On:
      break;
  }
  // An error takes every press, so nothing behind it moves. Its rule decides whether ENTER or
  // PAUSE ends it; an activity behind it is kept.
  if (error_) {
    const ErrorRule rule = errorRule(error_->screen);
    if ((key == Key::Enter && rule.clearing == Clearing::Enter) ||
        (key == Key::Pause && rule.pauseAnswers)) {
      error_.reset();
    }
    return;
  }
  if (activity_) {
    if (key == Key::Enter) activity_->enter(now, machine_);
    if (key == Key::Pause) activity_->pause(now);
    // Brings the activity up to date at once, so that one ended by this press is finished without
    // waiting for the next tick.
    update(now);
    return;
  }
  if (std::optional<Request> request = navigator_.press(key)) start(*request, now);
}

// UP and DOWN do the same, since each screen has just two choices. Other keys except ENTER are
// ignored.
void Panel::pressSetup(Key key, double now) {
  if (key == Key::Up || key == Key::Down) {
    switch (setupStage_) {
      case 0:
        setupUnits_.language =
            setupUnits_.language == Language::English ? Language::Japanese : Language::English;
        break;
      case 1:
        setupUnits_.inch = !setupUnits_.inch;
        break;
      default:
        setupUnits_.fahrenheit = !setupUnits_.fahrenheit;
        break;
    }
  } else if (key == Key::Enter) {
    // The stage runs 0, 1, 2, so the third ENTER makes it 3. Only then do the drafted units reach
    // the machine; switching off earlier drops them.
    if (++setupStage_ == 3) {
      machine_.changeUnits(setupUnits_);
      power_ = Power::On;
      navigator_.toTop();
      lastKey_ = now;
    }
  }
}

// Replaces any earlier hold. PAUSE and POWER send no press from here, because their long press is
// timed in update; other keys act once right away.
void Panel::hold(uint16_t keys, double now) {
  release();
  held_ = keys;
  heldSince_ = now;
  heldActed_ = false;
  lastKey_ = now;
  const std::optional<Key> key = keyOf(keys);
  if (!key) return;
  if (*key == Key::Pause) {
    // Holding PAUSE in a print first shows the cancel prompt.
    if (power_ == Power::On && activity_ && activity_->pausable() && !activity_->paused()) {
      activity_->pause(now);
    }
    return;
  }
  if (*key == Key::Power) return;
  pressOne(*key, now);
  nextRepeat_ = now + kRepeatDelay;
}

// Clearing the keys is enough: hold sets the times and the acted flag anew.
void Panel::release() { held_ = 0; }

// Setting the base point and restoring the defaults take effect at once and only record a job.
// Other actions run as an activity, except a test print without media, which ends in an error and
// records nothing.
void Panel::start(const Request& request, double now) {
  switch (request.action) {
    case Action::BasePoint:
      machine_.basePointSet = true;
      machine_.jobs.push_back({request.name, "", false});
      navigator_.toTop();
      return;
    case Action::FactoryDefault:
      machine_.factoryDefault();
      machine_.jobs.push_back({request.name, "", false});
      navigator_.mediaChanged();
      return;
    case Action::TestPrint:
      if (!machine_.media) {
        raiseError(ErrorScreen::SheetNotLoaded, "", now);
        return;
      }
      break;
    default:
      break;
  }
  activity_.emplace(planFor(request.action, request.name, request.detail), now);
  // The first update comes at once, so a plan with nothing to wait for is finished within the same
  // press.
  activity_->update(now, machine_);
  if (activity_->finished()) finishActivity(now);
}

// Needs an activity. Its job and ending are read before the reset, which destroys them.
void Panel::finishActivity(double now) {
  machine_.jobs.push_back(activity_->job());
  const bool toTop = activity_->ending() == Ending::Top;
  activity_.reset();
  if (toTop) navigator_.toTop();
  // Idle time counts from the end of the job. Otherwise a job of 90 seconds would be followed at
  // once by the 60-second return from the menus.
  lastKey_ = now;
}

// The link is dropped while the panel still counts as on. A running activity is discarded without
// a job record.
void Panel::switchOff(double now) {
  if (events_.dropLink) events_.dropLink();
  power_ = Power::Off;
  ++switchOffs_;
  activity_.reset();
  navigator_.toTop();
  // Other errors outlive the switching off and show again once the panel is on.
  if (error_ && errorRule(error_->screen).clearing == Clearing::PowerCycle) error_.reset();
  lastKey_ = now;
}

// Acts at once in every state, without the long press that a held POWER key needs.
void Panel::powerButton(double now) {
  if (power_ == Power::Off) {
    pressOne(Key::Power, now);
  } else {
    switchOff(now);
  }
}

void Panel::sleepNow() {
  if (power_ != Power::On) return;
  // The notice goes out before the state changes, so its receiver still finds the panel awake.
  if (events_.powerNotice) events_.powerNotice();
  power_ = Power::Asleep;
}

void Panel::mediaChanged() { navigator_.mediaChanged(); }

bool Panel::errorCleared(const ActiveError& error) const {
  const ErrorRule rule = errorRule(error.screen);
  switch (rule.clearing) {
    case Clearing::CoverClosed:
      return !machine_.coverOpen(rule.cover);
    case Clearing::ValveClosed:
      return !machine_.valveOpen;
    case Clearing::LeverHigh:
      return machine_.lever == Lever::High;
    case Clearing::LeverLow:
      return machine_.lever == Lever::Low;
    case Clearing::BottleIn:
      return machine_.bottleIn;
    case Clearing::MediaSet:
      return machine_.media;
    // The remaining rules have no machine state to look at; a key, the passing of time or
    // switching off ends those errors.
    default:
      return false;
  }
}

void Panel::raiseFromMachine(double now) {
  // An open cover, an open valve or a missing bottle stops the printer, except while a
  // procedure asks for exactly that.
  if (error_ || (activity_ && activity_->procedure())) return;
  static const std::pair<Cover, ErrorScreen> kCovers[] = {
      {Cover::Front, ErrorScreen::FrontCover},
      {Cover::Left, ErrorScreen::CoverL},
      {Cover::Right, ErrorScreen::CoverR},
      {Cover::Slot, ErrorScreen::CloseSlotCover}};
  // Only one error stands at a time, and the order of the table decides which. With the front and
  // left covers open the front one shows first; closing it brings up the left one.
  for (const auto& [cover, screen] : kCovers) {
    if (machine_.coverOpen(cover)) {
      error_ = ActiveError{screen, "", now};
      return;
    }
  }
  if (machine_.valveOpen) {
    error_ = ActiveError{ErrorScreen::CloseWasteValve, "", now};
  } else if (!machine_.bottleIn) {
    error_ = ActiveError{ErrorScreen::InstallDrainBottle, "", now};
  }
}

// Plays the person at the printer, if switched on. It changes only the machine; the error itself
// goes when errorCleared sees the new state, later in the same update.
void Panel::lendHands(double now) {
  if (!operator_ || power_ != Power::On) return;
  if (error_) {
    if (now - error_->since < kOperatorDelay) return;
    const ErrorRule rule = errorRule(error_->screen);
    switch (rule.clearing) {
      case Clearing::CoverClosed:
        machine_.covers[static_cast<size_t>(rule.cover)] = false;
        break;
      case Clearing::ValveClosed:
        machine_.valveOpen = false;
        break;
      case Clearing::LeverHigh:
        machine_.lever = Lever::High;
        break;
      case Clearing::LeverLow:
        machine_.lever = Lever::Low;
        break;
      case Clearing::BottleIn:
        machine_.bottleIn = true;
        break;
      default:
        break;
    }
    // An error comes first: prompts of an activity get no help while one stands.
    return;
  }
  if (activity_ && activity_->asksForHands() && now - activity_->shownSince() >= kOperatorDelay) {
    activity_->lendHands(machine_);
  }
}

void Panel::update(double now) {
  if (power_ == Power::Banner && now >= bannerUntil_) {
    power_ = Power::On;
    navigator_.toTop();
    lastKey_ = now;
  }
  // Held keys act while they stay down.
  if (held_ != 0) {
    const std::optional<Key> key = keyOf(held_);
    // The flag lets a long press act only once per hold, however long the key stays down.
    if (key && !heldActed_ && now - heldSince_ >= kLongPress) {
      if (*key == Key::Power && (power_ == Power::On || power_ == Power::Asleep)) {
        heldActed_ = true;
        switchOff(now);
      } else if (*key == Key::Pause && power_ == Power::On && activity_ && activity_->pausable()) {
        heldActed_ = true;
        activity_->cancel(now);
      }
    }
    // In the menus an arrow held at 10.0 repeats from 10.5 and then 0.1 after each repeat. A late
    // update sends one press, not all those missed.
    if (key && isArrow(*key) && now >= nextRepeat_ && power_ == Power::On) {
      // Due before the press: a press during a job updates the panel again, and would repeat.
      nextRepeat_ = now + kRepeatPeriod;
      pressOne(*key, now);
    }
  }
  // Asked only here because a held POWER may have switched the panel off just above.
  if (power_ != Power::On) return;
  lendHands(now);
  if (error_) {
    const ErrorRule rule = errorRule(error_->screen);
    if (errorCleared(*error_)) {
      error_.reset();
    } else if (rule.clearing == Clearing::ByItself && now - error_->since >= kByItselfSeconds) {
      error_.reset();
      activity_.reset();
      navigator_.toTop();
    }
  }
  if (activity_) {
    activity_->update(now, machine_);
    if (activity_->finished()) finishActivity(now);
  }
  // Comes after the activity, so a procedure that has just ended with a cover still open raises
  // the error in this same update.
  raiseFromMachine(now);
  // Neither the menu timeout nor sleep applies while an error or an activity is up.
  if (error_ || activity_) return;
  if (!navigator_.atTop() && navigator_.fallsBack() && now - lastKey_ >= kMenuFallBack) {
    navigator_.toTop();
  }
  // The setting is in minutes and 0 means never. Returning to the top does not restart the idle
  // time, so with 1 minute, 60 seconds, both happen in the same update.
  const double sleepAfter = machine_.value(ids::kSleepInterval) * kSecondsPerMinute;
  if (navigator_.atTop() && sleepAfter > 0 && now - lastKey_ >= sleepAfter) sleepNow();
}

Lines Panel::setupLines() const {
  // Uses the drafted language, not the machine's, so that the later screens already appear in the
  // one just chosen. The language screen itself takes its texts from the English side either way.
  const Language lang = setupUnits_.language;
  switch (setupStage_) {
    case 0:
      return {
          fit(texts::menuLanguage().en),
          fit((lang == Language::Japanese ? texts::japaneseOption() : texts::englishOption()).en)};
    case 1:
      return {fit(texts::lengthUnit().in(lang)),
              place(fit(""), 8,
                    (setupUnits_.inch ? texts::inchOption() : texts::millimetre()).in(lang))};
    default:
      return {fit(texts::temperatureUnit().in(lang)),
              place(fit(""), 8,
                    (setupUnits_.fahrenheit ? texts::fahrenheit() : texts::celsius()).in(lang))};
  }
}

// Changes nothing, so it may be called at any rate. The layers are asked in the same order as for
// a press, so what shows is what the keys act on.
Lines Panel::lines(double now, int phase) const {
  const Language lang = machine_.units().language;
  switch (power_) {
    case Power::Off:
    case Power::Asleep:
      return blankLines();
    case Power::Banner:
      return {texts::banner().in(lang), fit("")};
    case Power::Setup:
      return setupLines();
    case Power::On:
      break;
  }
  if (error_) {
    ErrorLook look;
    look.language = lang;
    look.inkSlots = machine_.facts().inkSlots;
    look.phase = phase;
    look.detail = error_->detail;
    look.gauges = compactGauges(machine_);
    return errorLines(error_->screen, look);
  }
  if (activity_) return activity_->lines(now, lang);
  return navigator_.lines();
}

std::string Panel::cursor() const {
  switch (power_) {
    case Power::Off:
      return "OFF";
    case Power::Asleep:
      return "ASLEEP";
    case Power::Banner:
      return "BANNER";
    case Power::Setup:
      return "SETUP " + std::to_string(setupStage_ + 1);
    case Power::On:
      break;
  }
  if (error_) return "ERROR";
  if (activity_) return "JOB " + activity_->job().name;
  return navigator_.cursorPath();
}

std::string Panel::steppedBy(uint16_t keys) const {
  const std::optional<Key> key = keyOf(keys);
  // Behind an error or an activity the menus get no presses, so no stored value can be stepped.
  if (!key || power_ != Power::On || error_ || activity_) return "";
  return navigator_.steppedBy(*key);
}

void Panel::raiseError(ErrorScreen screen, std::string detail, double now) {
  using E = ErrorScreen;
  // Screens that stand for a state of the machine bring that state about.
  switch (screen) {
    case E::FrontCover:
    case E::CloseTheCover:
      machine_.covers[static_cast<size_t>(Cover::Front)] = true;
      break;
    case E::CoverL:
    case E::DryUpWarning:
      machine_.covers[static_cast<size_t>(Cover::Left)] = true;
      break;
    case E::CoverR:
      machine_.covers[static_cast<size_t>(Cover::Right)] = true;
      break;
    case E::CloseSlotCover:
      machine_.covers[static_cast<size_t>(Cover::Slot)] = true;
      break;
    case E::CloseWasteValve:
      machine_.valveOpen = true;
      break;
    case E::InstallDrainBottle:
      machine_.bottleIn = false;
      break;
    case E::HeadHeightHigh:
      if (machine_.lever == Lever::High) machine_.lever = Lever::Low;
      break;
    case E::HeadHeightLow:
      if (machine_.lever == Lever::Low) machine_.lever = Lever::High;
      break;
    case E::SheetNotLoaded:
    case E::EndOfSheet:
      // The navigator is told only when media was really there to be removed.
      if (machine_.media) {
        machine_.media = false;
        navigator_.mediaChanged();
      }
      break;
    default:
      break;
  }
  // Replaces any error that stands and restarts its time.
  error_ = ActiveError{screen, std::move(detail), now};
}

void Panel::clearError(double now) {
  if (!error_) return;
  const ErrorRule rule = errorRule(error_->screen);
  // The cover, valve or bottle has to be put right as well, or raiseFromMachine would raise an
  // error for it again at the next update.
  if (rule.clearing == Clearing::CoverClosed)
    machine_.covers[static_cast<size_t>(rule.cover)] = false;
  if (rule.clearing == Clearing::ValveClosed) machine_.valveOpen = false;
  if (rule.clearing == Clearing::BottleIn) machine_.bottleIn = true;
  error_.reset();
  lastKey_ = now;
}

}  // namespace sim
