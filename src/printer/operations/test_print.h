// The shared start of every test print, system report and memo print: send the path, end with 0
// at the first display that shows the printer printing, and set the pause prompt aside for the
// screen that started it.
//
// Thread: engine thread only.
#pragma once

#include "printer/key_path.h"
#include "printer/printer_ctrl_plugin.h"

namespace printer {

void startTestPrint(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
                    const KeyPath& path);

}  // namespace printer
