// Custom events: a name and a pointer to data that lives for the dispatch. A listener may belong
// to a node; it is heard only while that node is on stage and goes when the node goes.
//
// Order: lower priority first, then in order of registration.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

class Node;

class EventBus {
 public:
  using Handler = std::function<void(void* data)>;
  // Returns an id for `remove`.
  int add(const std::string& name, Handler handler, Node* owner = nullptr, int priority = 0);
  void remove(int id);
  void dispatch(const std::string& name, void* data = nullptr);

 private:
  struct Entry {
    int id;
    std::string name;
    Handler handler;
    bool owned;
    WeakHandle owner;
    int priority;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace engine
