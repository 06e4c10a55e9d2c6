// The printer controller: the one object through which screens reach the printer. It keeps the
// link to one printer, turns the printer's frames into the panel display, sends key packets, lets
// screen nodes wait for panel texts, reports printer errors to the screens that listen, and runs
// every scripted operation (the Command... members) that reads or changes the printer through its
// front panel.
//
// Results: every operation calls its `done` at most once, on the engine thread and never inside
// the call; exactly once while its node stays in the running scene. 0 is success, a branch index
// or a value read; codes below kLowestSuccess are errors (error_code.h). What is pending for a
// node (waiters, listeners, set-aside error codes, a held key) ends when the node is destroyed.
//
// Ownership: the application creates and keeps one controller; it owns its link and collaborators.
// Thread: engine thread, except callbackNotify and callbackStatus, which any thread may call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "printer/connection.h"
#include "printer/display.h"
#include "printer/error_code.h"
#include "printer/interrupts.h"
#include "printer/key_path.h"
#include "printer/key_sender.h"
#include "printer/operations/setting_rows.h"
#include "printer/panel_link.h"
#include "printer/waiters.h"

namespace printer {

template <class R>
class Run;
struct WaitOptions;

class PrinterCtrlPlugin : public engine::Node {
 public:
  using Node = engine::Node;
  using Done = std::function<void(int)>;
  using DoneVector = std::function<void(std::vector<int>)>;
  using DoneText = std::function<void(const char*)>;

  // The app's controller, on the Bluetooth link.
  static PrinterCtrlPlugin* create();
  // A controller on the given link.
  static PrinterCtrlPlugin* create(std::unique_ptr<PanelLink> link);
  explicit PrinterCtrlPlugin(std::unique_ptr<PanelLink> link);
  ~PrinterCtrlPlugin() override;

  // --- link ---
  bool startDevice();
  void search();
  std::vector<std::string> getPeripheralList();
  bool Connect(const std::string& key);
  bool ReConnect();
  // A held key is released first, and the operations that follow the link for a screen (a search,
  // a reconnect, a power-off and its reconnect) end with -20000 a frame later, without hearing
  // this close. `done` runs once the link is down (at once when no printer is known), before
  // status 2 reaches the listeners.
  void Disconnect(std::function<void()> done);
  int getConnectState();
  const std::string& connectedPeripheralId() const { return connection_.deviceName; }

  // --- link call-backs (any thread) ---
  void callbackNotify(unsigned char* frame, unsigned int length);
  void callbackStatus(int status);

  // --- status listeners ---
  void RegisterCallbackEvent(Node* node, std::function<void(int)> listener, float timeout);
  void RemoveCallbackEvent(Node* node);
  void CommandSearchWithCallback(Node* node, const Done& done);
  void CommandReConnectWithCallback(Node* node, const Done& done);

  // --- keys ---
  void sendCommandData(unsigned char* packet, unsigned int length);
  static void setArray(std::vector<KeyPacket>& packets, const KeyPacket& keyTemplate, int count);
  void sendCommand(Node* node, std::vector<KeyPacket> packets);
  void CommandMenu(Node* node);
  void CommandPause(Node* node);
  void CommandUp(Node* node);
  void CommandDown(Node* node);
  void CommandLeft(Node* node);
  void CommandRight(Node* node);
  void CommandEnter(Node* node);
  void CommandFunction(Node* node);
  void CommandOption(Node* node);
  // Held until CommandLongPressRelease, or until `node` goes.
  void CommandLongPressPause(Node* node);
  void CommandLongPressUp(Node* node);
  void CommandLongPressDown(Node* node);
  void CommandLongPressLeft(Node* node);
  void CommandLongPressRight(Node* node);
  void CommandLongPressRelease(Node* node);

  // --- reset and queries ---
  void CommandResetVariable();
  const char* getErrorMessage(int code) { return errorCode_.getErrorMessage(code); }
  std::vector<int> getInkErrorCartridge() const { return errorCode_.getInkErrorCartridge(); }
  std::string getMediaWidth() const { return errorCode_.getMediaWidth(); }

