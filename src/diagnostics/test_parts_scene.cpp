// The gallery's scene and its command list.
#include "diagnostics/test_parts_scene.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "diagnostics/developer_scene.h"
#include "engine/device.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "printer/bridge/indicator_plugin.h"
#include "widgets/active_menu_layer.h"
#include "widgets/collapsible_text_box_layer.h"
#include "widgets/picker_decimal_layer.h"
#include "widgets/picker_layer.h"
#include "widgets/popup_plugin.h"
#include "widgets/radio_button.h"

namespace {
constexpr const char* kTag = "TestPartsScene";
constexpr engine::Color4B kCommandColour{100, 100, 100, 255};
constexpr engine::Color4B kPageColour{242, 242, 242, 255};
constexpr engine::Color4B kSwipeColour{128, 128, 128, 255};
constexpr float kMenuMargin = 200;
constexpr float kBoxMargin = 40, kBoxHeight = 80, kHeaderHeight = 90;
constexpr float kIndicatorSeconds = 3;
constexpr int kOpen = 1;

const std::vector<std::string> kSampleFrames{"images/animation/animation_sample_0.png",
                                             "images/animation/animation_sample_1.png",
                                             "images/animation/animation_sample_2.png"};

const char* kLongSample =
    "これはウィジェットを確かめるための長い説明文です。折りたたみ式のボックスを開くと、"
    "この文章が下に現れます。文章が長いときにも、行が正しく折り返されて、"
    "ボックスの高さが中身に合うことを確かめてください。";

std::vector<std::string> lines(const char* prefix, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Opens every visible help box below `node`; the number of nodes visited.
int openEveryBox(engine::Node* node) {
  int visited = 1;
  engine::logf(engine::LogLevel::Debug, kTag, " %s", typeid(*node).name());
  if (auto* box = dynamic_cast<CollapsibleTextBoxLayer*>(node); box && box->visible()) {
    engine::Node* header = box->getChildByTag(CollapsibleTextBoxLayer::kHeaderTag);
    engine::Node* menu =
        header ? header->getChildByTag(CollapsibleTextBoxLayer::kMenuTag) : nullptr;
    if (auto* toggle = dynamic_cast<engine::ToggleItem*>(
            menu ? menu->getChildByTag(CollapsibleTextBoxLayer::kToggleTag) : nullptr)) {
      toggle->setSelectedIndex(kOpen);
      box->onOpenClose(toggle);
    }
  }
  auto children = node->children();
  for (auto& child : children) visited += openEveryBox(child.get());
  return visited;
}
}  // namespace

engine::Scene* TestPartsScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (auto* layer = engine::make<TestPartsScene>()) scene->addChild(layer);
  return scene;
}

bool TestPartsScene::init() {
  if (!engine::Layer::init()) return false;
  float titleHeight = diagnostics::addTitle(this, "<TestPartsScene クリックで戻る>");
  engine::Size visible = diagnostics::visibleSize();
  engine::Size area{visible.width, visible.height - titleHeight};
  const std::pair<int, engine::Color4B> areas[] = {
      {kCommandArea, kCommandColour}, {kPageArea, kPageColour}, {kSwipeArea, kSwipeColour}};
  for (auto [tag, colour] : areas) {
    auto* layer = engine::ColorLayer::create(colour, area);
    layer->setVisible(tag == kCommandArea);
    addChild(layer, 0, tag);
  }
  createCommandLayer();
  createPageLayer();
  createSwipeLayer();
  return true;
}

void TestPartsScene::menuCloseCallback(engine::Object*) { diagnostics::backToStart(); }

