// The developer scene of the Bluetooth link: "Start" connects to the first printer found, then
// presses MENU once a second and counts the presses; every link status is shown. "Stop", or
// leaving the scene, ends the loop and disconnects. The title line leads back to the printer
// list. It uses the printer controller directly.
// Ownership: reference-counted node. Thread: engine thread only.
#pragma once

#include <string>

#include "diagnostics/test_bt_layer.h"
#include "engine/layer.h"
#include "engine/scene.h"

class TestSampleScene : public engine::Layer {
 public:
  static constexpr int kStatusTag = 100, kButtonsTag = 102;
  static constexpr float kConnectedDelay = 0.5f, kLoopSeconds = 1, kRetrySeconds = 5;

  // One line of status text, replaced on every update.
  class StatusArea : public engine::ColorLayer {
   public:
    static constexpr int kTextTag = 101;
    static StatusArea* create(engine::Size size);
    void addText(const std::string& text);
    const std::string& text() const { return text_; }

   private:
    std::string text_;
  };

  class TestSampleLayer : public TestBTLayer {
   public:
    static TestSampleLayer* create(engine::Layer* parent, engine::Size size,
                                   printer::PrinterCtrlPlugin* printerCtrl);
    void createLayer();
  };

  static engine::Scene* createScene();
  bool init() override;
  void menuCloseCallback(engine::Object* sender);
  void onStart(engine::Object* sender);
  void onStop(engine::Object* sender);
  void startSendPacket();
  void stopSendPacket();
  void loop();
  void callbackStatus(int status);
  void onExit() override;

  bool sending = false;
  int count = 0;

 private:
  // `fn` on the engine thread `seconds` from now, while the scene is on stage.
  void after(float seconds, const std::function<void()>& fn);
  StatusArea* status() const;
};
