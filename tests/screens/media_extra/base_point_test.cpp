// The base point: opened from the shortcut panel it sends nothing; a held arrow holds the
// printer's key until the finger lifts, the screen goes or the app goes to the background; a
// confirmed save sets the point, without media says that media must be set up first, and once
// the screen has gone touches nothing.
#include "engine/menu.h"
#include "extra_fixture.h"
#include "screens/media/base_point_layer.h"
#include "screens/media/base_point_scene.h"

namespace screentest {
namespace {

TEST(BasePointPage, AnswersEverySubIdOfItsMainPage) {
  PageTable table;
  BasePointScene::addPages(table);
  for (int sub : {0, 1, 7})
    EXPECT_TRUE(table.has(page::kBasePoint, sub)) << "(" << page::kBasePoint << ", " << sub << ")";
}

class BasePoint : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // A head adjustment left asked for by an earlier test would run before the page opens.
    BaseLayer::needHeadAdjust(false);
    ASSERT_TRUE(s.connect());
    keys = s.keysSent();
    ASSERT_TRUE(s.openBasePoint());
    ASSERT_NE(screen(), nullptr);
    s.h.advance(0.5);
  }
  BasePointLayer* screen() { return dynamic_cast<BasePointLayer*>(s.screen()); }
  // The arrow button of `arrow` on the pad.
  engine::Node* arrow(int arrow) {
    engine::Node* found = nullptr;
    std::function<void(engine::Node*)> look = [&](engine::Node* n) {
      if (!found && dynamic_cast<MenuItemSpriteLongPress*>(n) && n->tag() == arrow) found = n;
      for (auto& c : n->children()) look(c.get());
    };
    look(screen());
    return found;
  }
  bool save() {
    if (!s.tapButton(0) && !(screen()->onSave(), true)) return false;
    return s.waitForKey("STRING_POPUP_BASE_POINT_MSG1", 5);
  }

  // A printer that keeps a held key when the link goes: only the app's release lets it go.
  static sim::Config keepsHeldKeys() {
    sim::Config c = metricTwoHeads();
    c.releasesKeysOnLinkLoss = false;
    return c;
  }
  Extra s{GetParam(), keepsHeldKeys()};
  size_t keys = 0;
};

TEST_P(BasePoint, AHeldArrowHoldsThePrinterKeyUntilTheFingerLifts) {
  EXPECT_EQ(s.keysSent(), keys) << "opening sends nothing";
  BaseLayer::needHeadAdjust(false);
  for (int a : {BasePointLayer::kUp, BasePointLayer::kDown, BasePointLayer::kLeft,
                BasePointLayer::kRight}) {
    size_t before = s.keysSent();
    s.press(arrow(a));
    s.h.advance(1);
    EXPECT_NE(s.h.printer().heldKey(), 0) << "arrow " << a;
    s.lift();
    s.h.advance(0.6);  // the button rests after a release
    EXPECT_EQ(s.h.printer().heldKey(), 0) << "arrow " << a;
    EXPECT_EQ(s.keysSent(), before + 2) << "one press and one release, however long held";
  }
  EXPECT_TRUE(BaseLayer::mNeedHeadAdjust) << "moved: the head adjustment follows on leaving";
}

TEST_P(BasePoint, AHeldArrowIsReleasedWhenTheScreenGoesOrTheAppGoesToTheBackground) {
  s.press(arrow(BasePointLayer::kLeft));
  s.h.advance(0.5);
  ASSERT_NE(s.h.printer().heldKey(), 0);
  s.app->enteredBackground();
  s.h.advance(1);
  EXPECT_EQ(s.h.printer().heldKey(), 0) << "in the background";
  s.lift();
}

TEST_P(BasePoint, AHeldArrowIsReleasedWhenTheScreenGoes) {
  s.press(arrow(BasePointLayer::kRight));
  s.h.advance(0.5);
  ASSERT_NE(s.h.printer().heldKey(), 0);
  BaseLayer::movePage(1, 10, s.screen()->ownerLayer);
  s.h.advance(3);
  EXPECT_EQ(s.h.printer().heldKey(), 0);
  s.lift();
}

// The arrow lets go as it leaves the stage, even while something still holds its screen.
TEST_P(BasePoint, AHeldArrowIsReleasedWhenItLeavesTheStageWithItsScreenStillHeld) {
  s.press(arrow(BasePointLayer::kUp));
  s.h.advance(0.5);
  ASSERT_NE(s.h.printer().heldKey(), 0);
  engine::Ref<BasePointLayer> held(screen());
  held->removeFromParent();
  s.h.advance(1);
  EXPECT_EQ(s.h.printer().heldKey(), 0);
  s.lift();
}

TEST_P(BasePoint, AConfirmedSaveSetsThePointAndCancelSendsNothing) {
  BaseLayer::needHeadAdjust(true);
  ASSERT_TRUE(save());
  ASSERT_TRUE(s.tapKey("STRING_POPUP_BASE_POINT_BTN1"));
  s.h.advance(2);
  EXPECT_EQ(s.keysSent(), keys);
  EXPECT_TRUE(BaseLayer::mNeedHeadAdjust);

  ASSERT_TRUE(save());
  ASSERT_TRUE(s.tapKey("STRING_POPUP_BASE_POINT_BTN2"));
  ASSERT_TRUE(s.quiet(60));
  ASSERT_FALSE(s.h.printer().finishedJobs().empty());
  EXPECT_EQ(s.h.printer().finishedJobs().back().name, "BASE POINT");
  EXPECT_FALSE(BaseLayer::mNeedHeadAdjust);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup);
}

TEST_P(BasePoint, SavingWithoutMediaSaysSoAndAsksForNoHeadAdjustment) {
  s.h.printer().setMedia(false);
  s.h.advance(3);
  BaseLayer::needHeadAdjust(true);
  ASSERT_TRUE(save());
  ASSERT_TRUE(s.tapKey("STRING_POPUP_BASE_POINT_BTN2"));
  EXPECT_TRUE(s.waitForKey("STRING_ERR_UNSETUP", 10));
  EXPECT_TRUE(s.h.printer().finishedJobs().empty());
  EXPECT_FALSE(s.indicatorShown());
  EXPECT_FALSE(BaseLayer::mNeedHeadAdjust) << "leaving the screen runs no head adjustment";
}

TEST_P(BasePoint, ASaveThatEndsAfterTheScreenHasGoneTouchesNothing) {
  ASSERT_TRUE(save());
  s.h.printer().setSilent(true);
  ASSERT_TRUE(s.tapKey("STRING_POPUP_BASE_POINT_BTN2"));
  s.h.advance(0.5);
  BaseLayer::needHeadAdjust(true);
  BaseLayer::movePage(1, 10, s.screen()->ownerLayer);
  s.h.advance(3);
  s.h.printer().setSilent(false);
  s.h.advance(10);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "no popup from the gone screen's time-out";
  EXPECT_TRUE(BaseLayer::mNeedHeadAdjust) << "nor a cleared head adjustment";
  EXPECT_EQ(dynamic_cast<BasePointLayer*>(s.screen()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BasePoint, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace screentest