void TestPartsScene::createCommandLayer() {
  using Handler = void (TestPartsScene::*)();
  const std::pair<const char*, Handler> commands[] = {
      {"ActiveMenu", &TestPartsScene::onClick1},
      {"CollapsibleTextBox", &TestPartsScene::onClick2},
      {"PickerString", &TestPartsScene::onClick3},
      {"PickerNumber", &TestPartsScene::onClick3_2},
      {"PickerDecimal", &TestPartsScene::onClick4},
      {"Popup1", &TestPartsScene::onClick5},
      {"Popup2", &TestPartsScene::onClick6},
      {"Popup3", &TestPartsScene::onClick7},
      {"Popup4", &TestPartsScene::onClick13},
      {"RadioButton", &TestPartsScene::onClick8},
      {"Buttons", &TestPartsScene::onClick9},
      {"TestPage", &TestPartsScene::onClick10},
      {"PopupEdit", &TestPartsScene::onClick11},
      {"SwipeTest", &TestPartsScene::onClick12},
      {"IndicatorTest", &TestPartsScene::onClick15},
      {"DebugOpenTextBox", &TestPartsScene::onClick14},
  };
  std::vector<std::pair<std::string, engine::MenuItem::Callback>> items;
  for (auto [title, handler] : commands)
    items.push_back({title, [this, h = handler](engine::Object*) { (this->*h)(); }});
  diagnostics::addCommandMenu(getChildByTag(kCommandArea), items);
}

void TestPartsScene::showArea(int tag) {
  for (int area : {kCommandArea, kPageArea, kSwipeArea})
    if (engine::Node* n = getChildByTag(area)) n->setVisible(area == tag);
}

void TestPartsScene::addPopup(engine::Node* popup) { addChild(popup, diagnostics::kPopupZ); }

void TestPartsScene::onClick1() {
  static const std::vector<std::string> sub1 = lines("Sub1_", 32), sub4 = lines("Sub4_", 4);
  auto toPicker = [this](engine::Object*) { onClick4(); };
  std::vector<ActiveMenuLayer::_st_activemenu_item> rows1, rows4;
  for (const std::string& s : sub1) rows1.push_back({s.c_str(), toPicker});
  for (const std::string& s : sub4) rows4.push_back({s.c_str(), toPicker});
  std::vector<ActiveMenuLayer::_st_activemenu_list> rows{
      {nullptr, "Main1", {}, rows1},
      {nullptr, "Main2", toPicker, {}},
      {nullptr, "Main3", toPicker, {}},
      {nullptr, "Main4", [this](engine::Object*) { onClick5(); }, rows4},
      {nullptr, "Main5", [this](engine::Object*) { onClick6(); }, {}},
  };
  engine::Size visible = diagnostics::visibleSize();
  auto* menu =
      ActiveMenuLayer::create(this, {visible.width, visible.height - kMenuMargin}, rows, false);
  menu->setPosition(diagnostics::visibleOrigin());
  addChild(menu, 0, kMenuTag);
}

void TestPartsScene::onClick2() {
  engine::Size visible = diagnostics::visibleSize();
  float width = visible.width - kBoxMargin;
  auto* body = engine::ColorLayer::create({255, 0, 0, 255}, {width, 0});
  auto* text = engine::Label::create(kLongSample, "Arial", 60, {width, 0}, engine::TextAlign::Left);
  body->setSize({width, text->size().height});
  text->setAnchor({0, 0});
  text->setPosition({0, 0});
  body->addChild(text);
  auto* header = engine::Sprite::createSolid({width, kHeaderHeight}, {255, 0, 255, 255});
  auto* box = CollapsibleTextBoxLayer::create(
      this, {width, kBoxHeight}, header, engine::Sprite::create("images/btn_plus.png"),
      engine::Sprite::create("images/btn_minus.png"), "説明文", {0, 0, 0, 255}, body,
      [](const engine::Node*, int) {});
  engine::Vec2 origin = diagnostics::visibleOrigin();
  box->setPosition({origin.x + visible.width / 2, origin.y + visible.height / 2});
  addChild(box);
}

void TestPartsScene::onClick3() {
  engine::Weak<TestPartsScene> self(this);
  auto* picker =
      PickerLayer::createString(this, true, diagnostics::visibleSize(), 3, lines("Line", 10),
                                [self](engine::Node*, int, const std::string&) {
                                  if (self)
                                    if (engine::Node* p = self->getChildByTag(kStringPickerTag))
                                      p->removeFromParent();
                                });
  picker->setPosition({0, 0});
  addChild(picker, 0, kStringPickerTag);
}

void TestPartsScene::onClick3_2() {
  engine::Weak<TestPartsScene> self(this);
  auto* picker = PickerLayer::createNumber(
      this, true, diagnostics::visibleSize(), 0, -20, 20, 2, [self](engine::Node*, int) {
        if (!self) return;
        if (engine::Node* p = self->getChildByTag(kStringPickerTag)) p->removeFromParent();
      });
  picker->setPosition({0, 0});
  addChild(picker, 0, kStringPickerTag);
}

