#include "support/fake_jni.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "printer/bridge/utf.h"

namespace fakejni {

struct Object {
  enum class Kind { Class, String, ByteArray, Throwable } kind;
  std::string name;  // class name, or the throwable's class
  std::u16string text;
  std::vector<jbyte> bytes;
};

// One reference; jobject values are pointers to these.
struct Jvm::Handle {
  std::shared_ptr<Object> object;
  int frame;
};

struct Jvm::MethodEntry {
  std::string className, name, signature;
  Method method;
  bool throws = false;
  int calls = 0;
};

struct Jvm::Env : JNIEnv_ {
  Jvm* jvm;
};

struct Jvm::Vm : JavaVM_ {
  Jvm* jvm;
};

namespace {

char returnType(const std::string& signature) { return signature[signature.find(')') + 1]; }

// Reads the arguments that `signature` names from `args`.
Args readArgs(const std::string& signature, va_list args) {
  Args out;
  for (size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
    jvalue v{};
    char c = signature[i];
    if (c == '[') {
      while (signature[i] == '[') ++i;
      if (signature[i] == 'L') i = signature.find(';', i);
      v.l = va_arg(args, jobject);
    } else if (c == 'L') {
      i = signature.find(';', i);
      v.l = va_arg(args, jobject);
    } else if (c == 'J') {
      v.j = va_arg(args, jlong);
    } else if (c == 'F' || c == 'D') {
      v.d = va_arg(args, double);
    } else {
      v.i = va_arg(args, jint);
    }
    out.push_back(v);
  }
  return out;
}

}  // namespace

// The JNI functions: each finds its Jvm through the environment or the VM it is given.
struct Table {
  static Jvm& of(JNIEnv* env) { return *static_cast<Jvm::Env*>(env)->jvm; }
  static Jvm& of(JavaVM* vm) { return *static_cast<Jvm::Vm*>(vm)->jvm; }

