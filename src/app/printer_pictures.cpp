/*
 * Searches the name for the model words in table order, case-sensitively and at any position, and
 * stops at the first hit; an empty name gets the generic picture.
 */
#include "app/printer_pictures.h"

namespace app {

namespace {
struct Family {
  const char* word;
  const char* picture;
};
constexpr Family kFamilies[] = {
    {"ZQ-", "images/img_system_info_ZQ.png"},
    {"ZR-810", "images/img_system_info_ZR810.png"},
    {"ZR-710", "images/img_system_info_ZR710.png"},
};
}  // namespace

bool printerPicture(const std::string& name, std::string* out) {
  for (const Family& f : kFamilies) {
    if (name.find(f.word) != std::string::npos) {
      *out = f.picture;
      return true;
    }
  }
  *out = kGenericPrinterPicture;
  return false;
}

}  // namespace app
