/*
 * Drives a scrolling view with simulated fingers and checks where its content rests, what its
 * delegate hears and which touches reach a list inside it. Gestures go through the stage's touch
 * input one frame at a time, then the content's position or the recorded calls are read back. Fits
 * and flings run on frame time, so a test must run enough frames before it reads a resting place.
 * The last test reads the clip boxes from the submitted draw commands instead.
 */
#include "widgets/scroll_layer.h"

#include <gtest/gtest.h>

#include "engine/menu.h"
#include "engine/renderer.h"
#include "widget_fixture.h"
#include "widgets/kit_style.h"
#include "widgets/list_menu.h"

using engine::Vec2;

namespace {

struct Heard : ScrollLayerDelegate {
  std::vector<std::string> calls;
  void cellDidScroll(bool tapped, float) override {
    calls.push_back(tapped ? "scroll:tap" : "scroll:drag");
  }
  void cellDidScrollDone(bool tapped, float) override {
    calls.push_back(tapped ? "done:tap" : "done:drag");
  }
};

// A view 1080 x 720 centred on the phone window (y 600 to 1320), over content 2000 high.
struct ScrollFixture : widgets_test::WidgetFixture {
  engine::Ref<ScrollLayer> scroll;
  Heard heard;
  static constexpr Vec2 kInside{540, 960};

  void SetUp() override {
    WidgetFixture::SetUp();
    scroll = ScrollLayer::create();
    scroll->setSize({1080, 720});
    scroll->setPosition({540, 960});
    scene->addChild(scroll.get());
    scroll->setScrollSize({1080, 2000});
    scroll->scrollToPoint({0, 0});
    scroll->addPermanentDelegate(&heard);
  }
  // At rest this lies between 0 and 1280 (content 2000 - view 720); a larger value means the
  // content has moved up.
  float contentY() const { return scroll->getScrollLayer()->position().y; }
};

TEST_F(ScrollFixture, TapOrDragIsDecidedByVerticalMovementOnly) {
  struct Case {
    Vec2 wobble;
    const char* heard;
  } cases[] = {
      {{0, 12}, "scroll:tap"},
      {{0, 12.5f}, "scroll:drag"},
      {{300, 0}, "scroll:tap"},
      {{0, -40}, "scroll:drag"},
  };
  for (const Case& c : cases) {
    heard.calls.clear();
    down(kInside);
    move(kInside + c.wobble);
    up(kInside + c.wobble);
    // The second call comes once the content rests, and the -40 case first has to fit back to 0.
    frames(2);
    ASSERT_EQ(heard.calls.size(), 2u);
    EXPECT_EQ(heard.calls[0], c.heard) << c.wobble.x << "," << c.wobble.y;
    EXPECT_EQ(heard.calls[1], "done:drag");  // the state is reset before the content rests
    scroll->scrollToPoint({0, 0});
  }
}

TEST_F(ScrollFixture, DragFollowsTheFingerAndFitsBackAfterRelease) {
  drag(kInside, kInside + Vec2{0, 300});  // finger up: content up
  EXPECT_NEAR(contentY(), 300, 0.5f);
  frames(1.5f);
  EXPECT_NEAR(contentY(), 300, 0.5f);  // in range, no fling: stays

  // 300 - 600 aims at -300, past the end of the range at 0.
  drag(kInside, kInside + Vec2{0, -600}, 30);  // beyond the bottom edge
  EXPECT_LT(contentY(), 0);
  frames(2);
  EXPECT_NEAR(contentY(), 0, 0.5f);
}

TEST_F(ScrollFixture, WideContentMovesSidewaysAndFitsBackToItsEdges) {
  // Three views wide and exactly one high: x can rest from -2160 to 0, y only at 0.
  scroll->setScrollSize({3 * 1080, 720});
  drag(kInside, kInside + Vec2{-500, 0});
  EXPECT_NEAR(scroll->getScrollLayer()->position().x, -500, 0.5f);
  drag(kInside, kInside + Vec2{-2000, 0}, 20);  // past the last page
  frames(2);
  EXPECT_NEAR(scroll->getScrollLayer()->position().x, -2 * 1080, 0.5f);
  drag(kInside, kInside + Vec2{3000, 0}, 20);  // past the first
  frames(2);
  EXPECT_NEAR(scroll->getScrollLayer()->position().x, 0, 0.5f);
  EXPECT_EQ(contentY(), 0);
}

TEST_F(ScrollFixture, WithoutBoundingTheDragStopsAtTheEdgesAndRestsAtOnce) {
  scroll->enableToBoundingAnimation(false);
  drag(kInside, kInside + Vec2{0, -300});
  EXPECT_EQ(contentY(), 0);
  // No frames are run after the drag: with no fit to wait for, the closing call has come by the
  // frame of the release.
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"scroll:drag", "done:drag"}));
  // Starts just inside the view and ends outside it, yet is followed all the way: 1290 points of
  // travel against a range of 1280, so the last 10 are cut off.
  drag({540, 610}, {540, 1900}, 5);
  EXPECT_EQ(contentY(), 2000 - 720);
}

