// The print-and-cut and crop-cut adjustments: their pages, and what a save sends. The printer
// takes one direction per write, so a save that changed both sends two writes, the feed first.
#include <string>
#include <utility>
#include <vector>

#include "screens/media/print_cut_layer.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

struct Twin {
  const char* name;
  const char* row;
  const char* stem;
  const char* feedPath;
  const char* scanPath;
  int limit;
};
const Twin kTwins[] = {
    {"PrintCut", "STRING_PRINT-CUT_ADJUSTMENT", "PRINT-CUT_ADJ",
     "MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST/FEED", "MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST/SCAN",
     500},
    {"CropCut", "STRING_CROP-CUT_ADJUSTMENT", "CROP-CUT_ADJ",
     "MENU/CUTTING MENU/CROP-CUT ADJ./ADJUST/FEED", "MENU/CUTTING MENU/CROP-CUT ADJ./ADJUST/SCAN",
     200},
};
void PrintTo(const Twin& t, std::ostream* os) { *os << t.name; }

constexpr int kSaveButton = 1;  // after test print 1

std::string key(const Twin& t, const char* suffix) {
  return std::string("STRING_") + t.stem + suffix;
}

// An item as a line: its kind, and what tells it apart (a gap's height, a text, a caption's
// picture, a picker's bounds).
std::string describe(const PageLayer::_st_page_item& item) {
  auto n = [&](size_t i) { return std::to_string(item.values.at(i)); };
  switch (item.type) {
    case PageLayer::kGap:
      return "gap " + n(0);
    case PageLayer::kLabel:
    case PageLayer::kTitleLabel:
      return "title " + item.texts.at(0);
    case PageLayer::kTextBox:
      return "text " + item.texts.at(0);
    case PageLayer::kButton: {
      const std::string& picture = item.texts.at(0);
      return "button " + picture.substr(picture.rfind('/') + 1);
    }
    case PageLayer::kPickerDecimal:
      return "picker " + n(3) + " to " + n(4) + " by " + n(5) + ", " + n(6) + " digits " +
             item.texts.at(0);
    case PageLayer::kCollapsible1:
      return "help " + item.texts.at(0);
    default:
      return "type " + std::to_string(item.type);
  }
}

class CutPages : public ::testing::TestWithParam<Twin> {};

TEST_P(CutPages, StandInTheirOrderWithTheirGaps) {
  const Twin& t = GetParam();
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  ASSERT_NE(s.open("STRING_MEDIA_SETTINGS", t.row), nullptr);
  ASSERT_NE(s.page(), nullptr);
  auto text = [&](const char* suffix) { return s.text(key(t, suffix).c_str()); };
  const std::string bounds = std::to_string(-t.limit) + " to " + std::to_string(t.limit);
  const std::vector<std::string> want{
      "gap 60",  "title " + s.text(t.row),
      "gap 74",  "button txt_testprint1.png",
      "gap 100", "text " + text("_FEED"),
      "gap 30",  "picker " + bounds + " by 1, 2 digits mm",
      "gap 80",  "text " + text("_SCAN"),
      "gap 30",  "picker " + bounds + " by 1, 2 digits mm",
      "gap 60",  "button txt_save.png",
      "gap 80",  "button txt_testprint2.png",
      "gap 100", "help " + text("_COLLAPSIBLE1_TITLE"),
      "gap 100",
  };
  std::vector<std::string> items;
  for (const auto& item : s.page()->items()) items.push_back(describe(item));
  EXPECT_EQ(items, want);
}

INSTANTIATE_TEST_SUITE_P(Media, CutPages, ::testing::ValuesIn(kTwins),
                         [](const auto& info) { return std::string(info.param.name); });

// The (feed, scan) pairs the printer stored, in turn, from the one it held at the start.
class Stored {
 public:
  Stored(Screens& s, const Twin& t) : s_(s), t_(t) {
    s.h.printer().setOnDisplay([this] { look(); });
    look();
  }
  ~Stored() { s_.h.printer().setOnDisplay({}); }
  Stored(const Stored&) = delete;
  Stored& operator=(const Stored&) = delete;
  const std::vector<std::pair<int, int>>& pairs() const { return pairs_; }
  void restart() {
    pairs_.clear();
    look();
  }

 private:
  void look() {
    std::pair<int, int> now{s_.h.printer().value(t_.feedPath), s_.h.printer().value(t_.scanPath)};
    if (pairs_.empty() || pairs_.back() != now) pairs_.push_back(now);
  }
  Screens& s_;
  const Twin& t_;
  std::vector<std::pair<int, int>> pairs_;
};

