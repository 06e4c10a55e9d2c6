/*
 * Puts a simulated printer behind a loopback TCP socket, with one poll loop driving sockets, clock
 * and extra descriptors. Received bytes collect per client, are cut into length-prefixed messages
 * and go to the printer; its frames come back through a sink that only queues them for the
 * connected client. Each pass waits, advances the printer by the time that went by, reads, runs
 * the watched call-backs, writes, and last removes closed clients. One client at a time holds the
 * printer, while others can still ask for its scan key. The listener has to be opened before the
 * first pass.
 */
#include "sim/link_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "sim/printer.h"

namespace sim {

namespace {

// The first byte on a new socket picks its role; any other value closes the socket.
constexpr uint8_t kScan = 'S';
constexpr uint8_t kConnect = 'C';
constexpr size_t kMaxQueued = 1 << 20;  // a client that stops reading is dropped past this
constexpr size_t kReadChunk = 4096;
constexpr int kBacklog = 8;
constexpr size_t kMaxClients = 32;  // past this, new sockets are closed at once

enum class Role { Undecided, Scan, Connected };

// One accepted socket. After closing, fd is -1 and the entry stays until the end of the pass, so
// indexes keep matching the poll array.
struct Client {
  int fd = -1;
  Role role = Role::Undecided;
  std::vector<uint8_t> in;
  std::vector<uint8_t> out;
  bool closeWhenSent = false;
};

void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

// One length byte reaches 255 at most, so a payload of 300 bytes is queued as its first 255.
void queueMessage(Client& client, const std::vector<uint8_t>& bytes) {
  const size_t length = std::min<size_t>(bytes.size(), 255);
  client.out.push_back(static_cast<uint8_t>(length));
  client.out.insert(client.out.end(), bytes.begin(), bytes.begin() + static_cast<long>(length));
}

}  // namespace

struct LinkServer::Impl {
  explicit Impl(Printer& p) : printer(p) {
    // Runs inside the printer's own calls, so it only queues. With no client connected the frame
    // is dropped.
    printer.setSink([this](const Bytes& frame) {
      if (Client* client = connectedClient()) queueMessage(*client, frame);
    });
    printer.setOnDisconnect([this] {
      // The printer dropped the link: what it sent before goes out, then the socket closes.
      if (Client* client = connectedClient()) client->closeWhenSent = true;
    });
  }

  // The printer is held by reference and can outlive this object, so the call-backs capturing this
  // go first.
  ~Impl() {
    printer.setSink(nullptr);
    printer.setOnDisconnect(nullptr);
    for (Client& client : clients) close(client.fd);
    if (listener >= 0) close(listener);
  }

  Client* connectedClient() {
    for (Client& client : clients) {
      if (client.role == Role::Connected && !client.closeWhenSent) return &client;
    }
    return nullptr;
  }

  void accept() {
    while (true) {
      const int fd = ::accept(listener, nullptr, nullptr);
      if (fd < 0) return;
      if (clients.size() >= kMaxClients) {
        close(fd);
        continue;
      }
      // An accepted socket does not portably inherit O_NONBLOCK, and read() loops until recv would
      // block.
      setNonBlocking(fd);
      Client client;
      client.fd = fd;
      clients.push_back(std::move(client));
    }
  }

  // Returns false when the client is to be closed.
  bool read(Client& client) {
    uint8_t buffer[kReadChunk];
    while (true) {
      const ssize_t n = recv(client.fd, buffer, sizeof buffer, 0);
      if (n == 0) return false;
      if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
      client.in.insert(client.in.end(), buffer, buffer + n);
      if (!handleInput(client)) return false;
    }
  }

  bool handleInput(Client& client) {
    if (client.role == Role::Undecided && !client.in.empty()) {
      const uint8_t wish = client.in.front();
      client.in.erase(client.in.begin());
      if (wish == kScan) {
        client.role = Role::Scan;
        const std::string key = printer.scanKey();
        queueMessage(client, std::vector<uint8_t>(key.begin(), key.end()));
        client.closeWhenSent = true;
        client.in.clear();
        return true;
      }
      if (wish != kConnect || connectedClient() != nullptr) return false;
      // Connected before the printer answers, so that its status frame finds this client.
      client.role = Role::Connected;
      if (!printer.connect()) {
        // Back to Undecided, or drop() would call disconnect() for a link this client never had.
        client.role = Role::Undecided;
        return false;
      }
    }
    if (client.role == Role::Scan) {
      client.in.clear();
      return true;
    }
    // One length byte, then that many bytes.
    size_t at = 0;
    // With 02 41 42 03 43 buffered, the first message is 41 42 and at becomes 3; the next needs 3
    // + 1 + 3 = 7 bytes of 5, so 03 43 stays for the next read.
    while (at < client.in.size() && at + 1 + client.in[at] <= client.in.size()) {
      const size_t length = client.in[at];
      const std::vector<uint8_t> message(client.in.begin() + static_cast<long>(at + 1),
                                         client.in.begin() + static_cast<long>(at + 1 + length));
      at += 1 + length;
      if (!message.empty() && client.role == Role::Connected) printer.receive(message);
    }
    client.in.erase(client.in.begin(), client.in.begin() + static_cast<long>(at));
    return true;
  }

