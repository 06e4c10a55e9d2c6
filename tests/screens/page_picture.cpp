/*
 * Draws a stage's draw list into an offscreen EGL surface through the engine's GLES renderer,
 * reads the pixels back and writes them as a PNG. The pictures share one Gl, started on first use:
 * create() asks it for a surface of the picture's size and returns null when that fails. submit()
 * selects the surface again, draws and fills pixels_, and save() encodes what the last submit()
 * left there, so a picture must be submitted before it is saved.
 */
#include "page_picture.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/gles_renderer.h"

namespace screentest {

namespace {
// One display, context and renderer for the whole run, one surface per size: the GL driver is
// never unloaded while tests run.
struct Gl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLConfig config = nullptr;
  EGLContext context = EGL_NO_CONTEXT;
  std::map<std::pair<int, int>, EGLSurface> surfaces;
  std::unique_ptr<engine::GlesRenderer> renderer;
  bool ok = false;

  static Gl& get() {
    // Made on the first call and never deleted, so no destructor gives up the renderer at exit. A
    // start() that failed is not tried again: ok stays false and each later use() returns false.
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
    EGLint found = 0;
    // eglChooseConfig can succeed without a match, so the count is checked as well.
    if (!eglChooseConfig(display, attrs, &config, 1, &found) || found < 1) return;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    ok = context != EGL_NO_CONTEXT;
  }
  bool use(int width, int height) {
    if (!ok) return false;
    EGLSurface& surface = surfaces[{width, height}];
    // A new map entry holds a null handle, which is EGL_NO_SURFACE, so a surface is made on the
    // first use of its size and tried again after a failure.
    if (!surface) {
      const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
      surface = eglCreatePbufferSurface(display, config, size);
    }
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(display, surface, surface, context))
      return false;
    // The renderer is made only once a context is current.
    if (!renderer) renderer = engine::GlesRenderer::create();
    return renderer != nullptr;
  }
};
}  // namespace

std::unique_ptr<PagePicture> PagePicture::create(engine::Size design) {
  std::unique_ptr<PagePicture> p(new PagePicture);
  p->width_ = static_cast<int>(design.width);
  p->height_ = static_cast<int>(design.height);
  if (!Gl::get().use(p->width_, p->height_)) return nullptr;
  return p;
}

void PagePicture::submit(const engine::DrawList& list, const engine::Viewport& viewport) {
  engine::Viewport vp = viewport;
  vp.targetWidth = vp.width = width_;
  vp.targetHeight = vp.height = height_;
  vp.x = vp.y = 0;
  // A picture of another size may have been drawn last, so this one's surface is made current
  // before drawing and reading.
  Gl::get().use(width_, height_);
  Gl::get().renderer->submit(list, vp);
  // Four bytes a pixel: 100 by 50 gives 20000. Such rows are a multiple of four bytes long, so
  // GL's default pack alignment adds no padding.
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

void PagePicture::save(const std::string& name) const {
  std::filesystem::create_directories("snapshots");
  FILE* f = std::fopen(("snapshots/" + name + ".png").c_str(), "wb");
  if (!f) return;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // PNG takes the top row first, so a picture three rows high is written as rows 2, 1, 0.
  for (int row = height_ - 1; row >= 0; --row)
    png_write_row(png, &pixels_[static_cast<size_t>(row) * width_ * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

}  // namespace screentest
