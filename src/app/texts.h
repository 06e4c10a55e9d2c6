// The app's user-visible texts and localized pictures, looked up by their STRING_ keys.
//
// Thread: engine thread only. Failure: an unknown key comes back as the key itself.
#pragma once

#include <string>

namespace app {

std::string text(const char* key);
// A picture that differs by language: the language's picture folder followed by `file`.
std::string localizedPicture(const char* file);

}  // namespace app
