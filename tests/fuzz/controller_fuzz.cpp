// Feeds the printer controller notification frames and link status codes while its operations
// run, on a virtual clock. The first byte of each step chooses what happens next: a frame, a whole
// display line and a redraw, a status code, time passing, an operation started on a screen node of
// its own, an answer to an error popup, a screen going away, or a disconnect. Whatever is left
// over at the end runs out: the frames stop and time passes until every wait has timed out.
//
// Besides the sanitizers it checks what the controller promises its callers: every operation
// calls its `done` at most once, never inside the call, and exactly once while its node stays
// on stage.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "printer/panel_link.h"
#include "printer/printer_ctrl_plugin.h"

namespace {

using printer::PrinterCtrlPlugin;

constexpr const char* kKey = "ZQ-810/ZA12345";
constexpr float kStep = 1.0f / 30;
// Long enough for the slowest wait (60 s) after the last sign of life, with room to spare.
constexpr double kRunOut = 150;
// Coarser steps once the input has run out: only timers are left to run.
constexpr float kRunOutStep = 0.25f;
constexpr int kMaxOperations = 24;

[[noreturn]] void fault(const char* what, const char* op) {
  std::fprintf(stderr, "controller fault: %s (%s)\n", what, op);
  std::abort();
}

// The link as the controller sees it: frames and statuses come from the input, what it sends is
// dropped, and a disconnect is reported on the next engine turn.
class FuzzLink : public printer::PanelLink {
 public:
  void setListener(Notify notify, Status status) override {
    notify_ = std::move(notify);
    status_ = std::move(status);
  }
  bool startDevice() override { return true; }
  void search() override { status(6); }
  std::vector<std::string> getPeripheralList() override { return {kKey}; }
  bool Connect(const std::string& key) override { return !key.empty() && accept; }
  void Disconnect(const std::string&, std::function<void()> done) override {
    engine::Stage::get().post([this, done] {
      if (done) done();
      status(2);
    });
  }
  int getConnectState(const std::string&) override { return connected ? 2 : 0; }
  void SendData(const std::string&, const unsigned char*, unsigned) override {}

  void frame(std::vector<uint8_t> bytes) {
    // The controller must copy: the bridge releases the bytes as soon as the call returns.
    notify_(bytes.data(), static_cast<unsigned>(bytes.size()));
    std::fill(bytes.begin(), bytes.end(), 0xAA);
  }
  void status(int code) { status_(code); }

  bool accept = true;
  bool connected = true;

 private:
  Notify notify_;
  Status status_;
};

// One started operation and its answers.
struct Started {
  const char* name;
  engine::Ref<engine::Node> node;
  int answers = 0;
  bool inCall = true;
};

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  bool more() const { return p_ < end_; }
  uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
  std::vector<uint8_t> bytes(size_t n) {
    n = std::min<size_t>(n, end_ - p_);
    std::vector<uint8_t> out(p_, p_ + n);
    p_ += n;
    return out;
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

using Node = engine::Node;
using Ctl = PrinterCtrlPlugin;
// An operation is started with its node, an argument byte and the function that counts answers.
using Start = void (*)(Ctl&, Node*, uint8_t, std::function<void()>);

template <class... A>
auto counted(std::function<void()> answer) {
  return [answer](A...) { answer(); };
}

#define OP_INT(name)                                                                             \
  {                                                                                              \
#name,                                                                                       \
        [](Ctl & c, Node * n, uint8_t, std::function <void()> a) { c.name(n, counted<int>(a)); } \
  }
#define OP_SET(name, scale)                                                            \
  {                                                                                    \
#name, [](Ctl & c, Node * n, uint8_t v,                                            \
              std::function <void()>                                                   \
                  a) { c.name(n, counted<int>(a), static_cast<int>(v) * (scale)-10); } \
  }
#define OP_VEC(name)                                                                 \
  {                                                                                  \
#name, [](Ctl & c, Node * n, uint8_t,                                            \
              std::function <void()> a) { c.name(n, counted<std::vector<int>>(a)); } \
  }
#define OP_TEXT(name)                                                           \
  {                                                                             \
#name, [](Ctl & c, Node * n, uint8_t,                                       \
              std::function <void()> a) { c.name(n, counted<const char*>(a)); } \
  }
