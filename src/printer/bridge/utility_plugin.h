// Shift-JIS to UTF-8 conversion by the app's Java part (tarnwick.pocketdeck.UtilityPlugin), used
// for the printer's panel texts.
//
// Thread: engine thread.
// Failure: when Java cannot be reached or fails, the destination is left as it was (logged).
#pragma once

#include "engine/node.h"

namespace utility_plugin {

class UtilityPluginNative : public engine::Node {
 public:
  // Decodes the terminated byte string `source` and copies the text into `destination`, which
  // holds `capacity` bytes, terminated and cut at a character boundary when it does not fit.
  static void convSJIStoUTF8(const char* source, char* destination, int capacity);
};

}  // namespace utility_plugin

class UtilityPlugin : public engine::Node {
 public:
  static void convSJIStoUTF8(const char* source, char* destination, int capacity);
};
