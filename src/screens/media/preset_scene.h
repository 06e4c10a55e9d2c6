// The presets page (main page 4), for the router's page table and as a phone scene.
// Thread: engine thread only.
#pragma once

#include "app/page_ids.h"
#include "app/page_table.h"
#include "engine/scene.h"

class PresetScene {
 public:
  static constexpr int kMainPage = page::kPreset;
  static engine::Scene* createScene();
  static void addPages(PageTable& table);
};
