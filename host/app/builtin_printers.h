// The stand-in printers the program serves on loopback when no --printer is given: one of each
// panel language, so both text sets are at hand.
//
// Ownership: the program owns them for its whole run. Thread: their own polling thread; `start`
// and the destructor on the main thread.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace sim {
class Printer;
class LinkServer;
}  // namespace sim

namespace host {

class BuiltinPrinters {
 public:
  BuiltinPrinters();
  ~BuiltinPrinters();
  // Opens a free loopback port for each. False with `error` set when one cannot be opened.
  bool start(std::string& error);
  // HOST:PORT of each, in scan order.
  std::vector<std::string> addresses() const;

 private:
  std::vector<std::unique_ptr<sim::Printer>> printers_;
  std::vector<std::unique_ptr<sim::LinkServer>> servers_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace host
