#pragma once

// The printer's end of the TCP link: one port, loopback only. A client's first byte says what it
// wants: 'S' gets one message holding the peripheral key, then the socket closes; 'C' connects,
// after which every message either way is one length byte followed by that many bytes. While a
// client is connected a second 'C' is refused (closed at once); scans are always answered.
//
// Thread: one thread calls poll(); the printer is driven only from inside poll().
// Failure: a client that sends garbage or vanishes is dropped; the server keeps running.
// open() returns false (and logs nothing) when the port cannot be bound.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace sim {

class Printer;

class LinkServer {
 public:
  explicit LinkServer(Printer& printer);  // the printer must outlive the server
  ~LinkServer();
  LinkServer(const LinkServer&) = delete;
  LinkServer& operator=(const LinkServer&) = delete;

  bool open(uint16_t port);  // 0 picks a free port
  uint16_t port() const;
  // Waits up to `timeout` for socket activity, handles it, and advances the printer's clock by
  // the real time that passed. Extra descriptors (stdin) can be watched with watch().
  void poll(std::chrono::milliseconds timeout);
  // `onReadable` runs whenever `fd` can be read; it returns false when it is done with `fd`,
  // which is then watched no more.
  void watch(int fd, std::function<bool()> onReadable);
  bool clientConnected() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sim
