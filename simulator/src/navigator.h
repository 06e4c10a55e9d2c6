#pragma once

// The cursor in the menu trees: which screen is open, what UP, DOWN, LEFT, RIGHT, ENTER, MENU,
// FUNCTION and OPTION do there, and what that screen shows. Starting a job is left to the
// caller, which gets a request back.
//
// Thread: the printer's one thread.

#include <optional>
#include <string>
#include <vector>

#include "keys.h"
#include "machine.h"
#include "menu_tree.h"
#include "panel_text.h"

namespace sim {

struct Request {
  Action action = Action::None;
  std::string name;    // the English row title
  std::string detail;  // the head choice
};

class Navigator {
 public:
  explicit Navigator(Machine& machine);

  bool atTop() const { return stack_.empty(); }
  void toTop() { stack_.clear(); }
  // Menus left alone fall back to the top; the head height screen does not.
  bool fallsBack() const;
  std::optional<Request> press(Key key);
  Lines lines() const;
  std::string cursorPath() const;
  // The stored value that `key` steps on the open screen, or empty.
  std::string steppedBy(Key key) const;
  // The media state changed: the FUNCTION menu has other rows now.
  void mediaChanged();

 private:
  enum class Screen {
    List,
    Value,
    HeadHeight,
    HeadColumns,
    FeedScan,
    Periodic,
    PeriodicInterval,
    Load,
    Save,
    Gauges,
    Info,
    HeadChoice,
    InfoPage,
  };
  struct Frame {
    Screen screen = Screen::List;
    const MenuNode* node = nullptr;
    int cursor = 0;
    int stage = 0;             // save: 1 once asked to confirm; info page: 1 or 2
    std::vector<int> pending;  // what the value screens show from column 8
    std::string valueId;       // for screens that show one value
  };

  void open(const MenuNode& node);
  void openScreen(Screen screen, const MenuNode* node, std::string valueId);
  void back();
  std::optional<Request> pressList(Key key, Frame& frame);
  void pressValue(Key key, Frame& frame);
  void pressHeadColumns(Key key, Frame& frame);
  void pressFeedScan(Key key, Frame& frame);
  void pressPreset(Key key, Frame& frame);
  std::optional<Request> pressHeadChoice(Key key, Frame& frame);
  Lines frameLines(const Frame& frame) const;
  Lines topLines() const;
  Lines listLines(const Frame& frame) const;
  Lines gaugeLines() const;
  Lines infoPageLines(int page) const;
  std::vector<std::string> headIds(const Frame& frame) const;
  int stored(const std::string& id) const { return machine_.value(id); }
  int measuredTemperature(const std::string& id) const;

  Machine& machine_;
  MenuTrees withMedia_;
  MenuTrees withoutMedia_;
  std::vector<Frame> stack_;
  bool inFunction_ = false;
  bool headA_ = true;  // the head choice, kept from one cleaning to the next
  bool headB_ = true;
};

// The ink screens show the gauges with bar glyphs in these slots, one for each number of filled
// columns (1 to 5); the two menu generations load them differently.
int barGlyphSlot(bool newMenu, int columns);

}  // namespace sim
