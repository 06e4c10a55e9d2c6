/*
 * Keeps work in a map keyed by due time and a rising count; an entry leaves the map before it
 * runs, so work can queue more.
 */
#include "support/java_thread.h"

namespace harness {

void JavaThread::after(double delay, std::function<void()> fn) {
  queue_.emplace(std::make_pair(now_ + (delay > 0 ? delay : 0), order_++), std::move(fn));
}

void JavaThread::runUntil(double time) {
  while (!queue_.empty() && queue_.begin()->first.first <= time) {
    auto node = queue_.extract(queue_.begin());
    if (node.key().first > now_) now_ = node.key().first;
    node.mapped()();
  }
  now_ = time;
}

}  // namespace harness
