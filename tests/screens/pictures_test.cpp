// Every value page in both layouts and in every language (see params()), as it opens and with its
// help open at the end of the page: each text on the screen drawn whole and as measured, inside the
// window and under no field or button. Pictures of both, written under snapshots/ for looking at,
// in each language that pictures are drawn in (English unless PICTURE_LANGUAGES names others).
#include <algorithm>
#include <iterator>
#include <string>

#include "screens_fixture.h"
#include "services/localized_string.h"
#include "support/drawn_text.h"
#include "support/placed_text.h"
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

class Pictures : public ::testing::TestWithParam<Param> {
 protected:
  void checkTexts(Screens& s, PageLayer& page, const std::string& name) {
    for (const std::string& m : harness::drawnLabelFaults(page, s.h.pixelsPerPoint()))
      ADD_FAILURE() << name << ": " << m;
    for (const std::string& m :
         harness::placedLabelFaults(*s.h.stage().runningScene(), s.h.stage().designSize()))
      ADD_FAILURE() << name << ": " << m;
  }
  // Draws the screen where pictures are drawn in its language; false without offscreen GL.
  bool draw(Screens& s, const std::string& name) {
    return !pictures::drawsIn(GetParam().language) || s.picture(name);
  }
};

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
  checkTexts(s, *page, name);
  const bool drawn = draw(s, name);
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
  checkTexts(s, *page, name + "_help");
  draw(s, name + "_help");
  if (!drawn) GTEST_SKIP() << "no offscreen GL here";
}

// Every page in both layouts in English and in each language that pictures are drawn in. In the
// others, one layout of each page, taking turns: every page in the languages whose texts differ
// most from English in length, script or direction, and each page in one of the rest.
std::vector<Param> params() {
  const std::vector<std::string> everyPage{"ja", "de", "ar"}, onePage{"fr", "it", "es", "pt"};
  std::vector<Param> out;
  for (const std::string& language : pictures::appLanguages()) {
    auto every = std::find(everyPage.begin(), everyPage.end(), language);
    auto one = std::find(onePage.begin(), onePage.end(), language);
    for (size_t i = 0; i < std::size(kPages); ++i) {
      const Page* page = &kPages[i];
      if (language == "en" || pictures::drawsIn(language)) {
        for (bool tablet : {false, true}) out.push_back({page, tablet, language});
        continue;
      }
      size_t turn = every != everyPage.end() ? static_cast<size_t>(every - everyPage.begin())
                                             : static_cast<size_t>(one - onePage.begin());
      if (every == everyPage.end() && i % onePage.size() != turn) continue;
      out.push_back({page, (i + turn) % 2 == 1, language});
    }
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, Pictures, ::testing::ValuesIn(params()), [](const auto& info) {
  const Param& p = info.param;
  return p.page->name + std::string(p.tablet ? "Tablet" : "Phone") +
         (p.language == "en" ? "" : "_" + p.language);
});

}  // namespace
}  // namespace screentest
