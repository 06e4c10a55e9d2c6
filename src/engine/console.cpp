#include "engine/console.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/device.h"

namespace engine {

namespace {
constexpr const char* kTag = "Console";
constexpr int kBacklog = 4;

bool isText(const std::string& line) {
  for (unsigned char c : line)
    if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
  return true;
}

void answer(int fd, const std::string& text) {
  // The answer is best effort: a client that stopped reading loses it.
  ssize_t ignored = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  (void)ignored;
}
}  // namespace

Console::~Console() { stop(); }

bool Console::listen(int port) {
  if (listening()) return false;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    logf(LogLevel::Error, kTag, "cannot open a socket: %s", std::strerror(errno));
    return false;
  }
  int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  // Whoever reaches the console can connect printers: it takes no one from outside this device.
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(fd, kBacklog) != 0) {
    logf(LogLevel::Error, kTag, "cannot listen on port %d: %s", port, std::strerror(errno));
    ::close(fd);
    return false;
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  if (::pipe2(wake_, O_CLOEXEC) != 0) {
    ::close(fd);
    return false;
  }
  listenFd_ = fd;
  port_ = ntohs(addr.sin_port);
  logf(LogLevel::Info, kTag, "listening on 127.0.0.1:%d", port_);
  thread_ = std::thread([this] { loop(); });
  return true;
}

void Console::addCommand(const std::string& name, const std::string& help, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  commands_.push_back({name, help, std::move(handler)});
}

void Console::stop() {
  if (!thread_.joinable()) return;
  char byte = 0;
  ssize_t ignored = ::write(wake_[1], &byte, 1);
  (void)ignored;
  thread_.join();
  ::close(listenFd_);
  ::close(wake_[0]);
  ::close(wake_[1]);
  listenFd_ = wake_[0] = wake_[1] = -1;
}

void Console::loop() {
  std::vector<Client> clients;
  for (;;) {
    std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listenFd_, POLLIN, 0}};
    for (const Client& c : clients) fds.push_back({c.fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents) break;
    if (fds[1].revents & POLLIN) {
      int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0 && clients.size() >= kMaxClients) {
        answer(fd, "busy\n");
        ::close(fd);
      } else if (fd >= 0) {
        clients.push_back({fd, {}, false});
      }
    }
    for (size_t i = fds.size(); i-- > 2;) {
      if (!fds[i].revents) continue;
      Client& c = clients[i - 2];
      char buffer[1024];
      ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
      if (n <= 0) {
        ::close(c.fd);
        clients.erase(clients.begin() + static_cast<long>(i - 2));
        continue;
      }
      onInput(c, buffer, static_cast<size_t>(n));
    }
  }
  for (const Client& c : clients) ::close(c.fd);
}

void Console::onInput(Client& client, const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    char ch = data[i];
    if (ch != '\n') {
      if (client.pending.size() < kMaxLine)
        client.pending += ch;
      else
        client.overlong = true;
      continue;
    }
    std::string line = std::move(client.pending);
    client.pending.clear();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (client.overlong) {
      client.overlong = false;
      answer(client.fd, "line too long\n");
    } else if (!isText(line)) {
      answer(client.fd, "not text\n");
    } else {
      answer(client.fd, execute(line));
    }
  }
}

std::string Console::execute(const std::string& line) {
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  size_t end = line.find_first_of(" \t", start);
  std::string name = line.substr(start, end == std::string::npos ? end : end - start);
  std::string arguments;
  if (end != std::string::npos) {
    size_t from = line.find_first_not_of(" \t", end);
    if (from != std::string::npos) arguments = line.substr(from);
  }
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (name == "help") {
      std::string out;
      for (const Command& c : commands_) out += c.name + " - " + c.help + "\n";
      return out;
    }
    for (const Command& c : commands_)
      if (c.name == name) handler = c.handler;
  }
  if (!handler) return "unknown command: " + name + "\n";
  handler(arguments);
  return "ok\n";
}

}  // namespace engine
