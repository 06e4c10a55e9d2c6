#include "app/window.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace host {
namespace {

// The shapes of the two layouts, portrait phone and landscape tablet.
constexpr int kPhoneWidth = 1080, kPhoneHeight = 1920;
constexpr int kTabletWidth = 2560, kTabletHeight = 1600;
// Share of the usable desktop the window takes.
constexpr float kDesktopShare = 0.9f;

void fitDesktop(const WindowPlan& plan, int& w, int& h) {
  int shapeW = plan.tablet ? kTabletWidth : kPhoneWidth;
  int shapeH = plan.tablet ? kTabletHeight : kPhoneHeight;
  SDL_Rect usable{0, 0, shapeW / 2, shapeH / 2};
  SDL_GetDisplayUsableBounds(0, &usable);
  float scale = std::min(usable.w * kDesktopShare / shapeW, usable.h * kDesktopShare / shapeH);
  w = std::max(1, static_cast<int>(shapeW * scale));
  h = std::max(1, static_cast<int>(shapeH * scale));
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowPlan& plan, const engine::GLContextAttributes& a,
                                     std::string& error) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  int w = plan.width, h = plan.height;
  if (w <= 0 || h <= 0) {
    if (plan.offscreen) {
      w = plan.tablet ? kTabletWidth : kPhoneWidth;
      h = plan.tablet ? kTabletHeight : kPhoneHeight;
    } else {
      fitDesktop(plan, w, h);
    }
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!plan.offscreen) flags |= SDL_WINDOW_RESIZABLE;
  std::unique_ptr<Window> win(new Window);
  win->window_ = SDL_CreateWindow(plan.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!win->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  win->context_ = SDL_GL_CreateContext(win->window_);
  if (!win->context_) {
    error = std::string("cannot create an OpenGL ES 2 context: ") + SDL_GetError();
    return nullptr;
  }
  int stencil = 0;
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
  if (stencil < a.stencil) {
    error = "the OpenGL ES context has no " + std::to_string(a.stencil) + "-bit stencil buffer";
    return nullptr;
  }
  // The frame loop paces itself and draws only when something changed.
  SDL_GL_SetSwapInterval(0);
  return win;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void Window::swap() {
  // Swapping a pixel buffer (the offscreen window) does nothing, not even a flush: without one
  // a software driver keeps every frame's queued commands, tens of megabytes, until its queue is
  // full.
  glFlush();
  SDL_GL_SwapWindow(window_);
}

engine::Size Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Window::pixelRatio() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w > 0 ? drawableSize().width / w : 1.f;
}

}  // namespace host
