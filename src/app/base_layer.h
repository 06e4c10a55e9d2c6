// The base of every function screen and of both main menus: the screen construction rule and page
// geometry, the navigation and status bars, the busy indicator, popups placed right in both
// layouts, and the printer's error interrupts while the screen is on stage. It is a thin front:
// the router, the error popups, the shortcut panel and the test-print monitor are classes of
// their own (router.h, error_popups.h, shortcut_panel.h, test_print_monitor.h).
//
// Lifetime: whatever a screen leaves pending (popups it placed on a tablet's running scene, its
// interrupt listener, delays, polls) ends when it leaves the stage.
// Ownership: reference-counted nodes; `ownerLayer` is not owned.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/scene.h"
#include "printer/printer_ctrl_plugin.h"

class PopupPlugin;
class ShortcutPanel;
class TestPrintMonitor;
class TabletScene;
using printer::PrinterCtrlPlugin;

class BaseLayer : public engine::ColorLayer {
 public:
  using Callback = std::function<void(engine::Object* sender)>;
  using OnPageReady = std::function<void(engine::Object* screen)>;

  static constexpr engine::Color4B kScreenColor{242, 242, 242, 255};
  static constexpr int POPUP_Z_ORDER = 10001;
  static constexpr float kPhoneNavigationbarHeight = 168;
  static constexpr float kTabletNavigationbarHeight = 146;
  // Tags and z orders of the screen's own children.
  static constexpr int kStatusBarTag = 2, kStatusLabelTag = 3;
  static constexpr int kShortcutBackTag = 4, kShortcutBackZ = 1000;
  static constexpr int kShortcutPanelTag = 5, kShortcutPanelZ = 1002;
  static constexpr int kHeaderTag = 6, kHeaderZ = 1001;
  static constexpr int kHeaderLeftMenuTag = 0, kHeaderRightMenuTag = 1, kToggleTag = 7;
  static constexpr int kTestPrintPopupTag = 8;
  static constexpr const char* kInterruptEvent = "EVENT_SIG_INTERRUPT_MONITOR";

  BaseLayer();
  ~BaseLayer() override;
  bool init() override;

  // --- construction rule ---
  // Rule A (no page-ready call-back): the owner is the parent on a tablet page, else the screen.
  void adoptRuleA(engine::Layer* parent, bool tabletPage, engine::Size size);
  // Rule B: the owner is the parent when one is given, else the screen; keeps `onPageReady`.
  void adoptRuleB(engine::Layer* parent, bool tabletPage, engine::Size size,
                  OnPageReady onPageReady);

  // --- geometry ---
  float getNavigationbarHeight() const;
  engine::Size getPageSize() const;

  // --- navigation bars ---
  void setNavigationbarPhone(const std::string& title);
  void setNavigationbar(const std::string& title);
  void setTopNavigationbar();
  void onBack(engine::Object* sender);
  void onGotoStart(engine::Object* sender);
  void onOpenClose(engine::Object* sender);

  // --- status bar ---
  void setStatusBar();
  void setStatusBarString(const std::string& text);
  static std::string convErrorCode2StatusAreaShowText(int code);
  void getSetupMode(engine::Object* sender, const std::function<void(int)>& done);

  // --- busy indicator ---
  // Shows the indicator over a wait of this screen's. Should the screen go before the wait ends
  // (its answer goes with it), the indicator goes too, unless another screen has shown its own
  // since.
  void showIndicator(const std::string& text);
  static void hideIndicator();