TEST_F(ScrollFixture, OnlyALastStepOfFourteenPointsFlings) {
  for (float last : {13.f, 14.f}) {
    scroll->scrollToPoint({0, 500});
    down(kInside);
    move(kInside + Vec2{0, 100});
    move(kInside + Vec2{0, 100 + last});
    up(kInside + Vec2{0, 100 + last});
    frames(1.5f);
    // A fling adds 12 times the last step: 13 rests at 613, while 14 goes on to 614 + 168 = 782.
    // Both stay short of 1280, so no edge hides the difference.
    float fling = last >= 14 ? 12 * last : 0;
    EXPECT_NEAR(contentY(), 500 + 100 + last + fling, 0.5f) << last;
  }
}

// A finger that stops and rests before it lifts has no speed left: however long its last step
// was, the content stays where it was held.
TEST_F(ScrollFixture, AFingerHeldStillBeforeLiftingDoesNotFling) {
  struct Case {
    float heldSeconds;
    bool flings;
  } cases[] = {{0, true}, {0.05f, true}, {0.2f, false}, {1.5f, false}};
  for (const Case& c : cases) {
    scroll->scrollToPoint({0, 500});
    down(kInside);
    move(kInside + Vec2{0, 100});
    move(kInside + Vec2{0, 130});
    // No move is sent while waiting, so the 30-point step stays the last one and only its age
    // differs. A fling ends at 630 + 360 = 990, a held finger at 630.
    frames(c.heldSeconds);
    up(kInside + Vec2{0, 130});
    frames(1.5f);
    EXPECT_NEAR(contentY(), 500 + 130 + (c.flings ? 12 * 30 : 0), 0.5f) << c.heldSeconds;
  }
}

TEST_F(ScrollFixture, TouchDuringTheFitStopsItAndItsRestIsNeverReported) {
  scroll->scrollToPoint({0, -400});
  // The tap sets off the fit from -400 towards 0, and 0.2 s is short enough to catch it on the
  // way.
  tap(kInside);
  frames(0.2f);
  float stoppedAt = contentY();
  EXPECT_GT(stoppedAt, -400);
  EXPECT_LT(stoppedAt, 0);
  heard.calls.clear();
  // This finger stays down, so the content must neither finish the fit nor report the rest that
  // the tap would have led to.
  down(kInside);
  frames(2);
  EXPECT_NEAR(contentY(), stoppedAt, 0.5f);
  EXPECT_TRUE(heard.calls.empty());
}

TEST_F(ScrollFixture, TouchOutsideTheViewIsNotFollowed) {
  drag({540, 200}, {540, 500});
  EXPECT_EQ(contentY(), 0);
  EXPECT_TRUE(heard.calls.empty());
}

// A cancel without any movement is reported as a drag, so a receiver that acts on taps is not set
// off.
TEST_F(ScrollFixture, CancelledTouchIsNotATap) {
  down(kInside);
  cancel();
  EXPECT_EQ(heard.calls, std::vector<std::string>{"scroll:drag"});
}

TEST_F(ScrollFixture, DelegateThatIsGoneIsNotTold) {
  struct NodeDelegate : engine::Node, ScrollLayerDelegate {
    // Points at a counter in the test, which can still be read after the node is destroyed.
    int* calls;
    explicit NodeDelegate(int* c) : calls(c) {}
    void cellDidScroll(bool, float) override { ++*calls; }
    void cellDidScrollDone(bool, float) override { ++*calls; }
  };
  int calls = 0;
  {
    engine::Ref<NodeDelegate> d(engine::make<NodeDelegate>(&calls));
    scroll->addPermanentDelegate(d.get());
    scroll->addDelegate(d.get());
    stage->frame(kFrame);  // drops the creation reference; the Ref is the last one
  }
  tap(kInside);
  frames(2);
  EXPECT_EQ(calls, 0);
}

