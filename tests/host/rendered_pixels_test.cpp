// Draws real frames with the GLES 2 renderer into an offscreen window and reads the pixels back.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <functional>

#include "device/desktop_device.h"
#include "engine/draw_shortcuts.h"
#include "engine/gles_renderer.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/nine_slice.h"
#include "engine/shape_node.h"
#include "engine/stage.h"
#include "engine/stencil_clip.h"

using namespace engine;

namespace {

constexpr int kSide = 200;  // window and design size: one pixel per point
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// A 30x30 picture: 10-pixel red corners, green edges, a blue centre.
void writeNineSlicePicture(const std::string& path) {
  std::vector<uint8_t> px(30 * 30 * 4);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
      Color4B c = edges == 2 ? kRed : edges == 1 ? kGreen : kBlue;
      uint8_t* p = &px[(y * 30 + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = image.height = 30;
  image.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, px.data(), 0, nullptr));
}

// Emits the scissor commands around its children, as a scrolling view does.
struct ScissorBox : Node {
  Rect box;
  void visit(DrawContext& ctx, const Affine& m, float o) override {
    ctx.list.scissorOn(box);
    Node::visit(ctx, m, o);
    ctx.list.scissorOff();
  }
};

// Draws whatever its function puts in the list.
struct RawDrawing : Node {
  std::function<void(DrawList&)> emit;
  void visit(DrawContext& ctx, const Affine&, float) override { emit(ctx.list); }
};

class RenderedPixels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow("pixels", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL);
    ASSERT_TRUE(window_) << SDL_GetError();
    context_ = SDL_GL_CreateContext(window_);
    ASSERT_TRUE(context_) << SDL_GetError();
  }
  // The window and its context stay until the process ends: closing them unloads the GL driver,
  // which would hide where its own lasting allocations came from.

  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("pixels-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "images");
    writeNineSlicePicture((folder_ / "images/slices.png").string());
    host::DeviceSettings settings;
    settings.assetRoot = folder_.string();
    device_ = std::make_unique<host::DesktopDevice>(settings);
    setDevice(device_.get());
    stage_ = std::make_unique<Stage>();
    renderer_ = GlesRenderer::create();
    ASSERT_TRUE(renderer_);
    auto view = std::make_unique<View>();
    view->setFrameSize({kSide, kSide});
    view->setDesignResolution({kSide, kSide});
    stage_->setView(std::move(view));
    stage_->setRenderer(renderer_.get());
    scene_ = Scene::create();
    stage_->replaceScene(scene_);
  }
  void TearDown() override {
    stage_.reset();
    renderer_.reset();
    setDevice(nullptr);
    std::filesystem::remove_all(folder_);
  }

  void draw() {
    stage_->setNeedsRedraw();
    stage_->frame(0.016f);
    pixels_.assign(kSide * kSide * 4, 0);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  }
  // The pixel at design point (x, y), y up, as GL reads them.
  Color4B at(int x, int y) const {
    const uint8_t* p = &pixels_[(y * kSide + x) * 4];
    return {p[0], p[1], p[2], 255};
  }

  static SDL_Window* window_;
  static SDL_GLContext context_;
  std::filesystem::path folder_;
  std::unique_ptr<host::DesktopDevice> device_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<GlesRenderer> renderer_;
  Scene* scene_ = nullptr;
  std::vector<uint8_t> pixels_;
};

SDL_Window* RenderedPixels::window_ = nullptr;
SDL_GLContext RenderedPixels::context_ = nullptr;

TEST_F(RenderedPixels, ScissorKeepsDrawingInsideItsBox) {
  auto* box = make<ScissorBox>();
  box->box = {{50, 60}, {40, 30}};
  box->addChild(ColorLayer::create(kRed));
  scene_->addChild(box);
  scene_->addChild(ColorLayer::create(kGreen, {20, 20}));  // after the box: not clipped
  draw();
  EXPECT_EQ(at(55, 65), kRed);
  EXPECT_EQ(at(89, 89), kRed);
  EXPECT_EQ(at(49, 65), kBlack);
  EXPECT_EQ(at(90, 65), kBlack);
  EXPECT_EQ(at(55, 90), kBlack);
  EXPECT_EQ(at(5, 5), kGreen);
}

TEST_F(RenderedPixels, NestedStencilsClipToTheirOverlapAndInvertedOnesToTheOutside) {
  auto clip = [](Node* parent, Rect r) {
    auto* stencil = ShapeNode::create();
    stencil->drawSolidRect(r.origin, {r.maxX(), r.maxY()}, {0, 0, 0, 1});
    auto* c = StencilClip::create(stencil);
    parent->addChild(c);
    return c;
  };
  StencilClip* outer = clip(scene_, {{20, 20}, {100, 100}});
  StencilClip* inner = clip(outer, {{70, 70}, {100, 100}});
  inner->addChild(ColorLayer::create(kBlue));
  StencilClip* hole = clip(scene_, {{0, 0}, {150, 150}});
  hole->setInverted(true);
  hole->addChild(ColorLayer::create(kGreen));
  draw();
  EXPECT_EQ(at(100, 100), kBlue);   // in both
  EXPECT_EQ(at(30, 30), kBlack);    // in the outer only
  EXPECT_EQ(at(140, 140), kBlack);  // in the inner only
  EXPECT_EQ(at(160, 160), kGreen);  // outside the inverted one's stencil
  EXPECT_EQ(at(160, 10), kGreen);
}