  static jint GetEnv(JavaVM* vm, void** env, jint version) {
    Jvm& j = of(vm);
    if (j.getEnvFails() || version < JNI_VERSION_1_1) return JNI_EDETACHED;
    *env = j.env();
    return JNI_OK;
  }
  static jint AttachCurrentThread(JavaVM* vm, void** env, void*) {
    Jvm& j = of(vm);
    if (j.attachFails()) return JNI_ERR;
    *env = j.env();
    return JNI_OK;
  }
  static jclass FindClass(JNIEnv* env, const char* name) {
    return static_cast<jclass>(of(env).findClass(name));
  }
  static jmethodID GetStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* sig) {
    return of(env).staticMethodId(cls, name, sig);
  }
  static void CallStaticVoidMethodV(JNIEnv* env, jclass cls, jmethodID id, va_list args) {
    of(env).callStatic(cls, id, args, "CallStaticVoidMethodV", 'V');
  }
  static jboolean CallStaticBooleanMethodV(JNIEnv* env, jclass cls, jmethodID id, va_list args) {
    return of(env).callStatic(cls, id, args, "CallStaticBooleanMethodV", 'Z').z;
  }
  static jint CallStaticIntMethodV(JNIEnv* env, jclass cls, jmethodID id, va_list args) {
    return of(env).callStatic(cls, id, args, "CallStaticIntMethodV", 'I').i;
  }
  static jobject CallStaticObjectMethodV(JNIEnv* env, jclass cls, jmethodID id, va_list args) {
    return of(env).callStatic(cls, id, args, "CallStaticObjectMethodV", 'L').l;
  }
  static void DeleteLocalRef(JNIEnv* env, jobject ref) {
    Jvm& j = of(env);
    if (j.enter("DeleteLocalRef", true)) j.deleteLocal(ref);
  }
  static jstring NewString(JNIEnv* env, const jchar* chars, jsize length) {
    Jvm& j = of(env);
    if (!j.enter("NewString")) return nullptr;
    if (length < 0 || (length > 0 && !chars)) {
      j.violation("NewString with a bad length or buffer");
      return nullptr;
    }
    return j.newString(std::u16string(reinterpret_cast<const char16_t*>(chars), length));
  }
  static jsize GetStringLength(JNIEnv* env, jstring s) {
    Jvm& j = of(env);
    if (!j.enter("GetStringLength")) return 0;
    Object* o = j.deref(s, "GetStringLength");
    return o && o->kind == Object::Kind::String ? static_cast<jsize>(o->text.size()) : 0;
  }
  static void GetStringRegion(JNIEnv* env, jstring s, jsize start, jsize length, jchar* out) {
    Jvm& j = of(env);
    if (!j.enter("GetStringRegion")) return;
    Object* o = j.deref(s, "GetStringRegion");
    if (!o || o->kind != Object::Kind::String) return;
    if (start < 0 || length < 0 || size_t(start) + size_t(length) > o->text.size()) {
      j.throwNew("java/lang/StringIndexOutOfBoundsException", "GetStringRegion");
      return;
    }
    std::memcpy(out, o->text.data() + start, size_t(length) * sizeof(jchar));
  }
  static jbyteArray NewByteArray(JNIEnv* env, jsize length) {
    Jvm& j = of(env);
    if (!j.enter("NewByteArray")) return nullptr;
    if (length < 0) {
      j.throwNew("java/lang/NegativeArraySizeException", "NewByteArray");
      return nullptr;
    }
    return j.newByteArray(std::vector<uint8_t>(length));
  }
  static void SetByteArrayRegion(JNIEnv* env, jbyteArray a, jsize start, jsize length,
                                 const jbyte* bytes) {
    Jvm& j = of(env);
    if (!j.enter("SetByteArrayRegion")) return;
    Object* o = j.deref(a, "SetByteArrayRegion");
    if (!o || o->kind != Object::Kind::ByteArray) return;
    if (start < 0 || length < 0 || size_t(start) + size_t(length) > o->bytes.size()) {
      j.throwNew("java/lang/ArrayIndexOutOfBoundsException", "SetByteArrayRegion");
      return;
    }
    if (length > 0) std::memcpy(o->bytes.data() + start, bytes, size_t(length));
  }
  static jsize GetArrayLength(JNIEnv* env, jarray a) {
    Jvm& j = of(env);
    if (!j.enter("GetArrayLength")) return 0;
    Object* o = j.deref(a, "GetArrayLength");
    return o && o->kind == Object::Kind::ByteArray ? static_cast<jsize>(o->bytes.size()) : 0;
  }
  static jbyte* GetByteArrayElements(JNIEnv* env, jbyteArray a, jboolean* isCopy) {
    Jvm& j = of(env);
    if (!j.enter("GetByteArrayElements")) return nullptr;
    if (isCopy) *isCopy = JNI_TRUE;
    return j.pin(a);
  }
  static void ReleaseByteArrayElements(JNIEnv* env, jbyteArray a, jbyte* elements, jint mode) {
    Jvm& j = of(env);
    if (j.enter("ReleaseByteArrayElements", true)) j.unpin(a, elements, mode);
  }
  static jboolean ExceptionCheck(JNIEnv* env) { return of(env).exceptionPending(); }
  static jthrowable ExceptionOccurred(JNIEnv* env) {
    return static_cast<jthrowable>(of(env).pendingException());
  }
  static void ExceptionDescribe(JNIEnv* env) {
    Jvm& j = of(env);
    // Like the VM's, it prints and clears.
    if (j.exceptionPending()) j.describeException();
    j.clearException();
  }
  static void ExceptionClear(JNIEnv* env) { of(env).clearException(); }
};

Jvm::Jvm() : env_(std::make_unique<Env>()), vm_(std::make_unique<Vm>()) {
  static const JNINativeInterface_ functions = [] {
    JNINativeInterface_ f{};
    f.FindClass = Table::FindClass;
    f.GetStaticMethodID = Table::GetStaticMethodID;
    f.CallStaticVoidMethodV = Table::CallStaticVoidMethodV;
    f.CallStaticBooleanMethodV = Table::CallStaticBooleanMethodV;
    f.CallStaticIntMethodV = Table::CallStaticIntMethodV;
    f.CallStaticObjectMethodV = Table::CallStaticObjectMethodV;
    f.DeleteLocalRef = Table::DeleteLocalRef;
    f.NewString = Table::NewString;
    f.GetStringLength = Table::GetStringLength;
    f.GetStringRegion = Table::GetStringRegion;
    f.NewByteArray = Table::NewByteArray;
    f.SetByteArrayRegion = Table::SetByteArrayRegion;
    f.GetArrayLength = Table::GetArrayLength;
    f.GetByteArrayElements = Table::GetByteArrayElements;
    f.ReleaseByteArrayElements = Table::ReleaseByteArrayElements;
    f.ExceptionCheck = Table::ExceptionCheck;
    f.ExceptionOccurred = Table::ExceptionOccurred;
    f.ExceptionDescribe = Table::ExceptionDescribe;
    f.ExceptionClear = Table::ExceptionClear;
    return f;
  }();
  static const JNIInvokeInterface_ invoke = [] {
    JNIInvokeInterface_ f{};
    f.GetEnv = Table::GetEnv;
    f.AttachCurrentThread = Table::AttachCurrentThread;
    return f;
  }();
  env_->functions = &functions;
  env_->jvm = this;
  vm_->functions = &invoke;
  vm_->jvm = this;
}

