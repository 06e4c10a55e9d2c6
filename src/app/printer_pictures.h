// The printer picture for a name or peripheral key: the family's picture when the name contains
// one of its model words, else the generic one.
//
// Thread: any.
#pragma once

#include <string>

namespace app {

inline constexpr const char* kGenericPrinterPicture = "images/img_system_info.png";

// True for a family picture, false for the generic one.
bool printerPicture(const std::string& name, std::string* out);

}  // namespace app
