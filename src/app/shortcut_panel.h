// The shortcut panel of a screen with a navigation bar: the header's right-hand toggle slides
// down eight printer functions (base point, test print, pause, setup, cleaning, test cut, sheet
// cut, power), enabled by the printer's panel state, over a dark layer that blocks the screen
// underneath. Confirmed functions run their printer operation with the busy indicator and report
// errors through the error popups.
//
// Ownership: owned by its screen (BaseLayer); the nodes are the screen's children (tags 4 and 5).
// Thread: engine thread only.
#pragma once

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"

class BaseLayer;

class ShortcutPanel {
 public:
  static constexpr int kButtons = 8;
  static constexpr engine::Size kCell{270, 316};

  explicit ShortcutPanel(BaseLayer& screen) : screen_(screen) {}

  void setShortcutBackLayer();
  void setShortcutLayer();
  void onOpenClose(engine::Object* sender);
  void closeShortcutLayer();
  void initializePrinterCommandByShortcutOpen();
  void checkSetupStateByShortcutOpen();
  void doShortcutOpen(int state);
  // Which buttons the panel state enables, by button index.
  static bool enabledFor(int button, int state);

  void onShortcutBasepoint();
  void onShortcutTestPrint();
  void onShortcutPause();
  void onShortcutSetup() {}
  void onShortcutCleaning();
  void onShortcutTestcut();
  void onShortcutSheetcut();
  void onShortcutPower();
  void doShortcutPause();
  void doShortcutPower(bool powerOff);

 private:
  engine::ToggleItem* toggle() const;
  engine::Node* panel() const;
  engine::Node* backLayer() const;
  float travel() const;
  // A two-button confirmation whose second button runs `act`.
  void confirm(const char* message, const std::function<void()>& act);

  BaseLayer& screen_;
};

// The dark layer behind an open panel: while visible it takes and swallows every touch.
class ShortcutBackLayer : public engine::ColorLayer {
 public:
  ShortcutBackLayer() : engine::ColorLayer({0, 0, 0, 179}) {}
  bool init() override;
  void onExit() override;

 private:
  engine::Ref<engine::TouchListener> listener_;
};
