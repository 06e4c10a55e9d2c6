// The popup's buttons: white bars 144 high with a thin line along the top (and, for each half
// of a pair, along its right edge), the caption centred in the accent colour, grey while pressed.
//
// Thread: engine thread only.
#pragma once

#include <string>

#include "engine/menu.h"

namespace kit {

constexpr float kPopupButtonHeight = 144;
constexpr float kWideButtonWidth = 900;
constexpr float kHalfButtonWidth = 450;

engine::SpriteItem* createPopupButton(const std::string& caption, float width, bool rightLine,
                                      engine::MenuItem::Callback callback);

}  // namespace kit
