// The media settings pages (main page 1) by their sub page id, for the router's page table and
// as phone scenes.
// Thread: engine thread only.
#pragma once

#include "app/page_ids.h"
#include "app/page_table.h"
#include "engine/scene.h"

class MediaSettingScene {
 public:
  static constexpr int kMainPage = page::kMediaSettings;
  using LAYER_TYPE = page::media::LAYER_TYPE;
  using enum page::media::LAYER_TYPE;

  // Null for a type with no screen, or when the screen could not be made.
  static engine::Scene* createScene(int type);
  static void addPages(PageTable& table);
};
