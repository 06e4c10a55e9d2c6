/*
 * Passes data to the Bluetooth LE bridge and the bridge's events to the stored listener, as its
 * delegate from setListener until destruction.
 */
#include "printer/btle_link.h"

#include <vector>

namespace printer {

BtleLink::BtleLink() : plugin_(BTLEPlugin::create()) {}

BtleLink::~BtleLink() { plugin_->RemoveDelegate(this); }

void BtleLink::setListener(Notify notify, Status status) {
  notify_ = std::move(notify);
  status_ = std::move(status);
  // Comes last so that the first event finds both callbacks in place.
  plugin_->SetDelegate(this);
}

void BtleLink::SendData(const std::string& key, const unsigned char* data, unsigned length) {
  std::vector<unsigned char> copy(data, data + length);
  plugin_->SendData(key, copy.data(), length);
}

void BtleLink::callbackNotify(unsigned char* data, unsigned int length) {
  if (notify_) notify_(data, length);
}

void BtleLink::callbackStatus(int status) {
  if (status_) status_(status);
}

}  // namespace printer
