#include "navigator.h"

#include <algorithm>
#include <cstdio>

#include "fixed_screens.h"
#include "value_table.h"

namespace sim {

namespace {

constexpr int kAmbientCelsius = 24;
constexpr int kAmbientFahrenheit = 75;
constexpr int kMaxHeadColumnsShown = 3;
constexpr int kWidthMillimetres = 1346;
constexpr double kMillimetresPerInch = 25.4;
const char kDegree = '\xDF';

std::string printed(const char* format, int a, int b = 0, int c = 0) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return buffer;
}

MachineText machineText(const Machine& machine) {
  const Config& config = machine.config();
  return {config.model, config.serial, inkSetName(config.inkType), "Ver." + machine.versionText()};
}

const Text& headerFor(int heads) {
  static const Text kTwo{" H1  H2      "};
  static const Text kFour{" H1  H2  H3  "};
  return heads == 4 ? kFour : kTwo;
}

}  // namespace

int barGlyphSlot(bool newMenu, int columns) {
  // Slot 0 holds the half glyph; the bars fill 1 to 5 (new) or 7 down to 3 (old).
  return newMenu ? columns : 8 - columns;
}

Navigator::Navigator(Machine& machine)
    : machine_(machine),
      withMedia_(buildMenus(machine.facts(), machine.config().inkType, true, machineText(machine))),
      withoutMedia_(
          buildMenus(machine.facts(), machine.config().inkType, false, machineText(machine))) {}

bool Navigator::fallsBack() const {
  return !stack_.empty() && stack_.back().screen != Screen::HeadHeight;
}

void Navigator::mediaChanged() {
  if (inFunction_) toTop();
}

void Navigator::open(const MenuNode& node) {
  switch (node.kind) {
    case NodeKind::List:
      openScreen(Screen::List, &node, "");
      break;
    case NodeKind::Value:
      openScreen(Screen::Value, &node, node.path);
      break;
    case NodeKind::HeadHeight:
      openScreen(Screen::HeadHeight, &node, node.path);
      break;
    case NodeKind::HeadColumns:
      openScreen(Screen::HeadColumns, &node, "");
      break;
    case NodeKind::FeedScan:
      openScreen(Screen::FeedScan, &node, "");
      break;
    case NodeKind::Periodic:
      openScreen(Screen::Periodic, &node, node.path);
      break;
    case NodeKind::Load:
      openScreen(Screen::Load, &node, "");
      break;
    case NodeKind::Save:
      openScreen(Screen::Save, &node, "");
      break;
    case NodeKind::Gauges:
      openScreen(Screen::Gauges, &node, "");
      break;
    case NodeKind::Info:
      openScreen(Screen::Info, &node, "");
      break;
    case NodeKind::Action:
      if (node.opens) {
        open(*node.opens);
      } else if (node.headChoice) {
        openScreen(Screen::HeadChoice, &node, "");
      }
      break;
    case NodeKind::Unused:
      break;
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
      frame.pending = {stored(frame.valueId)};
      break;
    case Screen::HeadColumns:
    case Screen::FeedScan:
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
  stack_.push_back(std::move(frame));
}

void Navigator::back() {
  if (!stack_.empty()) stack_.pop_back();
}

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
      const MenuTrees& trees = machine_.media ? withMedia_ : withoutMedia_;
      open(inFunction_ ? trees.function : trees.menu);
    }
    return std::nullopt;
  }
  Frame& frame = stack_.back();
  if (key == Key::Menu && frame.screen == Screen::FeedScan) {
    back();
    return std::nullopt;
  }
  if (key == Key::Menu || key == Key::Function) {
    toTop();
    return std::nullopt;
  }
  if (key == Key::Option) {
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
  const ValueSpec* spec = findValue(frame.valueId);
  if (spec == nullptr) return;
  int& pending = frame.pending[0];
  switch (key) {
    case Key::Up:
      pending = spec->moved(pending, 1, machine_.units());
      break;
    case Key::Down:
      pending = spec->moved(pending, -1, machine_.units());
      break;
    case Key::Enter:
      machine_.setValue(frame.valueId, pending);
      break;
    case Key::Left:
      back();
      break;
    case Key::Right:
      // Only the periodic cleaning has more behind its value: the interval of a timed mode.
      if (frame.screen == Screen::Periodic && spec->options.size() == 4 && pending >= 2) {
        const std::string mode = spec->options[static_cast<size_t>(pending)].en;
        std::string id = frame.valueId + "/" + mode;
        while (!id.empty() && id.back() == ' ') id.pop_back();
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
  const ValueSpec* spec = findValue(ids[static_cast<size_t>(frame.cursor)]);
  int& pending = frame.pending[static_cast<size_t>(frame.cursor)];
  switch (key) {
    case Key::Up:
      pending = spec->moved(pending, 1, machine_.units());
      break;
    case Key::Down:
      pending = spec->moved(pending, -1, machine_.units());
      break;
    case Key::Right:
      frame.cursor = std::min(heads - 1, frame.cursor + 1);
      break;
    case Key::Left:
      if (frame.cursor == 0) {
        back();
      } else {
        --frame.cursor;
      }
      break;
    case Key::Enter:
      for (int head = 0; head < heads; ++head) {
        machine_.setValue(ids[static_cast<size_t>(head)], frame.pending[static_cast<size_t>(head)]);
      }
      back();
      break;
    default:
      break;
  }
}

void Navigator::pressFeedScan(Key key, Frame& frame) {
  const std::vector<std::string> ids = headIds(frame);
  auto step = [&](size_t which, int presses) {
    const ValueSpec* spec = findValue(ids[which]);
    frame.pending[which] = spec->moved(frame.pending[which], presses, machine_.units());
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
  const bool asking = frame.screen == Screen::Save && frame.stage == 1;
  switch (key) {
    case Key::Down:
      if (!asking) frame.cursor = (frame.cursor + 1) % kPresets;
      break;
    case Key::Up:
      if (!asking) frame.cursor = (frame.cursor + kPresets - 1) % kPresets;
      break;
    case Key::Left:
      if (asking) {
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
        back();
      }
      break;
    default:
      break;
  }
}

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
      if (!headA_ && !headB_) break;
      std::string name = frame.node->title.en;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      return Request{frame.node->action, name,
                     std::string(headA_ ? "A" : "") + (headB_ ? "B" : "")};
    }
    default:
      break;
  }
  return std::nullopt;
}

