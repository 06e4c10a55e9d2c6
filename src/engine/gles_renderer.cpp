/*
 * Draws a recorded list with OpenGL ES 2, using one shader program and one vertex buffer for
 * everything. `create` builds the GL objects, and `submit` clears the target, uploads all vertices
 * at once and replays the commands in order, while `bind` uploads a texture the first time it is
 * drawn. Nested masks are counted in the stencil buffer, except plain rectangles, which
 * `findShortcuts` lets a scissor box replace. Every call, the destructor included, needs the GL
 * context current.
 */
#include "engine/gles_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include <vector>

#include "engine/capture.h"
#include "engine/draw_shortcuts.h"

namespace engine {
namespace {

// uProjection holds the scale in xy and the offset in zw, taking design points straight to clip
// space.
const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uProjection;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_Position = vec4(aPos * uProjection.xy + uProjection.zw, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
})";

// A discarded fragment leaves the stencil untouched, so the nearly transparent parts of a mask do
// not count. With uCut at 0 nothing is discarded.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform float uCut;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vec4 c = texture2D(uTexture, vUv) * vColor;
  if (c.a < uCut) discard;
  gl_FragColor = c;
})";

// Returns 0 on failure, after logging the reason and deleting the shader; `create` tests for that.
GLuint compile(GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    logf(LogLevel::Error, "renderer", "shader: %s", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

enum Attribute : GLuint { kPos = 0, kUv = 1, kColor = 2 };

}  // namespace

std::unique_ptr<GlesRenderer> GlesRenderer::create() {
  GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return nullptr;
  std::unique_ptr<GlesRenderer> r(new GlesRenderer);
  r->program_ = glCreateProgram();
  glAttachShader(r->program_, vs);
  glAttachShader(r->program_, fs);
  // Attribute locations take effect at linking, so they are bound before it; `submit` relies on
  // these fixed numbers.
  glBindAttribLocation(r->program_, kPos, "aPos");
  glBindAttribLocation(r->program_, kUv, "aUv");
  glBindAttribLocation(r->program_, kColor, "aColor");
  glLinkProgram(r->program_);
  // The program still holds the attached shaders, so GL frees them only when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(r->program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    logf(LogLevel::Error, "renderer", "shader program does not link");
    return nullptr;
  }
  r->projection_ = glGetUniformLocation(r->program_, "uProjection");
  r->cut_ = glGetUniformLocation(r->program_, "uCut");
  glGenBuffers(1, &r->buffer_);
  // Solid colour samples this white texel, and multiplying by 1 leaves the vertex colour as it is,
  // so textured and plain triangles share one shader.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &r->white_);
  glBindTexture(GL_TEXTURE_2D, r->white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return r;
}

GlesRenderer::~GlesRenderer() {
  auto names = takeReleasedGpuNames();
  if (!names.empty()) glDeleteTextures(names.size(), names.data());
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &buffer_);
  glDeleteProgram(program_);
}

// Leaves the texture, or the white texel for null, bound for the next draw.
void GlesRenderer::bind(Texture* texture) {
  if (!texture) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return;
  }
  if (!texture->gpuName()) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Bitmap& b = texture->bitmap();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, b.width, b.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 b.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 samples a texture whose sides are not powers of two only with clamped edges and no
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Storing the name makes later binds skip the upload.
    texture->uploaded(name);
    return;
  }
  glBindTexture(GL_TEXTURE_2D, texture->gpuName());
}

