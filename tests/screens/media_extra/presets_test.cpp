// Presets: the one picked is saved into and loaded from by stepping from the printer's current
// one; names stay on the phone, whatever their text; a current preset the printer did not show
// (an answer cut short) ends the operation before anything is written.
#include "app/page_ids.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "engine/text_field.h"
#include "extra_fixture.h"
#include "screens/media/preset_layer.h"
#include "services/data_ctrl_db_module.h"

namespace screentest {
namespace {

constexpr const char* kCalibration = "MENU/CALIBRATION/SETTING";

class PresetPages : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.connect());
    ASSERT_TRUE(s.tapKey("STRING_PRESET"));
    ASSERT_TRUE(
        s.h.runUntil([&] { return screen() && s.page() && !s.h.stage().inTransition(); }, 10));
    s.h.advance(0.5);
  }
  PresetLayer* screen() { return dynamic_cast<PresetLayer*>(s.screen()); }
  // Takes the preset `rows` below the one the picker opens on.
  bool pickPreset(int rows) { return s.pick(0, rows); }
  bool save() { return s.tapButton(0); }
  bool load() { return s.tapButton(1); }
  bool rename(const std::string& name) {
    screen()->onShowPopupEdit();
    if (!s.typeIntoPopup(name)) return false;
    if (!s.tapKey("STRING_POPUP_PRESET_BTN2")) return false;
    s.h.advance(0.5);
    return true;
  }
  std::vector<std::string> storedNames() {
    DataCtrlDbModule* db = s.app->getDataBase();
    db->dbInitialize("pocketdeck");
    auto names = db->getPresetNameArray(s.h.printer().scanKey());
    db->dbFinalize();
    return names;
  }

  // The preset field shows `name` whole, or up to an ellipsis, ending before its arrow.
  void expectShownBeforeTheArrow(const std::string& name, const char* when) {
    std::string shown = s.fieldText(0);
    const std::string ellipsis = "\xE2\x80\xA6";
    EXPECT_TRUE(shown == name ||
                (shown.ends_with(ellipsis) &&
                 name.starts_with(shown.substr(0, shown.size() - ellipsis.size()))))
        << when << ": " << shown;
    engine::Label* label = s.h.findLabel(shown);
    ASSERT_NE(label, nullptr) << when;
    engine::Node* field = label->parent()->parent();  // the label sits on a face of the field
    engine::Node* arrow = nullptr;
    for (auto& c : field->children())
      if (dynamic_cast<engine::Sprite*>(c.get()) && c->anchor().x == 1) arrow = c.get();
    ASSERT_NE(arrow, nullptr) << when;
    EXPECT_LT(label->worldBox().maxX(), arrow->worldBox().minX())
        << when << ": \"" << shown << "\" runs under the field's arrow";
  }

  Extra s{GetParam()};
};

TEST_P(PresetPages, SaveAndLoadStepFromTheCurrentPresetToThePickedOne) {
  ASSERT_EQ(s.h.printer().currentPreset(), 0);
  s.h.printer().setValue(kCalibration, 300);
  ASSERT_TRUE(pickPreset(5));
  EXPECT_EQ(screen()->selectedPreset, 5);
  EXPECT_EQ(s.fieldText(0), "NAME6");
  EXPECT_TRUE(s.h.device().logged("screens", "callback from picker1 index=5"));
  ASSERT_TRUE(save());
  ASSERT_TRUE(s.quiet(60));
  EXPECT_EQ(s.h.printer().currentPreset(), 5);
  EXPECT_TRUE(s.h.device().logged("screens", "CommandPresetSave Callback(0)"));

  // Back from 5 to 1 goes forward round the end of the list.
  s.h.printer().setValue(kCalibration, 100);
  ASSERT_TRUE(pickPreset(-4));
  ASSERT_EQ(screen()->selectedPreset, 1);
  ASSERT_TRUE(load());
  ASSERT_TRUE(s.quiet(60));
  EXPECT_EQ(s.h.printer().currentPreset(), 1);

  ASSERT_TRUE(pickPreset(4));
  ASSERT_TRUE(load());
  ASSERT_TRUE(s.quiet(60));
  EXPECT_EQ(s.h.printer().currentPreset(), 5);
  EXPECT_EQ(s.h.printer().value(kCalibration), 300) << "preset 6 kept what was saved into it";
  EXPECT_TRUE(s.h.device().logged("screens", "CommandPresetLoad Callback(0)"));
  EXPECT_FALSE(BaseLayer::mIsErrorPopup);
}

