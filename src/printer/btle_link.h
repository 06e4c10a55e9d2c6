// The controller's link on the phone: the Bluetooth LE bridge to the app's Java part.
//
// Ownership: owned by the controller; keeps the bridge's link object alive.
// Thread: requests on the engine thread; frames and status codes arrive on the Java side's thread
// and go straight to the listener, which posts them to the engine thread.
#pragma once

#include "engine/object.h"
#include "printer/bridge/btle_plugin.h"
#include "printer/panel_link.h"

namespace printer {

class BtleLink : public PanelLink, public BTLEPluginDelegate {
 public:
  BtleLink();
  ~BtleLink() override;

  void setListener(Notify notify, Status status) override;
  bool startDevice() override { return plugin_->startDevice(); }
  void search() override { plugin_->search(); }
  std::vector<std::string> getPeripheralList() override { return plugin_->getPeripheralList(); }
  bool Connect(const std::string& key) override { return plugin_->Connect(key); }
  void Disconnect(const std::string& key, std::function<void()> done) override {
    plugin_->Disconnect(key, std::move(done));
  }
  int getConnectState(const std::string& key) override { return plugin_->getConnectState(key); }
  void SendData(const std::string& key, const unsigned char* data, unsigned length) override;

  void callbackNotify(unsigned char* data, unsigned int length) override;
  void callbackStatus(int status) override;

 private:
  engine::Ref<BTLEPlugin> plugin_;
  Notify notify_;
  Status status_;
};

}  // namespace printer
