#include "printer_faults.h"

#include <algorithm>
#include <cstdio>

namespace soak {

namespace {

enum Kind { kError, kSilent, kDrop, kSleep, kPower, kGarble, kRefuse, kCover, kKinds };

struct Rate {
  const char* name;
  double perSecond;          // how often it starts
  double shortest, longest;  // how long it lasts, seconds (0: it is over at once)
};
// Errors and garbling come often; power cuts and refusals seldom, as with a real machine.
constexpr Rate kRates[kKinds] = {
    {"error", 1.0 / 35, 2, 40},   {"silent", 1.0 / 80, 1, 45}, {"drop", 1.0 / 120, 0, 0},
    {"sleep", 1.0 / 240, 5, 60},  {"power", 1.0 / 600, 5, 40}, {"garble", 1.0 / 50, 1, 25},
    {"refuse", 1.0 / 300, 5, 30}, {"cover", 1.0 / 150, 2, 25},
};

bool touchesLink(int kind) { return kind != kError && kind != kCover; }

constexpr int kErrorScreens = static_cast<int>(sim::ErrorScreen::InkSlotBlinking) + 1;
// Screens that blink or alternate change at every redraw, so the app hears them again and again;
// they make up this share of the errors.
constexpr sim::ErrorScreen kRepeating[] = {
    sim::ErrorScreen::InkSlotBlinking, sim::ErrorScreen::SetSolCartridge,
    sim::ErrorScreen::WrongCartridge, sim::ErrorScreen::MotorError, sim::ErrorScreen::DryUpWarning};
constexpr double kRepeatingShare = 0.3;
constexpr int kSlotsNamed = 4;  // slots every model has
constexpr sim::Cover kCovers[] = {sim::Cover::Front, sim::Cover::Left, sim::Cover::Right,
                                  sim::Cover::Slot};
constexpr uint16_t kMenuKey = 0x0002;
constexpr size_t kLogLength = 8;
// Faults are started in steps of at most this, so rates hold however long the user's step was.
constexpr double kTick = 0.5;

// What a screen shows beside its text: the slots that blink, a service or motor code, a roll.
std::string detailFor(sim::ErrorScreen screen, std::mt19937_64& rng) {
  using E = sim::ErrorScreen;
  auto upTo = [&](int n) { return std::uniform_int_distribution<int>(1, n)(rng); };
  switch (screen) {
    case E::InkSlotBlinking:
    case E::SetSolCartridge:
    case E::WrongCartridge: {
      int first = upTo(kSlotsNamed), second = upTo(kSlotsNamed);
      std::string slots = std::to_string(first);
      if (second != first) {
        slots += ',';
        slots += std::to_string(second);
      }
      return slots;
    }
    case E::MotorError:
    case E::ScanMotorError:
    case E::ServiceCall: {
      char code[8];
      std::snprintf(code, sizeof code, "%04d", upTo(9999));
      return code;
    }
    case E::PinchRollPosition:
      return std::to_string(upTo(9));
    default:
      return {};
  }
}

}  // namespace

void PrinterFaults::step(double now) {
  if (last_ < 0) last_ = now;
  std::uniform_real_distribution<double> unit(0, 1);
  while (last_ < now) {
    double dt = std::min(kTick, now - last_);
    last_ += dt;
    for (int k = 0; k < kKinds; ++k)
      if (unit(rng_) < kRates[k].perSecond * dt && (linkFaultsAllowed_ || !touchesLink(k)))
        start(k, last_);
    for (size_t i = 0; i < ends_.size();) {
      if (ends_[i].at <= last_) {
        int kind = ends_[i].kind;
        ends_.erase(ends_.begin() + static_cast<long>(i));
        end(kind);
      } else {
        ++i;
      }
    }
  }
}

void PrinterFaults::start(int kind, double now) {
  const Rate& r = kRates[kind];
  char what[96];
  std::snprintf(what, sizeof what, "%.1f %s", now, r.name);
  if (touchesLink(kind)) ++linkFaults_;
  switch (kind) {
    case kError: {
      std::uniform_real_distribution<double> unit(0, 1);
      sim::ErrorScreen screen =
          unit(rng_) < kRepeatingShare
              ? kRepeating[std::uniform_int_distribution<size_t>(0,
                                                                 std::size(kRepeating) - 1)(rng_)]
              : static_cast<sim::ErrorScreen>(
                    std::uniform_int_distribution<int>(0, kErrorScreens - 1)(rng_));
      std::string detail = detailFor(screen, rng_);
      printer_.raiseError(screen, detail);
      std::snprintf(what, sizeof what, "%.1f error %d %s", now, static_cast<int>(screen),
                    detail.c_str());
      break;
    }
    case kSilent:
      printer_.setSilent(true);
      silent_ = true;
      break;
    case kDrop:
      printer_.dropLink();
      break;
    case kSleep:
      printer_.sleepNow();
      break;
    case kPower:
      if (printer_.poweredOn()) printer_.powerButton();
      break;
    case kGarble:
      printer_.setGarbled(true);
      garbled_ = true;
      break;
    case kRefuse:
      printer_.refuseConnections(true);
      break;
    case kCover:
      printer_.setCover(kCovers[std::uniform_int_distribution<int>(0, 3)(rng_)], true);
      break;
  }
  log_.push_back(what);
  if (log_.size() > kLogLength) log_.erase(log_.begin());
  if (r.longest > 0)
    ends_.push_back(
        {now + std::uniform_real_distribution<double>(r.shortest, r.longest)(rng_), kind});
}

void PrinterFaults::end(int kind) {
  // Another fault of the same kind may still be running; its own end comes later.
  for (const Pending& p : ends_)
    if (p.kind == kind) return;
  switch (kind) {
    case kError:
      printer_.clearError();
      break;
    case kSilent:
      printer_.setSilent(false);
      if (silent_) silenceEnded_ = printer_.now();
      silent_ = false;
      break;
    case kSleep:
      if (printer_.asleep()) printer_.pressKey(kMenuKey);
      break;
    case kPower:
      if (!printer_.poweredOn()) printer_.powerButton();
      break;
    case kGarble:
      printer_.setGarbled(false);
      garbled_ = false;
      break;
    case kRefuse:
      printer_.refuseConnections(false);
      break;
    case kCover:
      for (sim::Cover c : kCovers) printer_.setCover(c, false);
      break;
  }
}

void PrinterFaults::calm() {
  ends_.clear();
  for (int k = 0; k < kKinds; ++k) end(k);
  // The user may have switched it off or let it sleep from the app; the operator wakes it.
  if (!printer_.poweredOn()) printer_.powerButton();
  if (printer_.asleep()) printer_.pressKey(kMenuKey);
  printer_.setValve(false);
  printer_.setBottle(true);
  printer_.setLever(sim::Lever::Low);
  if (!printer_.mediaSetUp()) printer_.setMedia(true);
  printer_.setOperator(true);
}

bool PrinterFaults::silenceLingers() const {
  const sim::Config& c = printer_.config();
  if (silent_) return true;
  return c.keepAliveMisses > 0 && silenceEnded_ >= 0 &&
         printer_.now() <= silenceEnded_ + c.keepAlivePeriod;
}

std::string PrinterFaults::describe() const {
  std::string out;
  for (const auto& l : log_) out += (out.empty() ? "" : ", ") + l;
  return out.empty() ? "none" : out;
}

}  // namespace soak
