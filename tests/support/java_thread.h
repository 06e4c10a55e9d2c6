// The stand-in Java side's own thread, on the virtual clock: what it will do, and when. Work is
// run in time order, and in the order it was queued at equal times, by the harness between
// frames, exactly where a real Java thread's call-backs would fall in.
//
// Thread: the harness's one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace harness {

class JavaThread {
 public:
  // Runs `fn` once the clock has reached now + `delay`.
  void after(double delay, std::function<void()> fn);
  // Runs everything due at `time`, including what the work itself queues for then.
  void runUntil(double time);
  void clear() { queue_.clear(); }
  double now() const { return now_; }

 private:
  double now_ = 0;
  uint64_t order_ = 0;
  std::map<std::pair<double, uint64_t>, std::function<void()>> queue_;
};

}  // namespace harness
