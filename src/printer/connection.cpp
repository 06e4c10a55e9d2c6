#include "printer/connection.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/stage.h"
#include "printer/error_code.h"

namespace printer {

namespace {
constexpr int kAttempts = 3;
constexpr float kRetryDelay = 0.5f;
constexpr int kScans = 3;
constexpr float kScanPause = 2.4f;
// A printer answers a connection with its status frame within a second or two. One that takes the
// link but never says a word would otherwise leave the screen that connects, and the busy
// indicator over it, waiting for good.
constexpr float kAttemptTimeout = 10;
constexpr int kConnected = 1, kDisconnected = 2, kConnectFailed = -1, kSearchDone = 6;
}  // namespace

Connection::~Connection() { *alive_ = false; }

void Connection::prune() {
  std::erase_if(listeners_, [](auto& r) { return r->node.expired(); });
}

std::vector<engine::Node*> Connection::listenerNodes() const {
  std::vector<engine::Node*> out;
  for (auto& r : listeners_)
    if (auto* n = static_cast<engine::Node*>(r->node.get())) out.push_back(n);
  return out;
}

bool Connection::Connect(const std::string& key) {
  if (reconnectRetries == 0) reconnectRetries = kAttempts;
  reconnecting = true;
  ++connects_;
  const unsigned previous = attempt_++;
  // A close the attempt before this one owed may still be on its way (this one follows it at
  // once, as a retry does).
  if (owed_.attempt == previous) owed_.attempt = attempt_;
  // A link still connecting or up is closed for the new one, and its close is reported.
  const bool replaces = link_.getConnectState(deviceName) != 0;
  if (!link_.Connect(key)) return false;
  if (replaces) owe();
  deviceName = key;
  watchAttempt();
  return true;
}

void Connection::watchAttempt() {
  prune();
  // The newest listener: the screen that connects; an older one may be leaving the stage.
  auto it = std::find_if(listeners_.rbegin(), listeners_.rend(),
                         [](auto& r) { return r->node.get() && r->listener; });
  if (it == listeners_.rend()) return;
  auto* node = static_cast<engine::Node*>((*it)->node.get());
  std::weak_ptr<bool> alive = alive_;
  unsigned attempt = attempt_;
  node->run(engine::actions::sequence(
      {engine::actions::delay(kAttemptTimeout), engine::actions::call([this, alive, attempt] {
         if (alive.expired() || attempt != attempt_ || !reconnecting) return;
         onLinkStatus(kConnectFailed);
         // A retry replaces the link; the last attempt has nobody to do that.
         if (!reconnecting) closeGivenUp();
       })}));
}

void Connection::closeGivenUp() {
  // Left open, a printer that speaks up late would connect the app by itself, long after the
  // screen said that it could not.
  if (link_.getConnectState(deviceName) == 0) return;
  owe();
  link_.Disconnect(deviceName, {});
}

void Connection::owe() {
  if (owed_.attempt != attempt_) owed_ = {attempt_, 0};
  ++owed_.count;
}

bool Connection::ReConnect() {
  if (deviceName.empty()) return false;
  return Connect(deviceName);
}

void Connection::Disconnect(std::function<void()> done) {
  // Asked to go, the link is not tried again: no retry, and no operation that follows the link
  // for a screen, may bring it back.
  reconnecting = false;
  reconnectRetries = 0;
  ++attempt_;
  ++disconnectsAsked_;
  std::vector<std::shared_ptr<Record>> ended;
  std::erase_if(listeners_, [this, &ended](auto& r) {
    if (!r->follower) return false;
    stop(*r);
    ended.push_back(r);
    return true;
  });
  link_.Disconnect(deviceName, std::move(done));
  for (auto& r : ended) answerGone(r);
}

void Connection::answerGone(const std::shared_ptr<Record>& record) {
  auto* node = static_cast<engine::Node*>(record->node.get());
  if (!node || !record->listener) return;
  // A frame later, once the screen change that came with the close has happened: the screen left
  // behind then looks for no printer over the answer.
  auto answer = [record] {
    Listener copy = record->listener;
    copy(ERR_UNKNOWN);
  };
  node->run(engine::actions::sequence({engine::actions::delay(0), engine::actions::call(answer)}));
}

void Connection::RegisterCallbackEvent(engine::Node* node, Listener listener, float timeout) {
  add(node, std::move(listener), timeout, false);
}

unsigned Connection::listen(engine::Node* node, Listener listener, float timeout) {
  return add(node, std::move(listener), timeout, true);
}

unsigned Connection::add(engine::Node* node, Listener listener, float timeout, bool follower) {
  unsigned id = ++lastListener_;
  auto r = std::make_shared<Record>(
      Record{id, engine::WeakHandle(node), std::move(listener), {}, follower});
  listeners_.push_back(r);
  if (timeout < 0 || !node) return id;
  std::weak_ptr<Record> weak = r;
  engine::Action* timer =
      engine::actions::sequence({engine::actions::delay(timeout), engine::actions::call([weak] {
                                   auto self = weak.lock();
                                   if (!self) return;
                                   self->timer = engine::Weak<engine::Action>();
                                   if (self->listener) {
                                     Listener copy = self->listener;
                                     copy(ERR_UNKNOWN);
                                   }
                                 })});
  r->timer = engine::Weak<engine::Action>(timer);
  node->run(timer);
  return id;
}

void Connection::stop(Record& record) {
  auto* node = static_cast<engine::Node*>(record.node.get());
  if (engine::Action* t = record.timer.get(); t && node) node->stop(t);
  record.timer = engine::Weak<engine::Action>();
}

void Connection::RemoveCallbackEvent(engine::Node* node) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [node](auto& r) { return r->node.get() == node; });
  if (it == listeners_.end()) return;
  stop(**it);
  listeners_.erase(it);
}

