// The process's Java VM. The host (or the test harness) hands it over once, before anything calls
// into Java; the bridges ask for it on every call.
//
// Thread: any; the pointer is set before other threads use it.
#pragma once

#include <jni.h>

namespace engine {

// Null until a host sets one.
JavaVM* javaVM();
void setJavaVM(JavaVM* vm);

}  // namespace engine
