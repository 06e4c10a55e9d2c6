// Panel-text waiters: a screen node waits for texts on the panel, with a timeout, and a matcher
// that sees the display after every redraw.
//
// A waiter lives on its node: its timer and its dispatches are actions there, and it ends when the
// node is destroyed. Unregistering disarms at once (no more timeouts or dispatches) and removes
// the record at the next engine turn, so it is safe from inside the waiter's own call-backs.
//
// Ownership: the Waiters list owns its records; operations hold weak references.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "printer/display.h"

namespace printer {

struct Waiter {
  using Matcher = std::function<int(const PanelLine& line1, const PanelLine& line2)>;
  static constexpr int kDefaultTimeout = 5;

  engine::WeakHandle node;
  engine::Weak<engine::Action> timer;
  Matcher matcher;
  std::function<void()> onTimeout;
  int state = 0;
  std::vector<int> ignore;
  bool armed = true;
  int timeout = kDefaultTimeout;
  int destroyHook = 0;
  uint64_t lastMatch = 0;  // Waiters::matches() when it started or its matcher last ran

  engine::Node* owner() const { return static_cast<engine::Node*>(node.get()); }
};

class Waiters {
 public:
  // Called for each armed waiter after a commit, before its matcher, with its ignore list.
  using BeforeMatch = std::function<void(const std::vector<int>& ignore)>;

  Waiters(const PanelDisplay& display, BeforeMatch beforeMatch)
      : display_(display), beforeMatch_(std::move(beforeMatch)) {}
  ~Waiters();
  Waiters(const Waiters&) = delete;
  Waiters& operator=(const Waiters&) = delete;

  // Starts a wait; `seconds` above 0 replaces the default 5.
  std::shared_ptr<Waiter> add(engine::Node* node, Waiter::Matcher matcher,
                              std::function<void()> onTimeout, int seconds);
  // Disarms now, removes at the next engine turn.
  void remove(const std::shared_ptr<Waiter>& waiter);
  // Stops every timer and drops every record at once.
  void clear();

  // The node's waiter: its first armed one, else its first one, else null.
  std::shared_ptr<Waiter> of(engine::Node* node) const;
  bool empty() const { return list_.empty(); }
  // The nodes of the armed waiters, in order, a node once for each.
  std::vector<engine::Node*> armedNodes() const;

  static void startTimer(Waiter& w);
  static void stopTimer(Waiter& w);

  // Runs every armed waiter's matcher on its node; false when no waiter is registered.
  bool dispatch();
  // Counts the waits started and the matcher runs so far.
  uint64_t matches() const { return matches_; }
  // Runs, on the display as it stands, the matcher of each armed waiter that has not run since
  // `matches()` read `since`.
  void resume(uint64_t since);

 private:
  void erase(const Waiter* w);
  void dispatchTo(const std::shared_ptr<Waiter>& w);

  const PanelDisplay& display_;
  BeforeMatch beforeMatch_;
  std::vector<std::shared_ptr<Waiter>> list_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  uint64_t matches_ = 0;
};

}  // namespace printer
