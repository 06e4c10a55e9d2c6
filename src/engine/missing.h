// A list of the pictures and texts the app asked for and did not find, so that a run can tell
// that something was missing. Each is also logged once as a warning.
//
// A text key that no strings file has comes back as the key itself ("STRING_..."), and a screen
// shows it as it stands; `rawKeysShown` finds such texts on screen, whichever way they got there.
//
// Thread: engine thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

// `kind` is "picture" or "text"; `name` what was asked for.
void noteMissing(const std::string& kind, const std::string& name);
const std::vector<std::string>& missingAssets();

// Whether a shown text holds a text key in place of its text (anywhere in it: a screen may put
// a key after a name of its own).
bool isRawKey(std::string_view text);
// The texts of the visible labels at or below `root` that hold a key, in tree order; a label
// counts when it and every node above it are visible, scrolled into view or not.
std::vector<std::string> rawKeysShown(Node* root);

}  // namespace engine
