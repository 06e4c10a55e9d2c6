/*
 * Drives the whole app against the simulated printer for the media screen tests. Launching
 * registers the pages and connecting picks the printer from the scan list, after which the other
 * helpers can find nodes on the stage and touch them. Waits run the harness clock forward, and
 * most helpers report failure as false so that a test can assert on them.
 */
#include "extra_fixture.h"

#include "app/tablet_scene.h"
#include "app/top_scene.h"
#include "engine/text_field.h"
#include "screens/media/base_point_scene.h"
#include "screens/media/media_setting_scene.h"
#include "screens/media/preset_scene.h"
#include "screens/settings/settings_scene.h"
#include "widgets/picker_frame.h"
#include "widgets/picker_wheel.h"

namespace screentest {

namespace {
// Drag distance for one wheel row: turning by 2 rows drags 288, and a negative count drags the
// other way.
constexpr float kRow = 144;
constexpr size_t kKeyPacket = 7;

engine::Vec2 centre(engine::Node* n) {
  engine::Rect r = n->worldBox();
  return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}
}  // namespace

PrinterRemoteApp* Extra::launch() {
  PageTable pages;
  StatusLayer::addPages(pages);
  MediaSettingScene::addPages(pages);
  PresetScene::addPages(pages);
  BasePointScene::addPages(pages);
  SettingsScene::addPages(pages);
  auto made = std::make_unique<PrinterRemoteApp>(std::move(pages));
  // The plain pointer is taken before ownership moves to the harness; it stays for the tests' use
  // and must not be deleted.
  app = made.get();
  h.launch(std::move(made));
  return app;
}

bool Extra::connect() {
  launch();
  if (!waitForText(h.printer().scanKey(), 15) || !tap(h.printer().scanKey())) return false;
  bool tablet = h.java().platform.isTablet != 0;
  bool up = tablet ? waitFor<TabletScene>(30) : waitFor<TopScene>(30);
  // The comma expression lets one more second pass once the link is quiet, then yields true.
  return up && quiet(30) && (h.advance(1), true);
}

size_t Extra::keysSent() {
  size_t n = 0;
  // Presses and releases both count, so one held arrow adds two.
  for (auto& m : h.java().sent) n += m.size() == kKeyPacket;
  return n;
}

bool Extra::openBasePoint() {
  BaseLayer* s = top();
  if (!s) return false;
  engine::Node* header = s->getChildByTag(BaseLayer::kHeaderTag);
  if (!header) return false;
  engine::Node* toggle =
      header->getChildByTag(BaseLayer::kHeaderRightMenuTag)->getChildByTag(BaseLayer::kToggleTag);
  tapNode(toggle);
  engine::Node* panel = s->getChildByTag(BaseLayer::kShortcutPanelTag);
  // Waits until the panel has stopped moving, since a tap aims at the button's position at that
  // moment.
  if (!h.runUntil([&] { return panel && !panel->runningActions(); }, 20)) return false;
  // The base point is the panel's first button.
  engine::Node* button = panel->getChildByTag(1000)->getChildByTag(2000);
  tapNode(button);
  return h.runUntil(
      [&] {
        return dynamic_cast<ScreenLayer*>(screen()) && !h.stage().inTransition() &&
               !indicatorShown();
      },
      20);
}

void Extra::press(engine::Node* node) {
  at_ = centre(node);
  // The id comes from the clock in sixtieths, so later presses get new ids: at 2.5 it is 7000 +
  // 150 = 7150.
  finger_ = 7000 + static_cast<int>(h.now() * 60);
  h.stage().touches().began(finger_, at_);
  h.advance(1.0 / 60);
}

void Extra::lift() {
  // Ends the touch with the id and point stored by the press, so a press must come first.
  h.stage().touches().ended(finger_, at_);
  h.advance(1.0 / 60);
}

bool Extra::turnPicker(int rows) {
  PickerFrame* picker = nullptr;
  h.runUntil([&] { return (picker = find<PickerFrame>()) != nullptr; }, 3);
  if (!picker) return false;
  h.advance(0.5);
  // Zero rows confirms the value the picker opened with.
  if (rows != 0) {
    auto* wheel = find<PickerWheel>(picker);
    if (!wheel) return false;
    engine::Vec2 c = centre(wheel);
    drag(c, c + engine::Vec2{0, rows * kRow});
    h.advance(2.5);
  }
  h.tap(picker->drum()->toWorld({picker->drum()->size().width - 60, 792}));
  return h.runUntil([&] { return find<PickerFrame>() == nullptr; }, 3);
}

bool Extra::typeIntoPopup(const std::string& text) {
  auto* box = find<engine::TextField>();
  if (!box) return false;
  h.advance(0.2);
  // The tap comes before the keys so that the field can take the typing.
  tapNode(box);
  for (size_t i = 0; i < box->text().size(); ++i)
    h.stage().keyboard().pressed(engine::Keyboard::Key::Backspace);
  h.stage().keyboard().typed(text);
  h.advance(0.1);
  return true;
}

}  // namespace screentest