Lines Navigator::lines() const { return stack_.empty() ? topLines() : frameLines(stack_.back()); }

Lines Navigator::topLines() const {
  const Language lang = machine_.units().language;
  if (!machine_.media) return {texts::setupSheet().in(lang), fit("")};
  const int length = machine_.value(ids::kSheetLength);
  std::string top;
  if (machine_.units().inch) {
    const int tenths = static_cast<int>(kWidthMillimetres * 10 / kMillimetresPerInch + 0.5);
    top = printed("W%3d.%d\"  L", tenths / 10, tenths % 10) + printed("%5d'", length);
  } else {
    top = printed("W%4dmm  L", kWidthMillimetres) + printed("%3d.%dm", length / 10, length % 10);
  }
  return {fit(top), fit(machine_.basePointSet ? "B" : "")};
}

int Navigator::measuredTemperature(const std::string& id) const {
  const int set = stored(id);
  if (set != 0) return set;
  return machine_.units().fahrenheit ? kAmbientFahrenheit : kAmbientCelsius;
}

Lines Navigator::listLines(const Frame& frame) const {
  const Language lang = machine_.units().language;
  const MenuNode& row = frame.node->rows[static_cast<size_t>(frame.cursor)];
  std::string bottom = fit(row.title.in(lang));
  if (row.showsTemperature) {
    // The heater rows show what the heater measures, which is never OFF.
    const std::string reading = printed("%3d", measuredTemperature(row.path)) + kDegree +
                                (machine_.units().fahrenheit ? 'F' : 'C');
    bottom = place(bottom, 9, reading);
  }
  return {fit(frame.node->title.in(lang)), bottom};
}

Lines Navigator::gaugeLines() const {
  const bool newMenu = machine_.config().newMenu;
  Lines lines;
  for (int slot = 0; slot < machine_.facts().inkSlots; ++slot) {
    std::string& line = slot < 4 ? lines.top : lines.bottom;
    const size_t column = static_cast<size_t>(4 * (slot % 4));
    const int tenths = machine_.inkTenths(slot);
    line[column + 1] = static_cast<char>('1' + slot);
    const int first = std::min(tenths, 5);
    const int second = tenths - first;
    line[column + 2] = first == 0 ? ' ' : static_cast<char>(barGlyphSlot(newMenu, first));
    line[column + 3] = second == 0 ? ' ' : static_cast<char>(barGlyphSlot(newMenu, second));
  }
  return lines;
}

