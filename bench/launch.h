// A program under measure, started with the swap probe loaded: when its frames reach the screen,
// what it holds in memory, how much processor time it takes, whether its link is up.
//
// Ownership: the bench owns each Launch; the destructor closes the program (SIGTERM, then
// SIGKILL after a grace period). Thread: the bench's only thread.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

class Launch {
 public:
  // Starts `argv` with `env` added to the bench's environment; `log` takes its output.
  Launch(const std::vector<std::string>& argv, const std::vector<std::string>& env,
         const std::string& probe, const std::string& log);
  ~Launch();
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  bool running();
  // Seconds from the start to each buffer swap so far.
  std::vector<double> swaps() const;
  // Waits for the first swap; false when the program ends or `limit` seconds pass first.
  bool waitFirstSwap(double limit);
  // Waits until no swap came for `quiet` seconds; false after `limit` seconds.
  bool waitQuiet(double quiet, double limit);
  // Resident memory in MB (VmRSS).
  double residentMB() const;
  // User and system processor seconds of all its threads so far.
  double cpuSeconds() const;
  // Whether one of its TCP sockets is connected.
  bool linkUp() const;
  // Seconds since the start.
  double age() const;
  // The first line of its standard output that starts with `key`, without the key; empty if none.
  std::string outputValue(const std::string& key) const;

 private:
  pid_t pid_ = -1;
  double start_ = 0;
  std::string swapFile_, log_, out_;
};

// The monotonic clock in seconds.
double now();

}  // namespace bench