  // --- panel-text waiters ---
  void RegisterDrawTextCallback(Node* node,
                                const std::function<int(unsigned char*, unsigned char*)>& matcher,
                                std::function<void()> onTimeout, int timeout);
  void UnRegisterDrawTextCallback(Node* node);
  int getState(Node* node);
  void setState(Node* node, int state);
  void updateTimer(Node* node);
  void changeStateWithUpdate(Node* node, int state);
  void setIgnoreError(Node* node, std::vector<int> codes);
  bool IsTopMessage(const PanelLine& line1) const;
  // One display line as UTF-8, glyphs as blanks.
  void SJIS2UTF8(const unsigned char* line, char* out, int capacity) const;
  void returnError(Done done, int code);
  void returnError(DoneVector done, int code);
  void returnError(DoneText done, int code);
  // The same, dropped when `node` is gone by then.
  void returnError(Node* node, Done done, int code);
  void returnError(Node* node, DoneVector done, int code);
  // True inside a `done` that was called because the user's answer to an error popup ended the
  // operation; its result (0) then says nothing about the printer.
  bool wasCutShort() const { return cutShort_; }

  // --- interrupts ---
  void RegisterInterruptEvent(Node* node, std::function<void(int, bool)> listener);
  void UnRegisterInterruptEvent(Node* node);
  void interruptSend(int code, bool show) { interrupts_.interruptSend(code, show); }
  void setInterruptResult(Node* node, bool answer);
  std::vector<int> suppressedErrors() { return interrupts_.suppressedErrors(); }

  // --- what screens hold here ---
  // Each node with an armed waiter, a status listener or an interrupt listener, and which; for
  // checks that a screen out of view holds none.
  struct Holder {
    const char* what;
    Node* node;
  };
  std::vector<Holder> holders() const;

  // --- model rules ---
  std::string getConnectedModel() const;
  int getInkSlotNumber() const;
  bool Is4InkSlotPrinter() const;
  bool IsSingleHeadUnit() const;
  bool IsUnsupportedOptionalHeater() const;
  bool IsExistAutoPinch() const;
  bool isAllowInkType() const;
  bool isAllowFirmAndMenuVer() const;
  bool checkCompatibility() const;

  // --- initialisation ---
  void CommandInitialize(Node* node, Done done, bool quick);
  void CommandGetIsInitialize(Node* node, Done done);

  // --- state queries ---
  void CommandGetPanelState(Node* node, Done done);
  void CommandInkRemain(Node* node, DoneVector done);
  void CommandInkRemainForNewOptionMenu(Node* node, DoneVector done);
  void CommandInkRemainForOldOptionMenu(Node* node, DoneVector done);
  void CommandReGetInkRemain(Node* node, DoneVector done);
  void CommandGetInkOrder(Node* node, Done done);
  void CommandSeetRemain(Node* node, Done done);
  void CommandSettingGetConfiguration(Node* node, DoneVector done);

  // --- settings ---
  // One Get and one Set for every row of setting_rows.h, for example
  // CommandSettingGetTestPrintPos(node, done) and CommandSettingSetTestPrintPos(node, done, value).
#define POCKETDECK_SETTING(name, ...)                  \
  void CommandSettingGet##name(Node* node, Done done); \
  void CommandSettingSet##name(Node* node, Done done, int value);
  POCKETDECK_SYSTEM_SETTINGS(POCKETDECK_SETTING)
#undef POCKETDECK_SETTING
  void CommandSettingGetPeriodicCleaning(Node* node, DoneVector done);
  void CommandSettingSetPeriodicCleaning(Node* node, Done done, std::vector<int> value);
  void CommandSettingBasePoint(Node* node, Done done);
  void CommandSettingFactoryDefault(Node* node, Done done);
  void CommandSettingSheetRemainPrintMemo(Node* node, Done done);
  void CommandSettingSystemReport(Node* node, Done done);

  // --- configuration (panel language and units, through a power cycle) ---
  // Three values of 0 or 1, else -20000 with nothing sent.
  void CommandSettingSetConfiguration(Node* node, Done done, std::vector<int> wanted);
  void CommandSettingSetConfigurationStep1(Node* node, Done done);
  void CommandSettingSetConfigurationStep2(Node* node, Done done);

  // --- cleaning ---
  void CommandCleaningNormal(Node* node, Done done, std::vector<int> heads);
  void CommandCleaningMedium(Node* node, Done done, std::vector<int> heads);
  void CommandCleaningPowerful(Node* node, Done done, std::vector<int> heads);
  void CommandMaintenanceSuperCleaning(Node* node, Done done, std::vector<int> heads);
  void CommandMaintenanceDamperCleaning(Node* node, Done done, std::vector<int> heads);
  void CommandMaintenanceCirculateInk(Node* node, Done done);

