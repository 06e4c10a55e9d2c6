// Starting one of the printer's test prints from a screen: the panel check, the confirmation
// popup, the print, and the progress popup with the test-print monitor once it runs.
//
//   media set up     confirmation (BTN1 closes, BTN2 prints; unless told not to ask), the print
//   no media         the setup popup; nothing is printed
//   anything else    the error popup
//
// The print never changes the screen's values and needs no save first. An answer cut short by an
// error popup ends the flow. Everything it leaves pending ends with the screen.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <string>

#include "screens/common/screen_layer.h"

struct TestPrint {
  using Start = std::function<void(engine::Node* screen, PrinterCtrlPlugin::Done done)>;
  // One printer operation as the start.
  static Start operation(void (PrinterCtrlPlugin::*op)(engine::Node*, PrinterCtrlPlugin::Done));

  // The popups' keys: "STRING_POPUP_" + stem + "_MSG", "_BTN1", "_BTN2" and "_SETUP".
  std::string popupStem;
  // Shown while the print starts.
  std::string indicatorKey;
  Start start;
  // A print is followed with the progress popup and the test-print monitor; other jobs (a test
  // cut) only end the busy indicator.
  bool followPrint = true;
  // Dispatched by the monitor when the print has ended; empty for none.
  std::string finishedEvent = {};
  // Asks the user before printing.
  bool confirm = true;
  // Runs after the confirmation and before the print (e.g. a setting the print depends on);
  // calls `go` to print. Empty: the print starts at once.
  std::function<void(std::function<void()> go)> prepare = {};
};

class TestPrintFlow {
 public:
  // Checks the panel and asks for confirmation; the rest follows from the user's answer.
  static void run(ScreenLayer& screen, const TestPrint& print);

 private:
  static void confirm(ScreenLayer& screen, const TestPrint& print);
  static void go(ScreenLayer& screen, const TestPrint& print);
  static void print(ScreenLayer& screen, const TestPrint& print);
};
