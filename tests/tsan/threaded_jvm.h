// A Java VM small enough to trust from two threads: a JNI table that holds strings and byte
// arrays as plain heap objects and runs static methods registered by name. Unlike the harness's
// checking table it keeps no shared bookkeeping except the method table under a lock, so that
// ThreadSanitizer sees only what the bridges themselves share between the Java thread and the
// engine thread.
//
// Local references are never reclaimed before the VM goes; the programs here are short.
// Ownership: the program owns the one VM and installs it with engine::setJavaVM.
// Thread: any.
#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tsanjvm {

// The arguments of a static call, read by the method as its signature says.
using Method = std::function<jvalue(const std::vector<jvalue>&)>;

class Jvm {
 public:
  Jvm();
  ~Jvm();
  JavaVM* vm() { return &vm_; }
  JNIEnv* env() { return &env_; }

  void define(const std::string& cls, const std::string& name, const std::string& sig,
              Method method);

  // Values for the natives' arguments, and for the methods to read theirs.
  jbyteArray bytes(const std::vector<uint8_t>& data);
  jstring string(const std::string& ascii);
  static std::string text(jobject string);
  static std::vector<uint8_t> data(jobject array);

  struct Entry;
  Entry* find(const char* cls, const char* name, const char* sig);

 private:
  JavaVM vm_;
  JNIEnv env_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Entry>> methods_;
};

}  // namespace tsanjvm
