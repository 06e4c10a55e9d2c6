// pocketdeck: the app in a desktop window. See --help.
#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>

#include "app/options.h"
#include "app/runner.h"
#include "app/window.h"
#include "device/desktop_device.h"
#include "engine/gles_renderer.h"
#include "engine/stage.h"

#include "app/builtin_printers.h"
#include "app/desktop_java_host.h"
#include "app/printer_remote_app.h"
#include "diagnostics/developer_tools.h"
#include "diagnostics/test_plugin.h"
#include "jvm/jvm.h"

// In a sanitizer build: the VM catches SIGSEGV itself (null checks in compiled code), and the VM
// and the GL driver keep allocations until the process ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime looks for this name.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace {

// Returns the code it was given, so a caller can report and leave in one statement.
int fail(const std::string& line, int code) {
  std::fprintf(stderr, "pocketdeck: %s\n", line.c_str());
  return code;
}

// The assets are built next to the program: <build>/host/pocketdeck and <build>/assets.
std::string assetRoot() {
  char self[PATH_MAX] = {};
  // readlink writes no terminating zero, so the string below is built from the count n.
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "assets";
  // Two steps up from the program: /b/host/pocketdeck gives /b/host, then /b, and the result is
  // /b/assets.
  return (std::filesystem::path(std::string(self, n)).parent_path().parent_path() / "assets")
      .string();
}

bool writableFolder(const std::string& folder) {
  std::error_code ec;
  // The error is not looked at here: the checks below decide, whether the folder is new or was
  // there before. Creating files in a folder takes both write and search permission.
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = host::parseOptions(argc, argv);
  // An int means the command line has already been answered, and it is the exit code.
  if (auto* code = std::get_if<int>(&parsed)) return *code;
  host::Options options = std::get<host::Options>(parsed);

  std::string data = options.dataFolder.empty() ? host::defaultDataFolder() : options.dataFolder;
  if (!writableFolder(data)) return fail("cannot write to the data folder " + data, 2);

  bool offscreen = !options.screenshots.empty();
  // Has to come before SDL_Init, which picks the video driver.
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    return fail(std::string("no display to open a window on (") + SDL_GetError() + ")", 3);

  host::DeviceSettings settings;
  settings.assetRoot = assetRoot();
  settings.writablePath = data;
  settings.language = options.language;
  settings.minLevel = options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning;
  // Declared outside the block below, so it outlives the stage and all else that may ask the
  // engine for its device.
  host::DesktopDevice device(settings);
  engine::setDevice(&device);

  int code = 0;
  {
    // Locals go in reverse order at the end of the block: the JVM before the javaHost it was
    // given, then the built-in printers, and the stage last.
    engine::Stage stage;
    std::string error;
    host::BuiltinPrinters builtin;
    if (options.printers.empty() && !builtin.start(error)) return fail(error, 4);
    // The built-in addresses carry the ports opened by start(), so they are read after it.
    host::DesktopJavaHost javaHost(
        options.tablet, options.printers.empty() ? builtin.addresses() : options.printers);
    auto jvm = host::Jvm::start(javaHost, {}, error);
    if (!jvm) return fail(error, 4);
    std::unique_ptr<engine::Application> app = engine::makeApplication();
    if (options.pageMain >= 0 && PrinterRemoteApp::get())
      PrinterRemoteApp::get()->openPageOnConnect(options.pageMain, options.pageSub);
    auto tool = diagnostics::toolNamed(options.dev);
    TestPlugin::setUploadServer(options.upload);
    if (tool && PrinterRemoteApp::get()) diagnostics::prepareTool(*tool, *PrinterRemoteApp::get());
    auto window =
        host::Window::open({"PocketDeck", options.tablet, options.width, options.height, offscreen},
                           app->glContextAttributes(), error);
    if (!window) {
      app.reset();
      SDL_Quit();
      return fail(error, 3);
    }
    // GL calls need a current context, so the renderer is created after the window.
    auto renderer = engine::GlesRenderer::create();
    if (!renderer) return fail("the OpenGL ES 2 shaders do not build", 3);
    float ddpi = 0;
    // If SDL cannot tell the density, or gives 0, the device keeps the value it had.
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) device.setDpi(ddpi);
    auto view = std::make_unique<engine::View>("PocketDeck");
    // The frame size must be set before launched(), where an application may derive its design
    // resolution from it.
    view->setFrameSize(window->drawableSize());
    stage.setView(std::move(view));
    stage.setRenderer(renderer.get());
    if (!app->launched()) {
      // Stored instead of returned, so that a failed launch still goes through the teardown below.
      code = fail("the app did not start", 1);
    } else {
      if (tool) diagnostics::openTool(*tool);
      code = offscreen ? host::runScreenshots(*window, *app, options.screenshots)
                       : host::runWindow(*window, *app, device);
    }
    // The stage was declared before the window and the renderer and so outlives them. Its overlay,
    // scene and renderer pointer are therefore cleared by hand while both still exist.
    diagnostics::closeTool();
    app.reset();
    stage.setOverlay(nullptr);
    stage.replaceScene(nullptr);
    stage.setRenderer(nullptr);
  }
  engine::setDevice(nullptr);
  SDL_Quit();
  return code;
}
