/*
 * Asks the app's Java part whether the device is a tablet and what its model is called. The
 * PlatformPlugin functions forward to a temporary PlatformPluginNative, which looks the Java
 * method up again for each call and so keeps no reference between calls.
 */
#include "printer/bridge/platform_plugin.h"

#include "engine/device.h"
#include "printer/bridge/jni_utility.h"
#include "printer/bridge/utf.h"

namespace platform_plugin {

namespace {
constexpr const char* kTag = "PlatformPluginJNI";
constexpr const char* kClass = "tarnwick/pocketdeck/PlatformPlugin";
}  // namespace

bool PlatformPluginNative::isTablet() {
  engine::logf(engine::LogLevel::Debug, kTag, "PlatformPluginNative::isTablet");
  jni::StaticMethod m(kTag, kClass, "isTablet", "()I");
  if (!m) return false;
  engine::logf(engine::LogLevel::Debug, kTag, "PlatformPluginNative::isTablet2");
  // callInt gives 0 when Java throws, so an exception also counts as a phone.
  return m.callInt() > 0;
}

bool PlatformPluginNative::getModelName(char* destination, unsigned int capacity) {
  engine::logf(engine::LogLevel::Debug, kTag, "PlatformPluginNative::getModelName");
  jni::StaticMethod m(kTag, kClass, "getModel", "()Ljava/lang/String;");
  if (!m) return false;
  jni::LocalRef<jstring> name(m.env(), static_cast<jstring>(m.callObject()));
  // A null name without an exception passes this check and is copied as an empty text.
  if (m.failed()) return false;
  utf::copyTerminated(jni::stringText(m.env(), name.get()), destination, capacity);
  return true;
}

}  // namespace platform_plugin

bool PlatformPlugin::isTablet() { return platform_plugin::PlatformPluginNative().isTablet(); }

bool PlatformPlugin::getModelName(char* destination, unsigned int capacity) {
  return platform_plugin::PlatformPluginNative().getModelName(destination, capacity);
}
