// Pictures of the base point page in both layouts, as it opens and with both help boxes open at
// the end of the page, written under snapshots/ for looking at; no raw text key shows on it.
#include "extra_fixture.h"
#include "screens/media/base_point_layer.h"
#include "widgets/collapsible_text_box_layer.h"

namespace screentest {
namespace {

class BasePointPicture : public ::testing::TestWithParam<bool> {};

TEST_P(BasePointPicture, OfThePageAndItsHelp) {
  Extra s(GetParam());
  BaseLayer::needHeadAdjust(false);
  ASSERT_TRUE(s.connect());
  ASSERT_TRUE(s.openBasePoint());
  s.h.advance(2.5);  // the animation shows its second frame once
  for (const std::string& t : s.h.visibleTexts())
    EXPECT_EQ(t.find("STRING_"), std::string::npos) << "a raw key shows: " << t;
  auto* page = s.find<PageLayer>(s.screen());
  ASSERT_NE(page, nullptr);
  if (!s.picture("base_point")) GTEST_SKIP() << "no offscreen GL here";
  for (int i = 0; page->store(i); ++i) {
    if (page->store(i)->type != PageLayer::kCollapsible1) continue;
    engine::Node* toggle = page->getMainItemNode(i)
                               ->getChildByTag(CollapsibleTextBoxLayer::kHeaderTag)
                               ->getChildByTag(CollapsibleTextBoxLayer::kMenuTag)
                               ->getChildByTag(CollapsibleTextBoxLayer::kToggleTag);
    ScrollLayer* scroll = page->scrollLayer();
    float below = scroll->absoluteBoundingBox().origin.y + 200 - toggle->worldBox().origin.y;
    if (below > 0) scroll->scrollToPoint({0, scroll->getScrollLayer()->position().y + below});
    s.h.advance(0.5);
    s.tapCentre(toggle);
    s.h.advance(1);
  }
  ScrollLayer* scroll = page->scrollLayer();
  scroll->scrollToPoint({0, std::max(0.f, scroll->getScrollSize().height - scroll->size().height)});
  s.h.advance(0.5);
  s.picture("base_point_help");
}

INSTANTIATE_TEST_SUITE_P(Layouts, BasePointPicture, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace screentest
