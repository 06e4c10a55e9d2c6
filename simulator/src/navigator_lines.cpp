// What each of the navigator's screens shows.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fixed_screens.h"
#include "navigator.h"
#include "value_table.h"

namespace sim {

namespace {

// What a heater row reads while its set temperature is OFF: 24 Celsius, or 75 for the same warmth
// in Fahrenheit (75.2, rounded).
constexpr int kAmbientCelsius = 24;
constexpr int kAmbientFahrenheit = 75;
// Heads 1 to 3 share one page of four-cell groups; a cursor of 3 or more turns to the page of the
// fourth head.
constexpr int kMaxHeadColumnsShown = 3;
constexpr int kWidthMillimetres = 1346;
constexpr double kMillimetresPerInch = 25.4;
const char kDegree = '\xDF';

// The format may use fewer than three values, since snprintf ignores surplus arguments, but every
// conversion in it must take an int. Text beyond 39 characters is cut.
std::string printed(const char* format, int a, int b = 0, int c = 0) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return buffer;
}

// The texts are static because a reference to them is returned. Each label is four cells wide, so
// its digit stands above the last whole digit of the matching headColumnGroup. Any count other
// than 4 gets the two-head header.
const Text& headerFor(int heads) {
  static const Text kTwo{" H1  H2      "};
  static const Text kFour{" H1  H2  H3  "};
  return heads == 4 ? kFour : kTwo;
}

}  // namespace

// An empty stack means the top screen; otherwise the innermost frame alone decides what is shown.
Lines Navigator::lines() const { return stack_.empty() ? topLines() : frameLines(stack_.back()); }

Lines Navigator::topLines() const {
  const Language lang = machine_.units().language;
  if (!machine_.media) return {texts::setupSheet().in(lang), fit("")};
  // The same stored number is read by the unit in use: 305 shows as 305' with inches, but as
  // tenths of a metre, 30.5m, without.
  const int length = machine_.value(ids::kSheetLength);
  std::string top;
  if (machine_.units().inch) {
    // Rounds to tenths of an inch before splitting: 1346 mm is 529.9 tenths, so 530, shown as
    // 53.0. In both units the width part takes 10 cells and the length part 6, which fills the
    // line exactly.
    const int tenths = static_cast<int>(std::lround(kWidthMillimetres * 10 / kMillimetresPerInch));
    top = printed("W%3d.%d\"  L", tenths / 10, tenths % 10) + printed("%5d'", length);
  } else {
    top = printed("W%4dmm  L", kWidthMillimetres) + printed("%3d.%dm", length / 10, length % 10);
  }
  return {fit(top), fit(machine_.basePointSet ? "B" : "")};
}

// A stored 0 stands for OFF, so it gives the ambient reading. A heater that is on is taken to have
// reached its set temperature already.
int Navigator::measuredTemperature(const std::string& id) const {
  const int set = stored(id);
  if (set != 0) return set;
  return machine_.units().fahrenheit ? kAmbientFahrenheit : kAmbientCelsius;
}

Lines Navigator::listLines(const Frame& frame) const {
  const Language lang = machine_.units().language;
  // The cursor is used unchecked, so a list frame needs at least one row and a cursor inside it.
  const MenuNode& row = frame.node->rows[static_cast<size_t>(frame.cursor)];
  std::string bottom = fit(row.title.in(lang));
  if (row.showsTemperature) {
    // The heater rows show what the heater measures, which is never OFF.
    const std::string reading = printed("%3d", measuredTemperature(row.path)) + kDegree +
                                (machine_.units().fahrenheit ? 'F' : 'C');
    // The reading is five cells long, three for the number and two for the unit, and covers
    // columns 9 to 13. A longer title is overwritten there.
    bottom = place(bottom, 9, reading);
  }
  return {fit(frame.node->title.in(lang)), bottom};
}

// Each slot owns four cells: a blank, its number and two bar cells. Slots 0 to 3 go on the top
// line and the next four on the bottom one. Writing by index works because a new Lines already
// holds 16 blanks per line.
Lines Navigator::gaugeLines() const {
  const bool newMenu = machine_.config().newMenu;
  Lines lines;
  for (int slot = 0; slot < machine_.facts().inkSlots; ++slot) {
    std::string& line = slot < 4 ? lines.top : lines.bottom;
    const size_t column = static_cast<size_t>(4 * (slot % 4));
    const int tenths = machine_.inkTenths(slot);
    line[column + 1] = static_cast<char>('1' + slot);
    // Each bar cell holds up to five tenths and the first fills before the second: 7 tenths gives
    // 5 and 2, 3 gives 3 and a blank, 10 gives two full cells.
    const int first = std::min(tenths, 5);
    const int second = tenths - first;
    line[column + 2] = first == 0 ? ' ' : static_cast<char>(barGlyphSlot(newMenu, first));
    line[column + 3] = second == 0 ? ' ' : static_cast<char>(barGlyphSlot(newMenu, second));
  }
  return lines;
}

