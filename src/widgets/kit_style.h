// The widget kit's one look: colours, the row height, the fonts and the durations that every
// control shares, and the one solid rectangle they are all drawn with.
//
// Thread: engine thread only (createFillRect makes a node).
#pragma once

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace kit {

constexpr engine::Color4B kAccent{69, 178, 243, 255};
constexpr engine::Color4B kAccentPressed{64, 139, 186, 255};
constexpr engine::Color4B kBody{85, 85, 85, 255};
constexpr engine::Color4B kSeparator{159, 160, 160, 255};
constexpr engine::Color4B kButtonSeparator{201, 202, 202, 255};
constexpr engine::Color4B kBackground{242, 242, 242, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kPopupDim{0, 0, 0, 153};
constexpr engine::Color4B kPickerDim{0, 0, 0, 128};

constexpr float kRowHeight = 144;
constexpr float kBodyFontSize = 60;
constexpr const char* kFont = "Arial";

constexpr float kSlideSeconds = 0.3f;
constexpr float kSnapSeconds = 1.0f;

// A solid rectangle of `size` in `colour`, anchored at its centre like every sprite.
inline engine::Sprite* createFillRect(engine::Size size, engine::Color4B colour) {
  return engine::Sprite::createSolid(size, colour);
}

}  // namespace kit
