// The radio link to the printer as the controller uses it. On the phone and in the harness it is
// the Bluetooth bridge; the link reports frames and status codes back to the controller's
// callbackNotify and callbackStatus, from any thread.
//
// Ownership: the controller owns its link. Thread: requests on the engine thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace printer {

class PanelLink {
 public:
  using Notify = std::function<void(unsigned char* frame, unsigned length)>;
  using Status = std::function<void(int status)>;

  virtual ~PanelLink() = default;
  // Where frames and status codes go; set once, before the link is used.
  virtual void setListener(Notify notify, Status status) = 0;
  virtual bool startDevice() = 0;
  virtual void search() = 0;
  virtual std::vector<std::string> getPeripheralList() = 0;
  virtual bool Connect(const std::string& key) = 0;
  // `done` runs on the engine thread once the link is down, or at once when no printer is known.
  virtual void Disconnect(const std::string& key, std::function<void()> done) = 0;
  // 2 when connected.
  virtual int getConnectState(const std::string& key) = 0;
  virtual void SendData(const std::string& key, const unsigned char* data, unsigned length) = 0;
};

}  // namespace printer
