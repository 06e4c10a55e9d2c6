// The base point screen as a phone scene, and its row of the page table (main page 6, any sub).
// Thread: engine thread only.
#pragma once

#include "app/page_ids.h"
#include "app/page_table.h"
#include "engine/scene.h"

class BasePointScene {
 public:
  static constexpr int kMainPage = page::kBasePoint;
  // Null when the screen could not be made.
  static engine::Scene* createScene();
  static void addPages(PageTable& table);
};
