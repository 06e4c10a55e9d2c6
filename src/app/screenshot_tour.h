// The screens a screenshot run of the host visits, as a user reaches them: the printer list, the
// first printer's system information, then connected: the shortcut panel, the phone menu, every
// page this printer's menu offers, and the pages no menu offers. Each is shown once it has its
// values. Nothing is changed at the printer.
//
// Thread: engine thread. The printer's answers arrive in real time, so waiting steps frames and
// sleeps.
#pragma once

#include <vector>

#include "engine/application.h"

namespace app {

std::vector<engine::Application::Stop> screenshotTour();

}  // namespace app
