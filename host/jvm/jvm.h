// The JVM embedded in the desktop program: it runs the app's Java part (the jar built from
// host/java) with the host's settings as system properties, routes the indicator's natives to the
// window, and hands the engine the VM.
//
// Ownership: the host owns the one Jvm; a process can start a JVM only once.
// Thread: start and destroy on the engine thread, which stays attached.
// Failure: `start` gives null and one line in `error` (no JVM library, no jar, a bad option).
#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "jvm/java_host.h"

namespace host {

struct JvmOptions {
  std::string classPath;           // empty: the jar of this build
  std::vector<std::string> extra;  // more VM options, e.g. "-Xcheck:jni"
};

class Jvm {
 public:
  static std::unique_ptr<Jvm> start(JavaHost& host, const JvmOptions& options, std::string& error);
  // Takes the VM away from the engine and shuts it down.
  ~Jvm();
  Jvm(const Jvm&) = delete;
  Jvm& operator=(const Jvm&) = delete;

  JavaVM* vm() const { return vm_; }
  // The starting thread's environment.
  JNIEnv* env() const { return env_; }

 private:
  Jvm(JavaVM* vm, JNIEnv* env) : vm_(vm), env_(env) {}
  JavaVM* vm_;
  JNIEnv* env_;
};

}  // namespace host
