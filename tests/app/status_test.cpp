// The status screen: low-ink warnings, an ink error drawn and cleared, the waste bottle and the
// sheet length, in both layouts; and the ink tables it draws from.
#include "app/ink_tables.h"
#include "app/status_layer.h"
#include "app/top_scene.h"
#include "app_fixture.h"
#include "engine/menu.h"
#include "widgets/scroll_layer.h"

namespace apptest {
namespace {

engine::Node* block(StatusLayer& s, int tag) {
  auto* list = dynamic_cast<ScrollLayer*>(s.getChildByTag(StatusLayer::kListTag));
  return list->getScrollLayer()->getChildByTag(tag);
}
engine::MenuItem* slot(StatusLayer& s, int i) {
  engine::Node* menu =
      block(s, StatusLayer::kInkBlockTag)->getChildByTag(StatusLayer::kSlotMenuTag + i);
  return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(StatusLayer::kSlotItemTag + i))
              : nullptr;
}
float bar(StatusLayer& s, int i) { return slot(s, i)->children().at(1)->size().height; }

class Status : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(a.connect());
    if (!GetParam()) {
      ASSERT_TRUE(a.tapKey("STRING_STATUS"));
    }
    ASSERT_TRUE(a.waitFor<StatusLayer>(20));
    ASSERT_TRUE(a.h.runUntil([&] { return slot(*status(), 7) != nullptr; }, 30));
    ASSERT_TRUE(a.quiet());
  }
  StatusLayer* status() { return a.find<StatusLayer>(); }
  static sim::Config config() {
    sim::Config c;
    c.inkLevels = {10, 20, 80, 80, 80, 80, 80, 80};
    c.wasteBottle = 80;
    return c;
  }
  App a{options(GetParam(), {config()})};
};

TEST_P(Status, LowInkBlinksAndTellsItsColour) {
  EXPECT_TRUE(slot(*status(), 0)->enabled()) << "10 % is low";
  EXPECT_EQ(slot(*status(), 0)->children().size(), 3u) << "picture, bar, warning";
  EXPECT_FALSE(slot(*status(), 1)->enabled()) << "20 % is not";
  EXPECT_TRUE(a.h.findLabel("80%"));
  a.tapNode(slot(*status(), 0));
  EXPECT_TRUE(a.waitForText("YE: " + a.text("STRING_ERR_INK"), 3));
}

TEST_P(Status, AnInkErrorEmptiesTheFlaggedSlotUntilItIsCleared) {
  a.h.printer().raiseError(sim::ErrorScreen::InkSlotBlinking, "2");
  ASSERT_TRUE(a.h.runUntil([&] { return bar(*status(), 1) == 0; }, 30)) << "slot 2 drawn empty";
  EXPECT_TRUE(status()->inkErrorShown);
  a.h.printer().clearError();
  ASSERT_TRUE(a.h.runUntil([&] { return !status()->inkErrorShown; }, 30));
  EXPECT_EQ(bar(*status(), 1), 50) << "the level read anew";
}