void GlesRenderer::submit(const DrawList& list, const Viewport& vp) {
  auto names = takeReleasedGpuNames();
  if (!names.empty()) glDeleteTextures(names.size(), names.data());

  // glClear obeys the scissor, the colour mask and the stencil mask, so these are reset first or
  // parts of the last frame could stay.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glViewport(0, 0, vp.targetWidth, vp.targetHeight);
  glClearColor(0, 0, 0, 1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // The clear covered the whole target, so what lies outside this viewport stays black.
  glViewport(vp.x, vp.y, vp.width, vp.height);
  if (list.empty() || vp.design.width <= 0 || vp.design.height <= 0) return;

  glUseProgram(program_);
  // Maps 0..width to -1..1: at a design width of 960, x = 960 gives 960 * 2 / 960 - 1 = 1.
  glUniform4f(projection_, 2.f / vp.design.width, 2.f / vp.design.height, -1.f, -1.f);
  glUniform1f(cut_, 0.f);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  // Colours are already multiplied by alpha, so the source factor is one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, list.vertices().size() * sizeof(Vertex), list.vertices().data(),
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(kPos);
  glEnableVertexAttribArray(kUv);
  glEnableVertexAttribArray(kColor);
  // GL takes the offsets into the bound buffer as pointers.
  // NOLINTBEGIN(performance-no-int-to-ptr)
  glVertexAttribPointer(kPos, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  // Normalised, so byte 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  // NOLINTEND(performance-no-int-to-ptr)

  float ppp = vp.pixelsPerPoint();
  std::vector<bool> inverted;  // one entry per mask in force, innermost last
  // Inside n masks the stencil holds n. With two in force, drawing passes where it is 2, or where
  // it is 1 when the inner one is inverted: within the outer mask but outside the inner.
  auto maskTest = [&] {
    int depth = static_cast<int>(inverted.size());
    if (depth == 0) {
      glDisable(GL_STENCIL_TEST);
      return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, inverted.back() ? depth - 1 : depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  };
  // Draws into the stencil only, changing pixels that equal `ref`. Once changed a pixel no longer
  // matches, so overlapping mask triangles count once.
  auto maskDraw = [&](GLenum op, int ref) {
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, ref, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, op);
    glUniform1f(cut_, kMaskCut);
  };
  auto maskOver = [&] {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUniform1f(cut_, 0.f);
  };

  // A rectangular mask as a scissor box: the pixels whose centres the mask's quad covers.
  auto rectScissor = [&](const Rect& r) {
    // Pixel k has its centre at k + 0.5, so the first one covered is ceil(x - 0.5). At one pixel
    // per point, 10.5 to 20.25 gives edges 10 and 20: pixels 10 to 19.
    auto edge = [&](float points) { return static_cast<int>(std::ceil(points * ppp - 0.5f)); };
    int x0 = edge(r.minX()), y0 = edge(r.minY());
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x + x0, vp.y + y0, std::max(0, edge(r.maxX()) - x0),
              std::max(0, edge(r.maxY()) - y0));
  };

  const auto& commands = list.commands();
  // The first command kept has no clip in force, so the skipped ones leave no state that must be
  // replayed.
  DrawShortcuts shortcuts = findShortcuts(list, vp.design);
  std::vector<size_t> rectMaskEnds;  // the StencilEnd of each rectangular mask in force
  for (size_t i = shortcuts.firstCommand; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (auto m = shortcuts.rectMasks.find(i); m != shortcuts.rectMasks.end()) {
      rectScissor(m->second.rect);
      rectMaskEnds.push_back(m->second.end);
      // With the loop's own step this passes three commands. The rectangle never enters
      // `inverted`, so stencil masks inside it still count from zero.
      i += 2;  // its mask and StencilUse
      continue;
    }
    if (!rectMaskEnds.empty() && rectMaskEnds.back() == i) {
      // A shortcut is taken only with no clip around the mask and no scissor command inside it, so
      // there is no earlier box to restore.
      glDisable(GL_SCISSOR_TEST);
      rectMaskEnds.pop_back();
      i += 2;  // its mask and StencilDone
      continue;
    }
    switch (c.kind) {
      case DrawCommand::Kind::Triangles: {
        // Only the first command can start part way in, at the opaque quad that hides what came
        // before.
        uint32_t skip = i == shortcuts.firstCommand ? shortcuts.firstVertex : 0;
        bind(c.texture.get());
        glDrawArrays(GL_TRIANGLES, c.first + skip, c.count - skip);
        break;
      }
      case DrawCommand::Kind::ScissorOn:
        glEnable(GL_SCISSOR_TEST);
        glScissor(vp.x + static_cast<int>(std::floor(c.rect.minX() * ppp)),
                  vp.y + static_cast<int>(std::floor(c.rect.minY() * ppp)),
                  static_cast<int>(std::ceil(c.rect.size.width * ppp)),
                  static_cast<int>(std::ceil(c.rect.size.height * ppp)));
        break;
      case DrawCommand::Kind::ScissorOff:
        glDisable(GL_SCISSOR_TEST);
        break;
      case DrawCommand::Kind::StencilBegin:
        // The mask raises the stencil by one wherever the enclosing masks let it through.
        maskDraw(GL_INCR, static_cast<int>(inverted.size()));
        break;
      case DrawCommand::Kind::StencilUse:
        maskOver();
        // Pushed only now, because the mask itself had to be drawn against the depth of the
        // enclosing masks.
        inverted.push_back(c.inverted);
        maskTest();
        break;
      case DrawCommand::Kind::StencilEnd:
        // This mask is still counted here, so the pixels it raised match and drop back by one;
        // StencilDone then removes its entry.
        maskDraw(GL_DECR, static_cast<int>(inverted.size()));
        break;
      case DrawCommand::Kind::StencilDone:
        maskOver();
        if (!inverted.empty()) inverted.pop_back();
        maskTest();
        break;
    }
  }
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  // Runs last, with every command drawn and clipping switched off.
  takePendingCaptures(vp);
}

}  // namespace engine
