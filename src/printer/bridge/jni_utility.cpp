/*
 * Looks up static Java methods by name and moves bytes and text between C++ and Java. The lookup
 * fills an info struct; StaticMethod makes its calls through it and deletes the class reference in
 * it when it is destroyed. The lookup and the creation of arrays and strings clear a pending
 * exception before they return, because most JNI calls are not allowed while one is pending.
 */
#include "printer/bridge/jni_utility.h"

#include "engine/device.h"
#include "engine/java_vm.h"
#include "printer/bridge/utf.h"

namespace {
constexpr const char* kTag = "jni_utility";

void log(const char* format, const char* arg = "") {
  engine::logf(engine::LogLevel::Debug, kTag, format, arg);
}
}  // namespace

extern "C" bool jni_utility_getStaticMethodInfo(JniStaticMethodInfo& info, const char* className,
                                                const char* methodName, const char* signature) {
  JavaVM* vm = engine::javaVM();
  JNIEnv* env = nullptr;
  // A failed GetEnv is only logged, since that is the normal answer on a thread not yet attached;
  // the attach below decides.
  if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK)
    log("Failed to get the environment using GetEnv()");
  // Attaching an attached thread does nothing; a thread attached here stays attached.
  if (!vm || vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0 || !env) {
    log("Failed to get the environment using AttachCurrentThread()");
    return false;
  }
  jclass cls = env->FindClass(className);
  if (!cls) {
    log("Failed to find class of %s", className);
    env->ExceptionClear();  // the NoClassDefFoundError: the line above says it
    return false;
  }
  jmethodID id = env->GetStaticMethodID(cls, methodName, signature);
  if (!id) {
    log("Failed to find static method id of %s", methodName);
    env->ExceptionClear();  // the NoSuchMethodError
    env->DeleteLocalRef(cls);
    return false;
  }
  // Filled only on success, so after a false result `info` is as the caller left it and there is
  // no class reference to delete.
  info = {env, cls, id};
  return true;
}

extern "C" jbyteArray convBtyte2JbyteArray(JNIEnv* env, const unsigned char* bytes, int length) {
  log("convBtyte2JbyteArray");
  if (length < 0) return nullptr;
  jbyteArray array = env->NewByteArray(length);
  if (!array) {
    jni::clearException(env, kTag, "NewByteArray");
    return nullptr;
  }
  // With a length of 0 `bytes` is not read and may be null; the result is an empty array, not
  // null.
  if (length > 0) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes));
  return array;
}

namespace jni {

bool clearException(JNIEnv* env, const char* tag, const char* what) {
  if (!env->ExceptionCheck()) return false;
  engine::logf(engine::LogLevel::Error, tag, "Java exception in %s", what);
  // Must come before the clear, which drops the exception; it is one of the few JNI calls allowed
  // while one is pending.
  env->ExceptionDescribe();  // its class, message and stack, for whoever reads the log
  env->ExceptionClear();
  return true;
}

StaticMethod::StaticMethod(const char* tag, const char* className, const char* methodName,
                           const char* signature)
    : tag_(tag),
      method_(methodName),
      found_(jni_utility_getStaticMethodInfo(info_, className, methodName, signature)) {}

StaticMethod::~StaticMethod() {
  if (found_) info_.env->DeleteLocalRef(info_.classID);
}

jstring newString(JNIEnv* env, std::string_view utf8) {
  // Built from UTF-16 rather than with NewStringUTF, which demands modified UTF-8 and so cannot
  // take arbitrary bytes.
  std::u16string text = utf::toUtf16(utf8);
  jstring s =
      env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
  if (!s) clearException(env, "jni_utility", "NewString");
  return s;
}

std::string stringText(JNIEnv* env, jstring s) {
  if (!s) return {};
  // Sized in UTF-16 units, as GetStringRegion counts them. The text is copied out, so there is no
  // pinned buffer to release.
  std::u16string text(env->GetStringLength(s), u'\0');
  env->GetStringRegion(s, 0, static_cast<jsize>(text.size()),
                       reinterpret_cast<jchar*>(text.data()));
  return utf::toUtf8(text);
}

}  // namespace jni
