// Pictures of every value page in both layouts, as it opens and with its help open at the end of
// the page, written under snapshots/ for looking at.
#include <string>

#include "screens_fixture.h"
#include "widgets/collapsible_text_box_layer.h"

namespace screentest {
namespace {

struct Page {
  const char* name;
  int main, sub;
};

const Page kPages[] = {
    {"heater", 1, 1},         {"feed_calibration", 1, 3}, {"bidir_simple", 1, 4},
    {"bidir_detailed", 1, 5}, {"cutter", 1, 6},           {"print_cut", 1, 7},
    {"crop_cut", 1, 8},       {"dry_after", 1, 9},        {"drying", 1, 10},
    {"drying_pandc", 1, 11},  {"cut_distance", 1, 12},    {"sleep", 5, 9},
};

struct Param {
  const Page* page;
  bool tablet;
};

class Pictures : public ::testing::TestWithParam<Param> {};

TEST_P(Pictures, OfThePageAndItsHelp) {
  const Param& p = GetParam();
  Screens s(p.tablet, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  BaseLayer::movePage(p.page->main, p.page->sub, nullptr);
  ValueScreen* screen = s.shownScreen();
  ASSERT_NE(screen, nullptr);
  if (!s.picture(p.page->name)) GTEST_SKIP() << "no offscreen GL here";
  for (int n = 0;; ++n) {
    int i = s.itemIndex(PageLayer::kCollapsible1, n);
    if (i < 0) break;
    engine::Node* box = screen->page()->getMainItemNode(i);
    engine::Node* toggle = box->getChildByTag(CollapsibleTextBoxLayer::kHeaderTag)
                               ->getChildByTag(CollapsibleTextBoxLayer::kMenuTag)
                               ->getChildByTag(CollapsibleTextBoxLayer::kToggleTag);
    s.scrollPageTo(toggle);
    s.tapCentre(toggle);
    s.h.advance(1);
  }
  s.scrollToEnd();
  s.picture(std::string(p.page->name) + "_help");
}

std::vector<Param> params() {
  std::vector<Param> out;
  for (const Page& page : kPages)
    for (bool tablet : {false, true}) out.push_back({&page, tablet});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, Pictures, ::testing::ValuesIn(params()), [](const auto& info) {
  return std::string(info.param.page->name) + (info.param.tablet ? "Tablet" : "Phone");
});

}  // namespace
}  // namespace screentest
