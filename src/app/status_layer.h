// The status screen (page (0, 0)): the remaining ink of each slot as coloured bars with low-ink
// warnings, the waste-ink bottle and the remaining sheet length. It reads them once on entry,
// then watches the panel every 5 s and redraws the ink bars when the printer reports an ink
// error and again when it is cleared.
//
// Ownership: a phone scene's only child (StatusScene) or the page in the tablet pane.
// Thread: engine thread only.
#pragma once

#include <string>
#include <vector>

#include "app/base_layer.h"
#include "engine/sprite.h"
#include "widgets/scroll_layer_delegate.h"

class PageTable;

class StatusLayer : public BaseLayer, public ScrollLayerDelegate {
 public:
  class BlinkSprite : public engine::Sprite {
   public:
    static BlinkSprite* create(const std::string& file, float interval);
    void loopBlink(float);
  };

  static constexpr int kListTag = 500, kBandTag = 0, kBandLabelTag = 1;
  static constexpr int kInkBlockTag = 501, kWasteBlockTag = 502, kSheetBlockTag = 503;
  static constexpr int kSlotMenuTag = 7000, kSlotItemTag = 8000, kSlotNumberTag = 9000;
  static constexpr float kWatchStart = 10, kWatchPeriod = 5;

  static StatusLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size);
  // The status rows of the page table.
  static void addPages(PageTable& table);

  bool init() override;
  void onEnterDone() override;
  void onExit() override;
  void cellDidScroll(bool, float) override {}
  void cellDidScrollDone(bool, float) override {}

  void prepareCreateLayer(bool tabletPage);
  void createLayer(bool tabletPage);
  void setStatusLayer(engine::Size size);
  void setStatusBarStringTable(const std::string& text);
  void getInkRemain();
  void getInkDischarged();
  void getSheetsRemain();
  bool showInkRemain(std::vector<int> levels, int inkType);
  // A level below 0 is a failed read, shown without a bottle level.
  void showInkDischarged(int level);
  void showSheetsRemain(float value);
  void loopInkMonitor(float);
  void onInkError();
  void onInkRecover();
  void onClickInk(engine::Object* sender);
  void onClickDrainBottle(engine::Object* sender);
  void showInkError(int inkType, int slot);
  void interruptMonitor(int code);

  bool mediaReady = false;
  bool lengthInFeet = false;
  int inkTypeCode = 0;
  bool inkErrorShown = false;

 private:
  void createLayerPhone();
  void createLayerTable();
  // The gate found the printer not connected or not initialised.
  void leaveEmpty();
  engine::Node* block(int tag);
  void watchIn(float seconds);
};

class StatusScene {
 public:
  static engine::Scene* createScene();
};
