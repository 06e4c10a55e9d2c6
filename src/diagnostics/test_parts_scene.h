// The developer widget gallery: a list of sixteen commands, each showing one widget of the kit
// with fixed sample data, a test page with most kinds of page item, and a sideways swipe demo.
// It drives no printer. The title line leads back to the printer list.
// Ownership: reference-counted node; keeps its swipe controller. Thread: engine thread only.
#pragma once

#include "engine/layer.h"
#include "engine/scene.h"
#include "widgets/scroll_layer_delegate.h"

class TestPartsScene : public engine::Layer {
 public:
  static constexpr int kCommandArea = 100, kPageArea = 101, kSwipeArea = 102, kSwipeScroll = 103;
  static constexpr int kMenuTag = 200, kStringPickerTag = 201, kDecimalPickerTag = 202;

  // Snaps the swipe demo to whole pages when a drag ends.
  class SwipeController : public engine::Node, public ScrollLayerDelegate {
   public:
    TestPartsScene* scene = nullptr;
    void cellDidScroll(bool, float) override {}
    void cellDidScrollDone(bool, float) override;
  };

  static engine::Scene* createScene();
  bool init() override;
  void createCommandLayer();
  void createPageLayer();
  void createSwipeLayer();
  void menuCloseCallback(engine::Object* sender);

  void onClick1();
  void onClick2();
  void onClick3();
  void onClick3_2();
  void onClick4();
  void onClick5();
  void onClick6();
  void onClick7();
  void onClick8();
  void onClick9() {}
  void onClick10();
  void onClick11();
  void onClick12();
  void onClick13();
  void onClick14();
  void onClick15();
  void indicatorTestLoop(float);

  engine::Ref<SwipeController> swipeController;
  int indicatorStep = 0;

 private:
  // Shows one of the three areas.
  void showArea(int tag);
  void addPopup(engine::Node* popup);
};
