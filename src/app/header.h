// The one header of the app: the picture hanging from the top edge, the title in two tones
// centred on the navigation bar, an optional button on the left and on the right (or the
// shortcut toggle). The function screens, the main menus, the connection screen and the
// system-information screen differ only in the look they pass.
//
// Thread: engine thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/menu.h"
#include "engine/node.h"

namespace app {

struct HeaderButton {
  const char* normal;
  const char* pressed;
  engine::MenuItem::Callback onTap;
  int menuTag;
};

struct HeaderLook {
  std::string title;
  float barHeight = 168;  // the navigation bar the title and buttons centre on
  // The stretched form of the main menus and the connection screens; full width on a tablet.
  bool stretched = false;
  bool tablet = false;
  std::optional<HeaderButton> left, right;
  // The shortcut panel's open/close toggle in the right menu (tag 1), item tag 7.
  engine::MenuItem::Callback toggle;
};

inline constexpr const char* kHeaderPicture = "images/img_header.png";
inline constexpr float kTabletHeaderHeight = 160.95f;
inline constexpr float kHeaderButtonInset = 12;

// The header node, anchored at its bottom centre and placed so that it hangs from the top edge.
engine::Node* createHeader(const HeaderLook& look);

}  // namespace app
