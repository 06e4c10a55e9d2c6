// The detailed bidirectional adjustment's arrows move the media as the base point's do: a held
// arrow holds its key until the finger lifts, and once one has moved the media, leaving the page
// runs the head adjustment first.
#include "app/top_scene.h"
#include "extra_fixture.h"
#include "screens/common/long_press_button.h"
#include "screens/media/bidir_adj_detailed_layer.h"

namespace screentest {
namespace {

// The page's arrow with `tag`, or null.
engine::Node* arrow(engine::Node* from, int tag) {
  if (dynamic_cast<MenuItemSpriteLongPress*>(from) && from->tag() == tag) return from;
  for (auto& c : from->children())
    if (engine::Node* found = arrow(c.get(), tag)) return found;
  return nullptr;
}

TEST(BidirectionalArrows, AnArrowLetGoOwesTheHeadAdjustmentThatLeavingRuns) {
  BaseLayer::needHeadAdjust(false);
  Extra s(false);
  ASSERT_TRUE(s.connect());
  ASSERT_TRUE(s.open("STRING_MEDIA_SETTINGS", "STRING_BIDIRECTIONAL_ADJUSTMENT_DETAILED"));
  ASSERT_NE(dynamic_cast<BIDirAdjDetailedLayer*>(s.screen()), nullptr);
  engine::Node* down = arrow(s.screen(), BIDirAdjDetailedLayer::kDownTag);
  ASSERT_NE(down, nullptr);
  s.press(down);
  s.h.advance(1);
  EXPECT_NE(s.h.printer().heldKey(), 0);
  s.lift();
  s.h.advance(0.6);
  EXPECT_EQ(s.h.printer().heldKey(), 0);
  EXPECT_TRUE(BaseLayer::mNeedHeadAdjust);

  engine::Node* header = s.screen()->getChildByTag(BaseLayer::kHeaderTag);
  s.tapNode(header->getChildByTag(BaseLayer::kHeaderLeftMenuTag)->children().front().get());
  EXPECT_TRUE(s.h.runUntil(
      [&] {
        return s.indicatorShown() &&
               s.h.java().indicator.text == s.text("STRING_LAYER_BASE_INDICATOR_MSG");
      },
      2))
      << "leaving adjusts the head";
  ASSERT_TRUE(s.waitFor<TopScene>(60));
  EXPECT_FALSE(BaseLayer::mNeedHeadAdjust);
}

}  // namespace
}  // namespace screentest
