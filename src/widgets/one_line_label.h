// A label of one line that keeps within a width: a text wider than the room is cut at a letter
// and ends in "…", so that a long name the user gave never runs under the buttons beside it or
// off the window. The whole text stays the caller's to keep; only what is shown is cut.
//
// Thread: engine thread only.
#pragma once

#include <string>

#include "engine/label.h"

namespace kit {

// The text as shown in `width` design points at `font` and `size`: itself when it fits, else its
// longest start that fits with "…" after it.
std::string fitOneLine(const std::string& text, const std::string& font, float size, float width);

// A label (anchored at its centre, as every label) of `fitOneLine`'s text.
engine::Label* createOneLineLabel(const std::string& text, const std::string& font, float size,
                                  float width);

}  // namespace kit
