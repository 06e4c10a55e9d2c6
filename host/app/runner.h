// The two ways the program runs the stage: in a window, following the user's input, or offscreen,
// visiting the app's screens and saving a picture of each.
//
// Thread: the main thread, which is the engine thread.
#pragma once

#include <string>

#include "app/window.h"
#include "device/desktop_device.h"
#include "engine/application.h"

namespace host {

// Until the window closes. Returns the exit code.
int runWindow(Window& window, engine::Application& app, DesktopDevice& device);

// Saves <folder>/NN-name.png for every stop of the app's tour (or only the first screen when it
// has none). Non-zero when a screen did not come up or a text or picture was missing.
int runScreenshots(Window& window, engine::Application& app, const std::string& folder);

}  // namespace host
