// The BLE link between the printer controller and the Java transport: it owns the JNI bridge,
// turns the bridge's call-backs into link status codes for one listener, passes notification
// frames through unchanged, and keeps the done function of a pending disconnect.
//
// Ownership: the printer controller creates and retains the one link; the link owns the bridge.
// The listener is not owned.
// Thread: requests on the engine thread. Call-backs, and with them the listener's, arrive on the
// Java side's thread; the disconnect's done function is posted to the engine thread.
// Failure: requests made while no printer has been found are answered here: nothing is sent, the
// state is 0 and a disconnect is done at once.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/node.h"
#include "printer/bridge/btle_plugin_native.h"

// What the link reports to its listener.
class BTLEPluginDelegate {
 public:
  virtual void callbackNotify(unsigned char* /*data*/, unsigned int /*length*/) {}
  virtual void callbackStatus(int /*status*/) {}

 protected:
  ~BTLEPluginDelegate() = default;
};

// The status codes passed to `callbackStatus`.
namespace BleLinkStatus {
enum : int {
  kConnected = 1,
  kDisconnected = 2,
  kReady = 5,
  kSearchDone = 6,
  kConnectFailed = -1,
  kNotifyFailed = -2,
  kNotReady = -3,
};
}  // namespace BleLinkStatus

class BTLEPlugin : public engine::Node, public btle_plugin::BTLEPluginNativeDelegate {
 public:
  static BTLEPlugin* create();
  BTLEPlugin();
  ~BTLEPlugin() override;

  void SetDelegate(BTLEPluginDelegate* delegate);
  // Clears the listener, whichever is given. Waits for a call-back that is running on the Java
  // thread, so the listener may go as soon as this returns.
  void RemoveDelegate(BTLEPluginDelegate* delegate);

  bool startDevice();
  // Empties the key list and scans; status 6 says the list is complete.
  void search();
  std::vector<std::string> getPeripheralList();
  // False at once for an empty key.
  bool Connect(const std::string& key);
  // `done` runs on the engine thread when the disconnect is reported, before status 2 reaches the
  // listener; at once when no printer is known. A newer request replaces a pending `done`.
  void Disconnect(const std::string& key, std::function<void()> done);
  // 2 connected, 1 connecting, 0 otherwise.
  int getConnectState(const std::string& key);
  void SendData(const std::string& key, const unsigned char* data, unsigned int length);
  void sendStatus(int status);
  // Writes `label`, the time and the bytes in hex as one line of the engine log.
  void debugLog(const char* label, unsigned char* data, unsigned int length);

  void callbackDeviceReady(bool ready) override;
  void callbackSearchDone() override;
  void callbackConnect() override;
  void callbackDisconnect() override;
  void callbackConnectFail() override;
  void callbackFromNotifyFail() override;
  void callbackFromNotify(unsigned char* data, unsigned int length) override;

 private:
  bool noPrinterKnown();

  engine::Ref<btle_plugin::BTLEPluginNative> bridge_;
  std::mutex disconnectMutex_;
  std::function<void()> disconnectDone_;
  // Held while the listener is called, so that removing it waits for a running call.
  std::mutex delegateMutex_;
  BTLEPluginDelegate* delegate_ = nullptr;
};
