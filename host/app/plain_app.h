// The application the program runs while the app's own shell is not linked in: one plain scene
// that shows the engine's text, pictures, a button, an edit box and the busy indicator.
#pragma once

#include <memory>

#include "engine/application.h"

namespace host {

std::unique_ptr<engine::Application> makePlainApplication(bool tablet);

}  // namespace host
