#pragma once

// The whole front panel: power and sleep, the set-up screens, error screens, running jobs and
// the menus. It turns presses and the passing of time into what the two display lines show.
//
// Thread: the printer's one thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "activity.h"
#include "error_screens.h"
#include "keys.h"
#include "machine.h"
#include "navigator.h"

namespace sim {

struct PanelEvents {
  std::function<void()> dropLink;     // switching off drops the link first
  std::function<void()> powerNotice;  // about to fall asleep
};

class Panel {
 public:
  Panel(Machine& machine, PanelEvents events);

  void press(uint16_t keys, int count, double now);
  void hold(uint16_t keys, double now);
  void release();
  uint16_t heldKey() const { return held_; }
  // Runs what the passing of time does: jobs, prompts, errors, the operator, timeouts, sleep.
  void update(double now);
  Lines lines(double now, int phase) const;
  std::string cursor() const;
  // The stored value that presses of `keys` step where the panel stands, or empty.
  std::string steppedBy(uint16_t keys) const;

  void raiseError(ErrorScreen screen, std::string detail, double now);
  void clearError(double now);
  void powerButton(double now);
  void sleepNow();
  void mediaChanged();
  void setOperator(bool on) { operator_ = on; }

  bool poweredOn() const { return power_ != Power::Off; }
  bool asleep() const { return power_ == Power::Asleep; }
  int switchOffs() const { return switchOffs_; }

 private:
  enum class Power { On, Off, Banner, Setup, Asleep };
  struct ActiveError {
    ErrorScreen screen;
    std::string detail;
    double since = 0;
  };

  void pressOne(Key key, double now);
  void pressSetup(Key key, double now);
  void start(const Request& request, double now);
  void switchOff(double now);
  void finishActivity(double now);
  bool errorCleared(const ActiveError& error) const;
  void raiseFromMachine(double now);
  void lendHands(double now);
  Lines setupLines() const;

  Machine& machine_;
  PanelEvents events_;
  Navigator navigator_;
  std::optional<Activity> activity_;
  std::optional<ActiveError> error_;
  Power power_ = Power::On;
  int switchOffs_ = 0;  // times switched off, by key or by the switch
  double bannerUntil_ = 0;
  int setupStage_ = 0;
  Units setupUnits_;
  double lastKey_ = 0;
  uint16_t held_ = 0;
  double heldSince_ = 0;
  double nextRepeat_ = 0;
  bool heldActed_ = false;
  bool operator_ = false;
};

}  // namespace sim