Jvm::~Jvm() {
  for (Handle* h : live_) delete h;
  for (auto& [elements, object] : pinned_) std::free(elements);
}

JavaVM* Jvm::vm() { return vm_.get(); }
JNIEnv* Jvm::env() { return env_.get(); }

void Jvm::defineMethod(const std::string& className, const std::string& name,
                       const std::string& signature, Method method) {
  if (!classes_.count(className))
    classes_[className] = std::make_shared<Object>(Object{Object::Kind::Class, className, {}, {}});
  methods_[className][name] =
      std::make_unique<MethodEntry>(MethodEntry{className, name, signature, std::move(method)});
}

void Jvm::removeClass(const std::string& className) { classes_.erase(className); }

void Jvm::removeMethod(const std::string& className, const std::string& name) {
  methods_[className].erase(name);
}

void Jvm::throwFrom(const std::string& className, const std::string& name) {
  if (auto it = methods_[className].find(name); it != methods_[className].end())
    it->second->throws = true;
}

int Jvm::calls(const std::string& className, const std::string& name) const {
  auto c = methods_.find(className);
  if (c == methods_.end()) return 0;
  auto m = c->second.find(name);
  return m == c->second.end() ? 0 : m->second->calls;
}

jobject Jvm::newLocal(std::shared_ptr<Object> object) {
  auto* h = new Handle{std::move(object), frame_};
  live_.insert(h);
  return reinterpret_cast<jobject>(h);
}

jstring Jvm::newString(const std::u16string& text) {
  return static_cast<jstring>(newLocal(
      std::make_shared<Object>(Object{Object::Kind::String, "java/lang/String", text, {}})));
}

jstring Jvm::newStringUtf8(const std::string& utf8) { return newString(utf::toUtf16(utf8)); }

jbyteArray Jvm::newByteArray(const std::vector<uint8_t>& bytes) {
  return static_cast<jbyteArray>(newLocal(std::make_shared<Object>(
      Object{Object::Kind::ByteArray, "[B", {}, std::vector<jbyte>(bytes.begin(), bytes.end())})));
}

Object* Jvm::deref(jobject ref, const char* function) {
  if (!ref) {
    violation(std::string(function) + " with a null reference");
    return nullptr;
  }
  auto* h = reinterpret_cast<Handle*>(ref);
  if (!live_.count(h)) {
    violation(std::string(function) + " with a deleted or unknown reference");
    return nullptr;
  }
  return h->object.get();
}

std::u16string Jvm::text(jobject string) {
  if (!string) return {};
  Object* o = deref(string, "reading a string");
  return o ? o->text : std::u16string();
}

std::string Jvm::textUtf8(jobject string) { return utf::toUtf8(text(string)); }

std::vector<uint8_t> Jvm::bytes(jobject array) {
  if (!array) return {};
  Object* o = deref(array, "reading a byte array");
  return o ? std::vector<uint8_t>(o->bytes.begin(), o->bytes.end()) : std::vector<uint8_t>();
}

void Jvm::javaFrame(const std::function<void(JNIEnv*)>& fn) {
  int frame = ++frame_;
  fn(env());
  std::erase_if(live_, [frame](Handle* h) {
    if (h->frame < frame) return false;
    delete h;
    return true;
  });
  --frame_;
}

bool Jvm::enter(const char* function, bool allowedWithException) {
  if (pending_ && !allowedWithException) {
    violation(std::string(function) + " called with an exception pending");
    return false;
  }
  return true;
}