TEST_P(PresetPages, NamesAreKeptOnThePhoneAsTyped) {
  const std::string names[] = {"Vinyl 'matt' \"50%\"; DROP TABLE TBL_presetData;--",
                               "光沢フィルム ✓ إعلان", ""};
  const int preset = 2;
  ASSERT_TRUE(pickPreset(preset));
  size_t keys = s.keysSent();
  for (const std::string& name : names) {
    ASSERT_TRUE(rename(name));
    std::vector<std::string> stored = storedNames();
    ASSERT_EQ(stored.size(), 8u);
    EXPECT_EQ(stored[preset], name);
    EXPECT_EQ(stored[preset + 1], "NAME4") << "the other presets keep theirs";
  }
  EXPECT_EQ(s.keysSent(), keys) << "a name is not the printer's";

  // The page built again after a rename shows so long a name clear of the field's arrow.
  ASSERT_TRUE(rename(names[0]));
  expectShownBeforeTheArrow(names[0], "renamed");

  // A screen opened again reads them back as they were typed.
  BaseLayer::movePage(page::kPreset, 0, s.screen()->ownerLayer);
  ASSERT_TRUE(
      s.h.runUntil([&] { return screen() && screen()->selectedPreset < 0 && s.page(); }, 10));
  s.h.advance(1);
  ASSERT_TRUE(pickPreset(preset));
  EXPECT_EQ(screen()->getPresetNameList()[preset], names[0]);
  expectShownBeforeTheArrow(names[0], "picked");
}

// The editor takes no more of a name than is kept, in whole characters, so the name read back
// is the one the field showed.
TEST_P(PresetPages, ANameIsTakenOnlyAsFarAsItIsKept) {
  ASSERT_TRUE(pickPreset(1));
  const std::string kept(254, 'y'), typed = kept + "\xC3\xA9" + "zz";  // é would end at 256
  screen()->onShowPopupEdit();
  ASSERT_TRUE(s.typeIntoPopup(typed));
  EXPECT_EQ(s.find<engine::TextField>()->text(), kept);
  ASSERT_TRUE(s.tapKey("STRING_POPUP_PRESET_BTN2"));
  s.h.advance(0.5);
  EXPECT_EQ(storedNames()[1], kept);
  screen()->onShowPopupEdit();
  s.h.advance(0.2);
  EXPECT_EQ(s.find<engine::TextField>()->text(), kept) << "the editor opens on what was kept";
}

TEST_P(PresetPages, NothingPickedAsksForAPresetAndSendsNothing) {
  EXPECT_EQ(s.fieldText(0), s.text("STRING_PRESET_TXT3")) << "the field asks for a pick";
  size_t keys = s.keysSent();
  ASSERT_TRUE(save());
  EXPECT_TRUE(s.waitForKey("STRING_POPUP_PRESET_MSG1", 5));
  ASSERT_TRUE(s.tapKey("STRING_POPUP_PRESET_BTN2"));
  s.h.advance(2);
  EXPECT_EQ(s.keysSent(), keys);
  EXPECT_EQ(s.h.printer().currentPreset(), 0);
}

TEST_P(PresetPages, ACurrentPresetCutShortByAnErrorWritesNoPreset) {
  s.h.printer().setValue(kCalibration, 300);
  ASSERT_TRUE(pickPreset(3));
  // The printer stops at a prompt while the screen reads the current preset.
  s.h.printer().setLinkDelay(0.3);
  ASSERT_TRUE(save());
  s.h.advance(0.3);
  s.h.printer().raiseError(sim::ErrorScreen::PressEnter);
  ASSERT_TRUE(s.h.runUntil([&] { return BaseLayer::mIsErrorPopup; }, 15));
  // What an answer that ends the waiting operation does.
  s.ctl().setInterruptResult(screen(), true);
  s.h.printer().clearError();
  s.h.printer().setLinkDelay(0);
  s.h.advance(15);
  EXPECT_FALSE(s.indicatorShown());
  EXPECT_EQ(s.h.printer().currentPreset(), 0) << "nothing saved, into no preset";
  s.h.advance(65);
  EXPECT_EQ(s.h.printer().cursor(), "");
}

