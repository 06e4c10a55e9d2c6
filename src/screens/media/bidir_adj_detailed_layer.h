// The detailed bidirectional adjustment of the current media: settings no. 1 and no. 2, each one
// correction per head column (four on two-head printers, two on one-head printers), -20.0 to
// +20.0 in tenths. A setting is written whole when any of its columns changed, no. 1 first. Two
// arrows hold the printer's feed keys, to move the test pattern into view.
// Thread: engine thread only.
#pragma once

#include <vector>

#include "screens/common/value_screen.h"

class MenuItemSpriteLongPress;

class BIDirAdjDetailedLayer : public ValueScreen {
 public:
  static BIDirAdjDetailedLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                       OnPageReady onPageReady = {});

  Value<std::vector<int>> set1{
      this, &PrinterCtrlPlugin::CommandMediaSetupGetAdjustBiDirDetailSettingSet1,
      &PrinterCtrlPlugin::CommandMediaSetupSetAdjustBiDirDetailSettingSet1};
  Value<std::vector<int>> set2{
      this, &PrinterCtrlPlugin::CommandMediaSetupGetAdjustBiDirDetailSettingSet2,
      &PrinterCtrlPlugin::CommandMediaSetupSetAdjustBiDirDetailSettingSet2};

  // Tags of the feed arrows.
  static constexpr int kUpTag = 0, kDownTag = 1;
  void onSelected(MenuItemSpriteLongPress* item);
  void onUnSelected(MenuItemSpriteLongPress* item);

 private:
  friend class ValueScreen;
  BIDirAdjDetailedLayer();
  PageItems controls() override;
  int helpBoxes() const override { return 2; }
  engine::Node* createArrows();
};
