// The main road in the real window: the desktop program under Xvfb, driven by mouse clicks that
// the X server delivers as a user's would, with the real JVM and the real link. What the app did
// is read from its log.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The window is half the phone's design size, so one window pixel is two design points.
constexpr int kWidth = 540, kHeight = 960;
constexpr float kScale = 0.5f;

// The few Xlib and XTest calls the test makes, looked up at run time.
struct X {
  using Display = void;
  using Window = unsigned long;
  Display* (*open)(const char*);
  int (*close)(Display*);
  Window (*root)(Display*);
  int (*queryTree)(Display*, Window, Window*, Window*, Window**, unsigned*);
  int (*fetchName)(Display*, Window, char**);
  int (*free)(void*);
  int (*translate)(Display*, Window, Window, int, int, int*, int*, Window*);
  int (*sync)(Display*, int);
  int (*motion)(Display*, int, int, int, unsigned long);
  int (*button)(Display*, unsigned, int, unsigned long);
  using ErrorHandler = int (*)(Display*, void*);
  ErrorHandler (*setErrorHandler)(ErrorHandler);
  Display* display = nullptr;

  bool load() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst) return false;
    auto get = [](void* lib, const char* name) { return dlsym(lib, name); };
    open = reinterpret_cast<decltype(open)>(get(x11, "XOpenDisplay"));
    close = reinterpret_cast<decltype(close)>(get(x11, "XCloseDisplay"));
    root = reinterpret_cast<decltype(root)>(get(x11, "XDefaultRootWindow"));
    queryTree = reinterpret_cast<decltype(queryTree)>(get(x11, "XQueryTree"));
    fetchName = reinterpret_cast<decltype(fetchName)>(get(x11, "XFetchName"));
    free = reinterpret_cast<decltype(free)>(get(x11, "XFree"));
    translate = reinterpret_cast<decltype(translate)>(get(x11, "XTranslateCoordinates"));
    sync = reinterpret_cast<decltype(sync)>(get(x11, "XSync"));
    motion = reinterpret_cast<decltype(motion)>(get(xtst, "XTestFakeMotionEvent"));
    button = reinterpret_cast<decltype(button)>(get(xtst, "XTestFakeButtonEvent"));
    setErrorHandler = reinterpret_cast<decltype(setErrorHandler)>(get(x11, "XSetErrorHandler"));
    if (!(open && close && root && queryTree && fetchName && free && translate && sync && motion &&
          button && setErrorHandler))
      return false;
    // A window listed by the tree may be gone by the time its name is asked for (the program's
    // short-lived first window at start); Xlib's own handler ends the process on that error.
    setErrorHandler([](Display*, void*) { return 0; });
    return true;
  }

  // The top-left corner of the program's window on the screen, if it is there.
  bool windowOrigin(int* x, int* y) {
    Window r = root(display), parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!queryTree(display, r, &r, &parent, &children, &n)) return false;
    bool found = false;
    for (unsigned i = 0; i < n && !found; ++i) {
      char* name = nullptr;
      if (fetchName(display, children[i], &name) && name) {
        if (std::string(name) == "PocketDeck") {
          Window child = 0;
          found = translate(display, children[i], r, 0, 0, x, y, &child);
        }
        free(name);
      }
    }
    if (children) free(children);
    return found;
  }

  // A click at a point of the design space (y up), as the mouse makes it.
  void click(int originX, int originY, float designX, float designYFromTop) {
    int px = originX + static_cast<int>(designX * kScale);
    int py = originY + static_cast<int>(designYFromTop * kScale);
    motion(display, -1, px, py, 0);
    sync(display, 0);
    std::this_thread::sleep_for(100ms);
    button(display, 1, 1, 0);
    sync(display, 0);
    std::this_thread::sleep_for(120ms);
    button(display, 1, 0, 0);
    sync(display, 0);
  }
};

pid_t spawn(const std::vector<std::string>& args, const std::string& log,
            const std::string& display = {}) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    FILE* out = std::fopen(log.c_str(), "w");
    if (out) {
      dup2(fileno(out), 1);
      dup2(fileno(out), 2);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a child writes to a pipe up to its first line end or its exit.
std::string readLine(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

bool waitForLog(const std::string& path, const std::string& text, std::chrono::seconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (slurp(path).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(200ms);
  }
  return false;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pocketdeck-window-" + std::to_string(getpid()));
    fs::create_directories(dir / "data");
    // The server picks a display number that is free and writes it to the pipe, so runs side by
    // side, and servers left by others, do not meet.
    int numberPipe[2];
    ASSERT_EQ(pipe(numberPipe), 0);
    xvfb = spawn({XVFB_PROGRAM, "-displayfd", std::to_string(numberPipe[1]), "-screen", "0",
                  "1280x1024x24", "-nolisten", "tcp"},
                 (dir / "xvfb.log").string());
    close(numberPipe[1]);
    std::string display = ":" + readLine(numberPipe[0]);
    close(numberPipe[0]);
    ASSERT_NE(display, ":") << "Xvfb named no display: " << slurp((dir / "xvfb.log").string());
    ASSERT_TRUE(x.load()) << "libX11 and libXtst";
    for (int i = 0; i < 100 && !x.display; ++i) {
      std::this_thread::sleep_for(100ms);
      x.display = x.open(display.c_str());
    }
    ASSERT_NE(x.display, nullptr) << "Xvfb did not start";
    log = (dir / "app.log").string();
    app = spawn({POCKETDECK_PROGRAM, "--verbose", "--size",
                 std::to_string(kWidth) + "x" + std::to_string(kHeight), "--lang", "en", "--data",
                 (dir / "data").string()},
                log, display);
  }
  void TearDown() override {
    if (app > 0) kill(app, SIGTERM), waitpid(app, nullptr, 0);
    if (x.display) x.close(x.display);
    if (xvfb > 0) kill(xvfb, SIGTERM), waitpid(xvfb, nullptr, 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  X x;
  fs::path dir;
  std::string log;
  pid_t xvfb = -1, app = -1;
};

TEST_F(Window, ClicksConnectToThePrinterAndOpenItsStatus) {
  int ox = 0, oy = 0;
  for (int i = 0; i < 100 && !x.windowOrigin(&ox, &oy); ++i) std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(x.windowOrigin(&ox, &oy)) << slurp(log);
  // The list is filled once the search has ended and the nicknames are read.
  ASSERT_TRUE(waitForLog(log, "dbFinalize", 30s)) << slurp(log);
  std::this_thread::sleep_for(2s);
  // The first printer's row, below the heading and the explanation.
  x.click(ox, oy, 400, 570);
  ASSERT_TRUE(waitForLog(log, "storePageID main(7) sub(0)", 60s)) << slurp(log);
  std::this_thread::sleep_for(3s);
  // The status row, first under the navigation and status bars.
  x.click(ox, oy, 400, 405);
  ASSERT_TRUE(waitForLog(log, "storePageID main(0) sub(0)", 60s)) << slurp(log);
  EXPECT_TRUE(waitForLog(log, "CommandDrainVolume Callback(", 60s)) << slurp(log);
}

}  // namespace
