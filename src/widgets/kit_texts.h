// The few texts the kit shows of its own, looked up in the current language.
//
// Thread: engine thread only.
#pragma once

#include <string>

namespace kit {

// The caption of the pickers' close button.
std::string pickerCloseCaption();

}  // namespace kit
