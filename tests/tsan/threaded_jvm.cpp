/*
 * Fills a JNI function table with small functions over heap objects: an object reference is a
 * pointer to an Obj, and a method ID a pointer to an Entry. A method is registered with define(),
 * looked up by GetStaticMethodID through find(), and run by call(), which unpacks the C arguments
 * by the signature. The constructor installs the VM the tables work on, so a Jvm must exist before
 * natives use them and outlive their last call.
 */
#include "threaded_jvm.h"

#include <cstdarg>
#include <cstring>

namespace tsanjvm {

namespace {

// Every jobject points at one of these.
struct Obj {
  enum Kind { kClass, kString, kBytes } kind;
  std::string className;
  std::u16string text;
  std::vector<jbyte> bytes;
};

// A JNI table holds plain function pointers, so its lambdas can capture nothing and find the VM
// here.
Jvm* theJvm = nullptr;

Obj* obj(jobject o) { return reinterpret_cast<Obj*>(o); }
jobject make(Obj o) { return reinterpret_cast<jobject>(new Obj(std::move(o))); }

// The signature's argument kinds, e.g. "(Ljava/lang/String;I)Z" -> "LI".
std::string argKinds(const std::string& sig) {
  std::string kinds;
  for (size_t i = 1; i < sig.size() && sig[i] != ')'; ++i) {
    char c = sig[i];
    if (c == '[') {
      ++i;
      c = 'L';
    }
    if (sig[i] == 'L') {
      kinds += 'L';
      i = sig.find(';', i);
    } else {
      kinds += c;
    }
  }
  return kinds;
}

}  // namespace

struct Jvm::Entry {
  std::string cls, name, sig;
  Method method;
};

Jvm::Entry* Jvm::find(const char* cls, const char* name, const char* sig) {
  std::lock_guard lock(mutex_);
  for (auto& e : methods_)
    if (e->cls == cls && e->name == name && e->sig == sig) return e.get();
  return nullptr;
}

namespace {

// The values must be taken in signature order and by their promoted types: a jboolean passed
// through varargs arrives as an int, so Z is read by the default case. The method runs on the
// calling thread with no lock held.
jvalue call(jmethodID id, va_list args) {
  auto* e = reinterpret_cast<Jvm::Entry*>(id);
  std::vector<jvalue> values;
  for (char k : argKinds(e->sig)) {
    jvalue v{};
    switch (k) {
      case 'J':
        v.j = va_arg(args, jlong);
        break;
      case 'L':
        v.l = va_arg(args, jobject);
        break;
      default:
        v.i = va_arg(args, jint);
        break;
    }
    values.push_back(v);
  }
  return e->method(values);
}

// Entries not set here stay null, so a bridge that begins to use another JNI function needs it
// added first.
JNINativeInterface_ makeTable() {
  JNINativeInterface_ t{};
  t.FindClass = [](JNIEnv*, const char* name) -> jclass {
    return static_cast<jclass>(make({Obj::kClass, name, {}, {}}));
  };
  // Gives null unless class, name and signature all match a definition; no exception is pending
  // then, as ExceptionCheck is constantly false.
  t.GetStaticMethodID = [](JNIEnv*, jclass cls, const char* name, const char* sig) -> jmethodID {
    return reinterpret_cast<jmethodID>(theJvm->find(obj(cls)->className.c_str(), name, sig));
  };
  // The reference is the object itself, so this frees it and leaves other copies of the pointer
  // dangling.
  t.DeleteLocalRef = [](JNIEnv*, jobject o) { delete obj(o); };
  t.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
  t.ExceptionClear = [](JNIEnv*) {};
  t.ExceptionDescribe = [](JNIEnv*) {};
  // The C++ wrappers in jni.h pack their variable arguments into a va_list and call the V entries,
  // so these serve the ordinary CallStatic calls.
  t.CallStaticVoidMethodV = [](JNIEnv*, jclass, jmethodID id, va_list args) { call(id, args); };
  t.CallStaticBooleanMethodV = [](JNIEnv*, jclass, jmethodID id, va_list args) -> jboolean {
    return call(id, args).z;
  };
  t.CallStaticIntMethodV = [](JNIEnv*, jclass, jmethodID id, va_list args) -> jint {
    return call(id, args).i;
  };
  t.CallStaticObjectMethodV = [](JNIEnv*, jclass, jmethodID id, va_list args) -> jobject {
    return call(id, args).l;
  };
  t.NewString = [](JNIEnv*, const jchar* chars, jsize n) -> jstring {
    return static_cast<jstring>(
        make({Obj::kString, {}, std::u16string(reinterpret_cast<const char16_t*>(chars), n), {}}));
  };
  t.GetStringLength = [](JNIEnv*, jstring s) -> jsize {
    return static_cast<jsize>(obj(s)->text.size());
  };
  t.GetStringRegion = [](JNIEnv*, jstring s, jsize start, jsize n, jchar* out) {
    std::memcpy(out, obj(s)->text.data() + start, n * sizeof(jchar));
  };
  t.NewByteArray = [](JNIEnv*, jsize n) -> jbyteArray {
    return static_cast<jbyteArray>(make({Obj::kBytes, {}, {}, std::vector<jbyte>(n)}));
  };
  t.SetByteArrayRegion = [](JNIEnv*, jbyteArray a, jsize start, jsize n, const jbyte* in) {
    std::memcpy(obj(a)->bytes.data() + start, in, n);
  };
  t.GetArrayLength = [](JNIEnv*, jarray a) -> jsize {
    return static_cast<jsize>(obj(a)->bytes.size());
  };
  // A copy, as a VM that moves its objects hands out.
  t.GetByteArrayElements = [](JNIEnv*, jbyteArray a, jboolean* isCopy) -> jbyte* {
    if (isCopy) *isCopy = JNI_TRUE;
    auto& b = obj(a)->bytes;
    auto* copy = new jbyte[b.size() + 1];
    std::memcpy(copy, b.data(), b.size());
    return copy;
  };
  // Mode 0 copies back and frees, JNI_COMMIT copies back and keeps the buffer, JNI_ABORT frees
  // without copying.
  t.ReleaseByteArrayElements = [](JNIEnv*, jbyteArray a, jbyte* elements, jint mode) {
    auto& b = obj(a)->bytes;
    if (mode != JNI_ABORT) std::memcpy(b.data(), elements, b.size());
    if (mode != JNI_COMMIT) {
      // What the native may still hold is garbage from now on.
      std::memset(elements, 0x5A, b.size());
      delete[] elements;
    }
  };
  return t;
}

JNINativeInterface_ table = makeTable();

JNIInvokeInterface_ invoke = [] {
  JNIInvokeInterface_ t{};
  // Every thread gets the same env, attached or not; this works because the table's functions keep
  // no state per thread.
  t.GetEnv = [](JavaVM*, void** env, jint) -> jint {
    *env = theJvm->env();
    return JNI_OK;
  };
  t.AttachCurrentThread = [](JavaVM*, void** env, void*) -> jint {
    *env = theJvm->env();
    return JNI_OK;
  };
  return t;
}();

}  // namespace

Jvm::Jvm() {
  vm_.functions = &invoke;
  env_.functions = &table;
  theJvm = this;
}

Jvm::~Jvm() { theJvm = nullptr; }

void Jvm::define(const std::string& cls, const std::string& name, const std::string& sig,
                 Method method) {
  std::lock_guard lock(mutex_);
  // Each entry is its own heap object, so method IDs already handed out stay valid when the vector
  // grows.
  methods_.push_back(std::make_unique<Entry>(Entry{cls, name, sig, std::move(method)}));
}

jbyteArray Jvm::bytes(const std::vector<uint8_t>& data) {
  return static_cast<jbyteArray>(
      make({Obj::kBytes, {}, {}, std::vector<jbyte>(data.begin(), data.end())}));
}

// Each char becomes one UTF-16 unit with no decoding, so only ASCII keeps its meaning; text()
// narrows the units back the same way.
jstring Jvm::string(const std::string& ascii) {
  return static_cast<jstring>(
      make({Obj::kString, {}, std::u16string(ascii.begin(), ascii.end()), {}}));
}

std::string Jvm::text(jobject s) {
  const auto& t = obj(s)->text;
  return std::string(t.begin(), t.end());
}

std::vector<uint8_t> Jvm::data(jobject a) {
  const auto& b = obj(a)->bytes;
  return std::vector<uint8_t>(b.begin(), b.end());
}

}  // namespace tsanjvm
