/*
 * Starts a JVM inside the process, binds the three indicator natives to plain functions, and
 * passes the VM to the engine. The host's settings travel one way, as system properties fixed at
 * start; indicator calls come back through gHost, which the natives read without a check. So gHost
 * is set before the natives are registered and cleared only after the VM is gone.
 */
#include "jvm/jvm.h"

#include <dlfcn.h>

#include <clocale>
#include <filesystem>

#include "engine/java_vm.h"
#include "printer/bridge/jni_utility.h"

extern "C" JNIEXPORT void JNICALL Java_tarnwick_pocketdeck_BTLEPlugin_nativeStatusCallback(JNIEnv*,
                                                                                           jclass,
                                                                                           jlong,
                                                                                           jint);

namespace host {

namespace {

// JNI hands a static native only the class and its arguments, so the host has to be reachable from
// a global. Null whenever no VM is running.
JavaHost* gHost = nullptr;

void JNICALL nativeShow(JNIEnv* env, jclass, jstring text) {
  gHost->indicatorShow(jni::stringText(env, text));
}
void JNICALL nativeUpdate(JNIEnv* env, jclass, jstring text) {
  gHost->indicatorUpdate(jni::stringText(env, text));
}
void JNICALL nativeHide(JNIEnv*, jclass) { gHost->indicatorHide(); }

// The folder of libpocketdeck.so, where the Java part's System.loadLibrary looks.
std::string libraryFolder() {
  Dl_info info{};
  // dladdr names the binary that holds this function, so the folder follows wherever the library
  // was loaded from. If the lookup fails, the current directory is used.
  if (!dladdr(reinterpret_cast<void*>(&Java_tarnwick_pocketdeck_BTLEPlugin_nativeStatusCallback),
              &info) ||
      !info.dli_fname)
    return ".";
  return std::filesystem::absolute(info.dli_fname).parent_path().string();
}

std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

// Fails when the class is not on the class path or its native methods don't match these names and
// signatures. The pending Java exception is cleared either way, since most JNI calls are not
// allowed while one is pending.
bool registerIndicator(JNIEnv* env) {
  jclass cls = env->FindClass("tarnwick/pocketdeck/IndicatorPlugin");
  if (!cls) {
    env->ExceptionClear();
    return false;
  }
  const JNINativeMethod methods[] = {
      {const_cast<char*>("nativeShow"), const_cast<char*>("(Ljava/lang/String;)V"),
       reinterpret_cast<void*>(nativeShow)},
      {const_cast<char*>("nativeUpdate"), const_cast<char*>("(Ljava/lang/String;)V"),
       reinterpret_cast<void*>(nativeUpdate)},
      {const_cast<char*>("nativeHide"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(nativeHide)},
  };
  bool ok = env->RegisterNatives(cls, methods, 3) == JNI_OK;
  if (!ok) env->ExceptionClear();
  env->DeleteLocalRef(cls);
  return ok;
}

}  // namespace

std::unique_ptr<Jvm> Jvm::start(JavaHost& host, const JvmOptions& options, std::string& error) {
  // The class path must stay first: the error text for a missing Java part cuts it out of
  // strings[0].
  std::vector<std::string> strings = {
      "-Djava.class.path=" + (options.classPath.empty() ? POCKETDECK_JAR : options.classPath),
      "-Djava.library.path=" + libraryFolder(),
      "-Dpocketdeck.printers=" + join(host.printers()),
      std::string("-Dpocketdeck.tablet=") + (host.isTablet() ? "true" : "false"),
      "-Dpocketdeck.model=" + host.modelName(),
      "-Xrs",  // the host keeps its own handling of Ctrl-C and friends
  };
  strings.insert(strings.end(), options.extra.begin(), options.extra.end());
  std::vector<JavaVMOption> vmOptions;
  vmOptions.reserve(strings.size());
  // Each option points into its string's own buffer, so `strings` must be complete by now and must
  // not change until the VM is created.
  for (auto& s : strings) vmOptions.push_back({s.data(), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_10;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  // A misspelt extra option makes the start fail instead of being dropped silently.
  args.ignoreUnrecognized = JNI_FALSE;

  // The VM sets the process locale from the environment; the host's stays as it was.
  std::string locale = std::setlocale(LC_ALL, nullptr);
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  std::setlocale(LC_ALL, locale.c_str());
  if (result != JNI_OK) {
    error = "cannot start the Java VM (error " + std::to_string(result) + ")";
    return nullptr;
  }
  gHost = &host;
  if (!registerIndicator(env)) {
    error = "the Java part is missing from " + strings[0].substr(strings[0].find('=') + 1);
    vm->DestroyJavaVM();
    gHost = nullptr;
    return nullptr;
  }
  engine::setJavaVM(vm);
  return std::unique_ptr<Jvm>(new Jvm(vm, env));
}

Jvm::~Jvm() {
  // The engine lets go of the VM before it is destroyed. gHost goes last, because DestroyJavaVM
  // waits for non-daemon Java threads, which may still call the indicator.
  engine::setJavaVM(nullptr);
  vm_->DestroyJavaVM();
  gHost = nullptr;
}

}  // namespace host