  // False means the socket is to be closed: on a send error, or once everything is out and
  // closeWhenSent is set.
  bool write(Client& client) {
    while (!client.out.empty()) {
      // Without MSG_NOSIGNAL, sending to a peer that has gone would raise SIGPIPE and end the
      // process.
      const ssize_t n = send(client.fd, client.out.data(), client.out.size(), MSG_NOSIGNAL);
      if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
      client.out.erase(client.out.begin(), client.out.begin() + n);
    }
    return !client.closeWhenSent;
  }

  void drop(Client& client) {
    // A client that is closing has already lost the link from the printer's side, so the printer
    // is not told again.
    if (client.role == Role::Connected && !client.closeWhenSent) printer.disconnect();
    close(client.fd);
    client.fd = -1;
  }

  void poll(std::chrono::milliseconds timeout) {
    std::vector<pollfd> fds;
    fds.push_back({listener, POLLIN, 0});
    // POLLOUT is asked for only with output waiting; an idle socket is nearly always writable and
    // would end the wait at once.
    for (const Client& client : clients) {
      fds.push_back(
          {client.fd, static_cast<short>(POLLIN | (client.out.empty() ? 0 : POLLOUT)), 0});
    }
    for (const auto& [fd, callback] : watched) fds.push_back({fd, POLLIN, 0});
    ::poll(fds.data(), fds.size(), static_cast<int>(timeout.count()));
    const auto nowTime = std::chrono::steady_clock::now();
    // Comes before reading, so that messages received below are stamped with the time after the
    // wait.
    printer.advance(std::chrono::duration<double>(nowTime - last).count());
    last = nowTime;

    if (fds[0].revents & POLLIN) accept();
    // accept() may just have added clients without an entry in fds. With two clients and one
    // watched descriptor polled, 4 - 1 - 1 = 2 are known.
    const size_t known = fds.size() - watched.size() - 1;
    for (size_t i = 0; i < known && i < clients.size(); ++i) {
      Client& client = clients[i];
      const short events = fds[i + 1].revents;
      if ((events & (POLLIN | POLLHUP | POLLERR)) && !read(client)) drop(client);
    }
    // A descriptor whose call-back is done with it (its input ended) is watched no more; an
    // ended input stays readable, and polling it would spin.
    std::vector<bool> done(watched.size(), false);
    for (size_t i = 0; i < watched.size(); ++i) {
      if (fds[1 + known + i].revents & (POLLIN | POLLHUP | POLLERR)) done[i] = !watched[i].second();
    }
    // Back to front, so that erasing does not shift the entries still to be checked.
    for (size_t i = watched.size(); i-- > 0;) {
      if (done[i]) watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (Client& client : clients) {
      if (client.fd < 0) continue;
      if (client.out.size() > kMaxQueued || !write(client)) drop(client);
    }
    clients.erase(
        std::remove_if(clients.begin(), clients.end(), [](const Client& c) { return c.fd < 0; }),
        clients.end());
  }

  Printer& printer;
  int listener = -1;
  uint16_t boundPort = 0;
  std::vector<Client> clients;
  std::vector<std::pair<int, std::function<bool()>>> watched;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

LinkServer::LinkServer(Printer& printer) : impl_(std::make_unique<Impl>(printer)) {}
LinkServer::~LinkServer() = default;

bool LinkServer::open(uint16_t port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from outside the machine
  address.sin_port = htons(port);
  socklen_t size = sizeof address;
  // With port 0 the system picks one, and getsockname reads it back for port() to report.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, kBacklog) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(fd);
    return false;
  }
  setNonBlocking(fd);
  impl_->listener = fd;
  impl_->boundPort = ntohs(address.sin_port);
  // Time between construction and opening is not fed to the printer.
  impl_->last = std::chrono::steady_clock::now();
  return true;
}

uint16_t LinkServer::port() const { return impl_->boundPort; }
void LinkServer::poll(std::chrono::milliseconds timeout) { impl_->poll(timeout); }
void LinkServer::watch(int fd, std::function<bool()> onReadable) {
  impl_->watched.emplace_back(fd, std::move(onReadable));
}
bool LinkServer::clientConnected() const {
  for (const Client& client : impl_->clients) {
    if (client.role == Role::Connected && !client.closeWhenSent && client.fd >= 0) return true;
  }
  return false;
}

}  // namespace sim
