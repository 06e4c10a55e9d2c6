// The app's name and version, and the licences of what it is built with. Talks to no printer.
// Thread: engine thread only.
#pragma once

#include "screens/common/screen_layer.h"

class PageLayer;

class SettingsVersionInfoLayer : public ScreenLayer {
 public:
  static SettingsVersionInfoLayer* create(engine::Layer* parent, bool tabletPage,
                                          engine::Size size);

 private:
  PageLayer* createPage(engine::Size size);
};
