// The random user of an episode: taps buttons and texts that lie in the window, bare points,
// swipes, holds a finger down, types into whatever text field has the keyboard, and waits, in both
// layouts; while the busy indicator is up it only waits or types, as the indicator takes no
// touches. Every finger it puts down it lifts before `act` returns. A swipe that rests before it
// lifts, on a picker's wheel, is watched: the wheel must come to rest on the row it was held on.
//
// Ownership: the app under test is not owned. Thread: the soak's only. Deterministic for a given
// generator state.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/node.h"
#include "screens_fixture.h"

namespace soak {

// The nodes under `root` that the user can see (every ancestor visible, on stage).
void visibleNodes(engine::Node* root, std::vector<engine::Node*>& out);
engine::Vec2 centre(engine::Node* node);
// The nodes of type T among those.
template <class T>
std::vector<T*> visibleOf(engine::Node* root) {
  std::vector<engine::Node*> nodes;
  visibleNodes(root, nodes);
  std::vector<T*> out;
  for (engine::Node* n : nodes)
    if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
  return out;
}
// The start of `text`, at most `length` bytes, in double quotes: how failure messages name a text.
std::string quoted(const std::string& text, size_t length);

class RandomUser {
 public:
  RandomUser(screentest::Screens& app, std::mt19937_64& rng) : app_(app), rng_(rng) {}

  // One thing a user does, with the pause after it; returns what it was, for failure messages.
  std::string act();
  // A popup with a text field was on stage at some point since the last call.
  bool takeSawNameEditor();
  // Empty while every wheel held still came to rest where it was held; else the first that did
  // not, as a failure message.
  std::string look() const { return broken_; }

 private:
  std::string tapItem();
  std::string tapLabel();
  std::string tapPoint();
  std::string swipe();
  std::string hold();
  std::string type();
  void pause();
  engine::Vec2 anywhere();
  // Whether the node's centre lies in the window. A node can be shown and still lie outside it
  // (the shortcut panel rests above the top edge until it opens), where no finger reaches.
  bool inWindow(engine::Node* node) const;
  double uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
  }
  void noteNameEditor();

  screentest::Screens& app_;
  std::mt19937_64& rng_;
  int touchId_ = 50000;
  bool sawNameEditor_ = false;
  std::string broken_;
};

}  // namespace soak