Lines Navigator::infoPageLines(int page) const {
  const Config& config = machine_.config();
  // Any page number other than 1 shows the second page.
  if (page == 1) {
    const std::string top =
        printed("P1 DR:%03d PR:%d", machine_.wasteBottle, machine_.currentPreset());
    if (!config.newMenu) return {fit(top), fit("")};
    return {fit(top), fit("MV:" + machine_.menuVersionText() + " FV:" + machine_.versionText())};
  }
  std::string levels;
  for (int slot = 0; slot < machine_.facts().inkSlots; ++slot) {
    const int tenths = machine_.inkTenths(slot);
    // One character per slot keeps the levels in step with the slot order: 10 tenths becomes A, an
    // empty slot a dash, 7 tenths the digit 7.
    levels += tenths == 10 ? 'A' : tenths == 0 ? '-' : static_cast<char>('0' + tenths);
  }
  const Units units = machine_.units();
  return {fit("P2 IR:" + levels), fit(printed("IT:%d LN:%d TM:%d", config.inkType,
                                              units.inch ? 1 : 0, units.fahrenheit ? 1 : 0))};
}

Lines Navigator::frameLines(const Frame& frame) const {
  const Units units = machine_.units();
  const Language lang = units.language;
  auto titled = [&](const std::string& bottom) {
    return Lines{fit(frame.node->title.in(lang)), fit(bottom)};
  };
  switch (frame.screen) {
    case Screen::List:
      return listLines(frame);
    case Screen::Value: {
      const Setting* setting = findValue(frame.valueId);
      // An id without a setting still shows the title, over an empty line.
      if (setting == nullptr) return titled("");
      // The stored value stays on the left while the pending one changes on the right, so both can
      // be compared before the change is entered.
      std::string bottom = place(fit(""), 0, setting->shown(stored(frame.valueId), units));
      return titled(place(bottom, setting->pendingColumn, setting->shown(frame.pending[0], units)));
    }
    case Screen::Periodic: {
      const Setting* setting = findValue(frame.valueId);
      return titled(setting->shown(frame.pending[0], units));
    }
    case Screen::PeriodicInterval: {
      const Setting* setting = findValue(frame.valueId);
      const Setting* modes = findValue(ids::kPeriodicMode);
      // The top line names the periodic mode the interval belongs to. The id tells which: with
      // "(JOB)" in it option 2 of the mode setting, otherwise option 3.
      const int mode = frame.valueId.find("(JOB)") != std::string::npos ? 2 : 3;
      std::string bottom = place(fit(""), 0, setting->shown(stored(frame.valueId), units));
      return {fit(modes->shown(mode, units)),
              place(bottom, 8, setting->shown(frame.pending[0], units))};
    }
    case Screen::HeadHeight: {
      const Setting* setting = findValue(ids::kHeadHeight);
      // The right half shows where the lever stands now, not a pending value, so it follows the
      // lever while the screen is open.
      const int lever = machine_.lever == Lever::High  ? kHeadHigh
                        : machine_.lever == Lever::Low ? kHeadLow
                                                       : kHeadMiddle;
      std::string bottom = place(fit(""), 0, setting->shown(stored(frame.valueId), units));
      return titled(place(bottom, 8, setting->shown(lever, units)));
    }
    case Screen::HeadColumns: {
      const int heads = frame.node->heads;
      // The fourth head is drawn alone, from the fourth pending value. The other heads keep their
      // shared page while the cursor is 0 to 2.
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
      // Stored value first, pending value second: 125 and -5 give "F:+1.25 -0.05mm", 15 of the 16
      // cells. Index 0 is the feed and 1 the scan, the same order steppedBy relies on.
      auto line = [&](const char* tag, size_t which) {
        return fit(tag + signedHundredths(stored(ids[which])) + " " +
                   signedHundredths(frame.pending[which]) + "mm");
      };
      return {line("F:", 0), line("S:", 1)};
    }
    case Screen::Load:
    case Screen::Save: {
      // The cursor counts from 0 but the numbers shown start at 1. Stage 1 adds the question on
      // the right.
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

// Gives a text that names the place in the menus, empty on the top screen. Screens that share a
// node add a suffix or use the value id, so that they can be told apart.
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

// Tells which stored value a key would step without pressing it. An empty result means the key
// steps none here, as for LEFT and RIGHT on a value screen.
std::string Navigator::steppedBy(Key key) const {
  if (stack_.empty()) return "";
  const Frame& frame = stack_.back();
  const bool upOrDown = key == Key::Up || key == Key::Down;
  switch (frame.screen) {
    case Screen::Value:
    case Screen::Periodic:
    case Screen::PeriodicInterval:
      return upOrDown ? frame.valueId : "";
    case Screen::HeadColumns:
      return upOrDown ? headIds(frame)[static_cast<size_t>(frame.cursor)] : "";
    case Screen::FeedScan:
      // DOWN and UP step the feed, RIGHT and LEFT the scan.
      if (upOrDown) return headIds(frame)[0];
      return key == Key::Left || key == Key::Right ? headIds(frame)[1] : "";
    default:
      return "";
  }
}

}  // namespace sim
