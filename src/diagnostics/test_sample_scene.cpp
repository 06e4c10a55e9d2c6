#include "diagnostics/test_sample_scene.h"

#include "app/printer_remote_app.h"
#include "diagnostics/developer_scene.h"
#include "diagnostics/self_test_table.h"
#include "engine/action.h"
#include "engine/device.h"
#include "engine/label.h"
#include "engine/stage.h"

namespace {
constexpr const char* kTag = "TestSampleScene";
constexpr float kStatusHeight = 150, kTopBand = 300;
constexpr float kStatusFontSize = 30;
constexpr engine::Color4B kStatusColour{128, 128, 128, 255};
// Link statuses (PrinterCtrlPlugin::RegisterCallbackEvent).
constexpr int kConnected = 1, kDisconnected = 2, kConnectFailed = -1, kNotifyFailed = -2;

// Null once the application has gone (the scene may outlive it at shutdown).
printer::PrinterCtrlPlugin* controller() {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  return app ? app->getPrinterCtrl() : nullptr;
}
}  // namespace

TestSampleScene::StatusArea* TestSampleScene::StatusArea::create(engine::Size size) {
  auto* area = engine::make<StatusArea>();
  if (!area) return nullptr;
  area->setColor(kStatusColour);
  area->setSize(size);
  return area;
}

void TestSampleScene::StatusArea::addText(const std::string& text) {
  if (engine::Node* old = getChildByTag(kTextTag)) old->removeFromParent();
  text_ = text;
  auto* label = engine::Label::create(text, "Arial Rounded MT Bold", kStatusFontSize, size());
  label->setAnchor({0, 0});
  label->setPosition({0, 0});
  addChild(label, 0, kTextTag);
}

TestSampleScene::TestSampleLayer* TestSampleScene::TestSampleLayer::create(
    engine::Layer* parent, engine::Size size, printer::PrinterCtrlPlugin* printerCtrl) {
  auto* layer = engine::make<TestSampleLayer>();
  if (!layer) return nullptr;
  layer->setSize(size);
  layer->parentLayer = parent;
  layer->printerCtrl = printerCtrl;
  layer->createLayer();
  return layer;
}

void TestSampleScene::TestSampleLayer::createLayer() {
  auto* scene = static_cast<TestSampleScene*>(parentLayer);
  const _st_button_list buttons[] = {
      {"Start", [scene](engine::Object* s) { scene->onStart(s); }},
      {"Stop", [scene](engine::Object* s) { scene->onStop(s); }},
  };
  setButtonList(buttons, std::size(buttons));
}

engine::Scene* TestSampleScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (auto* layer = engine::make<TestSampleScene>()) scene->addChild(layer);
  return scene;
}

bool TestSampleScene::init() {
  if (!engine::Layer::init()) return false;
  diagnostics::addTitle(this, "<BT Test クリックで戻る>");
  engine::Size visible = diagnostics::visibleSize();
  engine::Vec2 origin = diagnostics::visibleOrigin();
  StatusArea* area = StatusArea::create({visible.width, kStatusHeight});
  area->setPosition({origin.x, origin.y + visible.height - kTopBand});
  addChild(area, 0, kStatusTag);
  controller()->RegisterCallbackEvent(
      this, [this](int status) { callbackStatus(status); }, -1);
  auto* buttons =
      TestSampleLayer::create(this, {visible.width, visible.height - kTopBand}, nullptr);
  buttons->setPosition(origin);
  addChild(buttons, 0, kButtonsTag);
  return true;
}

TestSampleScene::StatusArea* TestSampleScene::status() const {
  return dynamic_cast<StatusArea*>(getChildByTag(kStatusTag));
}

void TestSampleScene::after(float seconds, const std::function<void()>& fn) {
  engine::Weak<TestSampleScene> self(this);
  run(engine::actions::sequence({engine::actions::delay(seconds), engine::actions::call([self, fn] {
                                   if (self) engine::Stage::get().post(self.get(), fn);
                                 })}));
}

void TestSampleScene::menuCloseCallback(engine::Object*) { diagnostics::backToStart(); }

void TestSampleScene::onStart(engine::Object*) {
  if (sending) return;
  std::vector<std::string> printers = controller()->getPeripheralList();
  if (!printers.empty()) {
    controller()->Connect(printers.front());
    return;
  }
  diagnostics::showPopupMessage(this, "ERROR: Printer not found!");
}

void TestSampleScene::onStop(engine::Object*) { stopSendPacket(); }

void TestSampleScene::callbackStatus(int status) {
  engine::logf(engine::LogLevel::Debug, kTag, "TestSampleScene::callbackStatus: status=%d", status);
  StatusArea* area = this->status();
  if (!area) return;
  std::string text;
  switch (status) {
    case kConnected:
      text = "CONNECTED";
      after(kConnectedDelay, [this] { startSendPacket(); });
      break;
    case kDisconnected:
      text = "DISCONNECTED";
      stopSendPacket();
      break;
    case kNotifyFailed:
      text = "NOTIFY_ERROR";
      break;
    case kConnectFailed:
      text = "CONNECT_ERROR";
      stopSendPacket();
      after(kRetrySeconds, [this] { onStart(this); });
      break;
    default:
      break;
  }
  area->addText(text);
}

void TestSampleScene::startSendPacket() {
  if (sending) return;
  if (StatusArea* area = status()) area->addText("### Start sending packets");
  count = 0;
  sending = true;
  after(kLoopSeconds, [this] { loop(); });
}

void TestSampleScene::loop() {
  if (!sending) return;
  controller()->CommandMenu(this);
  if (StatusArea* area = status()) area->addText(diagnostics::formatLine("Count: %d", count));
  ++count;
  after(kLoopSeconds, [this] { loop(); });
}

void TestSampleScene::stopSendPacket() {
  if (!sending) return;
  sending = false;
  if (auto* ctl = controller()) ctl->Disconnect([] {});
}

void TestSampleScene::onExit() {
  stopSendPacket();
  if (auto* ctl = controller()) ctl->RemoveCallbackEvent(this);
  engine::Layer::onExit();
}
