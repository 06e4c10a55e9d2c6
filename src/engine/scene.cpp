/*
 * Builds a scene whose size is read from the stage once, in init().
 */
#include "engine/scene.h"

#include "engine/stage.h"

namespace engine {

Scene* Scene::create() { return make<Scene>(); }

bool Scene::init() {
  setIgnoresAnchor(true);
  setSize(Stage::get().designSize());
  return true;
}

}  // namespace engine
