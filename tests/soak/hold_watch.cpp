/*
 * Judges key packets at two moments. The printer's hook checks a packet against the value screen
 * it lands on, and look() later walks the app's sent list for holds and for counts beyond any
 * range. Both write to one message, where the first overlong packet found stays and is returned by
 * every later look().
 */
#include "hold_watch.h"

#include <algorithm>
#include <cstdio>

#include "printer/printer_ctrl_plugin.h"

namespace soak {

namespace {
constexpr size_t kKeyPacketSize = 7;
// The widest range one packet crosses: the print-and-cut adjustment, -5.00 to +5.00 mm in
// presses of 0.01 mm.
constexpr unsigned kMostPresses = 1000;

// High byte first: 03 e8 gives 1000. Callers check the packet's size before indexing.
unsigned pressesOf(const std::vector<unsigned char>& m) { return m[1] << 8 | m[2]; }

std::string bytesOf(const std::vector<unsigned char>& m) {
  char bytes[40];
  std::snprintf(bytes, sizeof bytes, "%02x %02x %02x %02x %02x %02x %02x", m[0], m[1], m[2], m[3],
                m[4], m[5], m[6]);
  return bytes;
}
}  // namespace

HoldWatch::HoldWatch(screentest::Screens& app) : app_(app) {
  app_.h.printer().setOnKeys([this](const sim::Bytes& m) { taken(m); });
}

HoldWatch::~HoldWatch() { app_.h.printer().setOnKeys(nullptr); }

void HoldWatch::taken(const sim::Bytes& m) {
  if (!overlong_.empty() || m.size() != kKeyPacketSize) return;
  const unsigned presses = pressesOf(m);
  if (presses <= 1) return;
  const sim::Printer& printer = app_.h.printer();
  const std::string value = printer.steppedBy(static_cast<uint16_t>(m[3] << 8 | m[4]));
  // No value is stepped here, so only look()'s general limit applies.
  if (value.empty()) return;
  // The app may not know the panel's unit yet; either unit's range is one it may count in.
  const int most =
      std::max(printer.pressesAcross(value, false), printer.pressesAcross(value, true));
  if (presses > static_cast<unsigned>(most))
    overlong_ = "a step packet of " + std::to_string(presses) + " presses (" + bytesOf(m) +
                ") left on " + value + ", whose range needs " + std::to_string(most) + " at most";
}

std::string HoldWatch::look() {
  const auto& sent = app_.h.java().sent;
  std::string last;
  // The index outlives the call, so a packet is counted once; this relies on the list only
  // growing.
  for (; seen_ < sent.size(); ++seen_) {
    const auto& m = sent[seen_];
    if (m.size() != kKeyPacketSize || (m[3] == 0 && m[4] == 0)) continue;
    const unsigned presses = pressesOf(m);
    if (presses > kMostPresses && overlong_.empty())
      overlong_ = "a key packet of " + std::to_string(presses) + " presses (" + bytesOf(m) +
                  ") left, more than any range needs";
    if (presses != 0) continue;
    ++holdsSeen_;
    last = bytesOf(m);
  }
  if (!overlong_.empty()) return overlong_;
  PrinterCtrlPlugin* ctl = app_.app ? app_.app->getPrinterCtrl() : nullptr;
  // Running totals are compared, not single packets: three holds seen against three meant pass, a
  // fourth seen is reported.
  if (!ctl || holdsSeen_ <= ctl->keys().meantHolds()) return {};
  return "a key packet with no presses (" + last + ") left that no long press or timed hold meant";
}

}  // namespace soak
