// Keyboard focus: which text field is being edited, and the typing the host reports for it. Typing
// is queued and delivered in the frame's touch phase, before the touches.
//
// Thread: engine thread only, except that the host queues from its own (engine) loop.
#pragma once

#include <deque>
#include <string>

#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

class TextField;

class Keyboard {
 public:
  enum class Key { Backspace, Enter };

  // Ends editing in any other box, then starts it in `box`.
  void focus(TextField* box);
  TextField* focused() const;
  // Ends editing: the box's delegate hears that editing ended and the return notice.
  void endEditing();
  // A touch starts at `p` (design points): editing ends unless it is on the focused box.
  void touchStarts(Vec2 p);

  void typed(const std::string& utf8) { queue_.push_back({false, Key::Enter, utf8}); }
  void pressed(Key key) { queue_.push_back({true, key, {}}); }
  void deliver();

 private:
  struct Input {
    bool isKey;
    Key key;
    std::string text;
  };
  WeakHandle focus_;
  std::deque<Input> queue_;
};

}  // namespace engine
