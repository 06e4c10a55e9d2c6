// Watches the link through an episode in which the printer has no link fault: the link is made
// once and stays up. The app connects only where no link is up or where one was asked to end,
// never over a link that is up or still connecting, and the printer never drops the link. An
// episode in which the user switches the printer off from the app is not judged: that ends the
// link as a fault does.
//
// At every step, faults or not: once the app has let go of the printer (a disconnect it asked
// for: the way to the printer list, the background), the next link is made at a tap on the
// printer list, in the same frame. No screen the user left, and no operation that followed the
// link for one, brings it back by itself. The close of an attempt that the app gave up for the
// printer's silence lets go of nothing: the attempt failed, the screen that made it is told so,
// and what follows a failed attempt (the reconnect after a power-off) is that screen's own.
//
// Ownership: the harness is not owned. Thread: the soak's only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/harness.h"

namespace soak {

class LinkWatch {
 public:
  explicit LinkWatch(harness::Harness& h);
  ~LinkWatch();
  LinkWatch(const LinkWatch&) = delete;
  LinkWatch& operator=(const LinkWatch&) = delete;

  // At an episode's start.
  void begin();
  // After each of the user's steps.
  void step();
  // At the episode's end, for an episode without link faults: what went wrong, or empty.
  std::string check() const;
  // After each step, faults or not, with the times of the taps on the printer list that connect
  // since the last call: the printer list that says it could not connect holds no link to the
  // printer, which could still connect the app by itself; and no link is made without such a tap
  // once the app has let go of the printer. The first rule broken, or empty.
  std::string look(const std::vector<double>& listTaps);

 private:
  struct Counts {
    size_t connects = 0;
    int replaced = 0, disconnects = 0, drops = 0;
  };
  Counts now() const;
  // At each disconnect request: kept as a let-go when the app asked for it.
  void noteDisconnect();

  harness::Harness& h_;
  Counts start_;
  bool downAtStart_ = false;
  int offsAtStart_ = 0;
  bool sawOff_ = false;        // the printer was switched off, as the user may do from the app
  bool failureShown_ = false;  // the list's failure stood at the last look
  size_t connectsJudged_ = 0;
  std::vector<double> letGos_;  // when the app let go of the printer, oldest first
  int disconnectsAsked_ = 0;    // the controller's count at the last request
};

}  // namespace soak
