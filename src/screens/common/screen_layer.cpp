#include "screens/common/screen_layer.h"

void ScreenLayer::onExit() {
  gone_ = true;
  BaseLayer::onExit();
}
