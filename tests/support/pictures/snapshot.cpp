/*
 * Draws an engine draw list offscreen with OpenGL ES on EGL pbuffer surfaces, reads the pixels
 * back into memory, and answers colour queries or writes a PNG from that copy. Creating a snapshot
 * makes the shared context current at its size; submitting then draws and fills the pixel buffer
 * that the queries and the PNG read. The functions at the end tell tests where the assets lie and
 * which languages to draw in.
 */
#include "support/pictures/snapshot.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/gles_renderer.h"

namespace pictures {

// One display, context and renderer for the whole run, and one surface for each size: the GL
// driver is never unloaded while tests run.
struct Snapshot::Gl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLConfig config = nullptr;
  EGLContext context = EGL_NO_CONTEXT;
  std::map<std::pair<int, int>, EGLSurface> surfaces;
  std::unique_ptr<engine::GlesRenderer> renderer;
  bool ok = false;

  // Allocated once and never deleted, so no destructor touches GL at exit. A failed start is kept
  // as well: ok stays false and later calls to use() fail without trying again.
  static Gl& get() {
    static Gl* gl = [] {
      auto* g = new Gl;
      g->start();
      return g;
    }();
    return *gl;
  }
  void start() {
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) return;
    display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr)) return;
    const EGLint attrs[] = {EGL_SURFACE_TYPE,
                            EGL_PBUFFER_BIT,
                            EGL_RENDERABLE_TYPE,
                            EGL_OPENGL_ES2_BIT,
                            EGL_RED_SIZE,
                            8,
                            EGL_GREEN_SIZE,
                            8,
                            EGL_BLUE_SIZE,
                            8,
                            EGL_ALPHA_SIZE,
                            8,
                            EGL_STENCIL_SIZE,
                            8,
                            EGL_NONE};
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked too.
    EGLint found = 0;
    if (!eglChooseConfig(display, attrs, &config, 1, &found) || found < 1) return;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    ok = context != EGL_NO_CONTEXT;
  }
  bool use(int width, int height) {
    if (!ok) return false;
    // A new size gets a null entry, which equals EGL_NO_SURFACE; a failed creation leaves it so,
    // and the next use of that size tries again.
    EGLSurface& surface = surfaces[{width, height}];
    if (!surface) {
      const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
      surface = eglCreatePbufferSurface(display, config, size);
    }
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(display, surface, surface, context))
      return false;
    // Made after eglMakeCurrent, so that GL calls in create() have a context; the one renderer
    // then serves every size.
    if (!renderer) renderer = engine::GlesRenderer::create();
    return renderer != nullptr;
  }
};

std::unique_ptr<Snapshot> Snapshot::create(engine::Size design, engine::Size pixels) {
  std::unique_ptr<Snapshot> s(new Snapshot);
  if (pixels.width <= 0 || pixels.height <= 0) pixels = design;
  s->width_ = static_cast<int>(pixels.width);
  s->height_ = static_cast<int>(pixels.height);
  s->pointsWide_ = design.width;
  if (!Gl::get().use(s->width_, s->height_)) return nullptr;
  return s;
}

Snapshot::~Snapshot() = default;

void Snapshot::submit(const engine::DrawList& list, const engine::Viewport& viewport) {
  engine::Viewport vp = viewport;
  vp.targetWidth = vp.width = width_;
  vp.targetHeight = vp.height = height_;
  vp.x = vp.y = 0;
  // A snapshot of another size may have made its own surface current since, so this one's is bound
  // again before drawing.
  Gl::get().use(width_, height_);
  Gl::get().renderer->submit(list, vp);
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

// Packs the bytes as 0xRRGGBBAA; a point outside the picture, or any point before the first frame,
// gives 0. At 2 pixels a point in a picture 200 pixels wide, (10.5, 3.2) falls in column 21, row
// 6, so its bytes start at (6 * 200 + 21) * 4 = 4884. The floor matters below zero: a cast alone
// would turn -0.6 into 0, inside the picture.
uint32_t Snapshot::pixel(engine::Vec2 p) const {
  float scale = pixelsPerPoint();
  int x = static_cast<int>(std::floor(p.x * scale)), y = static_cast<int>(std::floor(p.y * scale));
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
  const uint8_t* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return uint32_t(px[0]) << 24 | uint32_t(px[1]) << 16 | uint32_t(px[2]) << 8 | px[3];
}

std::string Snapshot::save(const std::string& name) const {
  std::filesystem::create_directories("snapshots");
  std::string path = "snapshots/" + name + ".png";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return {};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // PNG stores the top row first and the buffer holds the bottom row first, so rows go out from
  // last to first.
  for (int row = height_ - 1; row >= 0; --row)
    png_write_row(png, &pixels_[static_cast<size_t>(row) * width_ * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return std::filesystem::absolute(path).string();
}

const std::string& pictureRoot() {
  static const std::string root = POCKETDECK_ASSET_DIR;
  return root;
}

std::vector<std::string> pictureLanguages() {
  const char* list = std::getenv("PICTURE_LANGUAGES");
  std::vector<std::string> out;
  std::string rest = list ? list : "";
  // Empty names are dropped: "de,,ja" gives de and ja, and a list of commas alone falls back to
  // en.
  while (!rest.empty()) {
    size_t comma = rest.find(',');
    std::string one = rest.substr(0, comma);
    if (!one.empty()) out.push_back(one);
    rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
  }
  if (out.empty()) out.push_back("en");
  return out;
}

bool drawsIn(const std::string& language) {
  // Read once, at the first call: a later change of the environment does not alter the answer.
  static const std::vector<std::string> drawn = pictureLanguages();
  return std::find(drawn.begin(), drawn.end(), language) != drawn.end();
}

const std::vector<std::string>& appLanguages() {
  static const std::vector<std::string> all{"en", "ja", "de", "fr", "it", "es", "pt", "ar"};
  return all;
}

}  // namespace pictures
