// The four cutter-blade settings of the current media: force (gf), speed and up-speed (cm/s) and
// blade offset (thousandths of a millimetre). The test cut is followed by a head adjust, and
// inside the batch pager by a base point, so the next job starts where the cut left off.
// Thread: engine thread only.
#pragma once

#include "screens/common/value_screen.h"

class CutterAdjLayer : public ValueScreen {
 public:
  static CutterAdjLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                OnPageReady onPageReady = {});

  Value<int> force{this, &PrinterCtrlPlugin::CommandMediaSetupGetCutConfigForce,
                   &PrinterCtrlPlugin::CommandMediaSetupSetCutConfigForce};
  Value<int> speed{this, &PrinterCtrlPlugin::CommandMediaSetupGetCutConfigSpeed,
                   &PrinterCtrlPlugin::CommandMediaSetupSetCutConfigSpeed};
  Value<int> offset{this, &PrinterCtrlPlugin::CommandMediaSetupGetCutConfigOffset,
                    &PrinterCtrlPlugin::CommandMediaSetupSetCutConfigOffset};
  Value<int> upSpeed{this, &PrinterCtrlPlugin::CommandMediaSetupGetCutConfigUpSpeed,
                     &PrinterCtrlPlugin::CommandMediaSetupSetCutConfigUpSpeed};

 private:
  friend class ValueScreen;
  CutterAdjLayer()
      : ValueScreen(Family::kMedia, {"CUTTER_BLADE", "STRING_CUTTER_BLADE_ADJUSTMENT"}) {
    // Only a failed force write, the first of a save, leaves the user on the page.
    for (Value<int>* v : {&speed, &offset, &upSpeed}) v->failedWriteGoesHome = true;
  }
  PageItems controls() override;
  // Test cut, head adjust and, in the pager, base point; `done` gets the first failure or 0.
  void testCut(const PrinterCtrlPlugin::Done& done);
};
