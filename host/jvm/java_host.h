// What the app's Java part needs from the desktop program: the busy indicator drawn by the
// window, and the settings behind the device facts and the printer list. The window side
// implements it and hands it to Jvm::start.
//
// Ownership: the host owns it; it must outlive the Jvm.
// Thread: the indicator calls arrive on the engine thread, from inside the app's Java calls.
#pragma once

#include <string>
#include <vector>

namespace host {

class JavaHost {
 public:
  virtual ~JavaHost() = default;

  // A spinner with `text` over the dimmed window, which takes no touches while it is up.
  virtual void indicatorShow(const std::string& text) = 0;
  virtual void indicatorUpdate(const std::string& text) = 0;
  virtual void indicatorHide() = 0;

  // Read once, when the JVM starts.
  virtual bool isTablet() = 0;
  virtual std::string modelName() = 0;
  // HOST:PORT (or PORT, on loopback), in scan order: the --printer options or the built-in ones.
  virtual std::vector<std::string> printers() = 0;
};

}  // namespace host
