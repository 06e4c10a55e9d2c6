/*
 * Builds the page from three radio choices and a save button.
 */
#include "screens/media/dry_after_layer.h"

DryAfterLayer* DryAfterLayer::create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                     OnPageReady onPageReady) {
  return make<DryAfterLayer>(parent, tabletPage, size, std::move(onPageReady));
}

ValueScreen::PageItems DryAfterLayer::controls() {
  // The values pair with the labels by position, not by size: the first row writes 1, the second
  // 0, the third 2.
  return {radio(feedForDry,
                {"STRING_DRY_AFTER_ENABLE", "STRING_DRY_AFTER_DISABLE", "STRING_DRY_AFTER_PANDC"},
                {.values = {1, 0, 2}}),
          saveButton()};
}
