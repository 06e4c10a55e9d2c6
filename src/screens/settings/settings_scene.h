// The system settings pages (main page 5) by their sub page id, for the router's page table and
// as phone scenes.
// Thread: engine thread only.
#pragma once

#include "app/page_ids.h"
#include "app/page_table.h"
#include "engine/scene.h"

class SettingsScene {
 public:
  static constexpr int kMainPage = page::kSettings;
  using LAYER_TYPE = page::settings::LAYER_TYPE;
  using enum page::settings::LAYER_TYPE;

  // Null for a type with no screen, or when the screen could not be made.
  static engine::Scene* createScene(int type);
  static void addPages(PageTable& table);
};
