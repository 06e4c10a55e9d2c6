// The application class: the app derives from it and the host drives it. The host asks for the
// GL context attributes before it makes the window, installs a view on the stage, then calls
// `launched` once; `enteredBackground` / `enteredForeground` follow the window being minimised
// and restored.
//
// Ownership: the host owns the one application object for the life of the process.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct GLContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The application object that exists now, or null.
  static Application* instance();

  virtual GLContextAttributes glContextAttributes() { return {}; }
  // Sets up the first scene. False stops the host.
  virtual bool launched() = 0;
  virtual void enteredBackground() {}
  virtual void enteredForeground() {}

  // The screens a screenshot run visits, in order, as a user would reach them. `show` brings the
  // screen up (after the previous one) and returns false when it cannot.
  struct Stop {
    std::string name;
    std::function<bool()> show;
    // Asked just before the stop; false skips it without a picture (a page this printer lacks).
    std::function<bool()> wanted = {};
  };
  virtual std::vector<Stop> screenshotStops() { return {}; }
};

// Made by the app (src/entry.cpp); the host calls it once.
std::unique_ptr<Application> makeApplication();

}  // namespace engine
