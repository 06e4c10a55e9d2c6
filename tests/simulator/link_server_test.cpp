// The TCP front over a real loopback socket: scans, one connected client, refusals, clients
// that send garbage or vanish; and the program's first line.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/link_server.h"
#include "sim/printer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// User and system processor seconds of a process so far.
double cpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The program name stands in parentheses and may itself hold spaces or parentheses, so fields
  // are counted from the last ')'. Adding 2 skips it and the space and lands on the state. The
  // process must still exist, or there is nothing to parse.
  std::istringstream fields(all.substr(all.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  // From the state on: utime and stime are the 12th and 13th.
  for (int i = 1; i <= 13 && fields >> field; ++i)
    if (i >= 12) ticks += std::stod(field);
  // The kernel counts in clock ticks: at 100 per second, 30 ticks are 0.3 seconds.
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Returns a non-blocking socket that the caller must close, or -1. The connect itself may block,
// yet needs no running server loop: the kernel completes it from the listen queue before the
// server's next poll().
int connectTo(uint16_t port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
  return fd;
}

void sendBytes(int fd, const Bytes& bytes) {
  // Without MSG_NOSIGNAL, writing to a socket the server has already closed would end the test
  // program with SIGPIPE instead of failing this check.
  ASSERT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

struct Received {
  Bytes bytes;
  bool closed = false;
};

class LinkServerTest : public ::testing::Test {
 protected:
  // Port 0 lets the system pick a free one, so tests can run side by side. The number is then read
  // from server.port().
  void SetUp() override { ASSERT_TRUE(server.open(0)); }

  // Lets the server work for a while, reading what `fd` gets meanwhile.
  void pump(double seconds, int fd = -1, Received* into = nullptr) {
    // The server runs on the test's own thread and makes progress only in here. Bytes sent before
    // a pump are handled during it, and what arrives for sockets other than `fd` waits in their
    // buffers.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      server.poll(std::chrono::milliseconds(5));
      if (fd >= 0 && into != nullptr) drain(fd, *into);
    }
  }

  static void drain(int fd, Received& into) {
    uint8_t buffer[4096];
    while (true) {
      // 0 means the other side closed; a negative result usually means nothing has arrived yet and
      // leaves `closed` alone. A blocking socket would hang here, as the server shares this
      // thread.
      const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n == 0) into.closed = true;
      if (n <= 0) return;
      into.bytes.insert(into.bytes.end(), buffer, buffer + n);
    }
  }

  // Splits a stream in which a count byte precedes each message: {3, 1, 2, 3, 0, 1, 0xFF} gives
  // {1, 2, 3}, an empty message and {0xFF}. A message cut off at the end is dropped.
  static std::vector<Bytes> messages(const Bytes& stream) {
    std::vector<Bytes> out;
    for (size_t at = 0; at < stream.size() && at + 1 + stream[at] <= stream.size();
         at += 1 + stream[at]) {
      out.emplace_back(stream.begin() + static_cast<long>(at + 1),
                       stream.begin() + static_cast<long>(at + 1 + stream[at]));
    }
    return out;
  }

  static bool showsText(const std::vector<Bytes>& frames, const std::string& text) {
    for (const Bytes& f : frames) {
      // Text starts at the fifth byte of a 0x15 frame, so shorter frames must be ruled out before
      // begin() + 4. Text split over two frames is not found.
      if (f.size() > 4 && f[0] == 0x15 &&
          std::string(f.begin() + 4, f.end()).find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  // Must be declared before the server, which is built on it; members are destroyed in reverse, so
  // the server goes first.
  sim::Printer printer;
  sim::LinkServer server{printer};
};

TEST_F(LinkServerTest, ScanAnswersWithThePeripheralKeyAndCloses) {
  const int fd = connectTo(server.port());
  ASSERT_GE(fd, 0);
  sendBytes(fd, {'S'});
  Received got;
  pump(0.3, fd, &got);
  ASSERT_FALSE(got.bytes.empty());
  const std::vector<Bytes> all = messages(got.bytes);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(std::string(all[0].begin(), all[0].end()), "ZQ-810/ZA12345");
  EXPECT_TRUE(got.closed);
  close(fd);
}

TEST_F(LinkServerTest, ConnectedClientGetsStatusFirstAndDrivesThePanel) {
  const int fd = connectTo(server.port());
  ASSERT_GE(fd, 0);
  sendBytes(fd, {'C'});
  Received got;
  pump(0.8, fd, &got);
  std::vector<Bytes> frames = messages(got.bytes);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames[0], Bytes{0x01});
  EXPECT_TRUE(showsText(frames, "W1346mm"));
  EXPECT_TRUE(server.clientConnected());

  // A second client is refused while one is connected; scans are still answered.
  const int second = connectTo(server.port());
  sendBytes(second, {'C'});
  const int scan = connectTo(server.port());
  sendBytes(scan, {'S'});
  Received refused, scanned;
  pump(0.3, second, &refused);
  drain(scan, scanned);
  EXPECT_TRUE(refused.closed);
  EXPECT_TRUE(refused.bytes.empty());
  EXPECT_EQ(messages(scanned.bytes).size(), 1u);
  close(second);
  close(scan);

  // Drops the frames from connecting, so that MENU can only be found in an answer to the key.
  got.bytes.clear();
  // After the count 7 and a zero byte come pairs, high byte first: 1 press, then key 0x0002. A
  // press count of 0, as for POWER further down, means held.
  sendBytes(fd, {7, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01});  // MENU
  pump(0.3, fd, &got);
  EXPECT_TRUE(showsText(messages(got.bytes), "MENU"));
  EXPECT_FALSE(got.closed);
  close(fd);
}

TEST_F(LinkServerTest, GarbageHugeCountsAndVanishingClientsDoNoHarm) {
  int fd = connectTo(server.port());
  sendBytes(fd, {'C'});
  pump(0.2);
  sendBytes(fd,
            {3, 1, 2, 3, 0, 1, 0xFF, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // wrong sizes, an empty one
  sendBytes(fd, {7, 0x00, 0xFF, 0xFF, 0x00, 0x10, 0x00, 0x02});       // DOWN 65535 times
  // Promises 7 bytes and brings 2, so the client vanishes in the middle of a message. The next
  // client must not inherit that remainder.
  sendBytes(fd, {7, 0x00, 0x00});                                     // cut short
  pump(0.3);
  close(fd);  // gone without a word
  pump(0.3);
  EXPECT_FALSE(printer.connected());
  EXPECT_FALSE(server.clientConnected());

  fd = connectTo(server.port());
  sendBytes(fd, {'C'});
  Received got;
  pump(0.8, fd, &got);
  EXPECT_EQ(messages(got.bytes).at(0), Bytes{0x01}) << "the next client connects as usual";
  close(fd);

  // A client whose first byte is neither S nor C is closed.
  fd = connectTo(server.port());
  sendBytes(fd, {'X'});
  Received other;
  pump(0.2, fd, &other);
  EXPECT_TRUE(other.closed);
  close(fd);
}

TEST_F(LinkServerTest, PrinterSwitchingOffClosesTheSocket) {
  const int fd = connectTo(server.port());
  sendBytes(fd, {'C'});
  Received got;
  pump(0.2, fd, &got);
  sendBytes(fd, {7, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x03});  // POWER held
  pump(1.4, fd, &got);
  EXPECT_TRUE(got.closed);
  EXPECT_FALSE(printer.poweredOn());
  close(fd);
}

TEST(Program, FirstLineNamesThePortAndItOutlivesItsInput) {
  int input[2], output[2];
  ASSERT_EQ(pipe(input), 0);
  ASSERT_EQ(pipe(output), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    // If the child kept this write end, closing the parent's copy later would never give the
    // program an end of input.
    close(input[1]);
    close(output[0]);
    execl(POCKETDECK_PRINTER, POCKETDECK_PRINTER, "--port", "0", "--model", "ZR-710",
          static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit leaves without running the test program's own cleanup a
    // second time in the child.
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  FILE* out = fdopen(output[0], "r");
  char line[128] = {};
  pollfd readable{output[0], POLLIN, 0};
  // fgets would wait forever for a program that prints nothing; this limits the wait to 5 seconds.
  ASSERT_EQ(poll(&readable, 1, 5000), 1);
  ASSERT_NE(fgets(line, sizeof line, out), nullptr);
  unsigned port = 0;
  ASSERT_EQ(std::sscanf(line, "listening on %u", &port), 1) << line;
  close(input[1]);  // end of input: it keeps running
  usleep(200 * 1000);
  // With WNOHANG, 0 means the child is still running; its process id would mean it had ended.
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0);
  // ... and idles: the ended input, readable for good, is not polled again.
  const double before = cpuSeconds(pid);
  usleep(1000 * 1000);
  EXPECT_LT(cpuSeconds(pid) - before, 0.3) << "it spins on its ended input";

  const int fd = connectTo(static_cast<uint16_t>(port));
  ASSERT_GE(fd, 0);
  sendBytes(fd, {'S'});
  Received got;
  // The server is a separate process here, so sleeping is enough and no pump is needed. 100 rounds
  // of 10 ms limit the wait to about a second.
  for (int i = 0; i < 100 && !got.closed; ++i) {
    usleep(10 * 1000);
    uint8_t buffer[64];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n == 0) got.closed = true;
    if (n > 0) got.bytes.insert(got.bytes.end(), buffer, buffer + n);
  }
  close(fd);
  // Skips the count byte in front of the answer.
  EXPECT_EQ(std::string(got.bytes.begin() + 1, got.bytes.end()), "ZR-710/ZA12345");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  fclose(out);
}

}  // namespace
