// The base of the function screens: a BaseLayer that knows when it has gone. Whatever a screen
// leaves pending (a printer result, a posted step, a popup button) runs only while the screen has
// not left the stage, so a late answer touches nothing; a screen made but not yet entered counts
// as present, because screens start their first printer operation inside `create`.
//
// Ownership: reference-counted node. Thread: engine thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/base_layer.h"
#include "engine/stage.h"
#include "printer/error_code.h"
#include "widgets/scroll_layer_delegate.h"

// Idle panel states: the only ones in which a screen reads or writes.
constexpr bool isIdle(int code) {
  return code == printer::ERR_UNSETUP || code == printer::ERR_SETUP;
}
// A print counts as started once the printer shows it, or shows its pause prompt.
constexpr bool printStarted(int code) {
  return !printer::isError(code) || code == printer::ERR_PAUSE_CANCEL;
}

class ScreenLayer : public BaseLayer, public ScrollLayerDelegate {
 public:
  bool gone() const { return gone_; }

  // `fn` wrapped so that it does nothing once the screen has gone (or been destroyed).
  template <class F>
  auto guard(F fn) {
    engine::Weak<ScreenLayer> self(this);
    return [self, fn = std::move(fn)](auto&&... args) {
      if (self && !self->gone()) fn(std::forward<decltype(args)>(args)...);
    };
  }
  // Runs `fn` on a later pass of the engine loop, unless the screen has gone by then.
  void later(std::function<void()> fn) { engine::Stage::get().post(this, guard(std::move(fn))); }

  // True inside a result call-back whose operation the user's answer to an error popup cut
  // short: its 0 says nothing about the printer, and the chain it belongs to ends.
  static bool cutShort() { return printerCtrl()->wasCutShort(); }

  void onExit() override;
  void cellDidScroll(bool, float) override {}
  void cellDidScrollDone(bool, float) override {}

 private:
  bool gone_ = false;
};
