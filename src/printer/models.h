// What depends on the printer model: ink slots, head units, the optional heater, the automatic
// middle pinch, and which firmware, menu and ink sets this app supports.
//
// Thread: pure data and functions, any thread.
#pragma once

#include <string>
#include <string_view>

namespace printer::models {

// The model is the peripheral key up to its first "/"; empty when it has none.
std::string modelOf(std::string_view peripheralKey);

int inkSlots(std::string_view model);
bool singleHeadUnit(std::string_view model);
bool noOptionalHeater(std::string_view model);
bool autoPinch(std::string_view model);
bool allowedInkType(int inkType);
// Whether this app supports a printer of `model` with these versions. The new option menu is
// judged by its menu version, the old one by its firmware number (the text after the first four
// characters of the firmware screen). A model outside the supported list is not supported.
bool allowedVersions(std::string_view model, bool newOptionMenu, double menuVersion,
                     std::string_view firmwareText);
// Whether the printer list offers the printer of this peripheral key: the key names one of the
// supported models anywhere in it (a second-generation key names none).
bool offered(std::string_view peripheralKey);

}  // namespace printer::models
