#pragma once

// The printer's MENU and FUNCTION trees for one model, ink type and media state. A list shows
// its title on line 1 and the row under the cursor on line 2; what a row does on RIGHT and
// ENTER depends on its kind.
//
// Thread: built and read by the printer's one thread.

#include <memory>
#include <string>
#include <vector>

#include "model_facts.h"
#include "panel_text.h"

namespace sim {

enum class NodeKind {
  List,
  Value,        // one stored value: stored from column 0, pending from column 8
  Action,       // ENTER starts something
  Unused,       // a row that does nothing
  HeadHeight,   // the lever's position, stored with ENTER
  HeadColumns,  // one value per head column, H4 on a page of its own
  FeedScan,     // feed on line 1, scan on line 2
  Periodic,     // a mode; RIGHT opens its interval
  Load,
  Save,
  Gauges,  // the ink remaining gauges
  Info,    // a fixed text on line 2
};

enum class Action {
  None,
  TestPrint,
  BasePoint,
  SheetCut,
  TestCut,
  NormalCleaning,
  MediumCleaning,
  PowerfulCleaning,
  SuperCleaning,
  DamperCleaning,
  CirculateInk,
  ManualCleaning,
  ReplaceWiper,
  ReplaceKnife,
  TrayCleaning,
  DrainBottle,
  DrainTray,
  FactoryDefault,
};

struct MenuNode {
  NodeKind kind = NodeKind::Unused;
  Text title;
  std::string path;                 // English titles from the root, "MENU/SUB MENU/SLEEP"
  std::vector<MenuNode> rows;       // List
  Action action = Action::None;     // Action: what ENTER starts
  bool headChoice = false;          // Action: RIGHT opens the head choice, where ENTER starts
  std::unique_ptr<MenuNode> opens;  // Action: what RIGHT opens instead
  Text info;                        // Info: line 2
  bool showsTemperature = false;    // a heater row shows the measured temperature on line 2
  int heads = 2;                    // HeadColumns: 2 or 4

  MenuNode() = default;
  MenuNode(const MenuNode& other);
  MenuNode& operator=(const MenuNode& other);
  MenuNode(MenuNode&&) = default;
  MenuNode& operator=(MenuNode&&) = default;
};

struct MachineText {  // fixed texts of the system information screens
  std::string model;
  std::string serial;
  Text ink;
  std::string firmware;
};

struct MenuTrees {
  MenuNode menu;
  MenuNode function;
};

MenuTrees buildMenus(const ModelFacts& facts, int inkType, bool media, const MachineText& machine);

// The ink set's name as the INK screen shows it.
Text inkSetName(int inkType);

}  // namespace sim
