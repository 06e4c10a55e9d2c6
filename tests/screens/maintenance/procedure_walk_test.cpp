// Every guided procedure walked by touches from its start page to its end against the stand-in
// printer, whose operator opens and closes what the prompts ask for: the pages come in the
// printer's order, the printer ends on its top screen, navigation is free again and the codes
// the procedure set aside are reported again.
#include <cmath>

#include "maintenance_fixture.h"
#include "screens/maintenance/procedures.h"
#include "widgets/popup_plugin.h"

namespace mnt {
namespace {

struct Walk {
  const char* name;
  int sub;  // main page 2 for manual cleaning, else 3
  int main;
  std::vector<int> tags;  // the pages in the order they come
};

const Walk kWalks[] = {
    {"Wiper", 0, 3, {501, 502, 503, 504, 506}},
    {"Felt", 1, 3, {501, 502, 503, 504, 506}},
    {"Knife", 2, 3, {501, 502, 503, 504, 505}},
    {"Cutter", 6, 3, {501, 502, 503, 504, 505}},
    {"DrainBottle", 3, 3, {501, 502, 503, 501}},
    {"TrayCleaning", 7, 3, {501, 502, 503, 504, 505, 506, 507, 508, 509}},
    {"DrainTray", 8, 3, {501, 502, 503, 504, 505, 506, 507, 508}},
    {"ManualCleaning", 2, 2, {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513}},
};

// Opens page (main, sub) and waits for its start page.
ProcedureLayer* openProcedure(Rig& r, int main, int sub) {
  BaseLayer::movePage(main, sub, nullptr);
  ProcedureLayer* screen = r.waitFor<ProcedureLayer>();
  if (!screen || !r.settleOn(*screen, ProcedureLayer::kStartPageTag)) return nullptr;
  return screen;
}

// From the start page to the procedure's end, tapping each page's button once it waits for the
// user. Returns the pages seen.
std::vector<int> walk(Rig& r, ProcedureLayer& screen) {
  std::vector<int> seen{screen.currentPageTag};
  EXPECT_TRUE(r.tapButton(r.page(screen)));
  const procedure::Procedure& table = screen.table();
  EXPECT_TRUE(r.tapKey(table.confirmYes.c_str()))
      << "the start confirmation; on screen: " << ::testing::PrintToString(r.h.visibleTexts());
  int settledOn = seen.back();
  for (int round = 0; round < 40; ++round) {
    bool settled = r.h.runUntil(
        [&] {
          if (screen.currentPageTag != seen.back()) seen.push_back(screen.currentPageTag);
          PageLayer* p = r.page(screen);
          return !screen.stepRunning() && !r.indicator() && p && std::abs(p->position().x) < 0.5f &&
                 screen.currentPageTag != settledOn;
        },
        30);
    if (!settled) {
      ADD_FAILURE() << "no new page after " << settledOn << ": on " << screen.currentPageTag
                    << (screen.stepRunning() ? ", a step running" : "")
                    << (r.indicator() ? ", indicator" : "") << "; printer at "
                    << r.printer().cursor() << "; on screen "
                    << ::testing::PrintToString(r.h.visibleTexts());
      break;
    }
    settledOn = screen.currentPageTag;
    const procedure::Stop& stop = table.stops.at(screen.shownStop());
    if (stop.finishOnArrival || !r.locked()) break;
    if (stop.send != procedure::Send::OnButton) {
      ADD_FAILURE() << "stuck on page " << screen.currentPageTag;
      break;
    }
    r.h.advance(0.5);
    EXPECT_TRUE(r.tapButton(r.page(screen)));
  }
  return seen;
}

class ProcedureWalk : public ::testing::TestWithParam<std::tuple<Walk, bool>> {};

TEST_P(ProcedureWalk, FromStartToEndWithTheOperatorAtTheCovers) {
  auto [w, tablet] = GetParam();
  Rig r(options(tablet));
  ASSERT_TRUE(r.connect());
  r.printer().setOperator(true);
  ProcedureLayer* screen = openProcedure(r, w.main, w.sub);
  ASSERT_TRUE(screen) << "start page of " << w.name;
  EXPECT_FALSE(r.locked());

  std::vector<int> seen = walk(r, *screen);
  EXPECT_EQ(seen, w.tags);
  ASSERT_TRUE(r.h.runUntil([&] { return r.printer().cursor().empty(); }, 30))
      << "the printer is back at its top screen, not at " << r.printer().cursor();
  EXPECT_FALSE(r.locked());
  EXPECT_TRUE(r.ctl().suppressedErrors().empty());
  EXPECT_EQ(r.find<PopupPlugin>(), nullptr) << "no popup stands";
}

INSTANTIATE_TEST_SUITE_P(All, ProcedureWalk,
                         ::testing::Combine(::testing::ValuesIn(kWalks), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Tablet" : "Phone");
                         });

}  // namespace
}  // namespace mnt
