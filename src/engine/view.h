// The GL view: the window's drawable in pixels, the design resolution the app lays out in, and
// the mapping between the two (show-all: the whole design area visible, uniformly scaled,
// centred). The host sets the frame size and feeds touches in window pixels.
//
// Ownership: the stage owns its view. Thread: engine thread only.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace engine {

enum class ResolutionPolicy { ShowAll };

class View {
 public:
  explicit View(std::string title = {}) : title_(std::move(title)) {}
  const std::string& title() const { return title_; }

  // The drawable's size in pixels; the host updates it when the window changes.
  void setFrameSize(Size pixels);
  Size frameSize() const { return frame_; }

  // Also becomes the stage's design size, which new scenes and layers take.
  void setDesignResolution(Size design, ResolutionPolicy policy = ResolutionPolicy::ShowAll);
  Size designSize() const { return design_; }
  Size visibleSize() const { return design_; }
  Vec2 visibleOrigin() const { return {}; }
  // Pictures are made for the design resolution: one picture pixel is one point.

  Viewport viewport() const;
  // A window pixel (origin top-left, y down) to design points (y up).
  Vec2 toDesign(Vec2 windowPixel) const;

  // Touch entry points, in window pixels.
  void touchBegan(int id, Vec2 windowPixel);
  void touchMoved(int id, Vec2 windowPixel);
  void touchEnded(int id, Vec2 windowPixel);
  void touchCancelled(int id);

 private:
  std::string title_;
  Size frame_{1080, 1920};
  Size design_{1080, 1920};
};

}  // namespace engine
