// The busy indicator: a spinner with a line of text over a dimmed window that takes no touches.
// It lives in the stage's overlay, so scene changes leave it alone.
//
// Thread: `show`, `update` and `hide` may be called from any thread (the Java part calls them
// from its own); the change happens on the engine thread at the next frame.
#pragma once

#include <string>
#include <vector>

namespace host {

class Indicator {
 public:
  static void show(const std::string& text);
  static void update(const std::string& text);
  static void hide();
  // Engine thread: whether it is showing now.
  static bool showing();
  // Engine thread: every text it has shown since the last call that is a key in place of its
  // text, however briefly, in order.
  static std::vector<std::string> takeRawKeysShown();
};

}  // namespace host
