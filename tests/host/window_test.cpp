// The real window on a virtual X display: its size on the desktop, and the mouse, the keyboard
// and minimising as the running app sees them.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/runner.h"
#include "app/window.h"
#include "engine/gles_renderer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/text_field.h"

using namespace engine;

namespace {

constexpr int kDesktopW = 1600, kDesktopH = 1200;
constexpr int kDisplayAttempts = 5;
constexpr int kFirstDisplay = 100, kDisplays = 800;
constexpr int kWaitSteps = 100, kWaitStepMicroseconds = 50000;  // five seconds

// An Xvfb server of the test's own, on a free display number (`attempt` varies the pick).
class VirtualDisplay {
 public:
  explicit VirtualDisplay(int attempt) {
    int number = kFirstDisplay + (getpid() * 7 + attempt * 131) % kDisplays;
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    if (access(socket.c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0) return;
    std::string name = ":";
    name += std::to_string(number);
    std::string screen = std::to_string(kDesktopW) + "x" + std::to_string(kDesktopH) + "x24";
    pid_ = fork();
    if (pid_ == 0) {
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    // Up once its socket is there, unless it gave up (another server took the number).
    for (int i = 0; i < kWaitSteps; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      if (access(socket.c_str(), F_OK) == 0) {
        display_ = name;
        return;
      }
      usleep(kWaitStepMicroseconds);
    }
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct Probe : Application {
  std::vector<std::string>* log;
  bool launched() override { return true; }
  void enteredBackground() override { log->push_back("background"); }
  void enteredForeground() override { log->push_back("foreground"); }
};

struct Returned : TextFieldDelegate {
  std::vector<std::string>* log;
  void returned(TextField* box) override { log->push_back("return " + box->text()); }
};

void push(SDL_Event e) { SDL_PushEvent(&e); }

void click(SDL_Window* w, int x, int y) {
  SDL_Event e{};
  e.button.windowID = SDL_GetWindowID(w);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.type = SDL_MOUSEBUTTONDOWN;
  push(e);
  e.type = SDL_MOUSEBUTTONUP;
  push(e);
}

void windowEvent(SDL_Window* w, Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(w);
  e.window.event = what;
  push(e);
}

TEST(DesktopWindow, FitsTheDesktopAndTheMouseKeyboardAndMinimisingReachTheApp) {
  // Servers started at the same moment may race for a display number; try again then.
  std::unique_ptr<VirtualDisplay> display;
  bool up = false;
  for (int attempt = 0; attempt < kDisplayAttempts && !up; ++attempt) {
    display = std::make_unique<VirtualDisplay>(attempt);
    if (display->name().empty()) continue;
    setenv("DISPLAY", display->name().c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    up = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!up) SDL_Quit();
  }
  ASSERT_TRUE(up) << "no virtual display: " << SDL_GetError();
  {
    host::DeviceSettings settings;
    host::DesktopDevice device(settings);
    setDevice(&device);
    std::string error;
    auto window = host::Window::open({"test", false, 0, 0, false}, {}, error);
    ASSERT_TRUE(window) << error;
    // The phone's shape, as large as the usable desktop allows.
    Size px = window->drawableSize();
    EXPECT_NEAR(px.width / px.height, 1080.f / 1920, 0.01);
    EXPECT_GT(px.height, kDesktopH * 0.8f);
    EXPECT_LE(px.height, kDesktopH);

    std::vector<std::string> log;
    {
      Stage stage;
      auto renderer = GlesRenderer::create();
      ASSERT_TRUE(renderer);
      auto view = std::make_unique<View>();
      view->setFrameSize(px);
      view->setDesignResolution({1080, 1920});
      stage.setView(std::move(view));
      stage.setRenderer(renderer.get());
      Probe app;
      app.log = &log;
      Returned delegate;
      delegate.log = &log;

      Scene* scene = Scene::create();
      auto* button = SpriteItem::create(Sprite::createSolid({200, 200}, {}), nullptr, nullptr,
                                        [&](Object*) { log.push_back("tapped"); });
      scene->addChild(Menu::create({button}));  // at the window's centre
      TextField* box = TextField::create({600, 100});
      box->setText("ZQ");
      box->setDelegate(&delegate);
      box->setPosition({540, 1600});  // a sixth of the way down
      scene->addChild(box);
      stage.replaceScene(scene);

      // One step a frame, as a user's hand would go: what a step sends reaches the app in the
      // next frame's touch phase, before the next step runs, however long the frames take.
      SDL_Window* w = window->sdl();
      int ww = 0, wh = 0;
      SDL_GetWindowSize(w, &ww, &wh);
      std::vector<std::function<void()>> steps = {
          [=] { click(w, ww / 2, wh / 2); },
          [=] { click(w, ww / 2, wh / 6); },
          [] {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            std::strcpy(e.text.text, "-810");
            push(e);
            e = {};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_RETURN;
            push(e);
          },
          [=] { windowEvent(w, SDL_WINDOWEVENT_MINIMIZED); },
          [=] { windowEvent(w, SDL_WINDOWEVENT_RESTORED); },
          [] { push(SDL_Event{.type = SDL_QUIT}); },
      };
      size_t next = 0;
      scene->schedule("steps", [&](float) {
        if (next < steps.size()) steps[next++]();
      });
      EXPECT_EQ(host::runWindow(*window, app, device), 0);
      box->setDelegate(nullptr);
      stage.setRenderer(nullptr);
    }
    EXPECT_EQ(log,
              (std::vector<std::string>{"tapped", "return ZQ-810", "background", "foreground"}));
    window.reset();
    setDevice(nullptr);
  }
}

}  // namespace
