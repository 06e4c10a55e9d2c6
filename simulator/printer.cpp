/*
 * Runs the printer on a simulated clock, in seconds, that moves only when advanced. Elapsed time
 * is cut into steps that end at the next redraw, keep-alive or queued message. Messages and frames
 * wait out the link delay in two queues; one pump delivers both, turning messages into key actions
 * on the panel and passing frames to the sink. Losing the link empties the queues, while panel and
 * machine carry on and keep redrawing. A link must be connected before messages are taken.
 */
#include "sim/printer.h"

#include <algorithm>
#include <deque>

#include "src/frames.h"
#include "src/keys.h"
#include "src/machine.h"
#include "src/navigator.h"
#include "src/panel.h"
#include "src/value_table.h"

namespace sim {

namespace {

constexpr double kLongestStep = 0.05;  // the clock moves the panel on at least this often
// Floor for the redraw period; with zero, a redraw would be due at every step.
constexpr double kShortestPeriod = 0.01;
constexpr int kGlyphSlots = 8;
constexpr int kBars = 5;

// A queue entry; due is a moment on the simulated clock.
struct Timed {
  double due;
  Bytes bytes;
};

}  // namespace

struct Printer::Impl {
  // Applies the same limits as the setters. A fragment size of 0 would keep the column loop in
  // redraw() from ever ending.
  explicit Impl(const Config& c)
      : machine(c),
        panel(machine, PanelEvents{[this] { dropLink(); }, [this] { emit(frames::powerOff()); }}),
        redrawPeriod(std::max(kShortestPeriod, c.redrawPeriod)),
        linkDelay(std::max(0.0, c.linkDelay)),
        fragmentSize(std::clamp(c.fragmentSize, 1, kColumns)) {}

  // Declared before panel, whose constructor is given it.
  Machine machine;
  Panel panel;
  std::function<void(Bytes)> sink;
  std::function<void()> onDisconnect;
  std::function<void()> onDisplay;
  std::function<void(const Bytes&)> onKeys;
  double now = 0;
  bool connected = false;
  // refusing makes connect() fail, silent swallows outgoing frames while the link stays up, and
  // garbled puts an extra frame ahead of each redraw.
  bool refusing = false;
  bool silent = false;
  bool garbled = false;
  int garbledCount = 0;
  double redrawPeriod;
  double linkDelay;
  int fragmentSize;
  double nextRedraw = 0;
  double nextKeepAlive = 0;
  // Keep-alives sent since the last answer or since connecting.
  int unanswered = 0;
  int phase = 0;
  Lines shown;
  std::deque<Timed> inbox;
  std::deque<Timed> outbox;
  // Set while pump() runs, so that a nested call returns and leaves its work to the outer loop.
  bool pumping = false;

  void emit(Bytes frame) {
    // Frames are discarded here, not kept for later, so nothing is caught up after a silence or a
    // new connection.
    if (!connected || silent) return;
    outbox.push_back({now + linkDelay, std::move(frame)});
  }

  // Sends all eight slots. Slot 0 is the half glyph, the bars go where barGlyphSlot puts them for
  // the menu generation, and slots left over keep the default glyph.
  void sendGlyphs() {
    const bool newMenu = machine.config().newMenu;
    std::vector<frames::Glyph> glyphs(kGlyphSlots, frames::Glyph{});
    glyphs[0] = frames::half();
    for (int columns = 1; columns <= kBars; ++columns) {
      glyphs[static_cast<size_t>(barGlyphSlot(newMenu, columns))] = frames::bar(columns);
    }
    for (int slot = 0; slot < kGlyphSlots; ++slot)
      emit(frames::glyph(slot, glyphs[static_cast<size_t>(slot)]));
  }

  // Sends both display lines, in fragments, and the commit.
  void redraw() {
    // A redraw caused by a key restarts the period too, so the next regular one is a full period
    // away.
    nextRedraw = now + redrawPeriod;
    ++phase;
    const Lines lines = panel.lines(now, phase);
    if (garbled) emit(frames::garbled(garbledCount++));
    const std::string* both[] = {&lines.top, &lines.bottom};
    for (int line = 0; line < 2; ++line) {
      // For 16 columns and a fragmentSize of 6 the pieces start at 0, 6 and 12, and the last holds
      // 4 characters.
      for (int column = 0; column < kColumns; column += fragmentSize) {
        emit(frames::text(
            line, column,
            both[line]->substr(static_cast<size_t>(column), static_cast<size_t>(fragmentSize))));
      }
    }
    emit(frames::draw());
    // Reached without a link as well: emit() drops the frames, but a changed display is still
    // reported.
    if (!(lines == shown)) {
      shown = lines;
      if (onDisplay) onDisplay();
    }
  }

