// The SDL2 window with its OpenGL ES 2 context. On a desktop it fits the usable screen at the
// phone's or the tablet's shape and is sharp on high-density displays (the drawable is in real
// pixels); offscreen it is a plain pixel buffer of the asked size.
//
// Ownership: the program owns the one window. Thread: the main thread only.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/geometry.h"

namespace host {

struct WindowPlan {
  std::string title;
  bool tablet = false;
  int width = 0, height = 0;  // 0: fit the desktop
  bool offscreen = false;
};

class Window {
 public:
  // Null with `error` set when the window or its context cannot be made.
  static std::unique_ptr<Window> open(const WindowPlan& plan,
                                      const engine::GLContextAttributes& attributes,
                                      std::string& error);
  ~Window();

  // The drawable in pixels.
  engine::Size drawableSize() const;
  // Drawable pixels per window coordinate (2 on a typical high-density display).
  float pixelRatio() const;
  // Shows the frame drawn since the last swap.
  void swap();
  SDL_Window* sdl() const { return window_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace host
