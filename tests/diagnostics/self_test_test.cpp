// The Bluetooth self-test page against the stand-in printer: every run to its end in both panel
// languages and unit systems, and the lines of the failures it must catch.
#include <map>

#include "diagnostics/settings_bt_test_layer.h"
#include "diagnostics_fixture.h"
#include "printer/operations/setting_table.h"
#include "screens/settings/settings_scene.h"
#include "widgets/page_layer.h"

namespace diagtest {
namespace {

using Handler = void (SettingsBTTestLayer::*)();

// The given configuration is the only printer in the harness, so every test chooses its model,
// language and units before the app starts.
class SelfTest : public Diagnostics {
 public:
  explicit SelfTest(sim::Config printer, bool tablet = false)
      : Diagnostics(apptest::options(tablet, {printer})) {}

  // Connected, at the self-test page with the printer's configuration read.
  SettingsBTTestLayer* open() {
    if (!connectAll()) return nullptr;
    BaseLayer::movePage(page::kSettings, page::settings::BT_TEST, nullptr);
    // The page is ready only once its configuration list is filled and the transition is over. The
    // result of the wait is dropped, so the page is returned even if the list stayed empty; null
    // means that there is no such page.
    h.runUntil(
        [&] {
          auto* s = find<SettingsBTTestLayer>();
          return s && !s->configurationList.empty() && !h.stage().inTransition();
        },
        10);
    return find<SettingsBTTestLayer>();
  }
  // Presses a run's button and waits for the run to end; the last line, once its popup (which
  // repeats it) has been closed.
  std::string run(Handler handler, double limit = 1500) {
    // Every way to fail comes back as a text of its own, so a caller's single comparison with the
    // expected last line covers a missing page, a run that never ends and a missing popup, and the
    // failure message says which it was. The handler must have set the page running by the time it
    // returns; otherwise the wait ends at once and the status text is an old one.
    SettingsBTTestLayer* s = find<SettingsBTTestLayer>();
    if (!s) return "no screen";
    (s->*handler)();
    if (!h.runUntil([&] { return !s->running(); }, limit))
      return "still running: " + s->statusText();
    std::string line = s->statusText();
    if (!h.findLabel(line)) return "no popup: " + line;
    tap("OK");
    h.advance(0.5);
    return line;
  }
};

// The page's int row of that name (the first, where a row has one for each unit).
diagnostics::TestBTConfig rowNamed(const SettingsBTTestLayer& s, const std::string& name) {
  // The row is returned as a copy, so a test can replace its operations and then hand it back
  // through intRows.
  for (const diagnostics::TestBTConfig& row : s.intRows)
    if (row.name == name) return row;
  // Records the failure but lets the test go on, with an empty row in place of the missing one.
  ADD_FAILURE() << "no row " << name;
  return {};
}

sim::Config japaneseImperial() {
  sim::Config c;
  c.language = sim::Language::Japanese;
  c.inch = true;
  c.fahrenheit = true;
  return c;
}

// One printer and device to repeat all the runs on; the name becomes part of the test's name.
struct Panel {
  const char* name;
  sim::Config printer;
  bool tablet;
};

class EveryRun : public ::testing::TestWithParam<Panel> {};

TEST_P(EveryRun, EndsWithFinished) {
  SelfTest t(GetParam().printer, GetParam().tablet);
  ASSERT_TRUE(t.open());
  struct Step {
    const char* name;
    Handler handler;
  };
  // Factory default comes last: it also takes the media off.
  const Step runs[] = {
      {"int rows", &SettingsBTTestLayer::onStart},
      {"list rows", &SettingsBTTestLayer::onStartVector},
      {"print", &SettingsBTTestLayer::onStartPrint},
      {"cleaning", &SettingsBTTestLayer::onStartCleaning},
      {"preset", &SettingsBTTestLayer::onStartPreset},
      {"status", &SettingsBTTestLayer::onStartStatus},
      {"power", &SettingsBTTestLayer::onStartPower},
      {"configuration", &SettingsBTTestLayer::onStartConfiguration},
      {"factory default", &SettingsBTTestLayer::onStartFactoryDefault},
  };
  sim::Printer& p = t.h.printer();
  // The values from before any run, needed afterwards for the settings that the self-test does not
  // touch.
  std::map<std::string, int> before;
  for (const printer::SettingRow& row : printer::settingRows())
    before[row.menu] = p.value(row.menu);
  // All runs share one connection and one printer, so each starts from the state the earlier ones
  // left. A failed run is reported by name and the next still starts.
  for (const Step& r : runs) {
    EXPECT_EQ(t.run(r.handler), "Finished") << r.name;
    if (r.handler == &SettingsBTTestLayer::onStart) {
      // Settings are left at the last value of their rows.
      EXPECT_EQ(p.value("FUNCTION/CUT CONFIG/FORCE"), 50);
      EXPECT_EQ(p.value("FUNCTION/CUT CONFIG/OFFSET"), 250);
      EXPECT_EQ(p.value("MENU/SUB MENU/SLEEP/INTERVAL"), 30);
      EXPECT_EQ(p.value("MENU/SUB MENU/VACUUM POWER"), 110);
      EXPECT_EQ(p.value("FUNCTION/PRINT LIGHT"), 2);
      // The heater rows exist once for each unit, and both end at the same temperature: 40 °C is
      // 40 × 9 / 5 + 32 = 104 °F.
      EXPECT_EQ(p.value("FUNCTION/HEATER CONFIG/PRINT"), p.config().fahrenheit ? 104 : 40);
      EXPECT_EQ(p.value("MENU/HEATER MENU/FEED FOR DRY"), 0);
      // Every setting the self-test runs holds the last value of its row; the others are as
      // they were.
      for (const printer::SettingRow& row : printer::settingRows()) {
        // Length rows follow the inch setting and temperature rows the Fahrenheit setting,
        // independently of each other; rows with any other unit have a single set of values.
        bool imperial = row.unit == printer::kLengthUnit        ? p.config().inch
                        : row.unit == printer::kTemperatureUnit ? p.config().fahrenheit
                                                                : false;
        // Rows that this printer's menu does not show cannot have been written, so they are left
        // out of the comparison.
        if (!row.shownOn(t.ctl())) continue;
        const std::vector<int> run = row.selfTestValuesIn(imperial);
        // No self-test values means that the setting must still hold what it held at the start.
        EXPECT_EQ(p.value(row.menu), run.empty() ? before[row.menu] : run.back()) << row.name;
      }
    } else if (r.handler == &SettingsBTTestLayer::onStartVector) {
      EXPECT_EQ(p.value("MENU/SUB MENU/PERIODIC CL."), 0);
      EXPECT_EQ(p.value("MENU/CUTTING MENU/PRINT-CUT ADJ./ADJUST/FEED"), 0);
    } else if (r.handler == &SettingsBTTestLayer::onStartPrint) {
      EXPECT_EQ(p.finishedJobs().size(), 8u);
    } else if (r.handler == &SettingsBTTestLayer::onStartPreset) {
      EXPECT_EQ(p.currentPreset(), 7);
    } else if (r.handler == &SettingsBTTestLayer::onStartStatus) {
      EXPECT_EQ(p.value("MENU/SHEET REMAIN/SET LENGTH"), 0);
    }
  }
  // The configuration run wrote the printer's own units back.
  EXPECT_EQ(t.ctl().configuration[2], p.config().fahrenheit ? 1 : 0);
}

// Two panels are enough to see both languages, both length units, both temperature units and both
// device sizes, though not every mixture of them.
INSTANTIATE_TEST_SUITE_P(Panels, EveryRun,
                         ::testing::Values(Panel{"EnglishMetricPhone", sim::Config{}, false},
                                           Panel{"JapaneseImperialTablet", japaneseImperial(),
                                                 true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The int rows are the self-test's own table: its rows in its order with its values, whatever
// other values the operation tests write, and the same on a printer whose menu has rows the
// self-test leaves out (the automatic middle pinch).
class SelfTestTable : public ::testing::TestWithParam<const char*> {};

TEST_P(SelfTestTable, TheIntRowsInTheirOrderWithTheirValues) {
  struct Row {
    const char* name;
    int length, temperature;
    std::vector<int> values;
  };
  // Stands for a row that runs whatever the unit; 0 and 1 limit a row to metric or inch, or to
  // Celsius or Fahrenheit.
  constexpr int any = diagnostics::kAnyUnit;
  // The order of the values matters as much as the values, since the last one is what the printer
  // keeps: CutConfigForce goes through 30 and 300 and leaves 50, the value EveryRun expects
  // afterwards. A name appears twice where each unit has its own row.
  const std::vector<Row> expected = {
      {"PrintHeater", any, 0, {0, 45, 30, 40}},
      {"PrintHeater", any, 1, {0, 86, 92, 112, 102, 86, 104}},
      {"Dryer", any, 0, {0, 55, 30, 50}},
      {"Dryer", any, 1, {0, 86, 92, 130, 102, 86, 112}},
      {"CalibrationSetting", any, any, {-500, -5, -35, 5, 35, 500, 0}},
      {"AdjustBiDirSimpleSetting", any, any, {5, -5, 15, -15, -200, 200, 0}},
      {"CutConfigForce", any, any, {30, 300, 50}},
      {"CutConfigSpeed", any, any, {1, 30}},
      {"CutConfigOffset", any, any, {0, 100, 175, 1500, 250}},
      {"CutConfigUpSpeed", any, any, {1, 30}},
      {"FeedForDry", any, any, {1, 0}},
      {"DryingTime", any, any, {60, 0}},
      {"CuttinCalibrationFeed", any, any, {-200, 1, -3, 200, 0}},
      {"CuttinCalibrationScan", any, any, {-200, 200, 0}},
      {"TestPrintPos", any, any, {1, 0}},
      {"FullWidth", any, any, {0, 1, 2, 0, 2, 1}},
      {"PreHeating", any, any, {0, 1, 2, 0, 2, 1}},
      {"ScanInterval", any, any, {100, 59, 37, 0}},
      {"EdgeDetection", any, any, {0, 1}},
      {"VacuumPower", any, any, {0, 100, 50, 110}},
      {"MediaRelease", any, any, {1, 0}},
      {"EmptyMode", any, any, {1, 0}},
      {"SleepInterval", any, any, {120, 15, 30}},
      {"SheetRemainSetLength", 0, any, {999, 773, 319, 0}},
      {"SheetRemainSetLength", 1, any, {999, 773, 319, 0}},
      {"SheetRemainAutoDisplay", any, any, {1, 0}},
      {"PrintLight", any, any, {0, 1, 2, 1, 0, 2}},
      {"CuttingPrefeed", any, any, {1, 0}},
      {"CuttingPrior", any, any, {1, 0}},
      {"CuttingAutoEnvMatch", any, any, {0, 1}},
  };
  sim::Config printer;
  printer.model = GetParam();
  SelfTest t(printer);
  SettingsBTTestLayer* s = t.open();
  ASSERT_TRUE(s);
  // Stops the test on a different count, since the loop below indexes the page's rows by the
  // expected table.
  ASSERT_EQ(s->intRows.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Failures then name the row by its place in the table, counted from 1.
    SCOPED_TRACE(i + 1);
    const diagnostics::TestBTConfig& row = s->intRows[i];
    EXPECT_EQ(row.name, expected[i].name);
    EXPECT_EQ(row.lengthUnitOnly, expected[i].length);
    EXPECT_EQ(row.tempUnitOnly, expected[i].temperature);
    EXPECT_EQ(row.values, expected[i].values);
  }
}

INSTANTIATE_TEST_SUITE_P(Models, SelfTestTable, ::testing::Values("ZQ-810", "ZQ2-810"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // Test names may not contain hyphens; without them the names are ZQ810
                           // and ZQ2810, which still differ.
                           std::erase(name, '-');
                           return name;
                         });

TEST(SelfTestPage, TheSettingsSceneFactoryMakesItToo) {
  SelfTest t(sim::Config{});
  ASSERT_TRUE(t.connectAll());
  // The scene is only built, not shown; its first child must be the self-test layer.
  engine::Scene* scene = SettingsScene::createScene(SettingsScene::BT_TEST);
  ASSERT_NE(scene, nullptr);
  ASSERT_FALSE(scene->children().empty());
  EXPECT_NE(dynamic_cast<SettingsBTTestLayer*>(scene->children().front().get()), nullptr);
}

TEST(SelfTestFailures, AValueStoredWrongStopsTheRunWithError2) {
  SelfTest t(sim::Config{});
  SettingsBTTestLayer* s = t.open();
  ASSERT_TRUE(s);
  // A printer that stores 31 when the cutting force 30 is written.
  diagnostics::TestBTConfig force = rowNamed(*s, "CutConfigForce");
  // The original operation is kept in its own copy, because the wrapper that replaces it still
  // uses it for the real write. Only when that write completes is the stored value changed to v +
  // 1, and only then does the run hear of it, so its read finds 31 where it wrote 30.
  auto set = force.setOperation;
  force.setOperation = [&t, set](engine::Node* n, PrinterCtrlPlugin::Done done, int v) {
    set(
        n,
        [&t, done, v](int code) {
          t.h.printer().setValue("FUNCTION/CUT CONFIG/FORCE", v + 1);
          done(code);
        },
        v);
  };
  s->intRows = {force};
  // arg(0) is the position of the value in the row, not the value itself; the number in the last
  // brackets is what was read back.
  EXPECT_EQ(t.run(&SettingsBTTestLayer::onStart), "[CutConfigForce] arg(0) ERROR2(31)");
  EXPECT_FALSE(s->running());
}

TEST(SelfTestFailures, AWriteWithNoPanelAnswerStopsWithError1AndNoRead) {
  SelfTest t(sim::Config{});
  SettingsBTTestLayer* s = t.open();
  ASSERT_TRUE(s);
  bool read = false;
  diagnostics::TestBTConfig row = rowNamed(*s, "SleepInterval");
  row.getOperation = [&read](engine::Node*, PrinterCtrlPlugin::Done) { read = true; };
  s->intRows = {row};
  // Silenced only now, since connecting and reading the configuration in open() need the panel's
  // answers.
  t.h.printer().setSilent(true);
  EXPECT_EQ(t.run(&SettingsBTTestLayer::onStart), "[SleepInterval] arg(0) ERROR1(-20000)");
  EXPECT_FALSE(read);
}

TEST(SelfTestFailures, AStepCutShortByAnAnsweredErrorPopupIsAFailure) {
  SelfTest t(sim::Config{});
  SettingsBTTestLayer* s = t.open();
  ASSERT_TRUE(s);
  s->intRows = {rowNamed(*s, "SleepInterval")};
  // Started directly, because run() would wait for the end and the error has to arrive in the
  // middle of the first step.
  s->onStart();
  t.h.advance(0.3);
  // A service call's popup answers at once that the running step ends.
  t.h.printer().raiseError(sim::ErrorScreen::ServiceCall, "0042");
  ASSERT_TRUE(t.h.runUntil([&] { return BaseLayer::mIsErrorPopup; }, 10));
  ASSERT_TRUE(t.h.runUntil([&] { return !s->running(); }, 30));
  // The code differs from that of a silent panel in the test before, so the two causes can be told
  // apart in the status line.
  EXPECT_EQ(s->statusText(), "[SleepInterval] arg(0) ERROR1(-19948)");
}

TEST(SelfTestFailures, PresetsAreReachedFromWhicheverPresetIsCurrent) {
  SelfTest t(sim::Config{});
  SettingsBTTestLayer* s = t.open();
  ASSERT_TRUE(s);
  // 1 stands for not loaded yet; only a completion with code 0 ends the wait.
  int loaded = 1;
  t.ctl().CommandPresetLoad(
      s, [&](int code) { loaded = code; }, 3);
  ASSERT_TRUE(t.h.runUntil([&] { return loaded == 0; }, 30));
  ASSERT_EQ(t.h.printer().currentPreset(), 3);
  // Each saved preset must be the current one afterwards, else the step fails.
  std::vector<int> current;
  // The list starts from preset 3, which is not in it, and moves both ways: down from 3 to 0, up
  // to 1 and 7, then down to 5.
  s->presetNumbers = {0, 1, 7, 5};
  s->onStartPreset();
  t.h.runUntil(
      [&] {
        // The condition also records: at each check it adds the current preset if that differs
        // from the last one noted. A preset passed through on the way would therefore show up as
        // an extra entry in the sequence.
        if (current.empty() || current.back() != t.h.printer().currentPreset())
          current.push_back(t.h.printer().currentPreset());
        return !s->running();
      },
      300);
  EXPECT_EQ(s->statusText(), "Finished");
  EXPECT_EQ(t.h.printer().currentPreset(), 5);
  EXPECT_EQ(current, (std::vector<int>{3, 0, 1, 7, 5}));
}

TEST(SelfTestFailures, AButtonDuringARunOrOnABusyPanelStartsNothing) {
  SelfTest t(sim::Config{});
  SettingsBTTestLayer* s = t.open();
  ASSERT_TRUE(s);
  s->onStartCleaning();
  t.h.advance(0.5);
  ASSERT_TRUE(s->running());
  // The cleaning run is still going, so this press must neither start printing nor disturb it; the
  // finished jobs show the first, the status text the second.
  s->onStartPrint();
  ASSERT_TRUE(t.h.runUntil([&] { return !s->running(); }, 300));
  EXPECT_EQ(s->statusText(), "Finished");
  for (const sim::Job& j : t.h.printer().finishedJobs())
    EXPECT_NE(j.name, "TEST PRINT") << "the print run never started";
  // Closes the popup of the finished run, so that the error raised next is the only thing in the
  // way.
  t.tap("OK");

  t.h.printer().raiseError(sim::ErrorScreen::MotorError, "0123");
  ASSERT_TRUE(t.h.runUntil([&] { return BaseLayer::mIsErrorPopup; }, 10));
  size_t jobs = t.h.printer().finishedJobs().size();
  s->onStartCleaning();
  t.h.advance(5);
  EXPECT_FALSE(s->running());
  // An unchanged number of jobs shows that the printer did nothing, beyond the page merely not
  // being marked as running.
  EXPECT_EQ(t.h.printer().finishedJobs().size(), jobs);
}

TEST(SelfTestPage, ATapOnAButtonRunsItsList) {
  SelfTest t(sim::Config{});
  SettingsBTTestLayer* s = t.open();
  ASSERT_TRUE(s);
  auto* page = t.find<PageLayer>(s);
  ASSERT_TRUE(page);
  // Groups of caption and button after a gap; the fourth is the factory default.
  EXPECT_TRUE(t.h.findLabel("Factory Default"));
  // Each group takes three nodes: gap, caption, button. The fourth group starts at 3 * 3 = 9, so
  // its button is node 11.
  auto* button = t.find<engine::MenuItem>(page->getMainItemNode(3 * 3 + 2));
  ASSERT_TRUE(button);
  t.tapNode(button);
  // The start is awaited first; otherwise the next wait could be satisfied before the run had
  // begun.
  ASSERT_TRUE(t.h.runUntil([&] { return s->running(); }, 2));
  ASSERT_TRUE(t.h.runUntil([&] { return !s->running(); }, 60));
  EXPECT_EQ(s->statusText(), "Finished");
  EXPECT_FALSE(t.h.printer().mediaSetUp()) << "factory default takes the media off";
}

TEST(SelfTestFailures, LeavingThePageEndsTheRun) {
  SelfTest t(sim::Config{});
  SettingsBTTestLayer* s = t.open();
  ASSERT_TRUE(s);
  s->onStart();
  t.h.advance(3);
  BaseLayer::movePage(7, 0, nullptr);
  t.h.advance(20);
  // The first 20 s let whatever was already under way finish; the cursor and the message count are
  // then taken as the baseline for another 20 s.
  std::string cursor = t.h.printer().cursor();
  size_t sent = t.h.java().sent.size();
  t.h.advance(20);
  EXPECT_EQ(t.h.printer().cursor(), cursor);
  size_t keys = 0;
  // Only messages of 7 bytes are counted, the size of a key press, so other traffic on the link
  // that is still open does not fail the test.
  for (size_t i = sent; i < t.h.java().sent.size(); ++i) keys += t.h.java().sent[i].size() == 7;
  EXPECT_EQ(keys, 0u) << "no step of the run goes on";
}

}  // namespace
}  // namespace diagtest
