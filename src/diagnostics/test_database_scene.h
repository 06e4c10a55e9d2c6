// The developer scene of the local database: twelve buttons, each opening the database, running
// one of its operations once on fixed test data, showing the outcome in a popup and closing it.
// The title line leads back to the printer list.
// Ownership: reference-counted node. Thread: engine thread only.
#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

class TestDataBaseScene : public engine::Layer {
 public:
  static constexpr int kCommandAreaTag = 0, kSpareAreaTag = 1;

  static engine::Scene* createScene();
  ~TestDataBaseScene() override;
  bool init() override;
  void createCommandLayer();
  void showPopupMessage(const std::string& message);
  // Button `index` (0 to 11) in the table's order.
  void onClick(size_t index);
};
