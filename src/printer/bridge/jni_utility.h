// The static method lookup that every bridge to the app's Java part goes through, and the few
// pieces that keep each call clean: local references deleted, exceptions logged and cleared,
// text safe in both directions.
//
// Thread: any. A thread that is not attached to the Java VM is attached by the lookup and stays
// attached.
// Failure: logged under "jni_utility" (or the caller's tag); the caller gets false, null or an
// empty text, and no exception is left pending.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

struct JniStaticMethodInfo {
  JNIEnv* env;
  jclass classID;  // a local reference, which the caller deletes
  jmethodID methodID;
};

extern "C" {
// Looks the static method up afresh on every call; false when there is no VM, no class or no
// method.
bool jni_utility_getStaticMethodInfo(JniStaticMethodInfo& info, const char* className,
                                     const char* methodName, const char* signature);
// A new Java byte array holding `length` bytes; null when it cannot be made.
jbyteArray convBtyte2JbyteArray(JNIEnv* env, const unsigned char* bytes, int length);
}

namespace jni {

// Logs a pending Java exception under `tag`, naming `what`, and clears it. True when there was
// one.
bool clearException(JNIEnv* env, const char* tag, const char* what);

// Deletes a local reference when it goes out of scope.
template <class T>
class LocalRef {
 public:
  LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  ~LocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_;
  T ref_;
};

// One static Java method, looked up for one use; its class reference goes with it. The call
// functions log and clear an exception the method throws and then give the neutral result.
class StaticMethod {
 public:
  StaticMethod(const char* tag, const char* className, const char* methodName,
               const char* signature);
  ~StaticMethod();
  StaticMethod(const StaticMethod&) = delete;
  StaticMethod& operator=(const StaticMethod&) = delete;

  explicit operator bool() const { return found_; }
  JNIEnv* env() const { return info_.env; }

  template <class... A>
  void callVoid(A... args) {
    info_.env->CallStaticVoidMethod(info_.classID, info_.methodID, args...);
    threw();
  }
  template <class... A>
  bool callBool(A... args) {
    bool r = info_.env->CallStaticBooleanMethod(info_.classID, info_.methodID, args...);
    return !threw() && r;
  }
  template <class... A>
  int callInt(A... args) {
    int r = info_.env->CallStaticIntMethod(info_.classID, info_.methodID, args...);
    return threw() ? 0 : r;
  }
  // A local reference, or null when the method returned null or threw.
  template <class... A>
  jobject callObject(A... args) {
    jobject r = info_.env->CallStaticObjectMethod(info_.classID, info_.methodID, args...);
    return threw() ? nullptr : r;
  }
  // True when the last call threw (the exception is cleared by then).
  bool failed() const { return failed_; }

 private:
  bool threw() { return failed_ = clearException(info_.env, tag_, method_); }

  const char* tag_;
  const char* method_;
  JniStaticMethodInfo info_{};
  bool found_;
  bool failed_ = false;
};

// A Java string with the text of `utf8`; malformed bytes become U+FFFD. Null when it cannot be
// made.
jstring newString(JNIEnv* env, std::string_view utf8);
// The text of a Java string as UTF-8; empty for null.
std::string stringText(JNIEnv* env, jstring s);

}  // namespace jni
