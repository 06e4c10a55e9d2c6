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

#include "engine/scene.h"

class PageTable;

class CleaningScene {
 public:
  enum LAYER_TYPE { TEST_PRINT, CLEANING, MANUAL_CLEANING };
  static engine::Scene* createScene(int type);
  static void addPages(PageTable& table);
};

class MaintenanceScene {
 public:
  enum LAYER_TYPE {
    WIPER_REPLACEMENT,
    FELT_REPLACEMENT,
    KNIFE_REPLACEMENT,
    DRAIN_BOTTLE,
    SPECIAL_COLOR_INK_CIRCULATION,
    INK_RENUEWAL,
    CUTTER_REPLACEMENT,
    TRAY_CLEANING,
    DRAIN_TRAY,
    DAMPER_CLEANING,
  };
  static engine::Scene* createScene(int type);
  static void addPages(PageTable& table);
};
