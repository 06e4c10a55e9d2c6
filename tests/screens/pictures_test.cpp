// Pictures of every value page in both layouts, as it opens and with its help open at the end of
// the page, written under snapshots/ for looking at, in each language that pictures are drawn in
// (English unless PICTURE_LANGUAGES names others).
#include <string>

#include "screens_fixture.h"
#include "services/localized_string.h"
#include "widgets/collapsible_text_box_layer.h"

namespace screentest {
namespace {

struct Page {
  const char* name;
  int main, sub;
  const char* model = nullptr;  // a printer that has the setting
};

const Page kPages[] = {
    {"batch", 1, 0},
    {"heater", 1, 1},
    {"head_height", 1, 2},
    {"feed_calibration", 1, 3},
    {"bidir_simple", 1, 4},
    {"bidir_detailed", 1, 5},
    {"cutter", 1, 6},
    {"print_cut", 1, 7},
    {"crop_cut", 1, 8},
    {"dry_after", 1, 9},
    {"drying", 1, 10},
    {"drying_pandc", 1, 11},
    {"cut_distance", 1, 12},
    {"presets", 4, 0},
    {"test_print_position", 5, 0},
    {"printing_width", 5, 1},
    {"preheating", 5, 2},
    {"dry_time_per_scan", 5, 3},
    {"edge_detection", 5, 4},
    {"suction", 5, 5},
    {"sticking_prevention", 5, 6},
    {"cleaning_while_printing", 5, 7},
    {"empty_mode", 5, 8},
    {"sleep", 5, 9},
    {"reset", 5, 10},
    {"preferences", 5, 11},
    {"system_report", 5, 12},
    {"sheet_length", 5, 13},
    {"feed_before_cutting", 5, 14},
    {"cut_priorities", 5, 15},
    {"automatic_correction", 5, 16},
    {"middle_pinch", 5, 17, "ZQ2-810"},
    {"led", 5, 18},
    {"version", 5, 19},
};

struct Param {
  const Page* page;
  bool tablet;
  std::string language;
};

class Pictures : public ::testing::TestWithParam<Param> {};

TEST_P(Pictures, OfThePageAndItsHelp) {
  const Param& p = GetParam();
  sim::Config printer = metricTwoHeads();
  if (p.page->model) printer.model = p.page->model;
  // Texts are read once a process; a run of several cases changes language between them.
  services::reloadLocalizedStrings();
  harness::Options o = apptest::options(p.tablet, {printer});
  o.language = p.language;
  Screens s(std::move(o));
  const std::string name = p.page->name + (p.language == "en" ? "" : "_" + p.language);
  ASSERT_TRUE(s.connect());
  // No listed model has it: the tablet's compatibility notice stands over its pages.
  if (p.page->model)
    while (auto* notice = s.find<PopupPlugin>()) notice->removeFromParent();
  BaseLayer::movePage(p.page->main, p.page->sub, nullptr);
  ASSERT_TRUE(s.h.runUntil([&] { return s.page() && !s.h.stage().inTransition(); }, 30));
  ASSERT_TRUE(s.quiet(30));
  s.h.advance(1);
  PageLayer* page = s.page();
  using Texts = std::vector<std::string>;
  EXPECT_EQ(s.h.rawKeys(), Texts{}) << "keys without a text in " << p.language;
  if (!s.picture(name)) GTEST_SKIP() << "no offscreen GL here";
  for (int n = 0;; ++n) {
    int i = s.itemIndex(PageLayer::kCollapsible1, n);
    if (i < 0) break;
    engine::Node* box = page->getMainItemNode(i);
    engine::Node* toggle = box->getChildByTag(CollapsibleTextBoxLayer::kHeaderTag)
                               ->getChildByTag(CollapsibleTextBoxLayer::kMenuTag)
                               ->getChildByTag(CollapsibleTextBoxLayer::kToggleTag);
    s.scrollPageTo(toggle);
    s.tapCentre(toggle);
    s.h.advance(1);
  }
  s.scrollToEnd();
  EXPECT_EQ(s.h.rawKeys(), Texts{}) << "keys without a text in the help, in " << p.language;
  s.picture(name + "_help");
}

std::vector<Param> params() {
  std::vector<Param> out;
  for (const std::string& language : pictures::pictureLanguages())
    for (const Page& page : kPages)
      for (bool tablet : {false, true}) out.push_back({&page, tablet, language});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, Pictures, ::testing::ValuesIn(params()), [](const auto& info) {
  const Param& p = info.param;
  return p.page->name + std::string(p.tablet ? "Tablet" : "Phone") +
         (p.language == "en" ? "" : "_" + p.language);
});

}  // namespace
}  // namespace screentest
