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
  // The value as the printer stores it, an integer whose scale depends on the row: 125 is shown as
  // "1.25%", 35 as "3.5 dot" and 250 as "0.250mm".
  int metric, imperial;
  int operator()(bool imperial_) const { return imperial_ ? imperial : metric; }
};
struct Shown {
  const char *metric, *imperial;
  const char* operator()(bool imperial_) const { return imperial_ ? imperial : metric; }
};

// One row of the table below. Rows are filled by position, so a field added anywhere but at the
// end shifts the values of the existing ones. The last three fields have defaults, which lets a
// row stop after saved.
struct Case {
  // Becomes the start of the test's name, so it has to be unique among the rows and hold just
  // letters, digits or underscores; GoogleTest refuses other names.
  const char* name;
  const char* group;
  const char* row;
  const char* path;                      // the printer's stored value
  ByUnit start;                          // set before the screen opens
  Shown shown;                           // what the page shows for it
  // False ends the test before the save, as when tapText() finds no label.
  std::function<bool(Screens&)> change;  // the user's change on the page
  // Has to differ from start, because the test could not otherwise tell a finished save from one
  // that did nothing.
  ByUnit saved;
  // Counted from zero. The sheet length page is opened by two rows that save through different
  // buttons: SheetLength with 1, SheetAutoDisplay with 2.
  int saveButton = 0;  // which button of the page saves: test prints may come first
  // The page when the printer's menu does not offer it (else -1), opened directly.
  int (*direct)(const sim::Config&) = nullptr;
  const char* model = nullptr;  // a printer that has the setting, on both unit sets
};

// Only the ZR-810 gets a page number; for other models -1 sends the test through the menu, so one
// row covers both ways in.
int ledDirect(const sim::Config& c) { return c.model == "ZR-810" ? 18 : -1; }
// Ignores the configuration, so the row that uses it is opened directly on both unit sets.
int pinchDirect(const sim::Config&) { return 17; }

// Taps an option given by its text key. The page is scrolled to the label before the tap, so that
// an option further down a long page can be reached. A missing label gives false instead of a tap.
bool tapText(Screens& s, const char* key) {
  engine::Label* label = s.h.findLabel(s.text(key));
  if (!label) return false;
  s.scrollPageTo(label);
  return s.h.tapLabel(s.text(key));
}

constexpr const char* kMedia = "STRING_MEDIA_SETTINGS";
constexpr const char* kSettings = "STRING_OTHER_SETTINGS";

