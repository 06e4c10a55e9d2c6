// What both pickers share: the dimmed overlay that swallows every touch, the drum that slides in
// from below (or sits centred), its two bands around the selection window, and the close button
// that delivers the choice once, however often it is tapped.
//
// Ownership: reference-counted node; the owner layer is not owned. Thread: engine thread only.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/touch.h"

class PickerFrame : public engine::ColorLayer {
 public:
  static constexpr int kDrumTag = 100;
  static constexpr float kWheelY = 360;  // wheel centre on the drum

  engine::Sprite* drum() const { return drum_.get(); }
  // Taps the close button; what a user's tap on it runs.
  void onClose();
  bool closing() const { return closing_; }

 protected:
  PickerFrame(engine::Node* owner, bool centred, engine::Size size);
  bool init() override;
  // Reads the wheels and calls the caller's call-back; runs once.
  virtual void deliver() = 0;
  engine::Node* owner() const { return owner_; }

 private:
  void addCloseButton();

  engine::Node* owner_;
  bool centred_;
  engine::Size overlaySize_;
  bool closing_ = false;
  engine::Ref<engine::Sprite> drum_;
  engine::Ref<engine::TouchListener> listener_;
};
