// Real sockets on the loopback interface for the developer tools' tests: a line client for the
// debug console and a one-request HTTP server that keeps what it received. Both are bounded in
// time and stop by themselves.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace diagtest {

// A TCP client of 127.0.0.1:port; -1 when it cannot connect.
int connectLoopback(int port);
// Sends `text` and reads the answer until a newline ends it or 5 s pass.
std::string talk(int fd, const std::string& text);

// Accepts one HTTP request on a free loopback port, answers 200 and keeps the raw request.
class OneRequestServer {
 public:
  OneRequestServer();
  ~OneRequestServer();
  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  bool received() const { return done_; }
  // The request line and header lines, and the body (Content-Length bytes).
  std::string head, body;

 private:
  void serve();
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace diagtest