void Connection::stopListening(unsigned id) {
  auto it =
      std::find_if(listeners_.begin(), listeners_.end(), [id](auto& r) { return r->id == id; });
  if (it == listeners_.end()) return;
  stop(**it);
  listeners_.erase(it);
}

void Connection::onStatus(int status) {
  if ((status == kConnectFailed || status == kDisconnected) && owed_.attempt == attempt_ &&
      owed_.count > 0) {
    // The end of a link that the app closed itself: no attempt failed, and nothing changed for
    // the screens.
    --owed_.count;
    return;
  }
  onLinkStatus(status);
}

void Connection::onLinkStatus(int status) {
  prune();
  bool retry = false;
  if (status == kConnected) {
    reconnectRetries = 0;
    reconnecting = false;
    ++attempt_;  // a retry planned before the success must not close the good link
  } else if (status == kConnectFailed || status == kDisconnected) {
    if (reconnecting) {
      ++attempt_;  // this attempt is over; its watch must not end it a second time
      if (--reconnectRetries <= 0) {
        reconnectRetries = 0;
        reconnecting = false;
      } else {
        retry = true;
      }
    }
    if (listeners_.empty()) {
      if (unheard_) unheard_();
      return;
    }
  }
  auto snapshot = listeners_;
  std::weak_ptr<bool> alive = alive_;
  const unsigned plan = attempt_;
  const bool failure = status == kConnectFailed || status == kDisconnected;
  const unsigned connects = connects_;
  for (auto& r : snapshot) {
    auto* node = static_cast<engine::Node*>(r->node.get());
    if (!node || !r->listener) continue;
    if (retry) {
      // Void once anything has happened since: a success, a new connection or a disconnect.
      node->run(engine::actions::sequence(
          {engine::actions::delay(kRetryDelay), engine::actions::call([this, alive, plan] {
             if (!alive.expired() && plan == attempt_ && reconnecting) Connect(deviceName);
           })}));
      return;
    }
    std::weak_ptr<Record> weak = r;
    node->run(engine::actions::call([this, alive, weak, status, failure, connects] {
      // Heard on the next engine turn: a failure or drop of the link before a connection begun
      // meanwhile is not that connection's, whose own outcome comes in its time.
      if (failure && !alive.expired() && connects != connects_) return;
      auto self = weak.lock();
      if (self && self->listener) {
        Listener copy = self->listener;
        copy(status);
      }
    }));
  }
}

void Connection::CommandSearchWithCallback(engine::Node* node,
                                           const std::function<void(int)>& done) {
  searchRetries = kScans;
  std::weak_ptr<bool> alive = alive_;
  engine::WeakHandle owner(node);
  // The follower removes itself, not whatever else the node listens with.
  auto self = std::make_shared<unsigned>(0);
  *self = listen(
      node,
      [this, alive, owner, done, self](int status) {
        if (alive.expired()) return;
        if (status == ERR_UNKNOWN) {  // the app let go of the link
          stopListening(*self);
          return done(ERR_UNKNOWN);
        }
        if (status != kSearchDone) return;
        auto* n = static_cast<engine::Node*>(owner.get());
        if (!n) return;
        --searchRetries;
        auto keys = link_.getPeripheralList();
        if (std::find(keys.begin(), keys.end(), deviceName) != keys.end()) {
          stopListening(*self);
          done(ERR_OK);
        } else if (searchRetries > 0) {
          n->run(engine::actions::sequence(
              {engine::actions::delay(kScanPause), engine::actions::call([this, alive] {
                 if (!alive.expired()) link_.search();
               })}));
        } else {
          stopListening(*self);
          done(ERR_UNKNOWN);
        }
      },
      -1);
  link_.search();
}

void Connection::CommandReConnectWithCallback(engine::Node* node,
                                              const std::function<void(int)>& done,
                                              const std::function<void()>& onStatus) {
  std::weak_ptr<bool> alive = alive_;
  auto self = std::make_shared<unsigned>(0);
  *self = listen(
      node,
      [this, alive, done, onStatus, self](int status) {
        if (alive.expired()) return;
        if (onStatus) onStatus();
        stopListening(*self);
        done(status == kConnected ? ERR_OK : ERR_UNKNOWN);
      },
      -1);
  if (!ReConnect()) {
    // Refused at once: no status will come, so answer now (on a later engine turn).
    stopListening(*self);
    engine::Stage::get().post(node, [done] { done(ERR_UNKNOWN); });
  }
}

}  // namespace printer
