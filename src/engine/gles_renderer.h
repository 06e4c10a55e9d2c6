// The OpenGL ES 2 renderer: one shader, premultiplied alpha, scissor and nested stencil clipping.
//
// Ownership: the host owns it and keeps the GL context current while it lives.
// Thread: the GL context's thread. Failure: `create` returns null when the shader does not build.
#pragma once

#include <memory>

#include "engine/renderer.h"

namespace engine {

class GlesRenderer final : public Renderer {
 public:
  static std::unique_ptr<GlesRenderer> create();
  ~GlesRenderer() override;
  void submit(const DrawList& list, const Viewport& vp) override;

 private:
  GlesRenderer() = default;
  void bind(Texture* texture);
  unsigned program_ = 0, buffer_ = 0, white_ = 0;
  int projection_ = -1, cut_ = -1;
};

}  // namespace engine
