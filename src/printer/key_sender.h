// Sends key packets: stamps each with the next sequence number, paces a series on the requesting
// node, and keeps track of a held key so that it is released when the screen that holds it goes.
//
// Ownership: owned by the controller; `transmit` must stay valid for its life.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "printer/protocol.h"

namespace printer {

class KeySender {
 public:
  using Transmit = std::function<void(const unsigned char*, unsigned)>;
  explicit KeySender(Transmit transmit) : transmit_(std::move(transmit)) {}
  ~KeySender();
  KeySender(const KeySender&) = delete;
  KeySender& operator=(const KeySender&) = delete;

  // Sends now; `packet`'s last byte receives the sequence number. A packet with count 0 and a
  // key holds that key for `holder` (when given) until the release packet is sent.
  void send(unsigned char* packet, unsigned length, engine::Node* holder = nullptr);
  void send(KeyPacket packet, engine::Node* holder = nullptr) { send(packet.data(), 7, holder); }

  // The first packet leaves at the sequence's first step on `node`, the others together, in
  // order, at its second step. Nothing is sent inside this call; nothing is sent if the node
  // stops its actions first.
  void sendPaced(engine::Node* node, std::vector<KeyPacket> packets);

  // Holds `key` down (a press count of 0) until the release packet is sent, or until `holder`
  // goes. The one way a hold is meant: a press count of 0 reached any other way would leave a key
  // held that nobody lets go of.
  void hold(uint16_t key, engine::Node* holder);
  // Holds sent with `hold`, for the checks that nothing else holds a key.
  unsigned long meantHolds() const { return meantHolds_; }

  // Sends the release packet when a key is held.
  void releaseHeldKey();
  bool holdingKey() const { return held_; }
  // Names the hold in force (0 when none), so that a release timed for one hold cannot let go of
  // a later one.
  unsigned currentHold() const { return held_ ? holds_ : 0; }
  // Sends the release packet only while `hold` is still the key held.
  void releaseHold(unsigned hold);
  int nextSequence() const { return sequence_; }

 private:
  void forgetHolder();

  Transmit transmit_;
  int sequence_ = 0;
  bool held_ = false;
  unsigned holds_ = 0;  // counts holds; never 0 for a hold in force
  unsigned long meantHolds_ = 0;
  engine::WeakHandle holder_;
  int holderHook_ = 0;
};

}  // namespace printer
