/*
 * Takes the Java side's reports and passes them into the app. Statuses and notification frames go
 * to the delegate in the slot, and need a non-zero handle; peripheral keys go straight into the
 * shared key list. The delegate runs under the slot's lock, which is not recursive, so it must not
 * set or clear the slot from inside a call-back.
 */
#include "printer/bridge/btle_natives.h"

#include "engine/device.h"
#include "printer/bridge/btle_plugin_native.h"
#include "printer/bridge/jni_utility.h"

namespace {

using btle_plugin::BTLEPluginNativeDelegate;

constexpr const char* kTag = "BTLEPluginJNI";
constexpr const char* kStatusName = "Java_tarnwick_pocketdeck_BTLEPlugin_nativeStatusCallback";

// The Java side's status codes and what each becomes; `step` numbers the log line after the call.
struct StatusRow {
  int status;
  void (*call)(BTLEPluginNativeDelegate&);
  int step;
};
// These codes are not the ones the link sends its listener: 2 means search done here and becomes 6
// there, where 2 means disconnected.
constexpr StatusRow kStatusRows[] = {
    {0, [](BTLEPluginNativeDelegate& d) { d.callbackConnectFail(); }, 3},
    {2, [](BTLEPluginNativeDelegate& d) { d.callbackSearchDone(); }, 4},
    {9, [](BTLEPluginNativeDelegate& d) { d.callbackDisconnect(); }, 5},
    {10, [](BTLEPluginNativeDelegate& d) { d.callbackDeviceReady(true); }, 6},
    {11, [](BTLEPluginNativeDelegate& d) { d.callbackDeviceReady(false); }, 7},
};

void logStep(int step) { engine::logf(engine::LogLevel::Debug, kTag, "%s %d", kStatusName, step); }

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_tarnwick_pocketdeck_BTLEPlugin_nativeStatusCallback(JNIEnv*, jclass,
                                                                                jlong handle,
                                                                                jint status) {
  engine::logf(engine::LogLevel::Debug, kTag, "%s :%d", kStatusName, status);
  // The handle only says that Java was given a delegate; the call goes to the registered one.
  if (handle == 0) return;
  btle_plugin::mDelegate.with([&](BTLEPluginNativeDelegate& delegate) {
    logStep(1);
    // Status 9 logs steps 1, 5 and 2. A status with no row calls nothing and logs just 1 and 2.
    for (const auto& row : kStatusRows) {
      if (row.status != status) continue;
      row.call(delegate);
      logStep(row.step);
    }
    logStep(2);
  });
}

JNIEXPORT void JNICALL Java_tarnwick_pocketdeck_BTLEPlugin_nativeNotifyCallback(JNIEnv* env, jclass,
                                                                                jlong handle,
                                                                                jbyteArray frame) {
  if (handle == 0 || !frame) return;
  btle_plugin::mDelegate.with([&](BTLEPluginNativeDelegate& delegate) {
    jsize length = env->GetArrayLength(frame);
    jbyte* bytes = env->GetByteArrayElements(frame, nullptr);
    if (!bytes) {
      // A failed call can leave a Java exception pending, which would otherwise surface in Java
      // once this native returns.
      jni::clearException(env, kTag, "GetByteArrayElements");
      return;
    }
    // The bytes are valid only until the release below, so a delegate that needs them later has to
    // copy them.
    delegate.callbackFromNotify(reinterpret_cast<unsigned char*>(bytes),
                                static_cast<unsigned int>(length));
    // Mode 0 frees the buffer and copies changes back, so whatever a delegate writes into the
    // frame shows up in Java's array.
    env->ReleaseByteArrayElements(frame, bytes, 0);
  });
}

JNIEXPORT void JNICALL Java_tarnwick_pocketdeck_BTLEPlugin_nativeSetPeripheralList(JNIEnv* env,
                                                                                   jclass,
                                                                                   jstring key) {
  // Works without a delegate. A key reported twice is listed twice.
  if (key) btle_plugin::mKeyArray.add(jni::stringText(env, key));
}

}  // extern "C"
