// The busy indicator of the app's Java part (tarnwick.pocketdeck.IndicatorPlugin): a spinner with
// a text over the dimmed window. The front remembers whether it is shown and a message that a
// screen wants back after an error popup has covered its operation.
//
// Thread: engine thread only.
// Failure: when Java cannot be reached the calls do nothing (logged); the front's state still
// follows the calls.
#pragma once

#include <string>

namespace indicator_plugin {

class IndicatorPluginNative {
 public:
  static void show(const char* message);
  static void updateMessage(const char* message);
  static void hide();
};

}  // namespace indicator_plugin

class IndicatorPlugin {
 public:
  // Shows `message`, or only replaces the text when the indicator is up already; `remember` keeps
  // the message for `restart`.
  static void show(const char* message, bool remember);
  // Hides it and forgets the remembered message.
  static void hide();
  // Hides it but keeps the remembered message.
  static void cancel();
  // Shows the remembered message again, if there is one.
  static void restart();
  // As `restart`; with nothing remembered it hides the indicator.
  static void cancel_restart();
  static bool isShow();
  // How many messages `show` has remembered so far: whoever showed one can tell later whether
  // the indicator still stands for it.
  static unsigned shows();

  static bool mIsShow;
  static std::string mLastMessage;

 private:
  static unsigned mShows;
};
