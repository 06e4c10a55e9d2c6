/*
 * Drives the app as a user would: starts it with its page table, connects it to the simulated
 * printer and turns taps and drags into simulated touches. Time passes by advancing the harness,
 * and the outcome of a step is then looked up in the node tree. The page helpers find a control by
 * counting the page's stored items, scroll it into view and tap its centre. They work on the page
 * of the shown screen, so the app must be connected and a page opened first.
 */
#include "screens_fixture.h"

#include "app/start_scene.h"
#include "app/tablet_scene.h"
#include "app/top_scene.h"
#include "screens/media/batch_settings_layer.h"
#include "screens/media/media_setting_scene.h"
#include "screens/media/preset_scene.h"
#include "screens/settings/settings_scene.h"
#include "widgets/picker_frame.h"
#include "widgets/picker_wheel.h"

namespace screentest {

namespace {
// The distance a wheel is dragged for each row: three rows in pick() are a drag of 432 upwards.
constexpr float kRow = 144;

engine::Vec2 centre(engine::Node* n) {
  engine::Rect r = n->worldBox();
  return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

// Goes depth first, a parent before its children, so the front of the result is the first match in
// tree order. `from` itself can match and must not be null.
template <class T>
void collect(engine::Node* from, std::vector<T*>& out) {
  if (auto* t = dynamic_cast<T*>(from)) out.push_back(t);
  for (auto& c : from->children()) collect(c.get(), out);
}
}  // namespace

sim::Config metricTwoHeads() { return sim::Config{}; }

sim::Config imperialOneHead() {
  sim::Config c;
  c.model = "ZR-810";
  c.inch = true;
  c.fahrenheit = true;
  return c;
}

PrinterRemoteApp* Screens::launch() {
  PageTable pages;
  StatusLayer::addPages(pages);
  MediaSettingScene::addPages(pages);
  PresetScene::addPages(pages);
  SettingsScene::addPages(pages);
  auto made = std::make_unique<PrinterRemoteApp>(std::move(pages));
  // The pointer is taken before ownership moves to the harness.
  app = made.get();
  h.launch(std::move(made));
  return app;
}

bool Screens::toList() {
  launch();
  return waitForText(h.printer().scanKey(), 15);
}

bool Screens::connect() {
  if (!toList()) {
    // Printers the list leaves out are connected to directly, as the list would.
    if (!find<StartScene>()) return false;
    ctl().Connect(h.printer().scanKey());
  } else if (!tap(h.printer().scanKey())) {
    return false;
  }
  bool tablet = h.java().platform.isTablet != 0;
  bool up = tablet ? waitFor<TabletScene>(30) : waitFor<TopScene>(30);
  // The extra second runs only when both waits succeeded; the comma expression then yields true.
  return up && quiet(30) && (h.advance(1), true);
}

BatchSettingsLayer* Screens::openBatchSettings() {
  if (!tapKey("STRING_MEDIA_SETTINGS")) return nullptr;
  h.advance(1);
  if (!tapKey("STRING_BATCH_SETTINGS") || !waitFor<BatchSettingsLayer>(10)) return nullptr;
  return find<BatchSettingsLayer>();
}

ValueScreen* Screens::open(const char* groupKey, const char* rowKey) {
  if (!tapKey(groupKey)) return nullptr;
  h.advance(1);
  std::string row = text(rowKey);
  if (!waitForText(row, 5)) return nullptr;
  // Rows below the window's lower part are dragged up into view first.
  for (int i = 0; i < 6; ++i) {
    engine::Label* label = h.findLabel(row);
    // A centre at 300 or lower counts as out of reach, and each drag is 800 long. After six drags
    // the tap is tried wherever the row stands.
    if (!label || centre(label).y > 300) break;
    drag({540, 500}, {540, 1300});
    h.advance(1.5);
  }
  if (!h.tapLabel(row)) return nullptr;
  return shownScreen();
}

ValueScreen* Screens::shownScreen(double seconds) {
  // Looked up anew after every frame: a wait may destroy the screen seen before it.
  auto shown = [this]() -> ValueScreen* {
    auto* s = dynamic_cast<ValueScreen*>(screen());
    return s && s->page() ? s : nullptr;
  };
  h.runUntil([&] { return shown() && !h.stage().inTransition() && !indicatorShown(); }, seconds);
  if (shown()) h.advance(0.5);
  return shown();
}

int Screens::itemIndex(int type, int n) {
  PageLayer* shown = page();
  if (!shown) return -1;
  // n goes down only on a matching type, because && skips it otherwise: for n = 1 and the types
  // button, text, button, index 0 lowers n to 0 and index 2 is returned.
  for (int i = 0; const PageLayer::StoreData* d = shown->store(i); ++i)
    if (d->type == type && n-- == 0) return i;
  return -1;
}

PageLayer* Screens::page() {
  std::vector<PageLayer*> pages;
  if (BaseLayer* shown = screen()) collect(shown, pages);
  return pages.empty() ? nullptr : pages.front();
}

// The start lies 300 below the middle, which leaves room for the long upward drags. page() must
// not be null here; the scrolling methods check it first.
engine::Vec2 Screens::dragPoint() {
  // The page's left margin holds no control, so a drag there only scrolls.
  engine::Rect view = page()->worldBox();
  return {view.origin.x + 20, view.origin.y + view.size.height / 2 - 300};
}

void Screens::scrollPageTo(engine::Node* node) {
  if (!page()) return;
  engine::Rect view = page()->worldBox();
  for (int i = 0; i < 8; ++i) {
    float y = centre(node).y;
    if (y > view.origin.y + 200 && y < view.origin.y + view.size.height - 200) return;
    // y grows upwards: in a view from 0 to 1600, a centre at 100 is under the margin of 200, and a
    // drag of +600 brings it to about 700, inside the band.
    float dy = y < view.origin.y + 200 ? 600 : -600;
    drag(dragPoint(), dragPoint() + engine::Vec2{0, dy});
    h.advance(1.5);
  }
}

void Screens::scrollToEnd() {
  if (!page()) return;
  // The end is not detected: eight drags, 5600 units in all, are made whatever the page's length.
  for (int i = 0; i < 8; ++i) {
    drag(dragPoint(), dragPoint() + engine::Vec2{0, 700});
    h.advance(1.5);
  }
}

bool Screens::tapButton(int n) {
  int i = itemIndex(PageLayer::kButton, n);
  if (i < 0) return false;
  engine::Node* menu = page()->getMainItemNode(i);
  if (!menu || menu->children().empty()) return false;
  engine::Node* button = menu->children().front().get();
  scrollPageTo(button);
  tapCentre(button);
  h.advance(0.2);
  return true;
}

std::string Screens::fieldText(int n) {
  PageLayer* s = page();
  int found = 0;
  for (int i = 0; s; ++i) {
    const PageLayer::StoreData* d = s->store(i);
    if (!d) break;
    // The types from kPickerString to kPickerDecimal count as value fields, as in pick(), so the
    // same n means the same field in both.
    if (d->type < PageLayer::kPickerString || d->type > PageLayer::kPickerDecimal) continue;
    if (found++ != n) continue;
    std::vector<engine::Label*> labels;
    collect(s->getMainItemNode(i), labels);
    return labels.empty() ? "" : labels.front()->string();
  }
  return "";
}

bool Screens::pick(int n, int rows, int wheel) {
  PageLayer* s = page();
  int found = 0, index = -1;
  for (int i = 0; s; ++i) {
    const PageLayer::StoreData* d = s->store(i);
    if (!d) break;
    if (d->type >= PageLayer::kPickerString && d->type <= PageLayer::kPickerDecimal &&
        found++ == n) {
      index = i;
      break;
    }
  }
  if (index < 0) return false;
  engine::Node* field = PageLayer::getPickerItem(s->getMainItemNode(index));
  if (!field) return false;
  scrollPageTo(field);
  tapCentre(field);
  PickerFrame* picker = nullptr;
  h.runUntil(
      [&] {
        std::vector<PickerFrame*> found;
        collect(h.stage().runningScene(), found);
        picker = found.empty() ? nullptr : found.front();
        return picker != nullptr;
      },
      2);
  if (!picker) return false;
  h.advance(0.5);  // slid in
  std::vector<PickerWheel*> wheels;
  collect(picker, wheels);
  if (wheel >= static_cast<int>(wheels.size())) return false;
  // With no rows to turn, the picker is just opened and closed again.
  if (rows != 0) {
    engine::Vec2 c = centre(wheels[wheel]);
    drag(c, c + engine::Vec2{0, rows * kRow});
    h.advance(2.5);  // the fit after the release, then the snap
  }
  h.tap(picker->drum()->toWorld({picker->drum()->size().width - 60, 792}));
  // Success means that the picker has left the scene within three seconds; whether the wheel
  // landed on the wanted row is for the caller to check.
  return h.runUntil(
      [&] {
        std::vector<PickerFrame*> left;
        collect(h.stage().runningScene(), left);
        return left.empty();
      },
      3);
}

void Screens::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
  auto& t = h.stage().touches();
  // The id follows the frame count, 9150 at 2.5 seconds. A drag itself takes time, so the next one
  // gets another id.
  int id = 9000 + static_cast<int>(h.now() * 60);
  t.began(id, from);
  h.advance(1.0 / 60);
  for (int i = 1; i <= steps; ++i) {
    t.moved(id, from + (to - from) * (static_cast<float>(i) / steps));
    h.advance(1.0 / 60);
  }
  // Held still, then released: no fling.
  t.moved(id, to);
  h.advance(0.2);
  t.ended(id, to);
  h.advance(1.0 / 60);
}

void Screens::tapCentre(engine::Node* node) { h.tap(centre(node)); }

bool Screens::picture(const std::string& name) {
  engine::Size design = h.stage().designSize();
  float scale = h.pixelsPerPoint();
  if (!picture_)
    picture_ = pictures::Snapshot::create(design, {design.width * scale, design.height * scale});
  if (!picture_) return false;
  // The stage has the picture as its renderer for this one frame. It is taken off again before
  // saving, so the stage keeps no pointer to an object that Screens owns.
  h.stage().setRenderer(picture_.get());
  h.stage().setNeedsRedraw();
  h.advance(1.0 / 60);
  h.stage().setRenderer(nullptr);
  picture_->save(name + (design.width > 2000 ? "_tablet" : "_phone"));
  return true;
}

}  // namespace screentest
