// Watches that what an error sets off at the app ends with the error at the printer. A popup of
// an error that goes by itself (not a fatal error, which waits for its answer; not the printer
// off or asleep, whose Home answer matters; not an unknown error, which names nothing on the
// panel) is gone a few redraws after the printer last showed an error screen. And an operation
// that an error cut does not sit on the calm panel once the error is gone until its wait runs
// out; an error screen that stood only while the printer was silent cut nothing the app could
// see.
//
// The printer's side is judged by the stand-in's own state, not by the app's reading of the
// panel: a blinking or alternating error is one error screen for as long as it stands, so a popup
// is never judged outlived while its error still shows at every other redraw. Only time in which
// the app hears every redraw counts: the link up, the printer neither silent nor garbling, the app
// in front.
//
// The soak's steps are seconds apart and the user may answer a popup at any of them, so the watch
// samples between them, from the harness's frames.
//
// Ownership: the app under test and the faults are not owned; the harness's frame hook is set
// while the watch lives. Thread: the soak's only.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "failure_watch.h"
#include "printer_faults.h"
#include "screens_fixture.h"

namespace soak {

class ErrorEndWatch {
 public:
  ErrorEndWatch(screentest::Screens& app, const PrinterFaults& faults);
  ~ErrorEndWatch();
  ErrorEndWatch(const ErrorEndWatch&) = delete;
  ErrorEndWatch& operator=(const ErrorEndWatch&) = delete;

  // Empty while the rule has held at every sample; else how it was broken.
  std::string look() const { return broken_.empty() ? failures_.look() : broken_; }

 private:
  void frame();
  void sample(double now);
  bool operationRuns() const;
  // Judges, while `judging` (the panel calm and heard), what stands on the running scene: a popup
  // that outlived its error, an unknown-error popup new since the last sample that ends an
  // operation an error cut by its wait. Unknown-error popups are remembered as seen either way.
  void lookAtPopups(double now, bool judging);

  screentest::Screens& app_;
  const PrinterFaults& faults_;
  double nextSample_ = 0;
  double calmSince_ = -1;   // the printer shows no error screen nor anything but its menus
  double heardSince_ = -1;  // the app hears every redraw
  bool cut_ = false;        // an error screen stood, the printer speaking, while the operation ran
  std::vector<engine::WeakHandle> seen_;  // unknown-error popups already judged
  struct Seen {
    engine::WeakHandle popup;
    double since;  // the first sample that saw it
  };
  std::vector<Seen> popupsSeen_;
  std::string broken_;
  FailureWatch failures_;  // sampled with this watch, between the soak's steps
};

}  // namespace soak
