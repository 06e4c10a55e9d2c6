// What the Java part asks of the desktop program: the busy indicator in the window, the layout
// chosen on the command line, a model name, and the printers to scan.
//
// Ownership: the program owns it; it outlives the JVM. Thread: see jvm/java_host.h.
#pragma once

#include <string>
#include <vector>

#include "jvm/java_host.h"

namespace host {

class DesktopJavaHost final : public JavaHost {
 public:
  DesktopJavaHost(bool tablet, std::vector<std::string> printers)
      : tablet_(tablet), printers_(std::move(printers)) {}
  void indicatorShow(const std::string& text) override;
  void indicatorUpdate(const std::string& text) override;
  void indicatorHide() override;
  bool isTablet() override { return tablet_; }
  std::string modelName() override { return "Desktop"; }
  std::vector<std::string> printers() override { return printers_; }

 private:
  bool tablet_;
  std::vector<std::string> printers_;
};

}  // namespace host