  // --- popups (at POPUP_Z_ORDER on the running scene for a tablet page, else on ownerLayer) ---
  PopupPlugin* showPopup(const std::string& message, engine::Node* parent, const std::string& label,
                         Callback fn, int tag, bool hideIndicator);
  PopupPlugin* showPopup(const std::string& message, engine::Node* parent,
                         const std::string& label1, Callback fn1, const std::string& label2,
                         Callback fn2, int tag, bool hideIndicator);
  PopupPlugin* showPopup(const std::string& message, engine::Node* parent,
                         const std::string& label1, Callback fn1, const std::string& label2,
                         Callback fn2, const std::string& label3, Callback fn3, int tag,
                         bool hideIndicator);
  PopupPlugin* showPopupWithEditBox(const std::string& message, engine::Node* parent,
                                    const std::string& label1, Callback fn1,
                                    const std::string& label2, Callback fn2,
                                    const std::string& initialText, size_t maxBytes = 0);
  PopupPlugin* showPopupWithImage(const std::string& message, engine::Node* parent,
                                  const std::string& label, Callback fn,
                                  const std::vector<std::string>& images, int tag = -1);
  // The layer popups of this screen go on.
  engine::Node* popupLayer();

  // --- interrupts ---
  void onEnterDone() override;
  void onExit() override;
  void interruptEventCallback(int code, bool show);
  void enableInterruptEventMonitor(bool on);
  void postInterruptEventMonitor(int code);
  // Hears every new interrupt code as the custom event, and switches the monitor on.
  void listenToInterruptMonitor(const std::function<void(int code)>& onCode);
  // Switches the monitor off and removes every listener of the event, whoever added it.
  void stopListeningToInterruptMonitor();

  // --- router and gates (router.cpp) ---
  static void movePage(int main, int sub, engine::Layer* tabletLayer);
  static void movePagePhone(int main, int sub);
  static void movePageTable(int main, int sub, TabletScene* tabletLayer);
  // The settings pages, as the screens that list them ask for them.
  static engine::Scene* movePageOtherSetting(int type);
  static BaseLayer* movePageOtherSetting(engine::Layer* pane, engine::Size size, int type);
  void moveTopMenu();
  static void lockPageMove();
  static void unlockPageMove();
  bool checkPageMoveLocked();
  bool checkCompatibility();
  static void needHeadAdjust(bool need);
  void setHeadAdjust(const std::function<void(int)>& continuation);
  void RePeripheralSearch();

  // --- error popups (error_popups.cpp) ---
  void showErrorPopup(int code, bool homeFlag);
  bool isVisibleErrorPopup(int code);
  void hideErrorPopup(int code);
  void hideAllErrorPopup();

  // --- shortcut panel (shortcut_panel.cpp) ---
  void setShortcutBackLayer();
  void setShortcutLayer();
  void closeShortcutLayer();

  // --- test-print monitor (test_print_monitor.cpp) ---
  void showPopupForTestPrint();
  void showPopupForTestPrintPause();
  void showPopupForTestPrintPower();
  bool isVisiblePopupForTestPrint();
  void hidePopupForTestPrint();
  void startTestPrintMonitor(const std::string& eventName);
  void loopTestPrintMonitor(const std::string& eventName);

  static PrinterCtrlPlugin* printerCtrl();
  ShortcutPanel& shortcuts();
  TestPrintMonitor& testPrintMonitor();

  bool tabletPage = false;
  bool registerInterruptOnEnter = true;
  bool interruptMonitorEnabled = false;
  bool testPrintMonitorActive = true;
  int lastInterruptEvent = 1;
  engine::Layer* ownerLayer = nullptr;
  bool testPrintPausePending = false;
  OnPageReady onPageReady;

  static bool mIsErrorPopup;
  static int mLastErrorPopupCode;
  static bool mNeedHeadAdjust;

 private:
  PopupPlugin* place(PopupPlugin* popup, int tag);

  std::unique_ptr<ShortcutPanel> shortcuts_;
  std::unique_ptr<TestPrintMonitor> testPrint_;
  // Popups this screen put on another node (the running scene, the pager); they go when the
  // screen goes.
  std::vector<engine::Weak<engine::Node>> scenePopups_;
  // `IndicatorPlugin::shows()` right after this screen last showed the indicator (0: never).
  unsigned indicatorShown_ = 0;
  // The event's listeners, whichever screen added them.
  static std::vector<int> interruptMonitorListeners_;
};