// The renderer leaves out what an opaque full-window quad hides and turns a rectangular mask into
// a scissor box: the pixels are those of the same list drawn in full.
TEST_F(RenderedPixels, HiddenDrawingAndRectangularMasksAreLeftOutWithoutChangingAPixel) {
  const Rect mask{{20.3f, 30.2f}, {100.4f, 80.6f}};
  auto list = [&](bool shortened, DrawList& l) {
    l.solidRect({0, 0}, {kSide, kSide}, kRed);  // hidden by the next
    if (!shortened) l.scissorOn({{0, 0}, {kSide, kSide}});
    l.solidRect({0, 0}, {kSide, kSide}, kWhite);
    if (!shortened) l.scissorOff();
    l.stencilBegin();
    Vec2 ll = mask.origin, ur{mask.maxX(), mask.maxY()};
    if (shortened) {
      l.solidRect(ll, ur, kBlack);
    } else {  // the same rectangle as two triangles in another order
      l.triangle(ll, {ur.x, ll.y}, ur, kBlack);
      l.triangle(ur, {ll.x, ur.y}, ll, kBlack);
    }
    l.stencilUse(false);
    l.solidRect({0, 0}, {kSide, kSide}, kBlue);
    l.solidRect({10, 10}, {60, 60}, kGreen);
    l.stencilEnd();
    if (shortened) {
      l.solidRect(ll, ur, kBlack);
    } else {
      l.triangle(ll, {ur.x, ll.y}, ur, kBlack);
      l.triangle(ur, {ll.x, ur.y}, ll, kBlack);
    }
    l.stencilDone();
    l.solidRect({150, 150}, {160, 160}, kGreen);
  };
  DrawList shortened, whole;
  list(true, shortened);
  list(false, whole);
  DrawShortcuts taken = findShortcuts(shortened, {kSide, kSide});
  EXPECT_EQ(taken.firstVertex, 6u);  // past the red quad
  EXPECT_EQ(taken.rectMasks.size(), 1u);
  DrawShortcuts none = findShortcuts(whole, {kSide, kSide});
  EXPECT_EQ(none.firstCommand + none.firstVertex, 0u);
  EXPECT_TRUE(none.rectMasks.empty());

  auto* raw = make<RawDrawing>();
  scene_->addChild(raw);
  raw->emit = [&](DrawList& l) { list(false, l); };
  draw();
  std::vector<uint8_t> full = pixels_;
  raw->emit = [&](DrawList& l) { list(true, l); };
  draw();
  EXPECT_TRUE(pixels_ == full);
  EXPECT_EQ(at(25, 35), kGreen);
  EXPECT_EQ(at(100, 100), kBlue);
  EXPECT_EQ(at(19, 35), kWhite);
  EXPECT_EQ(at(155, 155), kGreen);
}

TEST_F(RenderedPixels, NineSliceKeepsItsCornersAndStretchesTheRest) {
  auto* s = NineSliceSprite::create("images/slices.png", {{0, 0}, {30, 30}}, {{10, 10}, {10, 10}});
  s->setSize({120, 60});
  s->setAnchor({0, 0});
  s->setPosition({40, 40});  // covers x 40..160, y 40..100
  scene_->addChild(s);
  draw();
  EXPECT_EQ(at(42, 42), kRed);
  EXPECT_EQ(at(157, 97), kRed);
  EXPECT_EQ(at(100, 43), kGreen);  // bottom edge, stretched along
  EXPECT_EQ(at(43, 70), kGreen);   // left edge
  EXPECT_EQ(at(100, 70), kBlue);   // centre, stretched both ways
  EXPECT_EQ(at(55, 70), kBlue);    // the corners keep 10 points
  EXPECT_EQ(at(39, 70), kBlack);
}

TEST_F(RenderedPixels, TextDrawsInsideItsLabelInTheLabelsColour) {
  auto* label = Label::create("HH", "Arial", 60);
  label->setColor(kWhite);
  label->setPosition({100, 100});
  scene_->addChild(label);
  draw();
  Rect box = label->worldBox();
  int inside = 0, outside = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      Color4B c = at(x, y);
      bool lit = c.r > 128;
      EXPECT_EQ(c.r, c.b);  // white text on black: grey levels only
      bool in = box.contains({x + 0.5f, y + 0.5f});
      (in ? inside : outside) += lit;
    }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

}  // namespace
