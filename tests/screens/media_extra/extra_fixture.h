// The preset and base point screens through the harness: the app with their pages as well as
// the media and settings pages, reached by taps on the main menu and the shortcut panel.
#pragma once

#include <string>

#include "screens_fixture.h"

namespace screentest {

class Extra : public Screens {
 public:
  explicit Extra(bool tablet, sim::Config printer = metricTwoHeads()) : Screens(tablet, printer) {}

  PrinterRemoteApp* launch();
  // Connected to the first printer, at its main menu.
  bool connect();
  // Key packets the app has sent so far.
  size_t keysSent();
  // The shortcut panel's base point button, from the main menu.
  bool openBasePoint();

  // A finger put down on `node` and kept there until `lift`.
  void press(engine::Node* node);
  void lift();

  // The open picker's wheel turned by `rows`, then closed.
  bool turnPicker(int rows);
  // Types `text` into the open popup's field, in place of what it held.
  bool typeIntoPopup(const std::string& text);

 private:
  int finger_ = 0;
  engine::Vec2 at_;
};

}  // namespace screentest
