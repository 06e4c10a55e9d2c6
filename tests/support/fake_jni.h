// A Java VM made of a small table of JNI functions, so that the real bridge code runs without
// Java. The stand-in Java classes are C++ functions registered by name and signature. The VM
// tracks every local reference, pinned array and pending exception, and records each misuse
// that a checking VM would report (a reference used after it was deleted, a call made while an
// exception is pending, ...); `check` reports what the bridges left behind.
//
// Only the functions the bridges call are in the table; any other entry is null.
// Ownership: the test (or the harness) owns the one Jvm and installs it with engine::setJavaVM.
// Thread: one thread.
#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fakejni {

using Args = std::vector<jvalue>;
// A static Java method. Its result is read as the signature's return type (void: ignored).
using Method = std::function<jvalue(const Args&)>;

struct Object;

class Jvm {
 public:
  Jvm();
  ~Jvm();
  Jvm(const Jvm&) = delete;
  Jvm& operator=(const Jvm&) = delete;

  JavaVM* vm();
  JNIEnv* env();

  // --- the stand-in classes ("tarnwick/pocketdeck/BTLEPlugin", "setDelegate", "(J)V") ---
  void defineMethod(const std::string& className, const std::string& name,
                    const std::string& signature, Method method);
  void removeClass(const std::string& className);
  void removeMethod(const std::string& className, const std::string& name);
  // From now on the method throws a RuntimeException instead of running.
  void throwFrom(const std::string& className, const std::string& name);
  // How often a method has been called.
  int calls(const std::string& className, const std::string& name) const;
  // GetEnv, or AttachCurrentThread, answers with an error.
  void failGetEnv(bool fail) { failGetEnv_ = fail; }
  void failAttach(bool fail) { failAttach_ = fail; }

  // --- values, for the stand-ins: new local references of the current frame ---
  jstring newString(const std::u16string& text);
  jstring newStringUtf8(const std::string& utf8);
  jbyteArray newByteArray(const std::vector<uint8_t>& bytes);
  std::u16string text(jobject string);  // empty for null
  std::string textUtf8(jobject string);
  std::vector<uint8_t> bytes(jobject array);

  // Runs `fn` as Java runs a native method: references made inside it (its arguments) are
  // deleted when it returns, as the VM frees a native frame's references.
  void javaFrame(const std::function<void(JNIEnv*)>& fn);

  // --- checks ---
  // Misuse seen so far, and what is left behind outside Java frames: live local references,
  // pinned arrays not released, a pending exception. Reported once each, then forgotten; the
  // leftovers are cleaned up.
  std::vector<std::string> check();
  int liveLocalRefs() const;
  int describedExceptions() const { return described_; }

 private:
  friend struct Table;  // the JNI functions, in fake_jni.cpp
  struct Handle;
  struct MethodEntry;
  Object* deref(jobject ref, const char* function);
  jobject newLocal(std::shared_ptr<Object> object);
  bool enter(const char* function, bool allowedWithException = false);
  void violation(std::string text) { violations_.push_back(std::move(text)); }
  jobject findClass(const char* name);
  jmethodID staticMethodId(jclass cls, const char* name, const char* signature);
  // `returns`: the kind the caller's Call function reads ('V', 'Z', 'I', 'L').
  jvalue callStatic(jclass cls, jmethodID id, va_list args, const char* function, char returns);
  void deleteLocal(jobject ref);
  void throwNew(const std::string& className, const std::string& message);
  jbyte* pin(jbyteArray array);
  void unpin(jbyteArray array, jbyte* elements, jint mode);
  bool exceptionPending() const { return pending_ != nullptr; }
  void clearException() { pending_.reset(); }
  void describeException() { ++described_; }
  jobject pendingException();
  bool getEnvFails() const { return failGetEnv_; }
  bool attachFails() const { return failAttach_; }

  struct Env;
  struct Vm;
  std::unique_ptr<Env> env_;
  std::unique_ptr<Vm> vm_;
  std::map<std::string, std::shared_ptr<Object>> classes_;
  std::map<std::string, std::map<std::string, std::unique_ptr<MethodEntry>>> methods_;
  std::set<Handle*> live_;
  std::map<jbyte*, std::shared_ptr<Object>> pinned_;
  std::shared_ptr<Object> pending_;
  std::vector<std::string> violations_;
  int frame_ = 0;  // depth of Java frames
  int described_ = 0;
  bool failGetEnv_ = false;
  bool failAttach_ = false;
};

}  // namespace fakejni
