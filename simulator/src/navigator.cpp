/*
 * Turns key presses into movement through the menu trees, with a stack of frames in which the last
 * one is the open screen and an empty stack is the top. press handles the keys that work across
 * screens first and passes the rest to the handler for the open one. Values are edited in the
 * frame's pending copy and reach the machine only with ENTER, so leaving a screen drops what was
 * not stored. Opening pushes a frame and going back pops one; either can invalidate a Frame
 * reference, so handlers do it as their last step. Jobs are not started here but returned as a
 * Request.
 */
#include "navigator.h"

#include <algorithm>

#include "value_table.h"

namespace sim {

namespace {

// Read once, while the navigator is constructed, and then fixed in the trees. A version text of
// 2.70 is shown as Ver.2.70.
MachineText machineText(const Machine& machine) {
  const Config& config = machine.config();
  return {config.model, config.serial, inkSetName(config.inkType), "Ver." + machine.versionText()};
}

}  // namespace

// Three filled columns give slot 3 on the new menu and 5 on the old. columns must be 1 to 5: 0
// would give the half glyph's slot on the new menu and 8 on the old.
int barGlyphSlot(bool newMenu, int columns) {
  // Slot 0 holds the half glyph; the bars fill 1 to 5 (new) or 7 down to 3 (old).
  return newMenu ? columns : 8 - columns;
}

// Both variants are built once and kept, because frames point to nodes inside them. Neither tree
// may be rebuilt or changed while a frame is on the stack.
Navigator::Navigator(Machine& machine)
    : machine_(machine),
      withMedia_(buildMenus(machine.facts(), machine.config().inkType, true, machineText(machine))),
      withoutMedia_(
          buildMenus(machine.facts(), machine.config().inkType, false, machineText(machine))) {}

bool Navigator::fallsBack() const {
  return !stack_.empty() && stack_.back().screen != Screen::HeadHeight;
}

// An open frame still points into the tree chosen when FUNCTION was pressed, so that menu is
// closed. The MENU tree has the same rows with and without media and can stay open.
void Navigator::mediaChanged() {
  if (inFunction_) toTop();
}

// Does what RIGHT does on a row. An action opens its inner node or else the head choice, and with
// neither it stays where it is; ENTER is what starts it.
void Navigator::open(const MenuNode& node) {
  if (node.kind == NodeKind::Action) {
    if (node.opens) {
      open(*node.opens);
    } else if (node.headChoice) {
      openScreen(Screen::HeadChoice, &node, "");
    }
    return;
  }
  // The screen each kind of row opens, and whether that screen shows one stored value.
  struct Opening {
    NodeKind kind;
    Screen screen;
    bool showsValue;
  };
  // Action is dealt with above and Unused is absent on purpose: a kind not found here opens
  // nothing. A new kind of node needs an entry, or RIGHT will ignore it.
  static constexpr Opening kOpenings[] = {
      {NodeKind::List, Screen::List, false},
      {NodeKind::Value, Screen::Value, true},
      {NodeKind::HeadHeight, Screen::HeadHeight, true},
      {NodeKind::HeadColumns, Screen::HeadColumns, false},
      {NodeKind::FeedScan, Screen::FeedScan, false},
      {NodeKind::Periodic, Screen::Periodic, true},
      {NodeKind::Load, Screen::Load, false},
      {NodeKind::Save, Screen::Save, false},
      {NodeKind::Gauges, Screen::Gauges, false},
      {NodeKind::Info, Screen::Info, false},
  };
  for (const Opening& opening : kOpenings) {
    if (opening.kind == node.kind) {
      // Column and feed/scan screens show several values, so they get no id here; headIds derives
      // theirs from the node.
      openScreen(opening.screen, &node, opening.showsValue ? node.path : "");
      return;
    }
  }
}

void Navigator::openScreen(Screen screen, const MenuNode* node, std::string valueId) {
  Frame frame;
  frame.screen = screen;
  frame.node = node;
  frame.valueId = std::move(valueId);
  switch (screen) {
    case Screen::Value:
    case Screen::Periodic:
    case Screen::PeriodicInterval:
      // Editing starts from the stored value. pressValue relies on there being exactly one
      // element.
      frame.pending = {stored(frame.valueId)};
      break;
    case Screen::HeadColumns:
    case Screen::FeedScan:
      // Keeps the order of headIds, since the handlers use one index for both the id and its
      // pending value.
      for (const std::string& id : headIds(frame)) frame.pending.push_back(stored(id));
      break;
    case Screen::Load:
    case Screen::Save:
      frame.cursor = machine_.currentPreset();
      break;
    case Screen::InfoPage:
      frame.stage = 1;
      break;
    default:
      break;
  }
  // May move the whole stack in memory, so a caller must not use a Frame reference it took before
  // this.
  stack_.push_back(std::move(frame));
}

void Navigator::back() {
  if (!stack_.empty()) stack_.pop_back();
}

// Index 0 is FEED or H1. A node with four heads gives path/H1 to path/H4.
std::vector<std::string> Navigator::headIds(const Frame& frame) const {
  std::vector<std::string> ids;
  if (frame.screen == Screen::FeedScan)
    return {frame.node->path + "/FEED", frame.node->path + "/SCAN"};
  for (int head = 1; head <= frame.node->heads; ++head) {
    ids.push_back(frame.node->path + "/H" + std::to_string(head));
  }
  return ids;
}

std::optional<Request> Navigator::press(Key key) {
  if (stack_.empty()) {
    if (key == Key::Menu || key == Key::Function) {
      inFunction_ = key == Key::Function;
      // The media state is looked at only here, when a menu is opened from the top.
      const MenuTrees& trees = machine_.media ? withMedia_ : withoutMedia_;
      open(inFunction_ ? trees.function : trees.menu);
    }
    return std::nullopt;
  }
  Frame& frame = stack_.back();
  // Has to come before the general MENU rule. On this screen LEFT steps the scan value, so MENU is
  // the way back by one level, while FUNCTION still goes to the top.
  if (key == Key::Menu && frame.screen == Screen::FeedScan) {
    back();
    return std::nullopt;
  }
  if (key == Key::Menu || key == Key::Function) {
    toTop();
    return std::nullopt;
  }
  if (key == Key::Option) {
    // The information page lies over the open screen, and LEFT returns to it unchanged. A second
    // OPTION is ignored so that pages don't pile up.
    if (frame.screen != Screen::InfoPage) openScreen(Screen::InfoPage, nullptr, "");
    return std::nullopt;
  }
  switch (frame.screen) {
    case Screen::List:
      return pressList(key, frame);
    case Screen::Value:
    case Screen::Periodic:
    case Screen::PeriodicInterval:
      pressValue(key, frame);
      break;
    case Screen::HeadHeight:
      if (key == Key::Enter) {
        // Nothing is stepped here: the value stored is the lever's position at the moment ENTER is
        // pressed.
        const int position = machine_.lever == Lever::High  ? kHeadHigh
                             : machine_.lever == Lever::Low ? kHeadLow
                                                            : kHeadMiddle;
        machine_.setValue(ids::kHeadHeight, position);
        back();
      } else if (key == Key::Left) {
        back();
      }
      break;
    case Screen::HeadColumns:
      pressHeadColumns(key, frame);
      break;
    case Screen::FeedScan:
      pressFeedScan(key, frame);
      break;
    case Screen::Load:
    case Screen::Save:
      pressPreset(key, frame);
      break;
    case Screen::HeadChoice:
      return pressHeadChoice(key, frame);
    case Screen::InfoPage:
      if (key == Key::Down && machine_.config().newMenu) frame.stage = 2;
      if (key == Key::Up) frame.stage = 1;
      if (key == Key::Left) back();
      break;
    case Screen::Gauges:
    case Screen::Info:
      if (key == Key::Left) back();
      break;
  }
  return std::nullopt;
}

// The cursor stops at both ends and does not wrap. A list needs at least one row, since with none
// DOWN would put the cursor at -1.
std::optional<Request> Navigator::pressList(Key key, Frame& frame) {
  const int rows = static_cast<int>(frame.node->rows.size());
  switch (key) {
    case Key::Up:
      frame.cursor = std::max(0, frame.cursor - 1);
      break;
    case Key::Down:
      frame.cursor = std::min(rows - 1, frame.cursor + 1);
      break;
    case Key::Left:
      back();
      break;
    case Key::Right:
      open(frame.node->rows[static_cast<size_t>(frame.cursor)]);
      break;
    case Key::Enter: {
      const MenuNode& row = frame.node->rows[static_cast<size_t>(frame.cursor)];
      // A row with a head choice is started from that screen instead. A row with an inner node
      // does start here, because only RIGHT opens that node.
      if (row.kind == NodeKind::Action && !row.headChoice) {
        std::string name = row.title.en;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        return Request{row.action, name, ""};
      }
      break;
    }
    default:
      break;
  }
  return std::nullopt;
}

void Navigator::pressValue(Key key, Frame& frame) {
  const Setting* setting = findValue(frame.valueId);
  // An id without a setting leaves the keys below without effect; MENU and FUNCTION are handled
  // earlier, in press, and still leave the screen.
  if (setting == nullptr) return;
  int& pending = frame.pending[0];
  switch (key) {
    case Key::Up:
      pending = setting->moved(pending, 1, machine_.units());
      break;
    case Key::Down:
      pending = setting->moved(pending, -1, machine_.units());
      break;
    case Key::Enter:
      // The screen stays open after storing, unlike the head columns.
      machine_.setValue(frame.valueId, pending);
      break;
    case Key::Left:
      back();
      break;
    case Key::Right:
      // Only the periodic cleaning has more behind its value: the interval of a timed mode.
      if (frame.screen == Screen::Periodic && setting->options.size() == 4 && pending >= 2) {
        const std::string mode = setting->options[static_cast<size_t>(pending)].en;
        std::string id = frame.valueId + "/" + mode;
        while (!id.empty() && id.back() == ' ') id.pop_back();
        // The node is still the periodic row; only the id differs, being the row's path plus the
        // mode's name. The mode frame stays below with its pending choice.
        openScreen(Screen::PeriodicInterval, frame.node, id);
      }
      break;
    default:
      break;
  }
}

void Navigator::pressHeadColumns(Key key, Frame& frame) {
  const std::vector<std::string> ids = headIds(frame);
  const int heads = static_cast<int>(ids.size());
  // Each id from headIds must have an entry in the value table, because the steps below use the
  // setting directly.
  const Setting* setting = findValue(ids[static_cast<size_t>(frame.cursor)]);
  int& pending = frame.pending[static_cast<size_t>(frame.cursor)];
  switch (key) {
    case Key::Up:
      pending = setting->moved(pending, 1, machine_.units());
      break;
    case Key::Down:
      pending = setting->moved(pending, -1, machine_.units());
      break;
    case Key::Right:
      frame.cursor = std::min(heads - 1, frame.cursor + 1);
      break;
    case Key::Left:
      // LEFT leaves the screen only from the first column; further right it moves back one column,
      // and pending values are kept.
      if (frame.cursor == 0) {
        back();
      } else {
        --frame.cursor;
      }
      break;
    case Key::Enter:
      // Stores all columns together, not just the one under the cursor, and then closes the
      // screen.
      for (int head = 0; head < heads; ++head) {
        machine_.setValue(ids[static_cast<size_t>(head)], frame.pending[static_cast<size_t>(head)]);
      }
      back();
      break;
    default:
      break;
  }
}

// All four arrows step values, so none is left for going back. DOWN raises the feed and UP lowers
// it; RIGHT raises the scan and LEFT lowers it. ENTER stores both and stays.
void Navigator::pressFeedScan(Key key, Frame& frame) {
  const std::vector<std::string> ids = headIds(frame);
  auto step = [&](size_t which, int presses) {
    const Setting* setting = findValue(ids[which]);
    frame.pending[which] = setting->moved(frame.pending[which], presses, machine_.units());
  };
  switch (key) {
    case Key::Down:
      step(0, 1);
      break;
    case Key::Up:
      step(0, -1);
      break;
    case Key::Right:
      step(1, 1);
      break;
    case Key::Left:
      step(1, -1);
      break;
    case Key::Enter:
      machine_.setValue(ids[0], frame.pending[0]);
      machine_.setValue(ids[1], frame.pending[1]);
      break;
    default:
      break;
  }
}

void Navigator::pressPreset(Key key, Frame& frame) {
  // Saving takes two ENTERs, the first to ask and the second to confirm; loading takes one. While
  // the question is open the cursor is locked, so the preset confirmed is the one that was chosen.
  const bool asking = frame.screen == Screen::Save && frame.stage == 1;
  switch (key) {
    case Key::Down:
      if (!asking) frame.cursor = (frame.cursor + 1) % kPresets;
      break;
    case Key::Up:
      // Adding kPresets keeps the left side of % from going negative: from 0 it is 7 % 8 = 7,
      // where -1 % 8 would be -1.
      if (!asking) frame.cursor = (frame.cursor + kPresets - 1) % kPresets;
      break;
    case Key::Left:
      if (asking) {
        // Takes back the question only; the save screen stays open on the same preset.
        frame.stage = 0;
      } else {
        back();
      }
      break;
    case Key::Enter:
      if (frame.screen == Screen::Load) {
        machine_.loadPreset(frame.cursor);
        back();
      } else if (!asking) {
        frame.stage = 1;
      } else {
        machine_.savePreset(frame.cursor);
        // Comes after the save, which still reads the cursor from the frame that this removes.
        back();
      }
      break;
    default:
      break;
  }
}

// The cursor is 0 for head A and 1 for head B, and UP and DOWN both toggle the one it is on. The
// choice changes at once and is not undone by leaving with LEFT.
std::optional<Request> Navigator::pressHeadChoice(Key key, Frame& frame) {
  switch (key) {
    case Key::Up:
    case Key::Down:
      if (frame.cursor == 0) {
        headA_ = !headA_;
      } else {
        headB_ = !headB_;
      }
      break;
    case Key::Right:
      frame.cursor = 1;
      break;
    case Key::Left:
      if (frame.cursor == 0) {
        back();
      } else {
        frame.cursor = 0;
      }
      break;
    case Key::Enter: {
      // With neither head chosen there is nothing to clean, so ENTER is ignored.
      if (!headA_ && !headB_) break;
      std::string name = frame.node->title.en;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      // The detail is A, B or AB. The frame stays on the stack, so closing the menu is up to the
      // caller.
      return Request{frame.node->action, name,
                     std::string(headA_ ? "A" : "") + (headB_ ? "B" : "")};
    }
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace sim
