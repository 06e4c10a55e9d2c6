/*
 * Runs the stage in an SDL window until SDL_QUIT arrives. Each pass first empties the event queue,
 * turning mouse, text and window events into calls on the view, the keyboard, the stage and the
 * app, and then draws. While nothing animates, the pass waits for events instead of drawing.
 */
#include "app/runner.h"
#include "engine/stage.h"

namespace host {
namespace {

// The mouse is the finger.
constexpr int kMouseTouch = 0;

// SDL gives mouse positions in window coordinates, the view takes drawable pixels: at a ratio of 2
// a click at (100, 50) becomes (200, 100).
engine::Vec2 pixels(Window& w, int x, int y) {
  float r = w.pixelRatio();
  return {x * r, y * r};
}

}  // namespace

int runWindow(Window& window, engine::Application& app, DesktopDevice& device) {
  auto& stage = engine::Stage::get();
  engine::View& view = *stage.view();
  device.onShowKeyboard = [](const engine::KeyboardRequest&) { SDL_StartTextInput(); };
  device.onHideKeyboard = [] { SDL_StopTextInput(); };
  // SDL can start with text input already on, and the key handling below acts only while it is on.
  SDL_StopTextInput();
  bool fingerDown = false, minimised = false;
  Uint64 last = SDL_GetPerformanceCounter();
  unsigned drawn = stage.drawnFrames();
  for (;;) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          return 0;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button != SDL_BUTTON_LEFT) break;
          fingerDown = true;
          view.touchBegan(kMouseTouch, pixels(window, e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (fingerDown) view.touchMoved(kMouseTouch, pixels(window, e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEBUTTONUP:
          // After a focus loss has cancelled the touch, the late release must not end it again.
          if (e.button.button != SDL_BUTTON_LEFT || !fingerDown) break;
          fingerDown = false;
          view.touchEnded(kMouseTouch, pixels(window, e.button.x, e.button.y));
          break;
        case SDL_TEXTINPUT:
          stage.keyboard().typed(e.text.text);
          break;
        case SDL_KEYDOWN:
          if (!SDL_IsTextInputActive()) break;
          if (e.key.keysym.sym == SDLK_BACKSPACE)
            stage.keyboard().pressed(engine::Keyboard::Key::Backspace);
          if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
            stage.keyboard().pressed(engine::Keyboard::Key::Enter);
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
              view.setFrameSize(window.drawableSize());
              break;
            case SDL_WINDOWEVENT_EXPOSED:
              stage.setNeedsRedraw();
              break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
              // The finger can no longer be followed: whoever holds the touch lets it go.
              if (fingerDown) view.touchCancelled(kMouseTouch);
              fingerDown = false;
              break;
            case SDL_WINDOWEVENT_MINIMIZED:
              if (!minimised) app.enteredBackground();
              minimised = true;
              break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
              // SHOWN can also come without a minimise before it; the flag keeps the two notices
              // in pairs.
              if (minimised) app.enteredForeground();
              minimised = false;
              break;
          }
          break;
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - last) / SDL_GetPerformanceFrequency();
    last = now;
    if (!stage.animating()) {
      // The null event leaves what arrived in the queue for SDL_PollEvent, and the 100 ms limit
      // has animating() asked again even without input. As `last` is already updated, only this
      // wait, not a whole idle spell, enters the next dt.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    stage.frame(dt);
    if (stage.drawnFrames() != drawn) {
      drawn = stage.drawnFrames();
      window.swap();
    }
    float spent =
        static_cast<float>(SDL_GetPerformanceCounter() - now) / SDL_GetPerformanceFrequency();
    float rest = stage.frameInterval() - spent;
    // With an interval of 0.016 s and 0.0045 s spent, 0.0115 s remain, which the cast cuts to 11
    // ms.
    if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000));
  }
}

}  // namespace host
