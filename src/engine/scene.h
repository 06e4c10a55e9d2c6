// The root of what is on screen. A scene is window-sized and placed by its lower-left corner.
#pragma once

#include "engine/node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

}  // namespace engine