  // --- guided procedures: each step reports 0, or the branch 1 or 2 its prompt gives ---
  void CommandManualCleaning(Node* node, Done done);
  void CommandManualCleaningStep(int step, Node* node, Done done);  // steps 1 to 12
  void CommandMaintenanceReplaceWiper(Node* node, Done done);
  void CommandMaintenanceReplaceWiperStep(int step, Node* node, Done done);  // 1 to 4
  void CommandMaintenanceReplaceKnife(Node* node, Done done);
  void CommandMaintenanceReplaceKnifeStep(int step, Node* node, Done done);  // 1 to 4
  void CommandMaintenanceTrayCleaning(Node* node, Done done);
  void CommandMaintenanceTrayCleaningStep(int step, Node* node, Done done);  // 1 to 8
  void CommandMaintenanceDrainTray(Node* node, Done done);
  void CommandMaintenanceDrainTrayStep(int step, Node* node, Done done);  // 1 to 7
  void CommandMaintenanceDrainBottle(Node* node, Done done);
  void CommandMaintenanceDrainBottleStep(int step, Node* node, Done done);  // 1 and 2

  // --- function and power ---
  void CommandPauseContinue(Node* node, Done done);
  void CommandHeadAdjust(Node* node, Done done);
  void CommandDrainVolume(Node* node, Done done);
  void CommandFunctionPowerOn(Node* node, Done done);
  void CommandFunctionPowerOff(Node* node, Done done);
  void CommandFunctionPowerOffStep1(Node* node, Done done);

  // --- system information (text valid until the next read of the same form) ---
  void CommandOtherSystemInfoModel(Node* node, DoneText done);
  void CommandOtherSystemInfoSerialNo(Node* node, DoneText done);
  void CommandOtherSystemInfoInk(Node* node, DoneText done);
  void CommandOtherSystemInfoFirmWare(Node* node, DoneText done);
  void CommandOtherSystemInfoNetGetIPAddress(Node* node, DoneText done);
  void CommandOtherSystemInfoNetGetSubnetMask(Node* node, DoneText done);
  void CommandOtherSystemInfoNetGetGatewayAddr(Node* node, DoneText done);
  void CommandOtherSystemInfoNetMACAddress(Node* node, DoneText done);

  // --- media settings ---
  // For example CommandMediaSetupGetDryingTime and CommandMediaSetupSetDryingTime.
#define POCKETDECK_MEDIA(name, ...)                       \
  void CommandMediaSetupGet##name(Node* node, Done done); \
  void CommandMediaSetupSet##name(Node* node, Done done, int value);
  POCKETDECK_MEDIA_SETTINGS(POCKETDECK_MEDIA)
#undef POCKETDECK_MEDIA
  void CommandMediaSetupGetAdjustBiDirDetailSettingSet1(Node* node, DoneVector done);
  void CommandMediaSetupSetAdjustBiDirDetailSettingSet1(Node* node, Done done,
                                                        std::vector<int> values);
  void CommandMediaSetupGetAdjustBiDirDetailSettingSet2(Node* node, DoneVector done);
  void CommandMediaSetupSetAdjustBiDirDetailSettingSet2(Node* node, Done done,
                                                        std::vector<int> values);
  void CommandMediaSetupGetPrintCutAdjSetting(Node* node, DoneVector done);
  void CommandMediaSetupSetPrintCutAdjSetting(Node* node, Done done, std::vector<int> values);
  void CommandMediaSetupGetCropCutAdjSetting(Node* node, DoneVector done);
  void CommandMediaSetupSetCropCutAdjSetting(Node* node, Done done, std::vector<int> values);
  // 0 HIGH, 1 LOW, -1 other; the panel stays on the head height screen.
  void CommandMediaSetupGetHeadHeight(Node* node, Done done);
  // Called many times: 0/1 per redraw, 11 once the screen was left, 12 at the end.
  void CommandMediaSetupGetHeadHeightPoll(Node* node, Done done);
  void CommandMediaSetupGetHeadHeightFinish(Node* node);

