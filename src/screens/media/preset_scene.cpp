/*
 * Makes the preset screen with batch mode off, either parentless inside a phone scene of its own
 * or under the parent the page table supplies; a null screen adds nothing to the scene.
 */
#include "screens/media/preset_scene.h"

#include "engine/stage.h"
#include "screens/media/preset_layer.h"

engine::Scene* PresetScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (auto* screen = PresetLayer::create(nullptr, false, engine::Stage::get().designSize(), false))
    scene->addChild(screen);
  return scene;
}

void PresetScene::addPages(PageTable& table) {
  table.add(kMainPage, PageTable::kAnySub,
            [](engine::Layer* parent, bool tabletPage, engine::Size size) -> BaseLayer* {
              return PresetLayer::create(parent, tabletPage, size, false);
            });
}
