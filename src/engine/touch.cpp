/*
 * Turns queued touch input into calls on listeners. A touch that begins is offered to listeners
 * from the topmost node down, and those that accept become its claimers; its later moves, end or
 * cancellation go to them alone. Handlers may remove nodes and listeners at will, so delivery
 * works on copies, holds each node by a strong reference during its call and looks shared state up
 * again afterwards.
 */
#include "engine/touch.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/node.h"

namespace engine {

TouchListener* TouchListener::create() {
  return static_cast<TouchListener*>((new TouchListener)->autorelease());
}

void TouchDispatcher::add(TouchListener* listener, Node* node) {
  if (!listener || !node) return;
  // Adding a listener again rebinds it to `node` and also drops its claims on touches in progress.
  remove(listener);
  entries_.push_back({listener, WeakHandle(node)});
}

void TouchDispatcher::remove(TouchListener* listener) {
  std::erase_if(entries_, [&](const Entry& e) { return e.listener.get() == listener; });
  for (auto& [id, a] : active_)
    std::erase_if(a.claimers, [&](const Entry& e) { return e.listener.get() == listener; });
}

void TouchDispatcher::removeAll(Node* node) {
  std::vector<TouchListener*> gone;
  for (auto& e : entries_)
    if (e.node.get() == node) gone.push_back(e.listener.get());
  // Removed in a second pass, because `remove` erases from the list that the loop above walks.
  for (auto* l : gone) remove(l);
}

namespace {

struct Place {
  size_t order;
  std::optional<Rect> clip;
};

// Drawing order and the clip box in force for every visible node under `n`.
void collect(Node* n, std::optional<Rect> clip, std::unordered_map<Node*, Place>& out) {
  if (!n->visible()) return;
  std::optional<Rect> inner = clip;
  if (auto own = n->clipBox()) inner = clip ? clip->intersect(*own) : *own;
  const auto& kids = n->children();
  size_t i = 0;
  // Children with negative z lie behind their parent and so come before it. This relies on
  // `children()` being in ascending z.
  for (; i < kids.size() && kids[i]->z() < 0; ++i) collect(kids[i].get(), inner, out);
  // The order is the count of nodes placed so far: a child at z -1, the parent and a child at z 0
  // get 0, 1 and 2. The outer clip is stored, since a node's own clip box binds its descendants
  // and not itself.
  out[n] = {out.size(), clip};
  for (; i < kids.size(); ++i) collect(kids[i].get(), inner, out);
}

}  // namespace

void TouchDispatcher::deliver(Node* root, bool acceptNew, float viewHeight) {
  std::erase_if(entries_, [](const Entry& e) { return e.node.expired(); });
  while (!queue_.empty()) {
    Input in = queue_.front();
    queue_.pop_front();
    if (in.phase == Phase::Began) {
      // A touch refused here gets no entry in `active_`, so `follow` ignores the rest of it.
      if (acceptNew && root) start(root, in, viewHeight);
    } else {
      follow(in);
    }
  }
}

void TouchDispatcher::start(Node* root, const Input& in, float viewHeight) {
  // An id that begins again without having ended is cancelled first, so its old claimers are not
  // left waiting.
  if (active_.count(in.id)) follow({Phase::Cancelled, in.id, {}});
  // Runs before the nodes are collected, so changes it makes to the scene count for this touch.
  if (beforeBegan) beforeBegan(in.p);
  std::unordered_map<Node*, Place> places;
  collect(root, std::nullopt, places);
  struct Candidate {
    size_t order;
    Entry entry;
  };
  std::vector<Candidate> candidates;
  for (auto& e : entries_) {
    auto* node = static_cast<Node*>(e.node.get());
    if (!node || !node->onStage()) continue;
    auto it = places.find(node);
    if (it == places.end()) continue;  // hidden, or not under the running scene
    if (it->second.clip && !it->second.clip->contains(in.p)) continue;
    candidates.push_back({it->second.order, e});
  }
  // The highest order is drawn last and so lies on top. The stable sort keeps listeners on one
  // node in the order they were added.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.order > b.order; });

  Active active;
  active.touch = {in.id, in.p, in.p, in.p, viewHeight};
  for (auto& c : candidates) {
    Ref<Node> keep(static_cast<Node*>(c.entry.node.get()));
    // An earlier listener's handler may have destroyed this node.
    if (!keep) continue;
    TouchListener* l = c.entry.listener.get();
    if (!l->enabled || !l->onBegan) continue;
    if (!l->onBegan(active.touch)) continue;
    active.claimers.push_back(c.entry);
    // Listeners further down are not asked, but those above that have already claimed keep their
    // claim.
    if (l->swallows) break;
  }
  if (!active.claimers.empty()) active_[in.id] = std::move(active);
}

void TouchDispatcher::follow(const Input& in) {
  auto it = active_.find(in.id);
  if (it == active_.end()) return;
  Touch& t = it->second.touch;
  if (in.phase != Phase::Cancelled) {
    t.previous = t.location;
    t.location = in.p;
  }
  // Copy: a handler may remove listeners, or start another touch's bookkeeping.
  std::vector<Entry> claimers = it->second.claimers;
  Touch touch = t;
  // An ended or cancelled touch is forgotten before its handlers run, so they may reuse the id.
  // `t` refers into the erased entry, hence the copy above.
  if (in.phase != Phase::Moved) active_.erase(it);
  for (auto& e : claimers) {
    Ref<Node> keep(static_cast<Node*>(e.node.get()));
    if (!keep) continue;
    TouchListener* l = e.listener.get();
    auto& fn = in.phase == Phase::Moved   ? l->onMoved
               : in.phase == Phase::Ended ? l->onEnded
                                          : l->onCancelled;
    if (fn) fn(touch);
  }
  if (in.phase == Phase::Moved) {
    // Searched for again, because a handler may have changed `active_` and left `it` invalid.
    auto again = active_.find(in.id);
    if (again != active_.end()) again->second.touch = touch;
  }
}

}  // namespace engine
