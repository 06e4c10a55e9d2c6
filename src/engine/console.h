// The debug console: a line-oriented command prompt on a TCP port of the loopback interface, for
// developer tools. Each line is a command name and the text after it; the console answers each
// line on the socket and runs the command's handler.
//
// Bounds: loopback only; at most kMaxClients connections at once (more are refused); a line
// longer than kMaxLine, or one holding bytes that are not text, is dropped with an answer and
// never reaches a handler.
// Ownership: the creator owns it; the destructor stops listening and joins the console thread.
// Thread: handlers run on the console's own thread and must hand node work to the engine thread
// (Stage::post). `listen`, `addCommand` and `stop` on the owner's thread.
// Failure: `listen` returns false, and logs why, when the port is in use or cannot be opened.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Console {
 public:
  using Handler = std::function<void(const std::string& arguments)>;
  static constexpr size_t kMaxLine = 512;
  static constexpr size_t kMaxClients = 4;

  Console() = default;
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Port 0 takes any free port (see `port`).
  bool listen(int port);
  void addCommand(const std::string& name, const std::string& help, Handler handler);
  void stop();
  bool listening() const { return thread_.joinable(); }
  int port() const { return port_; }

 private:
  struct Command {
    std::string name, help;
    Handler handler;
  };
  struct Client {
    int fd;
    std::string pending;
    bool overlong = false;
  };
  void loop();
  // What the console answers to one line.
  std::string execute(const std::string& line);
  void onInput(Client& client, const char* data, size_t size);

  std::mutex mutex_;  // guards commands_
  std::vector<Command> commands_;
  int listenFd_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  std::thread thread_;
};

}  // namespace engine
