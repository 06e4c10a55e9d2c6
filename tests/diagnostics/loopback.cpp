/*
 * Exchanges plain TCP data with the code under test, as a client and as a server. The caller owns
 * the descriptor that connectLoopback returns and passes it to talk. The server binds and listens
 * before its thread starts, so its port is valid once the constructor returns. Its thread fills
 * head and body without a lock and sets done_ last, so read them only after received() is true.
 */
#include "loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace diagtest {

namespace {
constexpr int kWaitMs = 5000;

sockaddr_in loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, kWaitMs) == 1;
}
}  // namespace

int connectLoopback(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = loopback(port);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string talk(int fd, const std::string& text) {
  if (::send(fd, text.data(), text.size(), MSG_NOSIGNAL) < 0) return "send failed";
  std::string answer;
  char c;
  // Reading single bytes leaves whatever follows the newline for the next call; the wait starts
  // anew for each byte.
  while (readable(fd) && ::recv(fd, &c, 1, 0) == 1) {
    answer += c;
    if (c == '\n') break;
  }
  return answer;
}

OneRequestServer::OneRequestServer() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, read back below.
  sockaddr_in a = loopback(0);
  ::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(listenFd_, 1);
  socklen_t len = sizeof a;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  thread_ = std::thread([this] { serve(); });
}

OneRequestServer::~OneRequestServer() {
  ::shutdown(listenFd_, SHUT_RDWR);
  thread_.join();
  ::close(listenFd_);
}

void OneRequestServer::serve() {
  // Waits at most 30 s for the one request.
  for (int i = 0; i < 6 && !readable(listenFd_); ++i) {
  }
  int fd = ::accept(listenFd_, nullptr, nullptr);
  if (fd < 0) return;
  std::string data;
  char buffer[4096];
  size_t headEnd = std::string::npos, length = 0;
  while (readable(fd)) {
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    data.append(buffer, static_cast<size_t>(n));
    if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
      std::string h = data.substr(0, headEnd);
      size_t at = h.find("Content-Length: ");
      // 16 is the length of "Content-Length: "; without that header the length stays 0 and the
      // request ends with its headers.
      if (at != std::string::npos) length = std::strtoul(h.c_str() + at + 16, nullptr, 10);
    }
    if (headEnd != std::string::npos && data.size() >= headEnd + 4 + length) break;
  }
  if (headEnd != std::string::npos) {
    // The 2 keeps the last header's line break; the 4 skips the blank line as well.
    head = data.substr(0, headEnd + 2);
    body = data.substr(headEnd + 4);
  }
  const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  ::send(fd, ok.data(), ok.size(), MSG_NOSIGNAL);
  ::close(fd);
  done_ = true;
}

}  // namespace diagtest
