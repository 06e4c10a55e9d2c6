/*
 * Keeps listeners in one list sorted by priority and calls those whose name matches. A dispatch
 * works from a snapshot of ids, so handlers may add or remove listeners while it runs.
 */
#include "engine/events.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

int EventBus::add(const std::string& name, Handler handler, Node* owner, int priority) {
  int id = nextId_++;
  Entry e{id, name, std::move(handler), owner != nullptr, WeakHandle(owner), priority};
  // Inserting after equal priorities keeps registration order: adding 0 to -1, 0, 5 gives -1, 0,
  // 0, 5.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), priority,
                             [](int p, const Entry& x) { return p < x.priority; });
  entries_.insert(at, std::move(e));
  return id;
}

void EventBus::remove(int id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void EventBus::dispatch(const std::string& name, void* data) {
  std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
  // A listener added by a handler is not in this list and first hears the next dispatch.
  std::vector<int> ids;
  for (auto& e : entries_)
    if (e.name == name) ids.push_back(e.id);
  for (int id : ids) {
    // Look each one up again: a handler may remove others.
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) continue;
    Ref<Node> keep(static_cast<Node*>(it->owner.get()));
    // Checked just before each call, since an earlier handler may have taken the node off stage.
    if (it->owned && (!keep || !keep->onStage())) continue;
    Handler fn = it->handler;  // the handler may remove itself
    fn(data);
  }
}

}  // namespace engine