Lines Navigator::infoPageLines(int page) const {
  const Config& config = machine_.config();
  if (page == 1) {
    const std::string top =
        printed("P1 DR:%03d PR:%d", machine_.wasteBottle, machine_.currentPreset());
    if (!config.newMenu) return {fit(top), fit("")};
    return {fit(top), fit("MV:" + machine_.menuVersionText() + " FV:" + machine_.versionText())};
  }
  std::string levels;
  for (int slot = 0; slot < machine_.facts().inkSlots; ++slot) {
    const int tenths = machine_.inkTenths(slot);
    levels += tenths == 10 ? 'A' : tenths == 0 ? '-' : static_cast<char>('0' + tenths);
  }
  const Units units = machine_.units();
  return {fit("P2 IR:" + levels), fit(printed("IT:%d LN:%d TM:%d", config.inkType,
                                              units.inch ? 1 : 0, units.fahrenheit ? 1 : 0))};
}

Lines Navigator::frameLines(const Frame& frame) const {
  const Units units = machine_.units();
  const Language lang = units.language;
  auto titled = [&](std::string bottom) {
    return Lines{fit(frame.node->title.in(lang)), fit(bottom)};
  };
  switch (frame.screen) {
    case Screen::List:
      return listLines(frame);
    case Screen::Value: {
      const ValueSpec* spec = findValue(frame.valueId);
      if (spec == nullptr) return titled("");
      std::string bottom = place(fit(""), 0, spec->shown(stored(frame.valueId), units));
      return titled(place(bottom, spec->pendingColumn, spec->shown(frame.pending[0], units)));
    }
    case Screen::Periodic: {
      const ValueSpec* spec = findValue(frame.valueId);
      return titled(spec->shown(frame.pending[0], units));
    }
    case Screen::PeriodicInterval: {
      const ValueSpec* spec = findValue(frame.valueId);
      const ValueSpec* modes = findValue(ids::kPeriodicMode);
      const int mode = frame.valueId.find("(JOB)") != std::string::npos ? 2 : 3;
      std::string bottom = place(fit(""), 0, spec->shown(stored(frame.valueId), units));
      return {fit(modes->shown(mode, units)),
              place(bottom, 8, spec->shown(frame.pending[0], units))};
    }
    case Screen::HeadHeight: {
      const ValueSpec* spec = findValue(ids::kHeadHeight);
      const int lever = machine_.lever == Lever::High  ? kHeadHigh
                        : machine_.lever == Lever::Low ? kHeadLow
                                                       : kHeadMiddle;
      std::string bottom = place(fit(""), 0, spec->shown(stored(frame.valueId), units));
      return titled(place(bottom, 8, spec->shown(lever, units)));
    }
    case Screen::HeadColumns: {
      const int heads = frame.node->heads;
      if (frame.cursor >= kMaxHeadColumnsShown) {
        return {fit(" H4"), fit(headColumnGroup(frame.pending[3]))};
      }
      std::string bottom;
      for (int head = 0; head < std::min(heads, kMaxHeadColumnsShown); ++head) {
        bottom += headColumnGroup(frame.pending[static_cast<size_t>(head)]);
      }
      return {fit(headerFor(heads).in(lang)), fit(bottom)};
    }
    case Screen::FeedScan: {
      const std::vector<std::string> ids = headIds(frame);
      auto line = [&](const char* tag, size_t which) {
        return fit(tag + signedHundredths(stored(ids[which])) + " " +
                   signedHundredths(frame.pending[which]) + "mm");
      };
      return {line("F:", 0), line("S:", 1)};
    }
    case Screen::Load:
    case Screen::Save: {
      std::string bottom = printed(" NO.%d", frame.cursor + 1);
      if (frame.stage == 1) bottom = place(fit(bottom), 11, "OK?");
      return titled(bottom);
    }
    case Screen::Gauges:
      return gaugeLines();
    case Screen::Info:
      return titled(frame.node->info.in(lang));
    case Screen::HeadChoice: {
      std::string bottom = fit("HD:");
      bottom[3] = headA_ ? 'A' : ' ';
      bottom[4] = headB_ ? 'B' : ' ';
      return titled(bottom);
    }
    case Screen::InfoPage:
      return infoPageLines(frame.stage);
  }
  return {};
}

std::string Navigator::cursorPath() const {
  if (stack_.empty()) return "";
  const Frame& frame = stack_.back();
  switch (frame.screen) {
    case Screen::List:
      return frame.node->rows[static_cast<size_t>(frame.cursor)].path;
    case Screen::InfoPage:
      return "INFO " + std::to_string(frame.stage);
    case Screen::HeadChoice:
      return frame.node->path + "/HEADS";
    case Screen::PeriodicInterval:
      return frame.valueId;
    case Screen::HeadColumns:
      return frame.node->path + "/H" + std::to_string(frame.cursor + 1);
    default:
      return frame.node->path;
  }
}

}  // namespace sim