  void handle(const Bytes& message) {
    if (message.size() == 1 && message[0] == frames::kKeepAliveAnswer) {
      unanswered = 0;
      return;
    }
    const std::optional<KeyPacket> packet = parseKeyPacket(message);
    if (!packet) return;
    if (onKeys) onKeys(message);
    // Count 0 describes the state of the keys: no keys releases, others are held from now on. A
    // count above 0 is that many finished presses.
    if (packet->count == 0) {
      if (packet->keys == 0) {
        panel.release();
      } else {
        panel.hold(packet->keys, now);
      }
    } else {
      panel.press(packet->keys, packet->count, now);
    }
    panel.update(now);
    // Shows the effect of the key at once instead of at the next period.
    redraw();
  }

  // Delivers what is due, both ways. Calls made from inside the sink only queue.
  void pump() {
    if (pumping) return;
    pumping = true;
    bool moved = true;
    // Handling a message can queue frames that are due at once when the link delay is 0, so both
    // queues are gone through until neither moves.
    while (moved) {
      moved = false;
      // Only the front is tested. After the delay is shortened, a newer entry still waits behind
      // older ones, which keeps the order.
      while (!inbox.empty() && inbox.front().due <= now) {
        // Taken out before handling, because a dropped link clears the inbox meanwhile.
        const Bytes message = std::move(inbox.front().bytes);
        inbox.pop_front();
        if (connected) handle(message);
        moved = true;
      }
      while (!outbox.empty() && outbox.front().due <= now) {
        Bytes frame = std::move(outbox.front().bytes);
        outbox.pop_front();
        if (connected && sink) sink(std::move(frame));
        moved = true;
      }
    }
    pumping = false;
  }

  void releaseOnLinkLoss() {
    if (machine.config().releasesKeysOnLinkLoss) panel.release();
  }

  // The printer's side ends the link, so onDisconnect is told; Printer::disconnect() is the other
  // side's way and makes no such call. Clearing connected first turns a nested call into a no-op.
  void dropLink() {
    if (!connected) return;
    connected = false;
    inbox.clear();
    outbox.clear();
    releaseOnLinkLoss();
    if (onDisconnect) onDisconnect();
  }

  void tick() {
    panel.update(now);
    if (now >= nextRedraw) redraw();
    if (connected) {
      const int misses = machine.config().keepAliveMisses;
      if (machine.config().keepAlivePeriod > 0 && now >= nextKeepAlive) {
        nextKeepAlive = now + machine.config().keepAlivePeriod;
        // With 3 misses allowed and no answers, three keep-alives go out and the link drops when
        // the fourth is due. Zero misses never drops it.
        if (misses > 0 && unanswered >= misses) {
          dropLink();
          return;
        }
        ++unanswered;
        emit(frames::keepAlive());
      }
    }
    pump();
  }

