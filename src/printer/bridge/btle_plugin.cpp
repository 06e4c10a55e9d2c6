/*
 * Joins requests from the engine thread to call-backs from the Java thread. Requests go down to
 * the bridge, some of them only while the key list has entries; call-backs come up as status codes
 * or raw frames for the listener. The two sides share the listener and the pending done function,
 * each under its own mutex. A search empties the key list, so until a key is reported the requests
 * that check it are answered here.
 */
#include "printer/bridge/btle_plugin.h"

#include <sys/time.h>

#include <ctime>

#include "engine/device.h"
#include "engine/stage.h"

namespace {

constexpr const char* kServiceId = "234A6100-FC85-19DC-B681-A2A8CD812EB4";
constexpr const char* kCharacteristicIds[] = {
    "234A6101-FC85-19DC-B681-A2A8CD812EB4", "234A6102-FC85-19DC-B681-A2A8CD812EB4",
    "234A6103-FC85-19DC-B681-A2A8CD812EB4", "234A6104-FC85-19DC-B681-A2A8CD812EB4",
    "234A6105-FC85-19DC-B681-A2A8CD812EB4", "234A6106-FC85-19DC-B681-A2A8CD812EB4",
};

}  // namespace

BTLEPlugin* BTLEPlugin::create() { return engine::make<BTLEPlugin>(); }

BTLEPlugin::BTLEPlugin()
    : bridge_(engine::make<btle_plugin::BTLEPluginNative>(
          this, std::vector<std::string>{kServiceId},
          std::vector<std::string>(std::begin(kCharacteristicIds), std::end(kCharacteristicIds)))) {
}

BTLEPlugin::~BTLEPlugin() {
  // The natives stop calling this link before any of its members go; clearing waits for a
  // call-back that is running on the Java thread. The bridge would clear it only after them.
  btle_plugin::mDelegate.clear(this);
}

// Shares its mutex with the calls to the listener. The mutex is not recursive, so a listener must
// not set or remove itself from inside its own call-back.
void BTLEPlugin::SetDelegate(BTLEPluginDelegate* delegate) {
  std::lock_guard lock(delegateMutex_);
  delegate_ = delegate;
}

void BTLEPlugin::RemoveDelegate(BTLEPluginDelegate*) {
  std::lock_guard lock(delegateMutex_);
  delegate_ = nullptr;
}

bool BTLEPlugin::startDevice() { return bridge_->startDevice(); }

void BTLEPlugin::search() { bridge_->Search(); }

std::vector<std::string> BTLEPlugin::getPeripheralList() { return bridge_->getPeripheralList(); }

// An empty key list means that no scan has found a printer since the last search.
bool BTLEPlugin::noPrinterKnown() { return bridge_->getPeripheralList().empty(); }

// Checks the key but not the key list, so a key kept from an earlier search can be tried while the
// list is empty.
bool BTLEPlugin::Connect(const std::string& key) { return !key.empty() && bridge_->Connect(key); }

void BTLEPlugin::Disconnect(const std::string& key, std::function<void()> done) {
  if (noPrinterKnown()) {
    if (done) done();
    return;
  }
  {
    // Stored before the request goes out, because the Java thread may report the disconnect before
    // the bridge call returns. The lock is released first, since that report takes it too.
    std::lock_guard lock(disconnectMutex_);
    disconnectDone_ = std::move(done);
  }
  bridge_->Disconnect(key);
}

int BTLEPlugin::getConnectState(const std::string& key) {
  return noPrinterKnown() ? 0 : bridge_->getConnectState(key);
}

void BTLEPlugin::SendData(const std::string& key, const unsigned char* data, unsigned int length) {
  if (!noPrinterKnown()) bridge_->SendData(key, data, length);
}

// The listener is called with the lock held, on whichever thread called this; without a listener
// the status is dropped.
void BTLEPlugin::sendStatus(int status) {
  std::lock_guard lock(delegateMutex_);
  if (delegate_) delegate_->callbackStatus(status);
}

void BTLEPlugin::debugLog(const char* label, unsigned char* data, unsigned int length) {
  timeval now;
  gettimeofday(&now, nullptr);
  tm local;
  localtime_r(&now.tv_sec, &local);
  char clock[16];
  strftime(clock, sizeof clock, "%H:%M:%S", &local);
  char prefix[32];
  // At 09:05:07 and 42000 microseconds the prefix starts with [09:05:07:042], the microseconds cut
  // down to milliseconds.
  snprintf(prefix, sizeof prefix, "[%s:%03d]  ", clock, static_cast<int>(now.tv_usec / 1000));
  std::string line = prefix;
  for (unsigned int i = 0; i < length; ++i) {
    // Room for two digits, the space and the terminator: byte 10 becomes "0a ".
    char hex[4];
    snprintf(hex, sizeof hex, "%02x ", data[i]);
    line += hex;
  }
  engine::logf(engine::LogLevel::Debug, "BTLEPlugin", "%s%s", label, line.c_str());
}

void BTLEPlugin::callbackDeviceReady(bool ready) {
  sendStatus(ready ? BleLinkStatus::kReady : BleLinkStatus::kNotReady);
}

void BTLEPlugin::callbackSearchDone() { sendStatus(BleLinkStatus::kSearchDone); }

void BTLEPlugin::callbackConnect() { sendStatus(BleLinkStatus::kConnected); }

void BTLEPlugin::callbackConnectFail() { sendStatus(BleLinkStatus::kConnectFailed); }

void BTLEPlugin::callbackFromNotifyFail() { sendStatus(BleLinkStatus::kNotifyFailed); }

void BTLEPlugin::callbackDisconnect() {
  std::function<void()> done;
  {
    std::lock_guard lock(disconnectMutex_);
    // The swap leaves the member empty, so a second report, or a disconnect nobody asked for,
    // finds nothing to run.
    done.swap(disconnectDone_);
  }
  // Posted outside the lock. The status below then goes out on this thread without waiting for the
  // function to run.
  if (done) engine::Stage::get().post(std::move(done));
  sendStatus(BleLinkStatus::kDisconnected);
}

void BTLEPlugin::callbackFromNotify(unsigned char* data, unsigned int length) {
  // The frame is passed on without a copy, so the listener may use the pointer only during the
  // call.
  std::lock_guard lock(delegateMutex_);
  if (delegate_) delegate_->callbackNotify(data, length);
}
