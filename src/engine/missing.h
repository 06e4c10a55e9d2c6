// A list of the pictures and texts the app asked for and did not find, so that a run can tell
// that something was missing. Each is also logged once as a warning.
//
// Thread: engine thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {

// `kind` is "picture" or "text"; `name` what was asked for.
void noteMissing(const std::string& kind, const std::string& name);
const std::vector<std::string>& missingAssets();

}  // namespace engine
