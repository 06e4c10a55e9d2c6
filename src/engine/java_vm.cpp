/*
 * Keeps the process-wide Java VM pointer in an atomic that any thread may read.
 */
#include "engine/java_vm.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<JavaVM*> gJavaVM{nullptr};
}

JavaVM* javaVM() { return gJavaVM.load(); }

void setJavaVM(JavaVM* vm) { gJavaVM.store(vm); }

}  // namespace engine
