/*
 * Stamps and transmits key packets, and tracks from the packets themselves whether a key is held.
 * Immediate and paced sends both go through the pointer form of send, so the sequence number and
 * the hold state change in one place. A hold with a holder hooks that node's destruction, and
 * forgetHolder undoes the hook before a release or another hold replaces it.
 */
#include "printer/key_sender.h"

#include "engine/action.h"

namespace printer {

namespace {
constexpr int kSequenceWrap = 256;
}

KeySender::~KeySender() { forgetHolder(); }

void KeySender::send(unsigned char* packet, unsigned length, engine::Node* holder) {
  if (!packet || length == 0) return;
  packet[length - 1] = static_cast<unsigned char>(sequence_ & 0xFF);
  sequence_ = (sequence_ + 1) % kSequenceWrap;
  transmit_(packet, length);
  // Packets of other lengths are stamped and sent but leave the hold as it was.
  if (length != 7) return;
  KeyPacket p;
  std::copy_n(packet, 7, p.begin());
  if (packetCount(p) != 0) return;
  if (packetMask(p) == kKeyNone) {
    held_ = false;
    forgetHolder();
    return;
  }
  held_ = true;
  // Skips 0 when the counter wraps, since currentHold returns 0 for no hold.
  if (++holds_ == 0) holds_ = 1;
  forgetHolder();
  if (holder) {
    holder_ = engine::WeakHandle(holder);
    // A key held for a screen must not outlive it, or the printer keeps feeding.
    holderHook_ = holder->onDestroy([this] {
      // Cleared before the release: send calls forgetHolder, which would otherwise cancel this
      // hook while it runs.
      holderHook_ = 0;
      holder_ = engine::WeakHandle();
      releaseHeldKey();
    });
  }
}

void KeySender::hold(uint16_t key, engine::Node* holder) {
  if (key == kKeyNone) return;
  ++meantHolds_;
  send(keyPacket(key, 0), holder);
}

void KeySender::forgetHolder() {
  if (engine::Object* o = holder_.get(); o && holderHook_) o->cancelOnDestroy(holderHook_);
  holderHook_ = 0;
  holder_ = engine::WeakHandle();
}

void KeySender::releaseHeldKey() {
  if (!held_) return;
  KeyPacket blank = COMMAND_BLANK;
  send(blank);
}

void KeySender::releaseHold(unsigned hold) {
  if (hold != 0 && hold == currentHold()) releaseHeldKey();
}

void KeySender::sendPaced(engine::Node* node, std::vector<KeyPacket> packets) {
  if (!node || packets.empty()) return;
  KeyPacket first = packets.front();
  packets.erase(packets.begin());
  std::vector<engine::Action*> steps;
  steps.push_back(engine::actions::call([this, first, node]() mutable { send(first, node); }));
  if (!packets.empty()) {
    steps.push_back(engine::actions::delay(0));
    steps.push_back(engine::actions::call([this, packets, node]() mutable {
      for (KeyPacket& p : packets) send(p, node);
    }));
  }
  node->run(engine::actions::sequence(steps));
}

}  // namespace printer
