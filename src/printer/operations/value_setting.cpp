#include "printer/operations/value_setting.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "printer/operation.h"
#include "printer/operations/panel_screens.h"
#include "printer/panel_number.h"

namespace printer {

namespace {

constexpr auto kOff = panelText<6>(" OFF  ", " ｵﾌ   ");
constexpr int kCelsiusBase = 30, kFahrenheitBase = 86;
constexpr int kFahrenheitStep = 2;
constexpr int kOptions = 3;

int pendingRead(const ValueSetting& s, const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  return (s.readPending ? s.readPending : s.read)(l2, col, c);
}
int storedRead(const ValueSetting& s, const PanelLine& l2, const PrinterCtrlPlugin& c) {
  if (s.readStored) return s.readStored(l2, 0, c);
  return pendingRead(s, l2, 0, c);
}

int stepOf(const ValueSetting& s) { return s.stepSize > 0 ? s.stepSize : 1; }

// The printer's unit for a range that depends on one (0 or 1), or -1 while it is unknown.
int unitOf(const Range& r, const PrinterCtrlPlugin& c) {
  if (r.unitEntry < 0 || static_cast<size_t>(r.unitEntry) >= c.configuration.size()) return -1;
  const int unit = c.configuration[static_cast<size_t>(r.unitEntry)];
  return unit == 0 || unit == 1 ? unit : -1;
}

// Asks `f` of each range the panel may hold the setting in, with its unit (-1 for a range of no
// unit), until one answers true: the setting's own range, the one in the printer's unit, or
// while that unit is unknown, each unit's in turn. Whether one answered true.
template <typename F>
bool anyRange(const ValueSetting& s, const PrinterCtrlPlugin& c, F&& f) {
  if (!s.range.inUnit) return f(s.range, -1);
  const int unit = unitOf(s.range, c);
  if (unit >= 0) return f(s.range.inUnit(unit), unit);
  return f(s.range.inUnit(0), 0) || f(s.range.inUnit(1), 1);
}

// A temperature's lowest degree above OFF and its step, in a unit (Fahrenheit 1, else Celsius).
int baseIn(int unit) { return unit == 1 ? kFahrenheitBase : kCelsiusBase; }
int stepIn(int unit) { return unit == 1 ? kFahrenheitStep : 1; }

// Whether the panel can show `v` as the setting's value: inside the range in one of the units the
// panel may be in, and on that range's grid of whole steps from its bottom (a temperature's from
// its lowest degree, OFF below it). Any other target can never be shown as pending, and one less
// than a step away would make a press count of 0, which holds the key down instead.
bool reachable(const ValueSetting& s, int v, const PrinterCtrlPlugin& c) {
  if (s.step == StepKeys::kTemperature && v == 0) return true;
  return anyRange(s, c, [&](const Range& r, int unit) {
    switch (s.step) {
      case StepKeys::kCounted:
      case StepKeys::kDirect: {
        const long long origin = r.min == INT_MIN ? 0 : r.min;
        return r.contains(v) && (v - origin) % stepOf(s) == 0;
      }
      case StepKeys::kTemperature: {
        const int base = baseIn(unit);
        return r.contains(v) && v >= base && (v - base) % stepIn(unit) == 0;
      }
      default:
        return r.contains(v);
    }
  });
}

// The presses that cross the whole range (a temperature's from OFF), within what the packet's
// count field carries; while the unit is unknown, those of the unit that needs more.
long long mostPresses(const ValueSetting& s, const PrinterCtrlPlugin& c) {
  const long long field = s.step == StepKeys::kDirect ? kMostDirectPresses : kMostPresses;
  long long most = 0;
  const bool unbounded = anyRange(s, c, [&](const Range& r, int unit) {
    if (!r.bounded()) return true;
    const long long span = static_cast<long long>(r.max) - r.min;
    most = std::max(most,
                    s.step == StepKeys::kTemperature ? span / stepIn(unit) + 1 : span / stepOf(s));
    return false;
  });
  return unbounded ? field : std::min(most, field);
}

// The packet of a counted step from `current` to `target`: one UP or DOWN of the whole difference
// in steps. None when that count is not one the range can need (a stored value off the grid or
// outside the range, or with the unit unknown a target the Celsius stepping cannot count to): the
// target cannot be reached and nothing is sent.
std::optional<KeyPacket> countedStep(const ValueSetting& s, int current, int target,
                                     const PrinterCtrlPlugin& c) {
  const long long from = current, to = target;
  const uint16_t toward = to > from ? kKeyUp : kKeyDown;
  const long long most = mostPresses(s, c);
  if (s.step != StepKeys::kTemperature)
    return pressPacket(toward, std::llabs(to - from) / stepOf(s), most);
  // OFF lies one press below the lowest degree. While the unit is unknown the panel is stepped as
  // in Celsius.
  const int unit = std::max(unitOf(s.range, c), 0);
  const int base = baseIn(unit), step = stepIn(unit);
  if (current == 0) return pressPacket(kKeyUp, (to - base) / step + 1, most);
  if (target == 0) return pressPacket(kKeyDown, (from - base) / step + 1, most);
  return pressPacket(toward, std::llabs(to - from) / step, most);
}

// Whether a temperature's step from `from` has carried the pending value past `target`: a packet's
// presses all go one way, so the panel will not come back to it. With the unit unknown the panel
// is stepped as in Celsius, and a Fahrenheit panel moves twice as far. A value that does not read
// as a temperature or OFF tells nothing.
bool overshot(const ValueSetting& s, int pending, int from, int target) {
  if (s.step != StepKeys::kTemperature || pending == kUnread || from == target) return false;
  return target > from ? pending > target : pending < target;
}

// Sends the keys that take the panel's pending value from `current` to `target`. False when there
// are none: from there the target cannot be reached.
bool sendStep(Run<int>& r, const ValueSetting& s, int current, int target) {
  PrinterCtrlPlugin& c = r.ctl;
  switch (s.step) {
    case StepKeys::kToggle:
      r.send(COMMAND_UP);
      return true;
    case StepKeys::kCycle: {
      if (current < 0) return false;
      // DOWN walks 0, 1, 2, 0; UP walks back.
      bool down = (current + 1) % kOptions == target;
      r.sendPaced({down ? COMMAND_DOWN : COMMAND_UP});
      return true;
    }
    case StepKeys::kCounted:
    case StepKeys::kTemperature: {
      auto p = countedStep(s, current, target, c);
      if (p) r.sendPaced({*p});
      return p.has_value();
    }
    case StepKeys::kDirect: {
      // The direct form goes at once; its count fits the low byte (kMostDirectPresses).
      auto p = countedStep(s, current, target, c);
      if (p) r.send(*p);
      return p.has_value();
    }
    case StepKeys::kDownPresses: {
      if (current < 0) return false;
      int presses = ((current - target) % kOptions + kOptions) % kOptions;
      for (int i = 0; i < presses; ++i) r.send(COMMAND_DOWN);
      return presses > 0;
    }
    case StepKeys::kPrintLight: {
      // UP walks ON (0), OFF (1), AUTO (2).
      KeyPacket p;
      if (target == 0)
        p = current == 1 ? keyPacket(kKeyDown) : keyPacket(kKeyUp);
      else if (target == 1)
        p = current == 0 ? keyPacket(kKeyUp) : keyPacket(kKeyUp, 2);
      else if (target == 2)
        p = current == 0 ? keyPacket(kKeyDown) : keyPacket(kKeyDown, 2);
      else
        return false;
      r.sendPaced({p});
      return true;
    }
  }
  return false;
}

// An exit key sent as an error screen came up was taken by it: once the error has gone and the
// setting's screen still shows, the key is pressed again. It only moves; nothing is stored by it.
void exitAgainAfterError(Run<int>& r, const ValueSetting& s, const PanelLine& l1) {
  if (!r.heldByError() || !shows(l1, s.title, r.english())) return;
  r.send(s.exitKey);
  r.go(r.state());
}

}  // namespace

int integerAt(const PanelLine& l2, int col, const PrinterCtrlPlugin&) {
  return readInteger(l2.data() + col, kLineWidth - col);
}

int temperatureAt(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  if (shows(l2, kOff, c.english(), col)) return 0;
  if (col + 4 < kLineWidth && l2[col + 3] == kDegree && (l2[col + 4] == 'C' || l2[col + 4] == 'F'))
    return readInteger(l2.data() + col, kLineWidth - col);
  return kUnread;
}

int halfStepAt(const PanelLine& l2, int col, const PrinterCtrlPlugin&) {
  const int c = col + 4;  // the value's last digit
  const int width = col == 0 ? kLineWidth : kLineWidth - col;
  if (isGlyph(l2[c])) return l2[c - 1] == '-' ? -5 : 5;
  int v = parsePanelNumber(l2.data() + c - 4, width, 1);
  if (v == kNoNumber) return v;
  if (c + 1 < kLineWidth && isGlyph(l2[c + 1])) return v <= 0 ? v - 5 : v + 5;
  return v;
}

template <int D>
int decimalAt(const PanelLine& l2, int col, const PrinterCtrlPlugin&) {
  return parsePanelNumber(l2.data() + col, kLineWidth - col, D);
}
template int decimalAt<2>(const PanelLine&, int, const PrinterCtrlPlugin&);
template int decimalAt<3>(const PanelLine&, int, const PrinterCtrlPlugin&);

void readValue(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
               const ValueSetting& s) {
  ctl.beginPath<int>(
      node, std::move(done),
      [&ctl, &s](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        if (r.state() == 0) {
          if (!shows(l1, s.title, r.english())) return;
          int v = s.read(l2, 0, ctl);
          if (v == kUnread) return;
          r.value = v;
          r.send(s.exitKey);
          r.go(1);
        } else if (r.state() == 1) {
          if (ctl.IsTopMessage(l1))
            r.finish(r.value);
          else
            exitAgainAfterError(r, s, l1);
        }
      },
      {.walksAgain = true}, s.path);
}

void stepValue(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
               const ValueSetting& s, int target) {
  if (!reachable(s, target, ctl)) return ctl.returnError(node, std::move(done), ERR_UNKNOWN);
  ctl.beginPath<int>(
      node, std::move(done),
      [&ctl, &s, target](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        const bool title = shows(l1, s.title, r.english());
        const int state = r.state();
        if (state == 4) {
          if (ctl.IsTopMessage(l1))
            r.finish(ERR_OK);
          else
            exitAgainAfterError(r, s, l1);
          return;
        }
        if (state == 0) {
          if (!title) return;
          int current = storedRead(s, l2, ctl);
          if (current == kUnread) return;
          r.value = current;
          if (current == target) {
            r.send(s.exitKey);
            r.go(4);
          } else {
            r.go(1);  // the step keys go out with the next redraw
          }
          return;
        }
        if (s.titleGuarded && !title) return;
        if (state == 1) {
          // A target the step cannot reach from the stored value is given up on the setting's
          // screen rather than waited for.
          if (!sendStep(r, s, r.value, target)) return r.giveUp();
          r.count = r.value;  // where the step's presses start
          r.go(2);
        } else if (state == 2 && pendingRead(s, l2, s.pendingColumn, ctl) == target) {
          r.send(COMMAND_ENTER);
          r.go(3);
        } else if (state == 2 && title &&
                   overshot(s, pendingRead(s, l2, s.pendingColumn, ctl), r.count, target)) {
          r.giveUp();
        } else if (state == 3 && pendingRead(s, l2, s.confirmColumn, ctl) == target) {
          r.send(s.exitKey);
          r.go(4);
        } else if ((state == 2 || state == 3) && title && r.heldByError()) {
          // The step keys or the ENTER went out as an error screen came up, which took them: the
          // step is made again from the value the panel shows now.
          int pending = pendingRead(s, l2, s.pendingColumn, ctl);
          if (pending == kUnread) return;
          if (pending == target) {
            r.send(COMMAND_ENTER);
            r.go(3);
          } else {
            if (!sendStep(r, s, pending, target)) return r.giveUp();
            r.count = pending;
            r.go(2);
          }
        }
      },
      {.timeout = s.stepTimeout, .walksAgain = true}, s.path);
}

}  // namespace printer
