// Reference counting for everything the engine owns: nodes, actions and the long-lived services.
//
// An object starts with one reference. `autorelease()` hands that reference to the frame: it is
// dropped when the current frame ends, so a freshly created object lives until then even if nobody
// keeps it. Owners keep objects with `Ref<T>`; code that must not keep an object alive but needs to
// know whether it still exists holds a `Weak<T>`.
//
// Thread: engine thread only, except where a function says otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Object;

// Shared between an object and its weak handles; outlives the object while a handle exists.
struct WeakBlock {
  Object* object = nullptr;
  int handles = 0;
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  void retain() { ++refs_; }
  void release();
  // Gives the caller's reference to the current frame, which drops it when it ends.
  Object* autorelease();

  // Runs `fn` when the object is destroyed, before its members go. The id removes it again.
  int onDestroy(std::function<void()> fn);
  void cancelOnDestroy(int id);

  WeakBlock* weakBlock();

 private:
  int refs_ = 1;
  WeakBlock* weak_ = nullptr;
  int nextHookId_ = 1;
  std::vector<std::pair<int, std::function<void()>>> destroyHooks_;
};

// Drops every reference handed over by `autorelease()` since the last drain. The frame loop calls
// it.
void drainAutoreleased();

// An owning pointer. Copying retains, destruction releases.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
  ~Ref() { reset(); }
  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  void reset() {
    if (T* p = std::exchange(p_, nullptr)) p->release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const Ref& o) const { return p_ == o.p_; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

// A non-owning handle that becomes null when its object is destroyed.
class WeakHandle {
 public:
  WeakHandle() = default;
  explicit WeakHandle(Object* o);
  WeakHandle(const WeakHandle& o);
  WeakHandle& operator=(const WeakHandle& o);
  ~WeakHandle();
  Object* get() const { return block_ ? block_->object : nullptr; }
  bool expired() const { return get() == nullptr; }

 private:
  void drop();
  WeakBlock* block_ = nullptr;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p) : h_(p) {}
  T* get() const { return static_cast<T*>(h_.get()); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool expired() const { return h_.expired(); }
  const WeakHandle& handle() const { return h_; }

 private:
  WeakHandle h_;
};

}  // namespace engine