// A list of rows 144 high in the content, each an item that counts its activations.
struct ListFixture : ScrollFixture {
  std::vector<int> activated;
  ListMenu* menu = nullptr;
  void SetUp() override {
    ScrollFixture::SetUp();
    scroll->removePermanentDelegate(&heard);
    std::vector<engine::MenuItem*> items;
    // Row i's middle is at 648 - 144 * i in the content: row 4, at 72, still shows whole, and row
    // 5, at -72, lies just below the view.
    for (int i = 0; i < 10; ++i) {
      auto* item = engine::SpriteItem::create(
          kit::createFillRect({1080, 144}, kit::kWhite), nullptr, nullptr,
          [this, i](engine::Object*) { activated.push_back(i); });
      // Row 0 at the top of the view, later rows below it, out of view from row 5 on.
      item->setPosition({0, 720 - 72 - 144.f * i});
      items.push_back(item);
    }
    menu = ListMenu::createWithArray(items, scroll.get());
    menu->setPosition({540, 0});
    scroll->getScrollLayer()->addChild(menu);
  }
  // Window point of row i's middle while the content is at y 0.
  static Vec2 row(int i) { return {540, 600 + 720 - 72 - 144.f * i}; }
};

TEST_F(ListFixture, TapActivatesTheRowAndDragOnlyScrolls) {
  tap(row(1));
  EXPECT_EQ(activated, std::vector<int>{1});
  // The content moves with the finger, which therefore lifts over the same row it went down on.
  // Only the distance of 100 keeps the row from being activated.
  drag(row(2), row(2) + Vec2{0, 100});
  frames(1.5f);
  EXPECT_EQ(activated, std::vector<int>{1});
}

TEST_F(ListFixture, RowScrolledOutOfViewTakesNoTouchAndLeavesNothingPending) {
  Vec2 belowView{540, 600 - 72};  // row 5, clipped
  // Row 5's own box does cover this point, at window y 528, so the view's clipping has to rule it
  // out.
  tap(belowView);
  EXPECT_FALSE(menu->tracking());
  tap(row(0));
  EXPECT_EQ(activated, std::vector<int>{0});
}

TEST_F(ListFixture, CancelledTouchActivatesNothing) {
  down(row(3));
  cancel();
  EXPECT_FALSE(menu->tracking());
  EXPECT_TRUE(activated.empty());
}

struct Recorder : engine::Renderer {
  std::vector<engine::DrawCommand> commands;
  void submit(const engine::DrawList& list, const engine::Viewport&) override {
    commands = list.commands();
  }
};

TEST_F(ScrollFixture, InnerClipNarrowsTheOuterAndGivesItBack) {
  Recorder recorder;
  stage->setRenderer(&recorder);
  auto* inner = ScrollLayer::create();
  inner->setSize({400, 2000});  // taller than the outer view: clipped by it
  inner->setPosition({540, 360});
  scroll->getScrollLayer()->addChild(inner);
  inner->getScrollLayer()->addChild(kit::createFillRect({50, 50}, kit::kAccent));
  // Order 5 draws this after the inner view, when the outer clip must be back in force.
  scroll->getScrollLayer()->addChild(kit::createFillRect({60, 60}, kit::kBody), 5);
  stage->frame(kFrame);

  using K = engine::DrawCommand::Kind;
  std::vector<engine::DrawCommand> scissors;
  for (auto& c : recorder.commands)
    if (c.kind == K::ScissorOn || c.kind == K::ScissorOff) scissors.push_back(c);
  ASSERT_EQ(scissors.size(), 4u);
  EXPECT_EQ(scissors[0].rect, (engine::Rect{{0, 600}, {1080, 720}}));
  // The inner view spans x 340 to 740 and y -40 to 1960 in the window; the outer view cuts y to
  // 600 to 1320.
  EXPECT_EQ(scissors[1].rect, (engine::Rect{{340, 600}, {400, 720}}));
  EXPECT_EQ(scissors[2].kind, K::ScissorOn);  // the outer box again, for what it draws after
  EXPECT_EQ(scissors[2].rect, scissors[0].rect);
  EXPECT_EQ(scissors[3].kind, K::ScissorOff);
  // The recorder is local to this test while the stage lives until TearDown(), so the stage must
  // let go of it first.
  stage->setRenderer(nullptr);
}

}  // namespace