void TestPartsScene::onClick4() {
  engine::Weak<TestPartsScene> self(this);
  auto* picker =
      PickerDecimalLayer::create(this, true, diagnostics::visibleSize(), -0.2f, -2.5f, 2.0f, 0.05f,
                                 2, [self](engine::Node*, float, int) {
                                   if (!self) return;
                                   if (engine::Node* p = self->getChildByTag(kDecimalPickerTag))
                                     p->removeFromParent();
                                 });
  picker->setPosition({0, 0});
  addChild(picker, 0, kDecimalPickerTag);
}

void TestPartsScene::onClick5() {
  std::string message = std::string(41, 'a') +
                        "ポップアップの高さが文章に合わせて変わることを確かめるための文です。" +
                        std::string(55, 'b');
  addPopup(PopupPlugin::create(message, this, "OK", [](engine::Object*) {}));
}

void TestPartsScene::onClick6() {
  addPopup(PopupPlugin::create(
      std::string(41, 'a'), this, "OK", [](engine::Object*) {}, "Cancel", [](engine::Object*) {}));
}

void TestPartsScene::onClick7() {
  addPopup(PopupPlugin::create(
      std::string(41, 'a'), this, "OK", [](engine::Object*) {}, "Cancel", [](engine::Object*) {},
      "Other", [](engine::Object*) {}));
}

void TestPartsScene::onClick13() {
  engine::logf(engine::LogLevel::Debug, kTag, "onClick13");
  addPopup(PopupPlugin::createWithImage(
      "インクがなくなりました。カートリッジを交換してください。", this, "OK",
      [](engine::Object*) {}, kSampleFrames));
}

void TestPartsScene::onClick8() {
  auto* radio = RadioButton::create(
      this, static_cast<int>(diagnostics::visibleSize().width), {"タテ", "ヨコ", "タカサ"}, 0,
      [](int) {}, false);
  radio->setAnchor({0, 0});
  addChild(radio);
}

void TestPartsScene::onClick10() {
  engine::logf(engine::LogLevel::Debug, kTag, "onClick10");
  showArea(kPageArea);
}

void TestPartsScene::onClick11() {
  engine::logf(engine::LogLevel::Debug, kTag, "onClick11");
  auto popup = std::make_shared<engine::Weak<PopupPlugin>>();
  PopupPlugin* p = PopupPlugin::createWithEditBox(
      "プリセット名を変更", this, "OK",
      [popup](engine::Object*) {
        if (*popup)
          engine::logf(engine::LogLevel::Debug, kTag, "text = %s", (*popup)->getEditText().c_str());
      },
      "Cancel", [](engine::Object*) {}, "プリセット");
  *popup = engine::Weak<PopupPlugin>(p);
  addPopup(p);
}

void TestPartsScene::onClick12() {
  engine::logf(engine::LogLevel::Debug, kTag, "onClick12");
  showArea(kSwipeArea);
}

void TestPartsScene::onClick15() {
  engine::logf(engine::LogLevel::Debug, kTag, "onClick15");
  IndicatorPlugin::show("show \n <update 2>", true);
  indicatorStep = 0;
  schedule(
      "indicatorTest", [this](float dt) { indicatorTestLoop(dt); }, kIndicatorSeconds, -1,
      kIndicatorSeconds);
}

void TestPartsScene::indicatorTestLoop(float) {
  switch (indicatorStep) {
    case 0:
      IndicatorPlugin::show("update text", true);
      break;
    case 1:
      IndicatorPlugin::hide();
      break;
    case 2:
      IndicatorPlugin::show("text2", true);
      break;
    case 3:
      IndicatorPlugin::hide();
      unschedule("indicatorTest");
      break;
  }
  ++indicatorStep;
}

void TestPartsScene::onClick14() {
  engine::logf(engine::LogLevel::Debug, kTag, "onClick14");
  engine::Scene* scene = engine::Stage::get().runningScene();
  int total = scene ? openEveryBox(scene) : 0;
  engine::logf(engine::LogLevel::Debug, kTag, "Total Nodes: %d", total);
}
