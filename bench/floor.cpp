// The floor every start-up and memory figure is held against: a bare program that starts the
// JVM with the app's Java part, opens a GLES 2 window of the phone's bench size and draws one
// Pango label, with none of the app. Once its first frame is up it times one full-window
// textured quad, prints "quad_ms <median>" and waits to be closed.
//
// Thread: the main thread only.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "jvm/java_host.h"
#include "jvm/jvm.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
// A quad's cost is taken from a batch, so that the wait for the GPU is shared out.
constexpr int kQuadRuns = 11, kQuadBatch = 20;

// No printers and no indicator: the JVM only starts.
class BareJavaHost final : public host::JavaHost {
 public:
  void indicatorShow(const std::string&) override {}
  void indicatorUpdate(const std::string&) override {}
  void indicatorHide() override {}
  bool isTablet() override { return false; }
  std::string modelName() override { return "Bench"; }
  std::vector<std::string> printers() override { return {}; }
};

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;  // premultiplied, as Cairo draws (BGRA in memory)
};

Picture label(const char* text) {
  Picture p{kWidth, 120, {}};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Liberation Sans 32");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, text, -1);
  cairo_set_source_rgb(cr, 1, 1, 1);
  pango_cairo_show_layout(cr, layout);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  p.pixels.resize(static_cast<size_t>(p.width) * p.height * 4);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const unsigned char* s = data + y * stride + x * 4;
      unsigned char* d = &p.pixels[(static_cast<size_t>(y) * p.width + x) * 4];
      d[0] = s[2], d[1] = s[1], d[2] = s[0], d[3] = s[3];
    }
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return p;
}

GLuint shader(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

// One textured quad in clip space, premultiplied alpha.
struct QuadDrawer {
  GLuint program = 0, buffer = 0;
  GLint position = -1, uv = -1;
  QuadDrawer() {
    program = glCreateProgram();
    glAttachShader(program, shader(GL_VERTEX_SHADER,
                                   "attribute vec2 p; attribute vec2 t; varying vec2 v;"
                                   "void main() { v = t; gl_Position = vec4(p, 0.0, 1.0); }"));
    glAttachShader(program, shader(GL_FRAGMENT_SHADER,
                                   "precision mediump float; varying vec2 v; uniform sampler2D s;"
                                   "void main() { gl_FragColor = texture2D(s, v); }"));
    glLinkProgram(program);
    position = glGetAttribLocation(program, "p");
    uv = glGetAttribLocation(program, "t");
    glGenBuffers(1, &buffer);
  }
  void draw(float x0, float y0, float x1, float y1) {
    const float v[] = {x0, y0, 0, 1, x1, y0, 1, 1, x0, y1, 0, 0, x1, y1, 1, 0};
    glUseProgram(program);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
    glEnableVertexAttribArray(position);
    glEnableVertexAttribArray(uv);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glVertexAttribPointer(uv, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
};

GLuint upload(const Picture& p) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               p.pixels.data());
  return t;
}

// Median milliseconds of one full-window quad.
double timeQuad(QuadDrawer& quads) {
  std::vector<double> ms;
  for (int i = 0; i < kQuadRuns; ++i) {
    auto start = std::chrono::steady_clock::now();
    for (int q = 0; q < kQuadBatch; ++q) quads.draw(-1, -1, 1, 1);
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count() /
                 kQuadBatch);
  }
  std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
    return 3;
  }
  BareJavaHost javaHost;
  std::string error;
  auto jvm = host::Jvm::start(javaHost, {}, error);
  if (!jvm) {
    std::fprintf(stderr, "bench_floor: %s\n", error.c_str());
    return 4;
  }
  // The same context the program asks for.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
    return 3;
  }
  SDL_GL_SetSwapInterval(0);
  glViewport(0, 0, kWidth, kHeight);
  QuadDrawer quads;
  Picture text = label("PocketDeck");
  GLuint texture = upload(text);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  float h = 2.f * text.height / kHeight;
  quads.draw(-1, -h / 2, 1, h / 2);
  SDL_GL_SwapWindow(window);

  std::printf("quad_ms %.3f\n", timeQuad(quads));
  std::fflush(stdout);
  SDL_Event e;
  while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
  }
  glDeleteTextures(1, &texture);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  jvm.reset();
  SDL_Quit();
  return 0;
}
