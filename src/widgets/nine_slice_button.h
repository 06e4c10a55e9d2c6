// The kit's one stretched-picture button: a normal and a pressed nine-slice picture of any size,
// each carrying the same decoration (a caption picture, an icon and a title ...).
//
// Thread: engine thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/menu.h"
#include "engine/nine_slice.h"

namespace kit {

struct NineSliceLook {
  const char* normal;
  const char* pressed;
  engine::Rect picture;  // the part of the picture used, pixels from its top-left
  engine::Rect centre;   // the stretching middle, in the same pixels
};

// Stretch insets given as the middle's corners: (left, top) to (right, bottom).
constexpr engine::Rect insetCorners(float left, float top, float right, float bottom) {
  return {{left, top}, {right - left, bottom - top}};
}

// The action button of pages.
constexpr NineSliceLook kActionButton{"images/btn_01.png",
                                      "images/btn_01_s.png",
                                      {{0, 0}, {156, 162}},
                                      insetCorners(12, 12, 144, 150)};

// `decorate` is called once for each face (normal, then pressed) to add what it shows.
engine::SpriteItem* createNineSliceButton(const NineSliceLook& look, engine::Size size,
                                          const std::function<void(engine::Node* face)>& decorate,
                                          engine::MenuItem::Callback callback);

}  // namespace kit
