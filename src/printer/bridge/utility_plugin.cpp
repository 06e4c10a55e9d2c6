/*
 * Passes the source bytes to Java as a byte array, since they are not yet text that a Java string
 * could hold, and copies the decoded string back as UTF-8. Each early return comes before the
 * copy, which is the only step that writes to the destination.
 */
#include "printer/bridge/utility_plugin.h"

#include <cstring>

#include "engine/device.h"
#include "printer/bridge/jni_utility.h"
#include "printer/bridge/utf.h"

namespace utility_plugin {

namespace {
constexpr const char* kTag = "UtilityPluginJNI";
}

void UtilityPluginNative::convSJIStoUTF8(const char* source, char* destination, int capacity) {
  engine::logf(engine::LogLevel::Debug, kTag, "UtilityPluginNative::convSJIStoUTF8");
  jni::StaticMethod m(kTag, "tarnwick/pocketdeck/UtilityPlugin", "convSJIStoUTF8",
                      "([B)Ljava/lang/String;");
  if (!m) return;
  // A null source is treated as an empty text, and Java is still called, with an empty array.
  int length = source ? static_cast<int>(std::strlen(source)) : 0;
  engine::logf(engine::LogLevel::Debug, kTag, "UtilityPluginNative::convSJIStoUTF8 len=%d", length);
  jni::LocalRef<jbyteArray> bytes(
      m.env(),
      convBtyte2JbyteArray(m.env(), reinterpret_cast<const unsigned char*>(source), length));
  if (!bytes) return;
  jni::LocalRef<jstring> text(m.env(), static_cast<jstring>(m.callObject(bytes.get())));
  if (m.failed()) return;
  // A negative capacity becomes 0, for which nothing is written; cast directly it would turn into
  // a huge size.
  utf::copyTerminated(jni::stringText(m.env(), text.get()), destination,
                      capacity > 0 ? static_cast<size_t>(capacity) : 0);
}

}  // namespace utility_plugin

void UtilityPlugin::convSJIStoUTF8(const char* source, char* destination, int capacity) {
  utility_plugin::UtilityPluginNative::convSJIStoUTF8(source, destination, capacity);
}