// The first argument of pick() is the field counted from zero, the second the number of steps,
// negative for backwards. Heater moves two steps, which takes 40 to 42 in °C but 100 to 104 in °F,
// so saved is written out per unit set. Steps need not be even: one step from a dryer that is OFF
// lands on 30. Suction goes four steps back from AUTO, stored as 110, to 70.
const Case kCases[] = {
    {"Heater",
     kMedia,
     "STRING_HEATER_SETTINGS",
     "FUNCTION/HEATER CONFIG/PRINT",
     {40, 100},
     {"40°C", "100°F"},
     [](Screens& s) { return s.pick(0, 2); },
     {42, 104}},
    {"HeaterDryer",
     kMedia,
     "STRING_HEATER_SETTINGS",
     "FUNCTION/HEATER CONFIG/DRYER",
     {0, 0},
     {"OFF", "OFF"},
     [](Screens& s) { return s.pick(1, 1); },
     {30, 86}},
    {"FeedCalibration",
     kMedia,
     "STRING_FEED_CALIBRATION",
     "MENU/CALIBRATION/SETTING",
     {125, 125},
     {"1.25%", "1.25%"},
     [](Screens& s) { return s.pick(0, 1); },
     {225, 225},
     1},
    {"BidirectionalSimple",
     kMedia,
     "STRING_BIDIRECTIONAL_ADJUSTMENT_SIMPLE",
     "MENU/ADJUST BI-DIR./SIMPLE SETTING",
     {35, 35},
     {"3.5 dot", "3.5 dot"},
     [](Screens& s) { return s.pick(0, 1); },
     {45, 45},
     1},
    {"BidirectionalDetailed",
     kMedia,
     "STRING_BIDIRECTIONAL_ADJUSTMENT_DETAILED",
     "MENU/ADJUST BI-DIR./DETAIL SETTING/SETTING NO.2/H2",
     {15, 15},
     {"1.5", "1.5"},
     // Setting 2, H2: the sixth field with two heads, the fourth with one.
     [](Screens& s) { return s.pick(s.h.printer().config().model == "ZR-810" ? 3 : 5, 1); },
     {25, 25},
     1},
    {"CutterForce",
     kMedia,
     "STRING_CUTTER_BLADE_ADJUSTMENT",
     "FUNCTION/CUT CONFIG/FORCE",
     {135, 135},
     {"135gf", "135gf"},
     [](Screens& s) { return s.pick(0, 2); },
     {145, 145},
     1},
    {"CutterOffset",
     kMedia,
     "STRING_CUTTER_BLADE_ADJUSTMENT",
     "FUNCTION/CUT CONFIG/OFFSET",
     {250, 250},
     {"0.250mm", "0.250mm"},
     [](Screens& s) { return s.pick(2, 2, 1); },
     {300, 300},
     1},
    {"PrintCut",
     kMedia,
     "STRING_PRINT-CUT_ADJUSTMENT",
     "MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST/FEED",
     {29, 29},
     {"0.29mm", "0.29mm"},
     [](Screens& s) { return s.pick(0, 1); },
     {129, 129},
     1},
    {"CropCut",
     kMedia,
     "STRING_CROP-CUT_ADJUSTMENT",
     "MENU/CUTTING MENU/CROP-CUT ADJ./ADJUST/SCAN",
     {50, 50},
     {"0.50mm", "0.50mm"},
     [](Screens& s) { return s.pick(1, 1); },
     {150, 150},
     1},
    {"DryAfter",
     kMedia,
     "STRING_DRY_AFTER_PRINTING",
     "MENU/HEATER MENU/FEED FOR DRY",
     {0, 0},
     {"Do not feed", "Do not feed"},
     [](Screens& s) { return tapText(s, "STRING_DRY_AFTER_PANDC"); },
     {2, 2}},
    {"Drying",
     kMedia,
     "STRING_DRYING_TIME",
     "MENU/HEATER MENU/DRYING TIME",
     {5, 5},
     {"5 min", "5 min"},
     [](Screens& s) { return s.pick(0, 3); },
     {8, 8}},
    {"DryingPandC",
     kMedia,
     "STRING_DRYING_TIME_PANDC",
     "MENU/HEATER MENU/DRY TIME P&C",
     {10, 10},
     {"10 min", "10 min"},
     [](Screens& s) { return s.pick(0, 2); },
     {12, 12}},
    {"CutDistance",
     kMedia,
     "STRING_CUT_DISTANCE_CORRECTION",
     "MENU/CUTTING MENU/CALIBRATION/FEED SETTING",
     {25, 25},
     {"0.25mm", "0.25mm"},
     [](Screens& s) { return s.pick(0, 1); },
     {125, 125}},
    {"Sleep",
     kSettings,
     "STRING_SLEEP_SETTING",
     "MENU/SUB MENU/SLEEP/INTERVAL",
     {45, 45},
     {"45 min", "45 min"},
     [](Screens& s) { return s.pick(0, 3); },
     {90, 90}},
    {"TestPrintPosition",
     kSettings,
     "STRING_TEST_PRINT_POSITION",
     "MENU/SUB MENU/TEST PRINT POS",
     {0, 0},
     {"Along the media feed", "Along the media feed"},
     [](Screens& s) { return tapText(s, "STRING_TEST_PRINT_POSITION_HORIZON"); },
     {1, 1}},
    {"PrintingWidth",
     kSettings,
     "STRING_PRINTING_OPERATION_WIDTH",
     "MENU/SUB MENU/FULL WIDTH S",
     {0, 0},
     {"Only as wide as the data", "Only as wide as the data"},
     [](Screens& s) { return tapText(s, "STRING_PRINTING_OPERATION_WIDTH_SHEET"); },
     {2, 2}},
    {"Preheating",
     kSettings,
     "STRING_PREHEATING",
     "MENU/HEATER MENU/PREHEATING",
     {2, 2},
     {"Keep warm at 30°C", "Keep warm at 86°F"},
     [](Screens& s) { return tapText(s, "STRING_PREHEATING_MENU"); },
     {0, 0}},
    {"DryTimePerScan",
     kSettings,
     "STRING_DRYING_TIME_PER_SCAN",
     "MENU/SUB MENU/SCAN INTERVAL",
     {15, 15},
     {"1.5 sec", "1.5 sec"},
     [](Screens& s) { return s.pick(0, 1); },
     {25, 25}},
    {"EdgeDetection",
     kSettings,
     "STRING_EDGE_DETECTION",
     "MENU/SUB MENU/EDGE DETECTION",
     {1, 1},
     {"On", "On"},
     [](Screens& s) { return tapText(s, "STRING_EDGE_DETECTION_DISABLE"); },
     {0, 0}},
    {"Suction",
     kSettings,
     "STRING_SUCTION_SETTING",
     "MENU/SUB MENU/VACUUM POWER",
     {110, 110},
     {"AUTO", "AUTO"},
     [](Screens& s) { return s.pick(0, -4); },
     {70, 70}},
    {"StickingPrevention",
     kSettings,
     "STRING_STICKING_PREVENTION",
     "MENU/SUB MENU/MEDIA RELEASE",
     {0, 0},
     {"Off", "Off"},
     [](Screens& s) { return tapText(s, "STRING_STICKING_PREVENTION_ENABLE"); },
     {1, 1}},
    {"CleaningWhilePrinting",
     kSettings,
     "STRING_CLEANING_WHILE_PRINTING",
     "MENU/SUB MENU/PERIODIC CL.",
     {0, 0},
     {"None", "None"},
     [](Screens& s) { return tapText(s, "STRING_CLEANING_WHILE_PRINTING_INTERVAL_TIME"); },
     {3, 3}},
    {"OperationAtEmpty",
     kSettings,
     "STRING_OPERATION_AT_EMPTY_WHILE_PRINTING",
     "MENU/SUB MENU/INK CONTROL/EMPTY MODE",
     {0, 0},
     {"Stop printing", "Stop printing"},
     [](Screens& s) { return tapText(s, "STRING_OPERATION_AT_EMPTY_WHILE_PRINTING_CONTINUE"); },
     {1, 1}},
    {"SheetLength",
     kSettings,
     "STRING_SHEET_LENGTH_REGISTRATION",
     "MENU/SHEET REMAIN/SET LENGTH",
     {250, 82},
     {"25.0 m", "82'"},
     [](Screens& s) { return s.pick(0, 1); },
     {260, 83},
     1},
    {"SheetAutoDisplay",
     kSettings,
     "STRING_SHEET_LENGTH_REGISTRATION",
     "MENU/SHEET REMAIN/AUTO DISPLAY",
     {1, 1},
     {"On", "On"},
     [](Screens& s) { return tapText(s, "STRING_SHEET_LENGTH_REGISTRATION_DISABLE"); },
     {0, 0},
     2},
    {"FeedBeforeCutting",
     kSettings,
     "STRING_FEED_BEFORE_CUTTING",
     "MENU/CUTTING MENU/PREFEED",
     {0, 0},
     {"Off", "Off"},
     [](Screens& s) { return tapText(s, "STRING_FEED_BEFORE_CUTTING_ENABLE"); },
     {1, 1}},
    {"CutSettingPriorities",
     kSettings,
     "STRING_CUT_SETTING_PRIORITIES",
     "MENU/CUTTING MENU/CUTTING PRIOR",
     {0, 0},
     {"The settings sent with the job", "The settings sent with the job"},
     [](Screens& s) { return tapText(s, "STRING_CUT_SETTING_PRIORITIES_MENU"); },
     {1, 1}},
    {"AutomaticCorrection",
     kSettings,
     "STRING_AUTOMATIC_CORRECTION",
     "MENU/CUTTING MENU/AUTO ENV.MATCH",
     {1, 1},
     {"On", "On"},
     [](Screens& s) { return tapText(s, "STRING_AUTOMATIC_CORRECTION_DISABLE"); },
     {0, 0}},
    {"AutomaticMiddlePinch",
     kSettings,
     "STRING_AUTOMATIC_MIDDLE_PINCH",
     "MENU/SUB MENU/AUTO M.PINCH",
     {1, 1},
     {"On", "On"},
     [](Screens& s) { return tapText(s, "STRING_AUTOMATIC_MIDDLE_PINCH_DISABLE"); },
     {0, 0},
     0,
     pinchDirect,
     "ZQ2-810"},
    {"LedIllumination",
     kSettings,
     "STRING_LED_ILLUMINATION",
     "FUNCTION/PRINT LIGHT",
     {2, 2},
     {"On while printing", "On while printing"},
     [](Screens& s) { return tapText(s, "STRING_LED_ILLUMINATION_ON"); },
     {0, 0},
     0,
     ledDirect},
};