jobject Jvm::findClass(const char* name) {
  if (!enter("FindClass")) return nullptr;
  auto it = classes_.find(name);
  if (it == classes_.end()) {
    throwNew("java/lang/NoClassDefFoundError", name);
    return nullptr;
  }
  return newLocal(it->second);
}

jmethodID Jvm::staticMethodId(jclass cls, const char* name, const char* signature) {
  if (!enter("GetStaticMethodID")) return nullptr;
  Object* o = deref(cls, "GetStaticMethodID");
  if (!o) return nullptr;
  auto& table = methods_[o->name];
  auto it = table.find(name);
  if (it == table.end() || it->second->signature != signature) {
    throwNew("java/lang/NoSuchMethodError", name);
    return nullptr;
  }
  return reinterpret_cast<jmethodID>(it->second.get());
}

jvalue Jvm::callStatic(jclass cls, jmethodID id, va_list args, const char* function, char returns) {
  jvalue result{};
  if (!enter(function)) return result;
  Object* o = deref(cls, function);
  auto* m = reinterpret_cast<MethodEntry*>(id);
  bool known = false;
  for (auto& [name, entry] : methods_[o ? o->name : std::string()]) known |= entry.get() == m;
  if (!o || !known) {
    violation(std::string(function) + " with a method id of another class");
    return result;
  }
  char kind = returnType(m->signature);
  if ((kind == '[' ? 'L' : kind) != returns) {
    violation(std::string(function) + " for " + m->name + m->signature);
    return result;
  }
  Args values = readArgs(m->signature, args);
  ++m->calls;
  if (m->throws) {
    throwNew("java/lang/RuntimeException", m->name);
    return result;
  }
  jvalue r = m->method(values);
  return kind == 'V' ? result : r;
}

void Jvm::deleteLocal(jobject ref) {
  if (!ref) return;
  auto* h = reinterpret_cast<Handle*>(ref);
  if (!live_.erase(h)) {
    violation("DeleteLocalRef with a deleted or unknown reference");
    return;
  }
  delete h;
}

void Jvm::throwNew(const std::string& className, const std::string& message) {
  pending_ = std::make_shared<Object>(
      Object{Object::Kind::Throwable, className, utf::toUtf16(message), {}});
}

jobject Jvm::pendingException() { return pending_ ? newLocal(pending_) : nullptr; }

jbyte* Jvm::pin(jbyteArray array) {
  Object* o = deref(array, "GetByteArrayElements");
  if (!o || o->kind != Object::Kind::ByteArray) return nullptr;
  auto* copy = static_cast<jbyte*>(std::malloc(o->bytes.size() + 1));
  if (!o->bytes.empty()) std::memcpy(copy, o->bytes.data(), o->bytes.size());
  pinned_[copy] = reinterpret_cast<Handle*>(array)->object;
  return copy;
}

void Jvm::unpin(jbyteArray array, jbyte* elements, jint mode) {
  Object* o = deref(array, "ReleaseByteArrayElements");
  auto it = pinned_.find(elements);
  if (!o || it == pinned_.end() || it->second.get() != o) {
    violation("ReleaseByteArrayElements of elements that this array did not give");
    return;
  }
  if (mode != JNI_ABORT && !o->bytes.empty())
    std::memcpy(o->bytes.data(), elements, o->bytes.size());
  if (mode != JNI_COMMIT) {
    std::free(elements);
    pinned_.erase(it);
  }
}

int Jvm::liveLocalRefs() const {
  int n = 0;
  for (Handle* h : live_) n += h->frame == 0;
  return n;
}

std::vector<std::string> Jvm::check() {
  std::vector<std::string> found = std::move(violations_);
  violations_.clear();
  if (frame_ > 0) return found;
  if (int n = liveLocalRefs())
    found.push_back(std::to_string(n) + " local reference(s) never deleted");
  std::erase_if(live_, [](Handle* h) {
    if (h->frame > 0) return false;
    delete h;
    return true;
  });
  if (!pinned_.empty()) found.push_back("array elements never released");
  for (auto& [elements, object] : pinned_) std::free(elements);
  pinned_.clear();
  if (pending_) found.push_back("an exception left pending: " + pending_->name);
  pending_.reset();
  return found;
}

}  // namespace fakejni
