/*
 * Turns requests into static Java calls, looking the method up anew for each request and giving up
 * quietly when it or an argument cannot be made. Reports from Java do not pass through the bridge
 * object: the exported natives reach the delegate and the keys through two process-wide objects,
 * each with its own lock. Building a bridge takes over the slot and empties the list, so only one
 * should exist at a time.
 */
#include "printer/bridge/btle_plugin_native.h"

#include <climits>
#include <cstdint>

#include "engine/device.h"
#include "printer/bridge/jni_utility.h"

namespace btle_plugin {

DelegateSlot mDelegate;
KeyList mKeyArray;

namespace {
constexpr const char* kTag = "BTLEPluginJNI";
constexpr const char* kClass = "tarnwick/pocketdeck/BTLEPlugin";
constexpr const char* kStringToVoid = "(Ljava/lang/String;)V";
constexpr int kConnecting = 1;
constexpr int kConnected = 2;

void log(const char* text) { engine::logf(engine::LogLevel::Debug, kTag, "%s", text); }

jni::StaticMethod method(const char* name, const char* signature) {
  return jni::StaticMethod(kTag, kClass, name, signature);
}

// Calls `call` with `text` as a Java string, which is deleted afterwards.
template <class Call>
void withString(jni::StaticMethod& m, const std::string& text, Call call) {
  // When the string cannot be made, `call` is skipped and the caller's result keeps its starting
  // value, such as false or 0.
  jni::LocalRef<jstring> jtext(m.env(), jni::newString(m.env(), text));
  if (jtext) call(jtext.get());
}
}  // namespace

void KeyList::add(std::string key) {
  std::lock_guard lock(mutex_);
  keys_.push_back(std::move(key));
}

void KeyList::clear() {
  std::lock_guard lock(mutex_);
  keys_.clear();
}

std::vector<std::string> KeyList::copy() const {
  // The copy is finished before the lock is released, so a key added meanwhile cannot move the
  // strings being read.
  std::lock_guard lock(mutex_);
  return keys_;
}

void DelegateSlot::set(BTLEPluginNativeDelegate* delegate) {
  std::lock_guard lock(mutex_);
  delegate_ = delegate;
}

void DelegateSlot::clear(BTLEPluginNativeDelegate* delegate) {
  std::lock_guard lock(mutex_);
  // The comparison keeps an old bridge that goes late from removing a newer delegate. It also
  // makes a second clear for the same delegate do nothing.
  if (delegate_ == delegate) delegate_ = nullptr;
}

BTLEPluginNative::BTLEPluginNative(BTLEPluginNativeDelegate* delegate,
                                   const std::vector<std::string>& serviceIds,
                                   const std::vector<std::string>& characteristicIds)
    : delegate_(delegate) {
  log("BTLEPluginNative::BTLEPluginNative");
  // Done before Java is given the handle, so a report that follows at once finds its delegate, and
  // its key is not wiped afterwards.
  mDelegate.set(delegate);
  mKeyArray.clear();

  auto service = method("setServiceUDID", kStringToVoid);
  // An empty list ends the setup here too: neither the characteristic ids nor the delegate handle
  // is sent.
  if (!service || serviceIds.empty()) return;
  withString(service, serviceIds.front(), [&](jstring id) { service.callVoid(id); });

  auto characteristic = method("setCharacteristicUDID", kStringToVoid);
  if (!characteristic) return;
  for (const auto& id : characteristicIds)
    withString(characteristic, id, [&](jstring jid) { characteristic.callVoid(jid); });

  auto setDelegate = method("setDelegate", "(J)V");
  if (!setDelegate) return;
  // The pointer travels as a plain number. The natives only test it for zero and never turn it
  // back into a pointer.
  setDelegate.callVoid(static_cast<jlong>(reinterpret_cast<intptr_t>(delegate)));
}

BTLEPluginNative::~BTLEPluginNative() {
  // When the link is being destroyed it has already cleared the slot; `delegate_` is only compared
  // here, never called.
  mDelegate.clear(delegate_);
  mKeyArray.clear();
}

bool BTLEPluginNative::startDevice() {
  log("BTLEPluginNative::startDevice");
  auto m = method("startDevice", "()Z");
  return m && m.callBool();
}

void BTLEPluginNative::Search() {
  log("BTLEPluginNative::Search");
  auto m = method("Search", "()V");
  if (!m) return;
  // Emptied before the call, because the scan may report a key before `callVoid` returns and
  // clearing later would lose it.
  mKeyArray.clear();
  m.callVoid();
}

bool BTLEPluginNative::Connect(const std::string& key) {
  log("BTLEPluginNative::Connect");
  auto m = method("Connect", "(Ljava/lang/String;)Z");
  bool accepted = false;
  if (m) withString(m, key, [&](jstring jkey) { accepted = m.callBool(jkey); });
  return accepted;
}

void BTLEPluginNative::Disconnect(const std::string& key) {
  log("BTLEPluginNative::Disconnect");
  auto m = method("Disconnect", kStringToVoid);
  if (m) withString(m, key, [&](jstring jkey) { m.callVoid(jkey); });
}

int BTLEPluginNative::getConnectState(const std::string& key) {
  log("BTLEPluginNative::getConnectState");
  auto m = method("getConnectState", "(Ljava/lang/String;)I");
  int state = 0;
  if (m) withString(m, key, [&](jstring jkey) { state = m.callInt(jkey); });
  // An answer of 3 or -1 becomes 0, so callers need to handle just three values.
  return state == kConnecting || state == kConnected ? state : 0;
}

// The key is ignored: the Java method takes only the bytes and their count.
void BTLEPluginNative::SendData(const std::string& /*key*/, const unsigned char* data,
                                unsigned int length) {
  log("BTLEPluginNative::SendData");
  auto m = method("SendData", "([BI)V");
  // Java counts in signed 32 bits. A length of 3000000000 would turn negative in the casts below,
  // so it is dropped here.
  if (!m || length > INT_MAX) return;
  jni::LocalRef<jbyteArray> array(m.env(),
                                  convBtyte2JbyteArray(m.env(), data, static_cast<int>(length)));
  if (array) m.callVoid(array.get(), static_cast<jint>(length));
}

std::vector<std::string> BTLEPluginNative::getPeripheralList() {
  log("BTLEPluginNative::getPeripheralList");
  // During a scan this is a snapshot; keys reported later appear in the next copy.
  return mKeyArray.copy();
}

}  // namespace btle_plugin
