// The misbehaving printer of an episode: errors raised and cleared (a share of them screens that
// blink or alternate, which the app hears at every redraw), silences, dropped links,
// sleep, power cuts, garbled frames, refused connections and open covers, each started at random
// on the virtual clock and each ended after a while of its own. `calm` ends them all and leaves
// the machine as an operator would: covers shut, bottle in, media loaded, powered on and awake.
//
// Ownership: the printer is not owned. Thread: the soak's only. Deterministic for a given
// generator state.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "sim/printer.h"

namespace soak {

class PrinterFaults {
 public:
  PrinterFaults(sim::Printer& printer, std::mt19937_64& rng) : printer_(printer), rng_(rng) {}

  // Starts and ends faults for the time from the last call to `now`.
  void step(double now);
  void calm();
  // What is going on now, for failure messages.
  std::string describe() const;
  // How many faults that touch the link or the printer's speech (silence, drops, sleep, power
  // cuts, garbling, refusals) have started so far.
  int linkFaults() const { return linkFaults_; }
  // Off: only errors and open covers start, so that an episode shows the link left alone.
  void allowLinkFaults(bool allow) { linkFaultsAllowed_ = allow; }
  // A silence that ended may still cost the link: the printer counts the keep-alives it sent into
  // it as unanswered, and drops the link at its next one when they are too many.
  bool silenceLingers() const;
  // Whether the app may miss redraws now: the printer is silent or garbles its frames.
  bool muddled() const { return silent_ || garbled_; }
  // Whether the printer sends nothing at all now, so that the app can learn nothing of its panel.
  bool silent() const { return silent_; }

 private:
  struct Pending {
    double at;
    int kind;
  };
  void start(int kind, double now);
  void end(int kind);

  sim::Printer& printer_;
  std::mt19937_64& rng_;
  double last_ = -1;
  std::vector<Pending> ends_;
  std::vector<std::string> log_;  // the last few things done, newest last
  int linkFaults_ = 0;
  bool linkFaultsAllowed_ = true;
  bool silent_ = false;
  bool garbled_ = false;
  double silenceEnded_ = -1;  // on the printer's clock
};

}  // namespace soak
