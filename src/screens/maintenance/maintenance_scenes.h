// The cleaning pages (2, n) and the maintenance pages (3, n): their rows of the page table, and
// the phone scene of each, whose only child is the screen at the visible size.
//
//   2: 0 test print  1 cleaning  2 manual cleaning
//   3: 0 wiper  1 felt  2 knife  3 drain bottle  4 special-colour ink circulation  5 ink renewal
//      6 cutter  7 tray cleaning  8 drain tray  9 damper cleaning
//
// Failure: an unknown type, or a screen that cannot be made, gives no scene.
// Thread: engine thread only.
#pragma once

#include "app/page_ids.h"
#include "engine/scene.h"

class PageTable;

class CleaningScene {
 public:
  static constexpr int kMainPage = page::kCleaning;
  using LAYER_TYPE = page::cleaning::LAYER_TYPE;
  using enum page::cleaning::LAYER_TYPE;
  static engine::Scene* createScene(int type);
  static void addPages(PageTable& table);
};

class MaintenanceScene {
 public:
  static constexpr int kMainPage = page::kMaintenance;
  using LAYER_TYPE = page::maintenance::LAYER_TYPE;
  using enum page::maintenance::LAYER_TYPE;
  static engine::Scene* createScene(int type);
  static void addPages(PageTable& table);
};
