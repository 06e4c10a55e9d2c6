/*
 * Keeps the tree and, for each node, its placement, drawing order, actions and timers. Most
 * setters store a value and call changed(), which asks the stage for a redraw only while the node
 * is on stage; drawing then starts at visit() and multiplies transforms and opacities on the way
 * down. onStage_ spreads through onEnter() and onExit(), so an override has to call the base
 * version. Handlers and call-backs can change the lists being walked, so the loops that call them
 * use copies, recheck indices or search again.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/stage.h"

namespace engine {

Node* Node::create() { return make<Node>(); }

Node::Node() = default;

Node::~Node() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void Node::addChild(Node* child, int z, int tag) {
  if (!child || child->parent_ == this) return;
  if (child->parent_) child->removeFromParent();
  Ref<Node> keep(child);
  child->parent_ = this;
  child->z_ = z;
  if (tag != -1) child->tag_ = tag;
  child->arrival_ = nextArrival_++;
  children_.push_back(keep);
  sortChildren();
  onChildrenChanged();
  changed();
  if (onStage_) {
    child->onEnter();
    child->onEnterDone();
  }
}

void Node::removeChild(Node* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  Ref<Node> keep = *it;  // alive until this function returns
  if (onStage_) {
    child->onExitStart();
    child->onExit();
  }
  // Look again: exit handlers may have changed the list.
  it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
  onChildrenChanged();
  changed();
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
  // The copy keeps this loop valid while removeChild() erases from children_; a child that a
  // handler has already removed is not found there and is skipped.
  auto all = children_;
  for (auto& c : all) removeChild(c.get());
}

Node* Node::getChildByTag(int tag) const {
  for (auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

void Node::sortChildren() {
  std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  });
}

void Node::setPosition(Vec2 p) {
  if (p == position_) return;
  position_ = p;
  changed();
}

void Node::setSize(Size s) {
  if (s == size_) return;
  size_ = s;
  changed();
}

void Node::setAnchor(Vec2 a) {
  anchor_ = a;
  changed();
}

void Node::setIgnoresAnchor(bool ignore) {
  ignoreAnchor_ = ignore;
  changed();
}

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  changed();
}

void Node::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed();
}

void Node::setOpacity(uint8_t o) {
  if (o == opacity_) return;
  opacity_ = o;
  changed();
}

void Node::setColor(Color4B c) {
  if (c == color_) return;
  color_ = c;
  changed();
}

// Position (100, 50), size 40 x 20, scale 2 and anchor (0.5, 0.5) give a scaled size of 80 x 40
// and an origin of (60, 30); with the anchor ignored the origin stays (100, 50).
Rect Node::frame() const {
  Size scaled{size_.width * scaleX_, size_.height * scaleY_};
  Vec2 origin = position_;
  if (!ignoreAnchor_) origin = origin - Vec2{anchor_.x * scaled.width, anchor_.y * scaled.height};
  return {origin, scaled};
}

Vec2 Node::toWorld(Vec2 local) const {
  Vec2 p = frame().origin + Vec2{local.x * scaleX_, local.y * scaleY_};
  return parent_ ? parent_->toWorld(p) : p;
}

Affine Node::transform() const {
  Vec2 o = frame().origin;
  return {scaleX_, scaleY_, o.x, o.y};
}

Affine Node::worldTransform() const {
  return parent_ ? parent_->worldTransform() * transform() : transform();
}

// frame() is already in the parent's space, so only the parent's transform is applied; using this
// node's own would count its position and scale twice.
Rect Node::worldBox() const {
  Affine parent = parent_ ? parent_->worldTransform() : Affine{};
  return parent.apply(frame());
}

void Node::visit(DrawContext& ctx, const Affine& parentToWorld, float parentOpacity) {
  if (!visible_) return;
  visitInside(ctx, parentToWorld * transform(), parentOpacity * opacity_ / 255.f);
}

// Relies on children_ being sorted by z: one index runs through both loops, so the first stops at
// the first child with z of 0 or more and the second goes on from there.
void Node::visitInside(DrawContext& ctx, const Affine& toWorld, float o) {
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(ctx, toWorld, o);
  draw(ctx, toWorld, o);
  for (; i < children_.size(); ++i) children_[i]->visit(ctx, toWorld, o);
}

void Node::onEnter() {
  onStage_ = true;
  auto all = children_;
  for (auto& c : all) c->onEnter();
}

void Node::onEnterDone() {
  auto all = children_;
  for (auto& c : all) c->onEnterDone();
}

void Node::onExitStart() {
  auto all = children_;
  for (auto& c : all) c->onExitStart();
}

void Node::onExit() {
  auto all = children_;
  for (auto& c : all) c->onExit();
  onStage_ = false;
}

void Node::changed() {
  if (onStage_) Stage::get().setNeedsRedraw();
}

void Node::track() {
  if (tracked_) return;
  tracked_ = true;
  Stage::get().track(this);
}

Action* Node::run(Action* action) {
  if (!action) return nullptr;
  actions_.emplace_back(action);
  actionStarted_.push_back(false);
  track();
  return action;
}

void Node::stop(Action* action) {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i] == action) {
      Ref<Action> keep = actions_[i];
      actions_.erase(actions_.begin() + i);
      // The two vectors match by index, so an erase in one needs the same erase in the other, and
      // the flag is read before its slot goes. An action that never started gets no stop() call.
      bool started = actionStarted_[i];
      actionStarted_.erase(actionStarted_.begin() + i);
      if (started) keep->stop();
      return;
    }
  }
}

void Node::stopByTag(int tag) {
  for (size_t i = actions_.size(); i-- > 0;)
    if (i < actions_.size() && actions_[i]->tag() == tag) stop(actions_[i].get());
}

void Node::stopAllActions() {
  while (!actions_.empty()) stop(actions_.back().get());
}

void Node::stepActions(float dt) {
  if (actions_.empty()) return;
  Ref<Node> keep(this);  // a call-back may remove this node
  // Actions added during this step wait for the next one.
  std::vector<Ref<Action>> now = actions_;
  for (auto& a : now) {
    auto it = std::find(actions_.begin(), actions_.end(), a);
    if (it == actions_.end()) continue;  // stopped by an earlier one
    size_t i = it - actions_.begin();
    bool first = !actionStarted_[i];
    if (first) {
      actionStarted_[i] = true;
      a->start(this);
    }
    // The frame in which an action starts counts as time zero, so it does not jump ahead by a dt
    // that passed before it began.
    a->step(first ? 0.f : dt);
    if (a->done()) {
      it = std::find(actions_.begin(), actions_.end(), a);
      if (it != actions_.end()) {
        i = it - actions_.begin();
        actions_.erase(it);
        actionStarted_.erase(actionStarted_.begin() + i);
      }
    }
  }
}

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval,
                    int repeat, float delay) {
  unschedule(key);
  timers_.push_back(Timer{key, std::move(fn), interval, delay, 0, repeat});
  track();
}

void Node::scheduleOnce(const std::string& key, std::function<void()> fn, float delay) {
  schedule(
      key, [fn = std::move(fn)](float) { fn(); }, 0, 0, delay);
}

// Only marks the entry, since stepTimers() may be in the middle of the list; the erase at the end
// of that function drops it.
void Node::unschedule(const std::string& key) {
  for (auto& t : timers_)
    if (t.key == key && !t.removed) {
      t.removed = true;
      t.fn = nullptr;
    }
}

void Node::stepTimers(float dt) {
  if (timers_.empty()) return;
  Ref<Node> keep(this);
  size_t count = timers_.size();  // timers added now start next frame
  for (size_t i = 0; i < count && i < timers_.size(); ++i) {
    Timer& t = timers_[i];
    if (t.removed) continue;
    t.elapsed += dt;
    float due = t.first ? t.delay : t.interval;
    // With an interval of 0.5 and frames of 0.2, the call comes in the third frame as fn(0.6);
    // elapsed restarts at 0, so the extra 0.1 is not carried over. The small tolerance keeps
    // rounding from delaying a call by a frame.
    if (t.elapsed + 1e-6f < due) continue;
    float step = t.elapsed;
    t.elapsed = 0;
    t.first = false;
    // A repeat of 2 gives three calls: 2 becomes 1, 1 becomes 0, and the third is the last. -1 is
    // neither zero nor positive, so it goes on.
    bool last = t.repeat == 0;
    if (t.repeat > 0) --t.repeat;
    auto fn = t.fn;  // the call may unschedule or reschedule this key
    // Marked before the call, so a call-back that schedules the same key adds a fresh entry, which
    // the final erase keeps.
    if (last) {
      timers_[i].removed = true;
      timers_[i].fn = nullptr;
    }
    if (fn) fn(step);
  }
  std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

}  // namespace engine
