#include "hold_watch.h"

#include <cstdio>

#include "printer/printer_ctrl_plugin.h"

namespace soak {

namespace {
constexpr size_t kKeyPacketSize = 7;
// The widest range one packet crosses: the print-and-cut adjustment, -5.00 to +5.00 mm in
// presses of 0.01 mm.
constexpr unsigned kMostPresses = 1000;

std::string bytesOf(const std::vector<unsigned char>& m) {
  char bytes[40];
  std::snprintf(bytes, sizeof bytes, "%02x %02x %02x %02x %02x %02x %02x", m[0], m[1], m[2], m[3],
                m[4], m[5], m[6]);
  return bytes;
}
}  // namespace

std::string HoldWatch::look() {
  const auto& sent = app_.h.java().sent;
  std::string last;
  for (; seen_ < sent.size(); ++seen_) {
    const auto& m = sent[seen_];
    if (m.size() != kKeyPacketSize || (m[3] == 0 && m[4] == 0)) continue;
    const unsigned presses = m[1] << 8 | m[2];
    if (presses > kMostPresses && overlong_.empty())
      overlong_ = std::to_string(presses) + " presses (" + bytesOf(m) + ")";
    if (presses != 0) continue;
    ++holdsSeen_;
    last = bytesOf(m);
  }
  if (!overlong_.empty())
    return "a key packet of " + overlong_ + " left, more than any range needs";
  PrinterCtrlPlugin* ctl = app_.app ? app_.app->getPrinterCtrl() : nullptr;
  if (!ctl || holdsSeen_ <= ctl->keys().meantHolds()) return {};
  return "a key packet with no presses (" + last + ") left that no long press or timed hold meant";
}

}  // namespace soak
