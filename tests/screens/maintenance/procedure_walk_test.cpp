// Every guided procedure walked by touches from its start page to its end against the stand-in
// printer, whose operator opens and closes what the prompts ask for: the pages come in the
// printer's order, the printer ends on its top screen, navigation is free again and the codes
// the procedure set aside are reported again.
#include <cmath>
#include <functional>
#include <map>

#include "maintenance_fixture.h"
#include "screens/maintenance/procedures.h"
#include "widgets/popup_plugin.h"

namespace mnt {
namespace {

struct Walk {
  const char* name;
  int sub;
  int main;
  std::vector<int> tags;  // the pages in the order they come
};

const Walk kWalks[] = {
    {"Wiper", page::maintenance::WIPER_REPLACEMENT, page::kMaintenance, {501, 502, 503, 504, 506}},
    {"Felt", page::maintenance::FELT_REPLACEMENT, page::kMaintenance, {501, 502, 503, 504, 506}},
    {"Knife", page::maintenance::KNIFE_REPLACEMENT, page::kMaintenance, {501, 502, 503, 504, 505}},
    {"Cutter",
     page::maintenance::CUTTER_REPLACEMENT,
     page::kMaintenance,
     {501, 502, 503, 504, 505}},
    {"DrainBottle", page::maintenance::DRAIN_BOTTLE, page::kMaintenance, {501, 502, 503, 501}},
    {"TrayCleaning",
     page::maintenance::TRAY_CLEANING,
     page::kMaintenance,
     {501, 502, 503, 504, 505, 506, 507, 508, 509}},
    {"DrainTray",
     page::maintenance::DRAIN_TRAY,
     page::kMaintenance,
     {501, 502, 503, 504, 505, 506, 507, 508}},
    {"ManualCleaning",
     page::cleaning::MANUAL_CLEANING,
     page::kCleaning,
     {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513}},
};

// Opens page (main, sub) and waits for its start page.
ProcedureLayer* openProcedure(Rig& r, int main, int sub) {
  BaseLayer::movePage(main, sub, nullptr);
  ProcedureLayer* screen = r.shown<ProcedureLayer>();
  if (!screen || !r.settleOn(*screen, ProcedureLayer::kStartPageTag)) return nullptr;
  return screen;
}

// What the test's own hands do at the machine when a page arrives, before the operator would.
using Hands = std::map<int, std::function<void(sim::Printer&)>>;

// From the start page to the procedure's end, tapping each page's button once it waits for the
// user. Returns the pages seen.
std::vector<int> walk(Rig& r, ProcedureLayer& screen, const Hands& hands = {}) {
  std::vector<int> seen{screen.currentPageTag};
  EXPECT_TRUE(r.tapButton(r.page(screen)));
  const procedure::Procedure& table = screen.table();
  EXPECT_TRUE(r.tapKey(table.confirmYes.c_str()))
      << "the start confirmation; on screen: " << ::testing::PrintToString(r.h.visibleTexts());
  int settledOn = seen.back();
  for (int round = 0; round < 40; ++round) {
    bool settled = r.h.runUntil(
        [&] {
          if (screen.currentPageTag != seen.back()) {
            seen.push_back(screen.currentPageTag);
            if (auto hand = hands.find(seen.back()); hand != hands.end()) hand->second(r.printer());
          }
          PageLayer* p = r.page(screen);
          return !screen.stepRunning() && !r.indicatorShown() && p &&
                 std::abs(p->position().x) < 0.5f && screen.currentPageTag != settledOn;
        },
        30);
    if (!settled) {
      ADD_FAILURE() << "no new page after " << settledOn << ": on " << screen.currentPageTag
                    << (screen.stepRunning() ? ", a step running" : "")
                    << (r.indicatorShown() ? ", indicator" : "") << "; printer at "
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

using sim::Cover;

std::function<void(sim::Printer&)> cover(Cover c, bool open) {
  return [c, open](sim::Printer& p) { p.setCover(c, open); };
}
std::function<void(sim::Printer&)> valve(bool open) {
  return [open](sim::Printer& p) { p.setValve(open); };
}
std::function<void(sim::Printer&)> both(std::function<void(sim::Printer&)> a,
                                        std::function<void(sim::Printer&)> b) {
  return [a, b](sim::Printer& p) { a(p), b(p); };
}

// The printer skips a prompt whose condition already holds; each row makes one hold early and
// expects the pages that follow from the printer's other answer. (A start with cover R already
// open, which would make the start answer 1 or 2, is refused by the start's panel check.)
struct Branch {
  const char* name;
  int main, sub;
  Hands hands;
  std::vector<int> tags;
};

const Branch kBranches[] = {
    {"WiperCoverClosedBeforeNext",
     page::kMaintenance,
     page::maintenance::WIPER_REPLACEMENT,
     {{503, cover(Cover::Right, false)}},
     {501, 502, 503, 506}},
    {"KnifeCoverClosedBeforeNext",
     page::kMaintenance,
     page::maintenance::KNIFE_REPLACEMENT,
     {{503, cover(Cover::Front, false)}},
     {501, 502, 503, 505}},
    {"CutterCoverClosedBeforeNext",
     page::kMaintenance,
     page::maintenance::CUTTER_REPLACEMENT,
     {{503, cover(Cover::Front, false)}},
     {501, 502, 503, 505}},
    {"TrayValveOpenBeforeTheCover",
     page::kMaintenance,
     page::maintenance::TRAY_CLEANING,
     {{502, valve(true)}},
     {501, 502, 504, 505, 506, 507, 508, 509}},
    {"TrayValveClosedBeforeTheCover",
     page::kMaintenance,
     page::maintenance::TRAY_CLEANING,
     {{505, valve(false)}},
     {501, 502, 503, 504, 505, 507, 508, 509}},
    {"TrayCoverClosedBeforeNext",
     page::kMaintenance,
     page::maintenance::TRAY_CLEANING,
     {{507, cover(Cover::Right, false)}},
     {501, 502, 503, 504, 505, 506, 507, 509}},
    {"DrainTrayValveClosedBeforeTheCover",
     page::kMaintenance,
     page::maintenance::DRAIN_TRAY,
     {{505, valve(false)}},
     {501, 502, 503, 504, 505, 507, 508}},
    {"DrainTrayCoverClosedBeforeTheValve",
     page::kMaintenance,
     page::maintenance::DRAIN_TRAY,
     {{506, cover(Cover::Right, false)}},
     {501, 502, 503, 504, 505, 506, 508}},
    {"ManualCoverLClosedBeforeNext",
     2,
     2,
     {{503, cover(Cover::Left, false)}},
     {501, 502, 503, 505, 506, 507, 508, 509, 510, 511, 512, 513}},
    {"ManualBothCoversClosedBeforeNext",
     2,
     2,
     {{507, both(cover(Cover::Right, false), cover(Cover::Left, false))}},
     {501, 502, 503, 504, 505, 506, 507, 510, 511, 512, 513}},
    {"ManualCoverRClosedBeforeNext",
     2,
     2,
     {{507, cover(Cover::Right, false)}},
     {501, 502, 503, 504, 505, 506, 507, 509, 510, 511, 512, 513}},
    {"ManualRailCoverClosedBeforeNext",
     2,
     2,
     {{511, cover(Cover::Left, false)}},
     {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 513}},
};

class ProcedureBranch : public ::testing::TestWithParam<Branch> {};

TEST_P(ProcedureBranch, FollowsThePrinter) {
  const Branch& b = GetParam();
  Rig r(options(false));
  ASSERT_TRUE(r.connect());
  r.printer().setOperator(true);
  ProcedureLayer* screen = openProcedure(r, b.main, b.sub);
  ASSERT_TRUE(screen);
  EXPECT_EQ(walk(r, *screen, b.hands), b.tags);
  ASSERT_TRUE(r.h.runUntil([&] { return r.printer().cursor().empty(); }, 30))
      << "the printer is back at its top screen, not at " << r.printer().cursor();
  EXPECT_FALSE(r.locked());
  EXPECT_TRUE(r.ctl().suppressedErrors().empty());
  EXPECT_EQ(r.find<PopupPlugin>(), nullptr)
      << "no popup stands; on screen " << ::testing::PrintToString(r.h.visibleTexts());
}

INSTANTIATE_TEST_SUITE_P(Table, ProcedureBranch, ::testing::ValuesIn(kBranches),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mnt