  // --- test prints and cuts ---
  void CommandMediaSetupCalibrationTestPrint(Node* node, Done done);
  void CommandMediaSetupAdjustBiDirTestPrint(Node* node, Done done);
  void CommandMediaSetupAdjustBiDirDetailSettingTestPrint(Node* node, Done done);
  void CommandMediaSetupPrintCutAdjTestPrint(Node* node, Done done);
  void CommandMediaSetupPrintCutAdjTestPrint2(Node* node, Done done);
  void CommandMediaSetupCropCutAdjTestPrint(Node* node, Done done);
  void CommandMediaSetupCropCutAdjTestPrint2(Node* node, Done done);
  void CommandFunctionTestPrint(Node* node, Done done);
  void CommandMediaSetupSetCutConfigTestCut(Node* node, Done done);
  void CommandFunctionSheetCut(Node* node, Done done);
  // 0 printing, 1 back in a menu, 2 pause prompt, 3 cancelling, 4 back at the top after a cancel,
  // -20000 idle or nothing recognised, else the recogniser's code.
  void CommandFunctionTestPrintState(Node* node, Done done);
  void CommandFunctionTestPrintFinish(Node* node, Done done);

  // --- presets ---
  void CommandPresetGetCurrent(Node* node, Done done);
  void CommandPresetLoad(Node* node, Done done, int steps);
  void CommandPresetSave(Node* node, Done done, int steps);

  // --- state the screens read ---
  std::vector<int> configuration = std::vector<int>(3, 0);
  int mediaSetUp = 0;
  int inkType = -1;
  std::vector<int> inkRemain;
  bool initialized = false;
  double menuVersion = 0;
  bool newOptionMenu = false;
  std::string firmwareText;

  // --- for the operations ---
  bool english() const { return !configuration.empty() && configuration[0] == 0; }
  uint8_t keyConditions() const;
  const PanelDisplay& display() const { return display_; }
  ErrorCode& errorCode() { return errorCode_; }
  Interrupts& interrupts() { return interrupts_; }
  KeySender& keys() { return keys_; }
  Connection& connection() { return connection_; }
  template <class R>
  std::shared_ptr<Run<R>> begin(
      Node* node, std::function<void(R)> done,
      std::function<void(Run<R>&, const PanelLine&, const PanelLine&)> step,
      const WaitOptions& options, std::vector<KeyPacket> path);
  // The same, sending the path's packets for the printer as it is; a walk again is built anew.
  template <class R>
  std::shared_ptr<Run<R>> beginPath(
      Node* node, std::function<void(R)> done,
      std::function<void(Run<R>&, const PanelLine&, const PanelLine&)> step,
      const WaitOptions& options, const KeyPath& path);
  template <class R>
  std::shared_ptr<Run<R>> begin(
      Node* node, std::function<void(R)> done,
      std::function<void(Run<R>&, const PanelLine&, const PanelLine&)> step,
      const WaitOptions& options, std::vector<KeyPacket> path,
      std::function<std::vector<KeyPacket>()> walk);
  // Takes the media state from the top screen in view (set up or not), as a status read does.
  void noteMediaAtTop();
  std::shared_ptr<Waiter> addWaiter(Node* node, Waiter::Matcher matcher,
                                    std::function<void()> onTimeout, int timeout);
  void removeWaiter(const std::shared_ptr<Waiter>& waiter) { waiters_.remove(waiter); }
  void setCutShort(bool cutShort) { cutShort_ = cutShort; }
  // The classification state of the test-print monitor, for the whole run of the app.
  bool cancelingSeen = false;

 private:
  void onFrame(const std::vector<uint8_t>& frame);
  void onStatus(int status);
  // Looks at every frame, until the error missing from the last redraw has ended or shows again,
  // whether the quiet moment that ends it has come.
  void watchQuiet();
  void initializeWithOldOptionMenu(Run<int>& run, const PanelLine& l1, const PanelLine& l2,
                                   bool quick);
  void initializeWithNewOptionMenu(Run<int>& run, const PanelLine& l1, const PanelLine& l2,
                                   bool quick);

  std::unique_ptr<PanelLink> link_;
  PanelDisplay display_;
  ErrorCode errorCode_;
  Interrupts interrupts_;
  Waiters waiters_;
  KeySender keys_;
  Connection connection_;
  bool cutShort_ = false;
  bool watchingQuiet_ = false;
  // What a configuration change wants; `configuration` takes each value once the printer has.
  std::vector<int> wantedConfiguration_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace printer
