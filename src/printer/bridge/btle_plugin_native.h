// The native half of the Bluetooth LE transport: each request becomes a call of a static method
// of the Java class tarnwick.pocketdeck.BTLEPlugin, and the Java side's call-backs (the exported
// natives) reach the one delegate.
//
// Ownership: the BLE link creates the one bridge and holds the only reference.
// Thread: requests on the engine thread; the delegate is called on the Java side's thread.
// Failure: a Java method that is missing or throws is logged; the request then gives its neutral
// result (false, 0, nothing) and nothing else happens.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/node.h"

namespace btle_plugin {

// What the Java call-backs become.
class BTLEPluginNativeDelegate {
 public:
  virtual void callbackDeviceReady(bool /*ready*/) {}
  virtual void callbackSearchDone() {}
  virtual void callbackConnect() {}
  virtual void callbackDisconnect() {}
  virtual void callbackConnectFail() {}
  virtual void callbackFromNotifyFail() {}
  virtual void callbackFromNotify(unsigned char* /*data*/, unsigned int /*length*/) {}

 protected:
  ~BTLEPluginNativeDelegate() = default;
};

// The peripheral keys reported since the last search. Written on the Java side's thread, read on
// the engine thread; readers get a copy.
class KeyList {
 public:
  void add(std::string key);
  void clear();
  std::vector<std::string> copy() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> keys_;
};

// The one delegate of the Java call-backs. A call-back runs under the slot's lock, so clearing
// the slot waits for a running one and no call-back reaches a delegate that has gone.
class DelegateSlot {
 public:
  void set(BTLEPluginNativeDelegate* delegate);
  // Empties the slot if it still holds `delegate`.
  void clear(BTLEPluginNativeDelegate* delegate);
  // Calls `fn(delegate)` when one is set; false when none is.
  template <class F>
  bool with(F&& fn) {
    std::lock_guard lock(mutex_);
    if (!delegate_) return false;
    fn(*delegate_);
    return true;
  }

 private:
  std::mutex mutex_;
  BTLEPluginNativeDelegate* delegate_ = nullptr;
};

extern DelegateSlot mDelegate;
extern KeyList mKeyArray;

class BTLEPluginNative : public engine::Node {
 public:
  // Hands the Java side the first service id, the characteristic ids and the delegate handle, in
  // that order, stopping at the first method it cannot find.
  BTLEPluginNative(BTLEPluginNativeDelegate* delegate, const std::vector<std::string>& serviceIds,
                   const std::vector<std::string>& characteristicIds);
  ~BTLEPluginNative() override;

  bool startDevice();
  // Empties the key list, then starts a scan; the list stays as it was when Java cannot be reached.
  void Search();
  bool Connect(const std::string& key);
  void Disconnect(const std::string& key);
  // 1 or 2 as Java answers (2: connected); anything else is 0.
  int getConnectState(const std::string& key);
  void SendData(const std::string& key, const unsigned char* data, unsigned int length);
  std::vector<std::string> getPeripheralList();

 private:
  BTLEPluginNativeDelegate* delegate_;
};

}  // namespace btle_plugin
