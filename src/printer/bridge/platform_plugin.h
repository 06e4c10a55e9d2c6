// Device facts from the app's Java part (tarnwick.pocketdeck.PlatformPlugin): phone or tablet,
// and the model name.
//
// Thread: engine thread.
// Failure: when Java cannot be reached (logged) the device is a phone and the model name is not
// read.
#pragma once

#include "engine/node.h"

namespace platform_plugin {

class PlatformPluginNative {
 public:
  PlatformPluginNative() = default;
  ~PlatformPluginNative() = default;
  bool isTablet();
  // Copies the model name into `destination` as convSJIStoUTF8 copies its text; false, and the
  // destination as it was, when Java cannot be reached.
  bool getModelName(char* destination, unsigned int capacity);
};

}  // namespace platform_plugin

class PlatformPlugin : public engine::Node {
 public:
  // True when Java answers above 0.
  static bool isTablet();
  static bool getModelName(char* destination, unsigned int capacity);
  // No memory information is gathered: always 0.
  static int getMemInfo() { return 0; }
};
