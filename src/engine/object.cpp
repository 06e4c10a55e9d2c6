#include "engine/object.h"

#include <cassert>

namespace engine {
namespace {
std::vector<Object*>& pending() {
  static std::vector<Object*> objects;
  return objects;
}
}  // namespace

Object::~Object() {
  assert(refs_ == 0 && "object destroyed while still referenced");
  if (weak_) {
    weak_->object = nullptr;
    if (weak_->handles == 0) delete weak_;
  }
}

void Object::release() {
  assert(refs_ > 0);
  if (--refs_ > 0) return;
  // The hooks may look at the object, so they run before any destructor does. A hook that
  // retains the object keeps it alive.
  auto hooks = std::move(destroyHooks_);
  for (auto& [id, fn] : hooks) fn();
  if (refs_ == 0) delete this;
}

Object* Object::autorelease() {
  pending().push_back(this);
  return this;
}

int Object::onDestroy(std::function<void()> fn) {
  int id = nextHookId_++;
  destroyHooks_.emplace_back(id, std::move(fn));
  return id;
}

void Object::cancelOnDestroy(int id) {
  std::erase_if(destroyHooks_, [id](const auto& h) { return h.first == id; });
}

WeakBlock* Object::weakBlock() {
  if (!weak_) weak_ = new WeakBlock{this, 0};
  return weak_;
}

void drainAutoreleased() {
  // Releasing may autorelease more objects; those wait for the next drain.
  std::vector<Object*> objects;
  objects.swap(pending());
  for (Object* o : objects) o->release();
}

WeakHandle::WeakHandle(Object* o) {
  if (o) {
    block_ = o->weakBlock();
    ++block_->handles;
  }
}

WeakHandle::WeakHandle(const WeakHandle& o) : block_(o.block_) {
  if (block_) ++block_->handles;
}

WeakHandle& WeakHandle::operator=(const WeakHandle& o) {
  if (this != &o) {
    drop();
    block_ = o.block_;
    if (block_) ++block_->handles;
  }
  return *this;
}

WeakHandle::~WeakHandle() { drop(); }

void WeakHandle::drop() {
  if (!block_) return;
  if (--block_->handles == 0 && block_->object == nullptr) delete block_;
  block_ = nullptr;
}

}  // namespace engine
