/*
 * Looks up localised texts by key and builds picture paths from a localised prefix.
 */
#include "app/texts.h"

#include "services/localized_string.h"

namespace app {

std::string text(const char* key) {
  std::string value = LocalizedString(key, nullptr);
  return value;
}

std::string localizedPicture(const char* file) { return text("LOCALIZED_IMAGE_PATH") + file; }

}  // namespace app
