// Every value screen the same way a user meets it: opened from the main menu, showing the
// printer's value, changed on its page, saved, and found changed in the stand-in printer; on
// both unit sets and head counts, phone and tablet.
#include <functional>
#include <string>

#include "screens_fixture.h"

namespace screentest {
namespace {

// A value on each unit set: metric (mm, °C) and imperial (inch, °F).
struct ByUnit {
  int metric, imperial;
  int operator()(bool imperial_) const { return imperial_ ? imperial : metric; }
};
struct Shown {
  const char *metric, *imperial;
  const char* operator()(bool imperial_) const { return imperial_ ? imperial : metric; }
};

struct Case {
  const char* name;
  const char* group;
  const char* row;
  const char* path;                      // the printer's stored value
  ByUnit start;                          // set before the screen opens
  Shown shown;                           // what the page shows for it
  std::function<bool(Screens&)> change;  // the user's change on the page
  ByUnit saved;
};

const Case kCases[] = {
    {"Heater",
     "STRING_MEDIA_SETTINGS",
     "STRING_HEATER_SETTINGS",
     "FUNCTION/HEATER CONFIG/PRINT",
     {40, 100},
     {"40°C", "100°F"},
     [](Screens& s) { return s.pick(0, 2); },
     {42, 104}},
    {"HeaterDryer",
     "STRING_MEDIA_SETTINGS",
     "STRING_HEATER_SETTINGS",
     "FUNCTION/HEATER CONFIG/DRYER",
     {0, 0},
     {"OFF", "OFF"},
     [](Screens& s) { return s.pick(1, 1); },
     {30, 86}},
    {"Sleep",
     "STRING_OTHER_SETTINGS",
     "STRING_SLEEP_SETTING",
     "MENU/SUB MENU/SLEEP/INTERVAL",
     {45, 45},
     {"45min", "45min"},
     [](Screens& s) { return s.pick(0, 3); },
     {90, 90}},
};

struct Param {
  const Case* c;
  bool tablet;
  bool imperial;
};

class ValueScreens : public ::testing::TestWithParam<Param> {};

TEST_P(ValueScreens, ShowTheValueAndSaveTheChange) {
  const Param& p = GetParam();
  Screens s(p.tablet, p.imperial ? imperialOneHead() : metricTwoHeads());
  ASSERT_TRUE(s.connect());
  s.h.printer().setValue(p.c->path, p.c->start(p.imperial));
  ValueScreen* screen = s.open(p.c->group, p.c->row);
  ASSERT_NE(screen, nullptr) << ::testing::PrintToString(s.h.visibleTexts());
  EXPECT_NE(s.h.findLabel(p.c->shown(p.imperial)), nullptr)
      << ::testing::PrintToString(s.h.visibleTexts());

  ASSERT_TRUE(p.c->change(s));
  EXPECT_EQ(s.h.printer().value(p.c->path), p.c->start(p.imperial))
      << "nothing is sent while editing";
  ASSERT_TRUE(s.save());
  ASSERT_TRUE(s.quiet(60));
  EXPECT_EQ(s.h.printer().value(p.c->path), p.c->saved(p.imperial));
  EXPECT_EQ(s.h.printer().cursor(), "") << "the panel is back at its top screen";
}

std::vector<Param> params() {
  std::vector<Param> out;
  for (const Case& c : kCases)
    for (bool tablet : {false, true})
      for (bool imperial : {false, true}) out.push_back({&c, tablet, imperial});
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllScreens, ValueScreens, ::testing::ValuesIn(params()),
                         [](const auto& info) {
                           return std::string(info.param.c->name) +
                                  (info.param.tablet ? "Tablet" : "Phone") +
                                  (info.param.imperial ? "ImperialOneHead" : "MetricTwoHeads");
                         });

}  // namespace
}  // namespace screentest