#define OP_HEADS(name)                                                                      \
  {                                                                                         \
#name, [](Ctl & c, Node * n, uint8_t v,                                                 \
              std::function <void()>                                                        \
                  a) { c.name(n, counted<int>(a), std::vector<int>{v & 1, (v >> 1) & 1}); } \
  }
#define OP_STEP(name, steps)                                                             \
  {                                                                                      \
#name, [](Ctl & c, Node * n, uint8_t v,                                              \
              std::function <void()> a) { c.name(v % (steps) + 1, n, counted<int>(a)); } \
  }

// A read and a write of every setting row (setting_rows.h), the written value from the input.
#define OP_SYSTEM_SETTING(name, ...) \
  OP_INT(CommandSettingGet##name), OP_SET(CommandSettingSet##name, 1),
#define OP_MEDIA_SETTING(name, ...) \
  OP_INT(CommandMediaSetupGet##name), OP_SET(CommandMediaSetupSet##name, 1),

struct Operation {
  const char* name;
  Start start;
};

const Operation kOperations[] = {
    {"CommandInitialize",
     [](Ctl& c, Node* n, uint8_t v, std::function<void()> a) {
       c.CommandInitialize(n, counted<int>(a), v & 1);
     }},
    OP_INT(CommandGetIsInitialize),
    OP_INT(CommandGetPanelState),
    OP_VEC(CommandInkRemain),
    OP_VEC(CommandReGetInkRemain),
    OP_INT(CommandGetInkOrder),
    OP_INT(CommandSeetRemain),
    OP_VEC(CommandSettingGetConfiguration),
    OP_VEC(CommandSettingGetPeriodicCleaning),
    {"CommandSettingSetPeriodicCleaning",
     [](Ctl& c, Node* n, uint8_t v, std::function<void()> a) {
       c.CommandSettingSetPeriodicCleaning(n, counted<int>(a), {v & 3, v >> 2});
     }},
    OP_INT(CommandSettingBasePoint),
    OP_INT(CommandSettingFactoryDefault),
    OP_INT(CommandSettingSystemReport),
    {"CommandSettingSetConfiguration",
     [](Ctl& c, Node* n, uint8_t v, std::function<void()> a) {
       c.CommandSettingSetConfiguration(n, counted<int>(a), {v & 1, (v >> 1) & 1, (v >> 2) & 3});
     }},
    OP_HEADS(CommandCleaningNormal),
    OP_HEADS(CommandCleaningPowerful),
    OP_HEADS(CommandMaintenanceSuperCleaning),
    OP_INT(CommandMaintenanceCirculateInk),
    OP_INT(CommandManualCleaning),
    OP_STEP(CommandManualCleaningStep, 12),
    OP_STEP(CommandMaintenanceReplaceWiperStep, 4),
    OP_STEP(CommandMaintenanceDrainTrayStep, 7),
    OP_STEP(CommandMaintenanceDrainBottleStep, 2),
    OP_INT(CommandPauseContinue),
    OP_INT(CommandHeadAdjust),
    OP_INT(CommandDrainVolume),
    OP_INT(CommandFunctionPowerOn),
    OP_INT(CommandFunctionPowerOff),
    OP_TEXT(CommandOtherSystemInfoModel),
    OP_TEXT(CommandOtherSystemInfoFirmWare),
    OP_TEXT(CommandOtherSystemInfoNetGetIPAddress),
    OP_VEC(CommandMediaSetupGetAdjustBiDirDetailSettingSet1),
    {"CommandMediaSetupSetAdjustBiDirDetailSettingSet1",
     [](Ctl& c, Node* n, uint8_t v, std::function<void()> a) {
       c.CommandMediaSetupSetAdjustBiDirDetailSettingSet1(n, counted<int>(a),
                                                          {v % 20 - 10, v % 7, v % 3});
     }},
    OP_VEC(CommandMediaSetupGetPrintCutAdjSetting),
    OP_INT(CommandMediaSetupGetHeadHeight),
    OP_INT(CommandMediaSetupCalibrationTestPrint),
    OP_INT(CommandFunctionTestPrint),
    OP_INT(CommandFunctionSheetCut),
    OP_INT(CommandFunctionTestPrintState),
    POCKETDECK_SYSTEM_SETTINGS(OP_SYSTEM_SETTING) POCKETDECK_MEDIA_SETTINGS(OP_MEDIA_SETTING)
        OP_INT(CommandPresetGetCurrent),
    OP_SET(CommandPresetLoad, 1),
    OP_SET(CommandPresetSave, 1),
    OP_INT(CommandReConnectWithCallback),
    OP_INT(CommandSearchWithCallback),
};
constexpr size_t kOperationCount = sizeof kOperations / sizeof kOperations[0];

constexpr int kStatuses[] = {1, 2, 5, 6, -1, -2, -3};

void advance(double seconds, float step = kStep) {
  for (double t = 0; t < seconds; t += step) engine::Stage::get().frame(step);
}

void runOne(Reader& in) {
  engine::Ref<engine::Scene> scene = engine::Scene::create();
  engine::Stage::get().replaceScene(scene.get());
  advance(kStep);

  auto owned = std::make_unique<FuzzLink>();
  FuzzLink* link = owned.get();
  engine::Ref<Ctl> ctl = Ctl::create(std::move(owned));
  ctl->CommandResetVariable();
  ctl->Connect(kKey);
  link->status(1);
  advance(kStep);

  std::vector<std::shared_ptr<Started>> started;
  while (in.more()) {
    uint8_t op = in.byte();
    switch (op % 10) {
      case 0:
      case 1: {  // one raw frame
        link->frame(in.bytes(in.byte() % 24));
        break;
      }
      case 2: {  // a whole display line, then a redraw: what reaches the operations' matchers
        uint8_t line = in.byte() & 1;
        std::vector<uint8_t> text = in.bytes(16);
        text.resize(16, ' ');
        std::vector<uint8_t> f = {0x15, 18, 0, line};
        f.insert(f.end(), text.begin(), text.end());
        link->frame(f);
        link->frame({0x41});
        break;
      }
      case 3:
        link->frame({0x41});
        break;
      case 4:
        link->status(kStatuses[in.byte() % std::size(kStatuses)]);
        break;
      case 5:
        advance((in.byte() % 64) * 0.1);
        break;
      case 6: {
        if (started.size() >= kMaxOperations) break;
        const Operation& o = kOperations[in.byte() % kOperationCount];
        uint8_t arg = in.byte();
        auto s = std::make_shared<Started>();
        s->name = o.name;
        s->node = Node::create();
        scene->addChild(s->node.get());
        // The screen answers each error popup as the input says, as a user would.
        uint8_t policy = in.byte();
        Ctl* c = ctl.get();
        Node* n = s->node.get();
        ctl->RegisterInterruptEvent(n, [c, n, policy](int, bool show) {
          if (show && (policy & 1))
            engine::Stage::get().post(n, [c, n, policy] { c->setInterruptResult(n, policy & 2); });
        });
        std::weak_ptr<Started> weak = s;
        o.start(*ctl, n, arg, [weak] {
          auto s = weak.lock();
          if (!s) return;
          if (s->inCall) fault("done called inside the operation's call", s->name);
          if (++s->answers > 1) fault("done called twice", s->name);
        });
        s->inCall = false;
        started.push_back(s);
        break;
      }
      case 7: {  // the answer to an error popup
        if (started.empty()) break;
        auto& s = started[in.byte() % started.size()];
        if (s->node) ctl->setInterruptResult(s->node.get(), in.byte() & 1);
        break;
      }
      case 8: {  // a screen goes: what it waited for ends with it
        if (started.empty()) break;
        auto& s = started[in.byte() % started.size()];
        if (!s->node) break;
        s->node->removeFromParent();
        s->node = nullptr;
        break;
      }
      case 9:
        if (in.byte() & 1) {
          ctl->Disconnect([] {});
        } else {
          ctl->CommandLongPressUp(scene.get());
        }
        break;
    }
  }

  // The printer falls silent; every operation whose screen is still there must hear the end.
  link->connected = false;
  for (int i = 0; i < 4; ++i) {
    for (auto& s : started)
      if (s->node && s->answers == 0) ctl->setInterruptResult(s->node.get(), false);
    advance(kRunOut / 4, kRunOutStep);
  }
  for (auto& s : started)
    // A reconnect answers the next status only, and none comes once the input is over.
    if (s->node && s->answers == 0 && std::string(s->name) != "CommandReConnectWithCallback")
      fault("done never called while its node stayed on stage", s->name);

  started.clear();
  ctl = nullptr;
  scene->removeAllChildren();
  advance(kStep * 3);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static engine::Stage stage;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  runOne(in);
  return 0;
}
