// The developer scenes by touches: the database scene's buttons against a fresh database, the
// gallery's areas and widgets; pictures of both are drawn for looking at.
#include "diagnostics/test_database_scene.h"
#include "diagnostics/test_parts_scene.h"
#include "diagnostics/test_sample_scene.h"
#include "diagnostics_fixture.h"
#include "support/pictures/snapshot.h"
#include "widgets/page_layer.h"
#include "widgets/picker_frame.h"
#include "widgets/picker_layer.h"
#include "widgets/radio_button.h"
#include "widgets/scroll_layer.h"

namespace diagtest {
namespace {

// Opens a scene straight from its factory function instead of by way of the app's own menus, then
// drives it by taps on the texts it shows.
class Scenes : public Diagnostics {
 public:
  Scenes() : Diagnostics(apptest::options(false)) {}
  template <class T>
  T* show(engine::Scene* (*make)()) {
    launchAll();
    // The scan key in the list shows that start-up has reached the printer list and found the
    // printer, so the new scene replaces a settled one. The result of the wait is dropped; callers
    // assert on the pointer returned at the end, which is null when no T is on the stage.
    waitForText(h.printer().scanKey(), 15);
    h.stage().replaceScene(make(), 0);
    h.advance(0.5);
    return find<T>();
  }
  // Taps a command and returns whether `answer` then shows; closes the popup.
  bool ask(const std::string& command, const std::string& answer) {
    // False means either that the command could not be tapped or that its answer never showed; the
    // caller cannot tell the two apart.
    if (!tap(command, 2)) return false;
    bool shown = waitForText(answer, 2);
    // The popup is closed even when the answer was missing, so that one failed step does not leave
    // its popup over the next button.
    tap("OK", 2);
    h.advance(0.5);
    return shown;
  }
  // Draws exactly one frame into the snapshot: the renderer is set, a redraw is asked for, time
  // moves on by one sixtieth of a second and the renderer is taken off again. It returns false
  // where no snapshot can be created; the tests ignore that result, so they still run without
  // pictures.
  bool picture(const std::string& name) {
    if (!picture_) picture_ = pictures::Snapshot::create(h.stage().designSize());
    if (!picture_) return false;
    h.stage().setRenderer(picture_.get());
    h.stage().setNeedsRedraw();
    h.advance(1.0 / 60);
    h.stage().setRenderer(nullptr);
    picture_->save(name);
    return true;
  }
  // Created by the first picture and reused by the later ones of the same test. It is destroyed
  // before the base class with its stage, which is why picture() must not leave the stage pointing
  // at it.
  std::unique_ptr<pictures::Snapshot> picture_;
};

TEST(DatabaseScene, EachButtonRunsItsOperationOnTheTestData) {
  Scenes s;
  ASSERT_TRUE(s.show<TestDataBaseScene>(&TestDataBaseScene::createScene));
  s.picture("database_scene");
  struct Step {
    const char* button;
    const char* popup;
  };
  // The printer list has stored the printer it found; the test starts from empty tables.
  const Step steps[] = {
      {"deleteTBL_printerData", "delete OK"},
      {"dbGetCountPrinterData", "dbGetCountPrinterDataAtAddress count:0"},
      {"dbAddPrinterData", "dbAddPrinterData OK"},
      {"dbGetCountPrinterDataAtAddress", "dbGetCountPrinterDataAtAddress count:1"},
      {"updatePrinterName", "updatePrinterName OK"},
      {"dbGetNamePrinterDataAtAddress", "dbGetNamePrinterDataAtAddress :testPrint2"},
      {"deleteTBL_printerData", "delete OK"},
      {"dbGetCountPrinterData", "dbGetCountPrinterDataAtAddress count:0"},
      {"dbGetNamePrinterDataAtAddress", "dbGetNamePrinterDataAtAddress ERROR"},
      {"getPresetNameArray", "NAME3"},
      {"dbGetCountPresetData", "dbGetCountPresetData count:8"},
      {"updatePresetName", "updatePresetName OK"},
      {"dbGetNamePresetDataAtIndex", "dbGetNamePresetDataAtIndex :modPreset2"},
      {"deleteTBL_presetData", "delete OK"},
      {"dbAddPresetData", "dbAddPresetData OK"},
      {"dbGetCountPresetData", "dbGetCountPresetData count:1"},
  };
  // The order of the steps is part of the test, because each popup depends on the rows left by the
  // steps before: the count is 0 after the delete, 1 after the add, the name reads testPrint2
  // after the update, and the same query gives ERROR once the table is emptied again. A failed
  // step does not stop the loop, so one early failure can bring later ones with it.
  for (const Step& step : steps) EXPECT_TRUE(s.ask(step.button, step.popup)) << step.button;
}

TEST(DatabaseScene, TheTitleLeadsBackToThePrinterList) {
  Scenes s;
  ASSERT_TRUE(s.show<TestDataBaseScene>(&TestDataBaseScene::createScene));
  ASSERT_TRUE(s.tap("<TestDatabaseScene クリックで戻る>"));
  EXPECT_TRUE(s.waitForText(s.h.printer().scanKey(), 5));
  // The list's text alone would not prove that the scene has gone, so its absence from the stage
  // is checked too.
  EXPECT_FALSE(s.find<TestDataBaseScene>());
}

TEST(PartsScene, AreasAndWidgets) {
  Scenes s;
  TestPartsScene* g = s.show<TestPartsScene>(&TestPartsScene::createScene);
  ASSERT_TRUE(g);
  s.picture("gallery_commands");
  // The areas stay children of the scene and are only shown or hidden, so visibility, not
  // presence, tells which one is open.
  auto area = [&](int tag) { return g->getChildByTag(tag)->visible(); };
  EXPECT_TRUE(area(TestPartsScene::kCommandArea));

  // A picker's choice removes it.
  ASSERT_TRUE(s.tap("PickerString"));
  s.h.advance(0.5);
  ASSERT_TRUE(g->getChildByTag(TestPartsScene::kStringPickerTag));
  s.picture("gallery_picker_string");
  g->getChildByTag(TestPartsScene::kStringPickerTag)->removeFromParent();

  ASSERT_TRUE(s.tap("Popup3"));
  EXPECT_TRUE(s.waitForText("Other", 2));
  s.picture("gallery_popup3");
  ASSERT_TRUE(s.tap("Other"));
  s.h.advance(0.5);

  // "DebugOpenTextBox" with no box on screen only counts nodes.
  ASSERT_TRUE(s.tap("DebugOpenTextBox"));
  bool counted = false;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // number that follows is left unchecked.
  for (auto& l : s.h.device().logLines()) counted |= l.message.rfind("Total Nodes: ", 0) == 0;
  EXPECT_TRUE(counted);

  ASSERT_TRUE(s.tap("TestPage"));
  s.h.advance(0.5);
  EXPECT_TRUE(area(TestPartsScene::kPageArea));
  EXPECT_FALSE(area(TestPartsScene::kCommandArea));
  s.picture("gallery_test_page");
  auto* page =
      dynamic_cast<PageLayer*>(g->getChildByTag(TestPartsScene::kPageArea)->children()[0].get());
  ASSERT_TRUE(page);
  // Its first button checks the first option of the read-only radio group and disables the
  // string picker's field.
  auto* radio = dynamic_cast<RadioButton*>(page->getMainItemNode(9));
  ASSERT_TRUE(radio);
  // The group starts at index 2, so the 0 read after the tap can only come from the button.
  EXPECT_EQ(radio->selectedIndex(), 2);
  auto* button = s.find<engine::MenuItem>(page->getMainItemNode(5));
  ASSERT_TRUE(button);
  s.tapNode(button);
  s.h.advance(0.5);
  EXPECT_EQ(radio->selectedIndex(), 0);
  engine::SpriteItem* field = PageLayer::getPickerItem(page->getMainItemNode(13));
  ASSERT_TRUE(field);
  EXPECT_FALSE(field->enabled());

  // The controls log what was chosen: the radio's row, the pickers' choices as they opened.
  auto logged = [&](const char* line) { return s.h.device().logged("TestPartsScene", line); };
  auto* choices = dynamic_cast<RadioButton*>(page->getMainItemNode(7));
  ASSERT_TRUE(choices);
  // The rows carry consecutive tags from kMenuTag on, so adding 2 reaches the third row, which is
  // logged as index 2.
  engine::Node* row = choices->getChildByTag(RadioButton::kMenuTag + 2);
  ASSERT_TRUE(row);
  s.tapNode(s.find<engine::MenuItem>(row));
  s.h.advance(0.5);
  EXPECT_TRUE(logged("handler_radio index=2"));
  // The page's first button has disabled this field, so it is enabled again before the loop opens
  // its picker.
  field->setEnabled(true);
  // Each picker is opened from its field and closed with the choice untouched, so the logged
  // values are the ones it opened with. The wait after closing matters because find takes
  // whichever PickerFrame is on the stage: the first must be gone before the second is looked for.
  for (int item : {13, 15}) {
    PageLayer::getPickerItem(page->getMainItemNode(item))->activate();
    s.h.advance(0.5);
    auto* picker = s.find<PickerFrame>();
    ASSERT_TRUE(picker) << "item " << item;
    picker->onClose();
    s.h.advance(1);
  }
  EXPECT_TRUE(logged("handler_picker_string index=1"));
  EXPECT_TRUE(logged("handler_picker_number value=10"));

  g->onClick12();
  s.h.advance(0.5);
  EXPECT_TRUE(area(TestPartsScene::kSwipeArea));
  s.picture("gallery_swipe");
  // A drag that ends between two colour pages settles on the nearer one.
  auto* scroll = dynamic_cast<ScrollLayer*>(
      g->getChildByTag(TestPartsScene::kSwipeArea)->getChildByTag(TestPartsScene::kSwipeScroll));
  ASSERT_TRUE(scroll);
  scroll->getScrollLayer()->setPosition({-700, 0});
  // The end of a drag is reported directly to the controller, with the layer placed by hand. At
  // -700 the layer is 380 from -1080 but 700 from 0, so it has to settle at -1080.
  g->swipeController->cellDidScrollDone(false, 0);
  s.h.advance(1.5);
  EXPECT_FLOAT_EQ(scroll->getScrollLayer()->position().x, -1080);

  ASSERT_TRUE(s.tap("<TestPartsScene クリックで戻る>"));
  EXPECT_TRUE(s.waitForText(s.h.printer().scanKey(), 5));
}

// Counts the key messages sent since launch: 7 bytes long with 0x00 and 0x02 at positions 3 and 4.
// The size is tested first, so shorter messages are never indexed. As the total only grows,
// callers compare two readings.
int menuPresses(Scenes& s) {
  int n = 0;
  for (auto& m : s.h.java().sent) n += m.size() == 7 && m[3] == 0x00 && m[4] == 0x02;
  return n;
}

TEST(LinkScene, StartConnectsAndPressesMenuOnceASecondUntilStop) {
  Scenes s;
  TestSampleScene* t = s.show<TestSampleScene>(&TestSampleScene::createScene);
  ASSERT_TRUE(t);
  ASSERT_TRUE(s.tap("Start"));
  ASSERT_TRUE(s.waitForText("CONNECTED", 10));
  ASSERT_TRUE(s.h.runUntil([&] { return t->count >= 3; }, 10));
  s.picture("link_scene");
  int before = menuPresses(s);
  s.h.advance(3);
  // Depending on where the window falls between two presses, 3 s can hold one more or one fewer
  // than 3.
  EXPECT_NEAR(menuPresses(s) - before, 3, 1);
  // A second Start while the loop runs does nothing: the link stays and the loop goes on.
  const size_t connects = s.h.java().connectTimes.size();
  ASSERT_TRUE(s.tap("Start"));
  int counted = t->count;
  before = menuPresses(s);
  s.h.advance(3);
  EXPECT_TRUE(s.h.printer().connected());
  EXPECT_EQ(s.h.java().connectTimes.size(), connects) << "the link was made again";
  // A second loop running beside the first would add about 6 in these 3 s, well outside the
  // tolerance.
  EXPECT_NEAR(t->count - counted, 3, 1);
  EXPECT_NEAR(menuPresses(s) - before, 3, 1);
  ASSERT_TRUE(s.tap("Stop"));
  int count = t->count;
  EXPECT_TRUE(s.h.runUntil([&] { return !s.h.printer().connected(); }, 10));
  s.h.advance(3);
  // The count was read right after the tap on Stop, so it must not have risen during the
  // disconnection either.
  EXPECT_EQ(t->count, count);
  EXPECT_TRUE(s.waitForText("DISCONNECTED", 5));
}

TEST(LinkScene, StartWithNoPrinterFoundShowsTheErrorAndSendsNothing) {
  // The empty list leaves the harness without a printer. Scenes cannot be used here, since its
  // show() waits for a scan key.
  harness::Options o = apptest::options(false, {});
  Diagnostics d(o);
  d.launchAll();
  d.h.advance(3);
  d.h.stage().replaceScene(TestSampleScene::createScene(), 0);
  d.h.advance(0.5);
  ASSERT_TRUE(d.tap("Start"));
  EXPECT_TRUE(d.waitForText("ERROR: Printer not found!", 2));
  EXPECT_TRUE(d.h.java().sent.empty());
}

TEST(LinkScene, LeavingWhileTheLoopRunsDisconnects) {
  Scenes s;
  TestSampleScene* t = s.show<TestSampleScene>(&TestSampleScene::createScene);
  ASSERT_TRUE(t);
  ASSERT_TRUE(s.tap("Start"));
  ASSERT_TRUE(s.h.runUntil([&] { return t->count >= 2; }, 10));
  ASSERT_TRUE(s.tap("<BT Test クリックで戻る>"));
  EXPECT_TRUE(s.h.runUntil([&] { return !s.h.printer().connected(); }, 10));
  // Read only after the link is down, since a press may still go out while the scene is closing.
  int presses = menuPresses(s);
  s.h.advance(3);
  EXPECT_EQ(menuPresses(s), presses);
}

}  // namespace
}  // namespace diagtest