// The user opens and closes the front cover while a save walks the printer's menus, answers its
// popup with Close and taps Save again. The save goes on with the page busy, the second tap starts
// nothing, and wherever in the walk the cover opens, no preset but the picked one changes.
TEST_P(PresetPages, ACoverOpenedDuringASaveChangesOnlyThePickedPreset) {
  constexpr int kPicked = 3;
  constexpr int kTimings = 12;
  constexpr double kTimingStep = 0.0625;
  constexpr double kMenuFallsBack = 65;
  constexpr double kSaveEnds = 20;
  const int before = s.h.printer().value(kCalibration);
  const std::string close = s.text("STRING_POPUP_LAYER_BASE_BTN1");
  const std::string kWaiter = "a panel waiter";
  s.h.printer().setLinkDelay(0.05);
  for (int timing = 0; timing < kTimings; ++timing) {
    SCOPED_TRACE("cover opened " + std::to_string(timing * kTimingStep) + " s after the tap");
    if (!screen()) {  // an error told on the way took the user home
      BaseLayer::movePage(page::kPreset, 0, s.screen()->ownerLayer);
      ASSERT_TRUE(
          s.h.runUntil([&] { return screen() && s.page() && !s.h.stage().inTransition(); }, 10));
      s.h.advance(0.5);
    }
    if (screen()->selectedPreset != kPicked) {
      ASSERT_TRUE(pickPreset(kPicked));
    }
    if (s.h.printer().cursor() != "") s.h.advance(kMenuFallsBack);
    std::vector<int> held;
    for (int p = 0; p < PresetLayer::kPresets; ++p)
      held.push_back(s.h.printer().presetValue(p, kCalibration));
    s.h.printer().setValue(kCalibration, before + 10 * (timing + 1));
    ASSERT_TRUE(save());
    s.h.advance(timing * kTimingStep);
    s.h.printer().setCover(sim::Cover::Front, true);
    s.h.runUntil([] { return BaseLayer::mIsErrorPopup; }, 3);
    s.h.printer().setCover(sim::Cover::Front, false);
    s.h.advance(0.5);
    s.h.tapLabel(close);
    save();
    // Until the save ends, the page shows it busy whenever no popup stands over it.
    bool idleLooking = false;
    s.h.runUntil(
        [&] {
          for (const auto& holder : s.ctl().holders())
            idleLooking = idleLooking || (holder.node == screen() && holder.what == kWaiter &&
                                          !BaseLayer::mIsErrorPopup && !s.indicatorShown());
          return false;
        },
        kSaveEnds);
    EXPECT_FALSE(idleLooking) << "the page looked idle while its save ran";
    for (int p = 0; p < PresetLayer::kPresets; ++p) {
      if (p != kPicked) {
        EXPECT_EQ(s.h.printer().presetValue(p, kCalibration), held[p]) << "preset " << p + 1;
      }
    }
    s.h.advance(1);
    s.h.tapLabel(close);  // an error the save ended with
    s.h.advance(1);
  }
}

// The sprite under `node` that shows `picture`, or null.
engine::Sprite* spriteShowing(engine::Node* node, engine::Texture* picture) {
  if (!node) return nullptr;
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  if (sprite && sprite->texture() == picture) return sprite;
  for (const auto& child : node->children())
    if (engine::Sprite* found = spriteShowing(child.get(), picture)) return found;
  return nullptr;
}

TEST_P(PresetPages, ArrowsStandInTheFieldAndBesideTheButtons) {
  engine::Pictures& pictures = s.h.stage().pictures();
  PageLayer* page = s.page();
  ASSERT_NE(page, nullptr);
  auto item = [&](int type, int n) {
    return PageLayer::getPickerItem(page->getMainItemNode(s.itemIndex(type, n)));
  };
  engine::Node* field = item(PageLayer::kPickerString, 0);
  engine::Node* saveButton = item(PageLayer::kButton, 0);
  engine::Node* loadButton = item(PageLayer::kButton, 1);
  ASSERT_TRUE(field && saveButton && loadButton);
  // Which edge of the arrow stands how far from which edge of its item.
  struct Arrow {
    const char* picture;
    engine::Node* beside;
    bool arrowLeftEdge, fromItemRight;
    float offset;
  };
  for (const Arrow& a : {Arrow{"images/img_arrow3.png", field, false, true, -30},
                         Arrow{"images/img_arrow1.png", saveButton, true, true, 14},
                         Arrow{"images/img_arrow2.png", loadButton, false, false, -14}}) {
    engine::Texture* picture = pictures.get(a.picture);
    ASSERT_NE(picture, pictures.placeholder()) << a.picture;
    engine::Sprite* arrow = spriteShowing(page, picture);
    ASSERT_NE(arrow, nullptr) << a.picture;
    engine::Rect box = arrow->worldBox(), by = a.beside->worldBox();
    EXPECT_NEAR(box.origin.y + box.size.height / 2, by.origin.y + by.size.height / 2, 1)
        << a.picture << " is centred on its item";
    float edge = box.origin.x + (a.arrowLeftEdge ? 0 : box.size.width);
    float from = by.origin.x + (a.fromItemRight ? by.size.width : 0);
    EXPECT_NEAR(edge - from, a.offset, 1) << a.picture;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PresetPages, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace screentest
