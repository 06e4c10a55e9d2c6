/*
 * Builds the MENU and FUNCTION trees as plain values, bottom up: small helpers make single nodes,
 * larger functions join them into lists, and buildMenus puts the two roots together. The model
 * facts, the ink type and the media state decide which rows exist, and their order here is the
 * order in which the cursor meets them. Paths come last, in one walk over the finished trees,
 * because a node doesn't know its parents while it is being built. The navigator uses these paths
 * as the ids of stored values, so changing an English title also changes the id its value is
 * looked up by.
 */
#include "menu_tree.h"

namespace sim {

// Written out because the unique_ptr in opens can't be copied; the copy gets a node of its own,
// and so on down. Braced row lists copy their elements, so building the trees depends on this. A
// new field must be added here too, or copies would silently get its default.
MenuNode::MenuNode(const MenuNode& other)
    : kind(other.kind),
      title(other.title),
      path(other.path),
      rows(other.rows),
      action(other.action),
      headChoice(other.headChoice),
      opens(other.opens ? std::make_unique<MenuNode>(*other.opens) : nullptr),
      info(other.info),
      showsTemperature(other.showsTemperature),
      heads(other.heads) {}

// Makes the whole copy first and then moves it in, so a failed copy leaves this node as it was.
// The temporary selects the move assignment, which is why this doesn't call itself.
MenuNode& MenuNode::operator=(const MenuNode& other) {
  if (this != &other) *this = MenuNode(other);
  return *this;
}

namespace {

MenuNode node(NodeKind kind, Text title) {
  MenuNode n;
  n.kind = kind;
  n.title = std::move(title);
  return n;
}

MenuNode list(Text title, std::vector<MenuNode> rows) {
  MenuNode n = node(NodeKind::List, std::move(title));
  n.rows = std::move(rows);
  return n;
}

MenuNode value(Text title) { return node(NodeKind::Value, std::move(title)); }

MenuNode action(Text title, Action what) {
  MenuNode n = node(NodeKind::Action, std::move(title));
  n.action = what;
  return n;
}

MenuNode unused(Text title) { return node(NodeKind::Unused, std::move(title)); }

MenuNode info(Text title, Text text) {
  MenuNode n = node(NodeKind::Info, std::move(title));
  n.info = std::move(text);
  return n;
}

// Gives every node its path of English titles.
void assignPaths(MenuNode& n, const std::string& parent) {
  // Trailing spaces are left out of the path but stay in the title.
  std::string title = n.title.en;
  while (!title.empty() && title.back() == ' ') title.pop_back();
  // The root has no parent and starts the path without a slash: MENU, then MENU/SUB MENU, then
  // MENU/SUB MENU/SLEEP.
  n.path = parent.empty() ? title : parent + "/" + title;
  for (MenuNode& row : n.rows) assignPaths(row, n.path);
  // The opened node gets the parent's path, as if it were a row beside this one. EMPTY MODE behind
  // SUPER CL. is thus MENU/SUB MENU/INK CONTROL/EMPTY MODE, the same id it has where it is a row
  // of its own.
  if (n.opens) assignPaths(*n.opens, parent);
}

const Text kTestPrint{"TEST PRINT", "ﾃｽﾄ ﾌﾟﾘﾝﾄ"};
const Text kAdjust{"ADJUST", "ﾁｮｳｾｲ"};

// Used for two menus with the same rows. Only the title keeps their values apart: the ADJUST row
// becomes .../PRINT-CUT ADJ./ADJUST in one and .../CROP-CUT ADJ./ADJUST in the other, and the
// navigator adds /FEED and /SCAN.
MenuNode cutAdjustment(Text title) {
  return list(std::move(title),
              {action(kTestPrint, Action::TestPrint), node(NodeKind::FeedScan, kAdjust),
               action(Text{"TEST PRINT 2", "ﾃｽﾄ ﾌﾟﾘﾝﾄ 2"}, Action::TestPrint)});
}

// The slot count is tested before the ink type, so a four-slot model gets its single row whatever
// ink it holds. Otherwise ink type 2 gives two rows, without the empty mode and the circulation,
// and other types give four.
MenuNode inkControl(const ModelFacts& facts, int inkType) {
  const Text title{"INK CONTROL", "ｲﾝｸ ｺﾝﾄﾛｰﾙ"};
  const Text emptyModeTitle{"EMPTY MODE", "ｴﾝﾌﾟﾃｨｰ ﾓｰﾄﾞ"};
  MenuNode super = action(Text{"SUPER CL.", "ｽｰﾊﾟｰ ｸﾘｰﾆﾝｸﾞ"}, Action::SuperCleaning);
  // With a head choice, ENTER on the row itself starts nothing. A four-slot model must therefore
  // have one head unit, as modelFacts sets it: RIGHT prefers opens to the head choice, so with
  // both set the cleaning could not be started.
  super.headChoice = facts.twoHeads;
  const MenuNode damper = action(Text{"DAMPER CL.", "ﾀﾞﾝﾊﾟｰｸﾘｰﾆﾝｸﾞ"}, Action::DamperCleaning);
  if (facts.inkSlots == 4) {
    // One row: ENTER cleans, RIGHT opens the empty mode.
    super.opens = std::make_unique<MenuNode>(value(emptyModeTitle));
    return list(title, {super});
  }
  if (inkType == 2) return list(title, {super, damper});
  return list(title, {value(emptyModeTitle), super, damper,
                      action(Text{"CIRCULATE INK", "ｲﾝｸ ｼﾞｭﾝｶﾝ"}, Action::CirculateInk)});
}

MenuNode subMenu(const ModelFacts& facts, int inkType) {
  std::vector<MenuNode> rows{
      value(Text{"EDGE DETECTION", "ｴｯｼﾞ ｹﾝｼｭﾂ"}),
      value(Text{"SCAN INTERVAL", "ｽｷｬﾝ ｶﾝｿｳ ｼﾞｶﾝ"}),
      value(Text{"VACUUM POWER", "ｷｭｳﾁｬｸﾘｮｸ ｾｯﾃｲ"}),
      value(Text{"FULL WIDTH S", "ﾃｲﾊﾊﾞ ｲﾝｻﾂ"}),
      node(NodeKind::Periodic, Text{"PERIODIC CL.", "ｲﾝｻﾂﾁｭｳｸﾘｰﾆﾝｸﾞ"}),
      value(Text{"MEDIA RELEASE", "ﾊﾘﾂｷ ﾎﾞｳｼ"}),
  };
  // Rows that depend on the model are pushed in place, so the later ones move down by one when
  // this row is present.
  if (facts.autoPinch) rows.push_back(value(Text{"AUTO M.PINCH", "ｵｰﾄ ﾐﾄﾞﾙﾋﾟﾝﾁ"}));
  // An unused row can be reached with the cursor, but RIGHT and ENTER do nothing on it.
  rows.push_back(unused(Text{"UNIT SETTING", "ﾕﾆｯﾄ ｾｯﾃｲ"}));
  rows.push_back(action(Text{"FACTORY DEFAULT", "ｺｳｼﾞｮｳ ｾｯﾃｲ"}, Action::FactoryDefault));
  rows.push_back(list(Text{"SLEEP", "ｽﾘｰﾌﾟ"}, {value(Text{"INTERVAL", "ｼﾞｶﾝ"})}));
  // Shares its action with the test prints; the request also carries the row title, which tells
  // the report from them.
  rows.push_back(action(Text{"SYSTEM REPORT", "ｼｽﾃﾑ ﾚﾎﾟｰﾄ"}, Action::TestPrint));
  rows.push_back(inkControl(facts, inkType));
  rows.push_back(list(Text{"MAINTENANCE", "ﾒﾝﾃﾅﾝｽ"},
                      {action(Text{"REPLACE WIPER", "ﾜｲﾊﾟｰ ｺｳｶﾝ"}, Action::ReplaceWiper),
                       action(Text{"REPLACE KNIFE", "ｶｯﾀｰ ｺｳｶﾝ"}, Action::ReplaceKnife),
                       action(Text{"TRAY CLEANING", "ﾄﾚｲ ｾﾝｼﾞｮｳ"}, Action::TrayCleaning),
                       action(Text{"DRAIN BOTTLE", "ﾊｲｴｷ ﾎﾞﾄﾙ"}, Action::DrainBottle),
                       action(Text{"DRAIN TRAY", "ﾄﾚｲ ﾊｲｼｭﾂ"}, Action::DrainTray)}));
  rows.push_back(value(Text{"TEST PRINT POS", "ﾃｽﾄ ﾌﾟﾘﾝﾄ ｲﾁ"}));
  return list(Text{"SUB MENU", "ｻﾌﾞﾒﾆｭｰ"}, std::move(rows));
}

MenuNode heaterMenu(const ModelFacts& facts) {
  std::vector<MenuNode> rows{value(Text{"FEED FOR DRY", "ｲﾝｻﾂｺﾞ ｶﾝｿｳｵｸﾘ"}),
                             value(Text{"PREHEATING", "ﾋｰﾀｰ ｱｲﾄﾞﾘﾝｸﾞ"})};
  // The two heater rows stand between PREHEATING and DRYING TIME, and are shown without reacting
  // to RIGHT or ENTER.
  if (facts.optionalHeater) {
    rows.push_back(unused(Text{"OPT.HEATER", "OPTﾋｰﾀｰ"}));
    rows.push_back(unused(Text{"OPT.HEATER TIME", "OPTﾋｰﾀｰ ｼﾞｶﾝ"}));
  }
  rows.push_back(value(Text{"DRYING TIME", "ｶﾝｿｳｼﾞｶﾝ"}));
  rows.push_back(value(Text{"DRY TIME P&C", "ｶﾝｿｳｼﾞｶﾝ P&C"}));
  return list(Text{"HEATER MENU", "ﾋｰﾀｰ ﾒﾆｭｰ"}, std::move(rows));
}

// The texts are copied into the tree when it is built, so a later change to their source would not
// show until the tree is built again. The network rows are constants and don't depend on the
// machine.
MenuNode systemInfo(const MachineText& machine) {
  return list(Text{"SYSTEM INFO.", "ｼｽﾃﾑ ｼﾞｮｳﾎｳ"},
              {info(Text{"MODEL", "ﾓﾃﾞﾙ"}, Text{machine.model}),
               info(Text{"SERIAL NO.", "ｼﾘｱﾙ ﾊﾞﾝｺﾞｳ"}, Text{machine.serial}),
               info(Text{"INK", "ｲﾝｸ"}, machine.ink),
               info(Text{"FIRMWARE", "ﾌｧｰﾑｳｪｱ"}, Text{machine.firmware}),
               list(Text{"NETWORK", "ﾈｯﾄﾜｰｸ"},
                    {info(Text{"IP ADDRESS", "IPｱﾄﾞﾚｽ"}, Text{"192.168.10.120"}),
                     info(Text{"SUBNET MASK", "ｻﾌﾞﾈｯﾄﾏｽｸ"}, Text{"255.255.255.0"}),
                     info(Text{"GATEWAY ADDR.", "ｹﾞｰﾄｳｪｲ ｱﾄﾞﾚｽ"}, Text{"192.168.10.1"}),
                     info(Text{"MAC ADDRESS", "MAC ｱﾄﾞﾚｽ"}, Text{"001B2C3D4E5F"})})});
}

MenuNode mainMenu(const ModelFacts& facts, int inkType, const MachineText& machine) {
  // Built ahead of the main list because its rows still need their column count, which list() does
  // not take.
  MenuNode detail = list(Text{"DETAIL SETTING", "ｼｮｳｻｲ ｾｯﾃｲ"},
                         {action(kTestPrint, Action::TestPrint),
                          node(NodeKind::HeadColumns, Text{"SETTING NO.1", "ｾｯﾃｲ NO.1"}),
                          node(NodeKind::HeadColumns, Text{"SETTING NO.2", "ｾｯﾃｲ NO.2"})});
  // Counts columns, not head units: two units give H1 to H4, one gives H1 and H2. The test print
  // row gets the number as well, but it is read only for column screens.
  for (MenuNode& row : detail.rows) row.heads = facts.twoHeads ? 4 : 2;
  return list(
      Text{"MENU", "ﾒﾆｭｰ"},
      {unused(Text{"MEDIA FEED", "ﾒﾃﾞｨｱ ｵｸﾘ"}),
       list(Text{"PRESET", "ﾌﾟﾘｾｯﾄ"}, {node(NodeKind::Load, Text{"LOAD", "ﾖﾋﾞﾀﾞｼ"}),
                                       node(NodeKind::Save, Text{"SAVE", "ﾎｿﾞﾝ"})}),
       list(Text{"ADJUST BI-DIR.", "ｿｳﾎｳｺｳ ﾁｮｳｾｲ"},
            {action(kTestPrint, Action::TestPrint), value(Text{"SIMPLE SETTING", "ｶﾝｲ ｾｯﾃｲ"}),
             detail}),
       list(Text{"CALIBRATION", "ｷｬﾘﾌﾞﾚｰｼｮﾝ"},
            {action(kTestPrint, Action::TestPrint), value(Text{"SETTING", "ｾｯﾃｲ"})}),
       node(NodeKind::HeadHeight, Text{"HEAD HEIGHT", "ﾍｯﾄﾞ ﾀｶｻ"}), subMenu(facts, inkType),
       systemInfo(machine), heaterMenu(facts),
       node(NodeKind::Gauges, Text{"INK REMAINING", "ｲﾝｸ ｻﾞﾝﾘｮｳ"}),
       list(Text{"SHEET REMAIN", "ｼｰﾄｻﾞﾝﾘｮｳ ｶﾝﾘ"},
            {action(Text{"PRINT MEMO", "ﾒﾓ ｲﾝｻﾂ"}, Action::TestPrint),
             value(Text{"SET LENGTH", "ｻﾞﾝﾘｮｳ ｾｯﾃｲ"}),
             value(Text{"AUTO DISPLAY", "ｾｯﾄｱｯﾌﾟｼﾞ ｾｯﾃｲ"})}),
       list(Text{"CUTTING MENU", "ｶｯﾃｨﾝｸﾞ ﾒﾆｭｰ"},
            {cutAdjustment(Text{"PRINT-CUT ADJ.", "ｲﾝｻﾂ-ｶｯﾄ ｲﾁｱﾜｾ"}),
             cutAdjustment(Text{"CROP-CUT ADJ.", "ｸﾛｯﾌﾟｶｯﾄ ｲﾁｱﾜｾ"}),
             list(Text{"CALIBRATION", "ｷｬﾘﾌﾞﾚｰｼｮﾝ"}, {value(Text{"FEED SETTING", "FEEDｾｯﾃｲ"}),
                                                      value(Text{"SCAN SETTING", "SCANｾｯﾃｲ"})}),
             value(Text{"PREFEED", "ｻｷｵｸﾘ"}), value(Text{"CUTTING PRIOR", "ｶｯﾄｾｯﾃｲ ﾕｳｾﾝ"}),
             value(Text{"AUTO ENV.MATCH", "ｼﾞﾄﾞｳｶﾝｷｮｳﾎｾｲ"})})});
}

// Without media the rows that need a sheet are left out: BASE POINT, SHEET CUT, TEST PRINT and
// TEST CUT. The root then has four rows instead of six, and CLEANING moves from index 1 to 0.
// Paths are made of titles, not positions, so a value has the same id in both variants.
MenuNode functionMenu(const ModelFacts& facts, bool media) {
  auto cleaning = [&](Text title, Action what) {
    MenuNode row = action(std::move(title), what);
    row.headChoice = facts.twoHeads;
    return row;
  };
  std::vector<MenuNode> cleanings;
  if (media) cleanings.push_back(action(kTestPrint, Action::TestPrint));
  cleanings.push_back(cleaning(Text{"NORMAL CL.", "ﾉｰﾏﾙ"}, Action::NormalCleaning));
  cleanings.push_back(cleaning(Text{"MEDIUM CL.", "ﾐﾃﾞｨｱﾑ"}, Action::MediumCleaning));
  cleanings.push_back(cleaning(Text{"POWERFUL CL.", "ﾊﾟﾜﾌﾙ"}, Action::PowerfulCleaning));
  // Made with action() and not cleaning(), so it has no head choice and ENTER starts it directly
  // on each model.
  cleanings.push_back(action(Text{"MANUAL CL.", "ﾏﾆｭｱﾙ"}, Action::ManualCleaning));

  MenuNode print = value(Text{"PRINT", "ﾌﾟﾘﾝﾄﾋｰﾀ"});
  MenuNode dryer = value(Text{"DRYER", "ﾄﾞﾗｲﾔｰ"});
  // Must be set before the two nodes go into the list below, which takes copies.
  print.showsTemperature = dryer.showsTemperature = true;

  std::vector<MenuNode> cut;
  if (media) cut.push_back(action(Text{"TEST CUT", "ﾃｽﾄ ｶｯﾄ"}, Action::TestCut));
  // The elements of a braced list are const, so each row is taken as a copy that can then be moved
  // into the vector.
  for (MenuNode row : {value(Text{"FORCE", "ｶｯﾀｰｱﾂ"}), value(Text{"SPEED", "ｿｸﾄﾞ"}),
                       value(Text{"OFFSET", "ｵﾌｾｯﾄ"}), value(Text{"UP-SPEED", "UPｿｸﾄﾞ"})}) {
    cut.push_back(std::move(row));
  }

  std::vector<MenuNode> rows;
  if (media) rows.push_back(action(Text{"BASE POINT", "ｹﾞﾝﾃﾝ ｾｯﾄ"}, Action::BasePoint));
  rows.push_back(list(Text{"CLEANING", "ｸﾘｰﾆﾝｸﾞ"}, std::move(cleanings)));
  if (media) rows.push_back(action(Text{"SHEET CUT", "ｼｰﾄｶｯﾄ"}, Action::SheetCut));
  rows.push_back(list(Text{"HEATER CONFIG", "ﾋｰﾀｰ ｾｯﾃｲ"}, {print, dryer}));
  rows.push_back(list(Text{"CUT CONFIG", "ｶｯﾄ ｾｯﾃｲ"}, std::move(cut)));
  rows.push_back(value(Text{"PRINT LIGHT", "ﾌﾟﾘﾝﾄﾗｲﾄ"}));
  return list(Text{"FUNCTION", "ﾌｧﾝｸｼｮﾝ"}, std::move(rows));
}

}  // namespace

// A type without a case of its own still gets a name, built from its number: type 5 ends in T5.
Text inkSetName(int inkType) {
  switch (inkType) {
    case 2:
      return Text{"Quenlix 4C", "Quenlix 4ｼｮｸ"};
    case 3:
      return Text{"Quenlix 7C", "Quenlix 7ｼｮｸ"};
    case 4:
      return Text{"Quenlix 8C", "Quenlix 8ｼｮｸ"};
    default:
      return Text{"Quenlix T" + std::to_string(inkType), "Quenlix T" + std::to_string(inkType)};
  }
}

// The empty parent makes each root's title the first part of its paths. This has to follow the
// building of both trees, since rows added later would have no path and so no id.
MenuTrees buildMenus(const ModelFacts& facts, int inkType, bool media, const MachineText& machine) {
  MenuTrees trees{mainMenu(facts, inkType, machine), functionMenu(facts, media)};
  assignPaths(trees.menu, "");
  assignPaths(trees.function, "");
  return trees;
}

}  // namespace sim
