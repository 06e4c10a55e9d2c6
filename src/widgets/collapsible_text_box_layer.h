// A header bar with an open/close icon that slides a clipped body into view below itself, and
// tells its owner how far the content below has to move (+ the body's height on open, - on
// close), at once, as the 0.3 s slide starts.
//
// Placement: the position refers to the anchor. The box is the header's size; the body hangs
// below it. Ownership: reference-counted node; keeps the body. Thread: engine thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/layer.h"
#include "engine/sprite.h"

class CollapsibleTextBoxLayer : public engine::Layer {
 public:
  static constexpr int kHeaderTag = 100;
  static constexpr int kMenuTag = 101;
  static constexpr int kToggleTag = 102;
  using Moved = std::function<void(const engine::Node* box, int change)>;

  static CollapsibleTextBoxLayer* create(engine::Node* owner, engine::Size size,
                                         engine::Sprite* header, engine::Sprite* openIcon,
                                         engine::Sprite* closeIcon, const std::string& title,
                                         engine::Color4B titleColour, engine::Node* body,
                                         Moved done);
  void onOpenClose(engine::Object* sender);
  bool isOpen() const;
  std::string getDescription() const;

 private:
  void createLayer(engine::Sprite* header, engine::Sprite* openIcon, engine::Sprite* closeIcon,
                   const std::string& title, engine::Color4B titleColour);

  engine::Node* owner_ = nullptr;
  Moved done_;
  engine::Node* body_ = nullptr;  // kept by the clipping node
};
