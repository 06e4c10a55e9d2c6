#include "hold_watch.h"

#include <cstdio>

#include "printer/printer_ctrl_plugin.h"

namespace soak {

namespace {
constexpr size_t kKeyPacketSize = 7;
}

std::string HoldWatch::look() {
  const auto& sent = app_.h.java().sent;
  std::string last;
  for (; seen_ < sent.size(); ++seen_) {
    const auto& m = sent[seen_];
    if (m.size() != kKeyPacketSize || m[1] != 0 || m[2] != 0 || (m[3] == 0 && m[4] == 0)) continue;
    ++holdsSeen_;
    char bytes[40];
    std::snprintf(bytes, sizeof bytes, "%02x %02x %02x %02x %02x %02x %02x", m[0], m[1], m[2], m[3],
                  m[4], m[5], m[6]);
    last = bytes;
  }
  PrinterCtrlPlugin* ctl = app_.app ? app_.app->getPrinterCtrl() : nullptr;
  if (!ctl || holdsSeen_ <= ctl->keys().meantHolds()) return {};
  return "a key packet with no presses (" + last + ") left that no long press or timed hold meant";
}

}  // namespace soak
