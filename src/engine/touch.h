// One-by-one touch listeners. A listener is registered for a node and hears touches only while
// that node is on stage and visible; it goes when the node goes.
//
// Delivery: a touch that starts is offered to the listeners front to back (the reverse of drawing
// order). A listener that returns true from `onBegan` claims the touch and gets its moves and its
// end; if it swallows, nobody behind it is asked. A touch that starts where an ancestor's clip
// box hides a node is not offered to that node's listeners; clip boxes nest. While a scene fades
// in, new touches are ignored.
//
// Thread: engine thread only. Host input is queued and delivered in the frame's touch phase.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

class Node;

struct Touch {
  int id = 0;
  Vec2 location;  // design points, y up
  Vec2 previous;  // location before the last move
  Vec2 start;     // location at touch-down
  float viewHeight = 0;
  // The same points with the origin at the window's top-left and y growing downwards.
  Vec2 locationInView() const { return {location.x, viewHeight - location.y}; }
  Vec2 previousInView() const { return {previous.x, viewHeight - previous.y}; }
  Vec2 delta() const { return location - previous; }
};

class TouchListener : public Object {
 public:
  static TouchListener* create();
  std::function<bool(Touch&)> onBegan;  // true claims the touch
  std::function<void(Touch&)> onMoved;
  std::function<void(Touch&)> onEnded;
  std::function<void(Touch&)> onCancelled;
  bool swallows = false;
  bool enabled = true;
};

class TouchDispatcher {
 public:
  void add(TouchListener* listener, Node* node);
  void remove(TouchListener* listener);
  void removeAll(Node* node);

  // Host input in design points; delivered at the next `deliver`.
  void began(int id, Vec2 p) {
    ++begun_;
    queue_.push_back({Phase::Began, id, p});
  }
  void moved(int id, Vec2 p) { queue_.push_back({Phase::Moved, id, p}); }
  void ended(int id, Vec2 p) { queue_.push_back({Phase::Ended, id, p}); }
  void cancelled(int id) { queue_.push_back({Phase::Cancelled, id, {}}); }
  // How many touches the host has begun so far, delivered or not.
  unsigned begun() const { return begun_; }

  // Called before a new touch is offered to anyone; the keyboard ends editing here.
  std::function<void(Vec2)> beforeBegan;

  // The frame loop calls this in its touch phase. `root` is the running scene or null.
  void deliver(Node* root, bool acceptNew, float viewHeight);

 private:
  unsigned begun_ = 0;
  enum class Phase { Began, Moved, Ended, Cancelled };
  struct Input {
    Phase phase;
    int id;
    Vec2 p;
  };
  struct Entry {
    Ref<TouchListener> listener;
    WeakHandle node;
  };
  struct Active {
    Touch touch;
    std::vector<Entry> claimers;
  };
  void start(Node* root, const Input& in, float viewHeight);
  void follow(const Input& in);

  std::vector<Entry> entries_;
  std::map<int, Active> active_;
  std::deque<Input> queue_;
};

}  // namespace engine