INSTANTIATE_TEST_SUITE_P(Layouts, Status, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

TEST(InkTables, SlotsAndErrorNamesFollowTheInkSetAndTheSlotCount) {
  using app::ink::errorName;
  using app::ink::slotsFor;
  struct Case {
    int type, slots;
    size_t entries;
    const char* firstPicture;
    std::vector<std::string> names;  // slots 1 to 4
  };
  const Case cases[] = {
      {4, 8, 8, "images/img_status_ye.png", {"YE", "Lc", "CY", "Wh"}},
      {3, 4, 8, "images/img_status_ye.png", {"YE", "Lc", "CY", "MG"}},
      {2, 4, 4, "images/img_status_cy_4c.png", {"CY", "MG", "YE", "BK"}},
      // The names follow the slots shown, which for ink 9 on four slots start with yellow.
      {9, 4, 4, "images/img_status_ye_4c.png", {"YE", "MG", "CY", "BK"}},
      {9, 8, 8, "images/img_status_ye.png", {"YE", "YE", "MG", "MG"}},
      {7, 8, 8, "images/img_status_or.png", {"??", "??", "??", "??"}},
      {13, 8, 8, "images/img_status_cc.png", {"CC", "MG", "CY", "LK"}},
      {0, 8, 8, "images/img_status_na.png", {"??", "??", "??", "??"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ink " << c.type << " on " << c.slots << " slots");
    auto row = slotsFor(c.type, c.slots);
    ASSERT_EQ(row.size(), c.entries);
    EXPECT_EQ(row.front().picture, c.firstPicture);
    EXPECT_EQ(row.back().bar, (engine::Color4B{0, 0, 0, 255})) << "the last slot is black";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(errorName(c.type, c.slots, i), c.names[i]);
  }
  EXPECT_EQ(errorName(9, 4, 5), "") << "no slot 6 on a 4-slot printer";
  EXPECT_EQ(errorName(4, 8, 8), "");
}

// The waste read fails on the information page: the printer falls silent there, or a motor
// error's popup ends the read. Neither is an empty bottle, nor the level it might have seen.
TEST(StatusValues, AFailedWasteReadShowsNoLevel) {
  struct Case {
    const char* name;
    std::function<void(sim::Printer&)> fault;
  };
  const Case cases[] = {
      {"silent", [](sim::Printer& p) { p.setSilent(true); }},
      {"motor error", [](sim::Printer& p) { p.raiseError(sim::ErrorScreen::MotorError, "0123"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App a(options(false));
    ASSERT_TRUE(a.connect());
    ASSERT_TRUE(a.tapKey("STRING_STATUS"));
    ASSERT_TRUE(a.h.runUntil([&] { return a.h.printer().cursor() == "INFO 1"; }, 20));
    c.fault(a.h.printer());
    ASSERT_TRUE(a.waitForText("---", 20)) << ::testing::PrintToString(a.h.visibleTexts());
    EXPECT_TRUE(BaseLayer::mIsErrorPopup) << "the user is told";
    EXPECT_FALSE(a.h.findLabel("0%"));
    EXPECT_FALSE(a.h.findLabel("30%")) << "a level seen before the read failed is no level";
    a.h.printer().setSilent(false);
    a.h.printer().clearError();
    a.h.advance(30);  // the screen's later reads answer before it goes
  }
}

// A phone's status page is a scene of its own. When it opens on a printer that is not initialised
// (here the connection's quick initialisation gave up on a printer left in its menu; a power-on
// from the shortcut panel starts one over as well), it shows nothing, but it must still offer the
// way back to the main menu, which initialises the printer before it opens a page again.
TEST(StatusGate, APhonePageOnAPrinterNotInitialisedStillLeadsBack) {
  constexpr uint16_t kMenuKey = 0x0002;
  App a(options(false));
  a.launch();
  ASSERT_TRUE(a.waitForText(a.h.printer().scanKey(), 15));
  a.h.printer().pressKey(kMenuKey);
  ASSERT_TRUE(a.tap(a.h.printer().scanKey()));
  ASSERT_TRUE(a.mainMenuSettles());
  ASSERT_FALSE(a.ctl().initialized) << "the quick initialisation gives up in a menu";

  BaseLayer::movePage(0, 0, nullptr);  // as the developer tour's status step does
  ASSERT_TRUE(a.waitFor<StatusLayer>(5));
  a.h.advance(1);
  EXPECT_FALSE(a.h.findLabel(a.text("STRING_STATUS_INK_REMAIN"))) << "nothing is read";
  EXPECT_FALSE(a.indicatorShown());
  engine::Node* header = a.find<StatusLayer>()->getChildByTag(BaseLayer::kHeaderTag);
  engine::Node* left = header ? header->getChildByTag(BaseLayer::kHeaderLeftMenuTag) : nullptr;
  auto* back = left ? a.find<engine::MenuItem>(left) : nullptr;
  ASSERT_TRUE(back) << "a blank page with no way out";
  a.tapNode(back);
  EXPECT_TRUE(a.waitFor<TopScene>(5));
}

}  // namespace
}  // namespace apptest