  // Negative time counts as zero. With nothing else due, 0.12 s runs as steps of 0.05, 0.05 and
  // 0.02, each followed by a tick.
  void advance(double seconds) {
    const double target = now + std::max(0.0, seconds);
    while (now < target) {
      double next = std::min(target, now + kLongestStep);
      next = std::min(next, std::max(nextRedraw, now));
      if (connected && machine.config().keepAlivePeriod > 0) {
        next = std::min(next, std::max(nextKeepAlive, now));
      }
      if (!inbox.empty()) next = std::min(next, std::max(inbox.front().due, now));
      if (!outbox.empty()) next = std::min(next, std::max(outbox.front().due, now));
      // Something already due would leave the clock standing, so it creeps on by a microsecond and
      // the loop still ends.
      if (next <= now) next = std::min(target, now + 1e-6);
      now = next;
      tick();
    }
  }
};

Printer::Printer(const Config& config) : impl_(std::make_unique<Impl>(config)) {}
Printer::~Printer() = default;

void Printer::setSink(std::function<void(Bytes)> sink) { impl_->sink = std::move(sink); }
void Printer::setOnDisconnect(std::function<void()> onDisconnect) {
  impl_->onDisconnect = std::move(onDisconnect);
}
void Printer::setOnDisplay(std::function<void()> onDisplay) {
  impl_->onDisplay = std::move(onDisplay);
}

void Printer::setOnKeys(std::function<void(const Bytes&)> onKeys) {
  impl_->onKeys = std::move(onKeys);
}

std::string Printer::steppedBy(uint16_t keys) const { return impl_->panel.steppedBy(keys); }

int Printer::pressesAcross(std::string_view name, bool inchAndFahrenheit) const {
  const Setting* setting = findValue(name);
  if (setting == nullptr) return 0;
  Units units;
  units.inch = units.fahrenheit = inchAndFahrenheit;
  return setting->pressesAcross(units);
}

std::string Printer::scanKey() const {
  return impl_->machine.config().model + "/" + impl_->machine.config().serial;
}

bool Printer::connect() {
  Impl& p = *impl_;
  if (p.refusing || p.connected) return false;
  p.connected = true;
  p.unanswered = 0;
  // The status frame is queued ahead of the glyphs. With no link delay, the pump below hands them
  // all to the sink before this returns.
  p.emit(frames::status());
  p.sendGlyphs();
  p.nextRedraw = p.now + p.redrawPeriod;
  p.nextKeepAlive = p.now + p.machine.config().keepAlivePeriod;
  p.pump();
  return true;
}

void Printer::disconnect() {
  Impl& p = *impl_;
  p.connected = false;
  p.inbox.clear();
  p.outbox.clear();
  p.releaseOnLinkLoss();
}

bool Printer::connected() const { return impl_->connected; }

void Printer::receive(const Bytes& message) {
  Impl& p = *impl_;
  if (!p.connected) return;
  p.inbox.push_back({p.now + p.linkDelay, message});
  p.pump();
}

void Printer::advance(double seconds) { impl_->advance(seconds); }
double Printer::now() const { return impl_->now; }

void Printer::raiseError(ErrorScreen screen, std::string detail) {
  impl_->panel.raiseError(screen, std::move(detail), impl_->now);
}
void Printer::clearError() { impl_->panel.clearError(impl_->now); }
void Printer::dropLink() { impl_->dropLink(); }
void Printer::refuseConnections(bool refuse) { impl_->refusing = refuse; }
void Printer::setSilent(bool silent) { impl_->silent = silent; }
// The redraw already scheduled keeps its moment; the new period counts from there.
void Printer::setRedrawPeriod(double seconds) {
  impl_->redrawPeriod = std::max(kShortestPeriod, seconds);
}
void Printer::setLinkDelay(double seconds) { impl_->linkDelay = std::max(0.0, seconds); }
void Printer::setFragmentSize(int bytes) { impl_->fragmentSize = std::clamp(bytes, 1, kColumns); }
void Printer::setGarbled(bool garbled) { impl_->garbled = garbled; }

void Printer::setCover(Cover cover, bool open) {
  impl_->machine.covers[static_cast<size_t>(cover)] = open;
  // Lets the panel react to the cover at the current time, without waiting for the next tick.
  impl_->panel.update(impl_->now);
}
void Printer::setValve(bool open) {
  impl_->machine.valveOpen = open;
  impl_->panel.update(impl_->now);
}
void Printer::setLever(Lever lever) {
  impl_->machine.lever = lever;
  impl_->panel.update(impl_->now);
}
void Printer::setBottle(bool present) {
  impl_->machine.bottleIn = present;
  impl_->panel.update(impl_->now);
}
void Printer::setMedia(bool setUp) {
  // The panel hears only of real changes. Taking the media out also clears the base point; putting
  // it in does not set one.
  if (impl_->machine.media == setUp) return;
  impl_->machine.media = setUp;
  if (!setUp) impl_->machine.basePointSet = false;
  impl_->panel.mediaChanged();
  impl_->panel.update(impl_->now);
}
void Printer::powerButton() { impl_->panel.powerButton(impl_->now); }
void Printer::sleepNow() {
  impl_->panel.sleepNow();
  // A frame the panel emits on the way goes out now if the link delay is 0.
  impl_->pump();
}
// Works without a link and skips the link delay, unlike keys that arrive by receive(). A count
// below 1 is one press.
void Printer::pressKey(uint16_t keys, int count) {
  Impl& p = *impl_;
  p.panel.press(keys, std::max(1, count), p.now);
  p.panel.update(p.now);
  p.redraw();
  p.pump();
}
void Printer::setOperator(bool on) { impl_->panel.setOperator(on); }

std::string Printer::line(int index) const {
  // Rendered afresh for the current time, so it can be ahead of the lines last reported to
  // onDisplay.
  const Lines lines = impl_->panel.lines(impl_->now, impl_->phase);
  return index == 0 ? lines.top : lines.bottom;
}
std::string Printer::lineUtf8(int index) const { return panelToUtf8(line(index)); }
std::string Printer::cursor() const { return impl_->panel.cursor(); }
int Printer::value(std::string_view name) const { return impl_->machine.value(name); }
void Printer::setValue(std::string_view name, int value) { impl_->machine.setValue(name, value); }
std::vector<std::string> Printer::valueNames() const { return impl_->machine.valueNames(); }
int Printer::currentPreset() const { return impl_->machine.currentPreset(); }
int Printer::presetValue(int preset, std::string_view name) const {
  return impl_->machine.presetValue(preset, name);
}
const std::vector<Job>& Printer::finishedJobs() const { return impl_->machine.jobs; }
uint16_t Printer::heldKey() const { return impl_->panel.heldKey(); }
bool Printer::poweredOn() const { return impl_->panel.poweredOn(); }
bool Printer::asleep() const { return impl_->panel.asleep(); }
int Printer::switchOffs() const { return impl_->panel.switchOffs(); }
bool Printer::mediaSetUp() const { return impl_->machine.media; }
bool Printer::coverOpen(Cover cover) const { return impl_->machine.coverOpen(cover); }
bool Printer::valveOpen() const { return impl_->machine.valveOpen; }
Lever Printer::lever() const { return impl_->machine.lever; }
const Config& Printer::config() const { return impl_->machine.config(); }

}  // namespace sim
