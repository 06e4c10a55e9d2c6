// What the developer scenes share: the title line that leads back to the printer list, menus of
// text items, and their one-button popup.
// Thread: engine thread only. Nodes are reference-counted; nothing here is owned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/menu.h"

namespace diagnostics {

inline constexpr float kTitleFontSize = 60;
inline constexpr float kCommandFontSize = 60;
inline constexpr float kCommandPadding = 50;
inline constexpr int kPopupZ = 100001;
inline constexpr int kTitleZ = 1;
inline constexpr float kBackFadeSeconds = 0.3f;

// The visible area of the window, in design points.
engine::Size visibleSize();
engine::Vec2 visibleOrigin();

// A text item in the system font; `onTap` gets the item.
engine::MenuItem* textItem(const std::string& text, float fontSize,
                           engine::MenuItem::Callback onTap,
                           engine::Color4B colour = {255, 255, 255, 255});
// The title line at the top left of the visible area, over everything else, leading back to the
// printer list; its height.
float addTitle(engine::Node* layer, const std::string& text);
// Back to the printer list, which lists the printers already found.
void backToStart();
// The one-button "OK" popup over `layer`.
void showPopupMessage(engine::Node* layer, const std::string& message);
// A vertical menu of text items with the developer scenes' padding, added to the middle of
// `area`.
engine::Menu* addCommandMenu(
    engine::Node* area,
    const std::vector<std::pair<std::string, engine::MenuItem::Callback>>& commands);

}  // namespace diagnostics