// One run of a row. It points into kCases, which lives as long as the program, so copies made by
// GoogleTest stay valid.
struct Param {
  const Case* c;
  bool tablet;
  bool imperial;
};

class ValueScreens : public ::testing::TestWithParam<Param> {};

// Steps that the later ones depend on (connecting, opening, changing, saving) use ASSERT and end
// the run; the checks of texts and values use EXPECT, so that one run can report several
// mismatches.
TEST_P(ValueScreens, ShowTheValueAndSaveTheChange) {
  const Param& p = GetParam();
  // The imperial flag also picks the head count, so two configurations cover both unit sets and
  // both head counts without crossing them.
  sim::Config printer = p.imperial ? imperialOneHead() : metricTwoHeads();
  // Has to come before Screens is built and before direct() is asked, since both take this
  // configuration.
  if (p.c->model) printer.model = p.c->model;
  Screens s(p.tablet, printer);
  ASSERT_TRUE(s.connect());
  // Stored after connect() and before the page opens, so the page has to show this value and not
  // one read while connecting.
  s.h.printer().setValue(p.c->path, p.c->start(p.imperial));
  // No listed model has the setting: the tablet's compatibility notice stands over its pages.
  if (p.c->model)
    while (auto* notice = s.find<PopupPlugin>()) notice->removeFromParent();
  // LedIllumination gives 18 on the ZR-810 and -1 elsewhere. A row without the function gives -1
  // as well, which means the way through the menu.
  int direct = p.c->direct ? p.c->direct(printer) : -1;
  if (direct >= 0) BaseLayer::movePage(5, direct, nullptr);
  // After movePage() the page is already up and is only looked up; otherwise open() goes to it
  // from the group and row.
  ValueScreen* screen = direct >= 0 ? s.shownScreen() : s.open(p.c->group, p.c->row);
  ASSERT_NE(screen, nullptr) << ::testing::PrintToString(s.h.visibleTexts());
  EXPECT_NE(s.h.findLabel(p.c->shown(p.imperial)), nullptr)
      << ::testing::PrintToString(s.h.visibleTexts());
  using Texts = std::vector<std::string>;
  EXPECT_EQ(s.h.rawKeys(), Texts{}) << "keys without a text on the page";

  ASSERT_TRUE(p.c->change(s));
  EXPECT_EQ(s.h.printer().value(p.c->path), p.c->start(p.imperial))
      << "nothing is sent while editing";
  ASSERT_TRUE(s.tapButton(p.c->saveButton));
  // The stored value and the cursor are compared only after this wait has succeeded, so that a
  // save still under way is not taken for a failed one.
  ASSERT_TRUE(s.quiet(60));
  EXPECT_EQ(s.h.printer().value(p.c->path), p.c->saved(p.imperial));
  EXPECT_EQ(s.h.printer().cursor(), "") << "the panel is back at its top screen";
  EXPECT_EQ(s.h.rawKeys(), Texts{}) << "keys without a text while saving";
}

// Four runs per row, the unit set changing fastest: Heater gives phone metric, phone imperial,
// tablet metric, tablet imperial.
std::vector<Param> params() {
  std::vector<Param> out;
  // Has to be a reference: the address taken below would otherwise be that of a loop copy that is
  // gone when the tests run.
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
