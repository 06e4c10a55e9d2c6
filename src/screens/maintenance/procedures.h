// The guided procedures: each is the procedure frame with its own table (procedure_layer.h).
//
//   wiper, felt        the printer's wiper replacement; they end at the cleaning, the test print
//   knife, cutter      the knife replacement; the cutter ends at the cutter adjustment
//   drain bottle       two steps, then back to the start page
//   tray cleaning      eight steps, the drain tray seven, manual cleaning twelve
//
// Ownership: reference-counted nodes. Thread: engine thread only.
#pragma once

#include "screens/maintenance/make_screen.h"
#include "screens/maintenance/procedure_layer.h"

// A procedure screen of class `Self`, made by `Self::create` as every screen is.
template <class Self>
class ProcedureScreen : public ProcedureLayer {
 public:
  static Self* create(engine::Layer* parent, bool tabletPage, engine::Size size) {
    return makeScreen<Self>(parent, tabletPage, size);
  }

 protected:
  using ProcedureLayer::ProcedureLayer;
};

class MaintenanceWiperReplacementLayer : public ProcedureScreen<MaintenanceWiperReplacementLayer> {
 public:
  MaintenanceWiperReplacementLayer();
};
class MaintenanceFeltReplacementLayer : public ProcedureScreen<MaintenanceFeltReplacementLayer> {
 public:
  MaintenanceFeltReplacementLayer();
};
class MaintenanceKnifeReplacementLayer : public ProcedureScreen<MaintenanceKnifeReplacementLayer> {
 public:
  MaintenanceKnifeReplacementLayer();
};
class MaintenanceCutterReplacementLayer
    : public ProcedureScreen<MaintenanceCutterReplacementLayer> {
 public:
  MaintenanceCutterReplacementLayer();
};
class MaintenanceDrainBottleLayer : public ProcedureScreen<MaintenanceDrainBottleLayer> {
 public:
  MaintenanceDrainBottleLayer();
};
class MaintenanceTrayCleaningLayer : public ProcedureScreen<MaintenanceTrayCleaningLayer> {
 public:
  MaintenanceTrayCleaningLayer();
};
class MaintenanceDrainTrayLayer : public ProcedureScreen<MaintenanceDrainTrayLayer> {
 public:
  MaintenanceDrainTrayLayer();
};

// Manual cleaning is a cleaning screen: no panel check, and a start page with a warning and a
// help box of two headed parts.
class ManualCleaningLayer : public ProcedureScreen<ManualCleaningLayer> {
 public:
  ManualCleaningLayer();

 protected:
  Items startItems() override;
};
