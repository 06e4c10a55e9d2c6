// Frame animation from a list of picture files, each shown for the same time. Frames are loaded
// as they are shown, through the picture cache.
//
// Thread: engine thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/object.h"

namespace engine {

class Animation : public Object {
 public:
  // `restoreFirstFrame`: put the sprite's picture from before the animation back at its end.
  static Animation* create(std::vector<std::string> files, float secondsPerFrame,
                           bool restoreFirstFrame = false);
  const std::vector<std::string>& files() const { return files_; }
  float secondsPerFrame() const { return secondsPerFrame_; }
  bool restoresFirstFrame() const { return restore_; }
  float duration() const { return files_.size() * secondsPerFrame_; }

 private:
  Animation(std::vector<std::string> files, float secondsPerFrame, bool restore)
      : files_(std::move(files)), secondsPerFrame_(secondsPerFrame), restore_(restore) {}
  std::vector<std::string> files_;
  float secondsPerFrame_;
  bool restore_;
};

namespace actions {
// Shows the animation's frames on a sprite; on any other node it does nothing.
IntervalAction* animate(Animation* animation);
}  // namespace actions

}  // namespace engine