using Pairs = std::vector<std::pair<int, int>>;

struct Save {
  const char* name;
  int feedRows, scanRows;  // picker rows of a whole millimetre each
  Pairs stored;
};
const Save kSaves[] = {
    {"FeedOnly", 1, 0, {{29, -50}, {129, -50}}},
    {"ScanOnly", 0, 1, {{29, -50}, {29, 50}}},
    {"BothFeedFirst", 1, 1, {{29, -50}, {129, -50}, {129, 50}}},
};

void PrintTo(const Save& save, std::ostream* os) { *os << save.name; }

class CutSavesOf : public ::testing::TestWithParam<std::tuple<Twin, Save>> {};

TEST_P(CutSavesOf, WriteOneDirectionAtATimeFeedFirst) {
  const auto& [t, save] = GetParam();
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  s.h.printer().setValue(t.feedPath, 29);
  s.h.printer().setValue(t.scanPath, -50);
  ASSERT_NE(s.open("STRING_MEDIA_SETTINGS", t.row), nullptr);
  if (save.feedRows) {
    ASSERT_TRUE(s.pick(0, save.feedRows));
  }
  if (save.scanRows) {
    ASSERT_TRUE(s.pick(1, save.scanRows));
  }
  Stored stored(s, t);
  ASSERT_TRUE(s.tapButton(kSaveButton));
  ASSERT_TRUE(s.quiet(60));
  EXPECT_EQ(stored.pairs(), save.stored);
  EXPECT_FALSE(BaseLayer::mIsErrorPopup) << "code " << BaseLayer::mLastErrorPopupCode;

  // All of it is in: saving again sends nothing.
  stored.restart();
  ASSERT_TRUE(s.tapButton(kSaveButton));
  s.h.advance(10);
  EXPECT_EQ(stored.pairs().size(), 1u);
  EXPECT_FALSE(s.indicatorShown());
}

INSTANTIATE_TEST_SUITE_P(
    Media, CutSavesOf, ::testing::Combine(::testing::ValuesIn(kTwins), ::testing::ValuesIn(kSaves)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// Both changed, and the printer falls silent in the first write: the scan is not sent after the
// failure, and the new feed counts as the printer's, so what the screen still owes is one write
// of both new values.
TEST(CutAdjustment, AFailedFirstWriteLeavesOnlyTheScanOwed) {
  const Twin& t = kTwins[0];
  Screens s(false, metricTwoHeads());
  ASSERT_TRUE(s.connect());
  s.h.printer().setValue(t.feedPath, 29);
  s.h.printer().setValue(t.scanPath, -50);
  engine::Ref<ValueScreen> screen(s.open("STRING_MEDIA_SETTINGS", t.row));
  ASSERT_TRUE(screen);
  ASSERT_TRUE(s.pick(0, 1));
  ASSERT_TRUE(s.pick(1, 1));
  Stored stored(s, t);
  // A slow link, so that the printer falls silent while the first write walks its menu.
  s.h.printer().setLinkDelay(0.1);
  ASSERT_TRUE(s.tapButton(kSaveButton));
  ASSERT_TRUE(
      s.h.runUntil([&] { return s.h.printer().cursor().starts_with("MENU/CUTTING MENU"); }, 10));
  s.h.printer().setSilent(true);
  s.h.printer().setLinkDelay(0);
  ASSERT_TRUE(s.h.runUntil(
      [&] {
        return BaseLayer::mIsErrorPopup && BaseLayer::mLastErrorPopupCode == printer::ERR_UNKNOWN;
      },
      90));
  s.h.printer().setSilent(false);
  s.h.advance(65);  // the panel falls back from the menu the write left it in
  EXPECT_EQ(stored.pairs(), (Pairs{{29, -50}})) << "nothing was stored";

  // The popup's button goes home; the save the screen would send from here is what it owes.
  screen->onSet();
  ASSERT_TRUE(s.h.runUntil([&] { return s.h.printer().cursor().starts_with("MENU"); }, 10));
  ASSERT_TRUE(s.h.runUntil([&] { return !s.indicatorShown(); }, 60));
  ASSERT_TRUE(s.quiet(30));
  EXPECT_EQ(stored.pairs(), (Pairs{{29, -50}, {129, 50}})) << "one write, of both new values";
}

}  // namespace
}  // namespace screentest
