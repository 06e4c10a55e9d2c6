// The connection to one printer: connects by its peripheral key, retries a failing attempt,
// tells status listeners about link changes, and follows a search or a reconnect for a screen.
//
// Listeners belong to a screen node: their timers run there and they end with it. The link is up
// when the printer's status frame arrives; an attempt that hears nothing for a while, while a
// screen listens, fails as a refused one does (and is retried as one).
//
// Ownership: owned by the controller; the link is the controller's. Thread: engine thread only
// (the controller posts link status codes here).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "printer/panel_link.h"

namespace printer {

class Connection {
 public:
  using Listener = std::function<void(int status)>;
  // Called for a connection that fails or drops while no screen listens.
  using Unheard = std::function<void()>;

  Connection(PanelLink& link, Unheard unheard) : link_(link), unheard_(std::move(unheard)) {}
  ~Connection();

  bool Connect(const std::string& key);
  bool ReConnect();
  void Disconnect(std::function<void()> done);
  // How often the app asked the link to end, counted before the link hears of it. The close of
  // an attempt given up for its silence is no such request: the attempt failed.
  int disconnectsAsked() const { return disconnectsAsked_; }
  int getConnectState() { return link_.getConnectState(deviceName); }

  // `timeout` of 0 or more delivers -20000 after that many seconds; the listener stays.
  void RegisterCallbackEvent(engine::Node* node, Listener listener, float timeout);
  // Removes the node's first listener.
  void RemoveCallbackEvent(engine::Node* node);
  // For an operation that follows the link for a screen (a search, a reconnect, a power-off and
  // the reconnect after it) and removes itself, whatever else its node listens with: registers as
  // RegisterCallbackEvent does and returns the listener's number, which `stopListening` takes.
  // The app's own Disconnect ends it: it does not hear that close, which is the app's and not the
  // printer's (a power-off would take it for the printer switching off, and its caller would
  // connect again), and is answered -20000 in its place, as a wait on a link that is gone ends.
  unsigned listen(engine::Node* node, Listener listener, float timeout);
  void stopListening(unsigned id);
  // The nodes listening, a node once for each of its listeners.
  std::vector<engine::Node*> listenerNodes() const;

  // `done(0)` when the remembered printer is found, -20000 after three scans without it.
  void CommandSearchWithCallback(engine::Node* node, const std::function<void(int)>& done);
  // `done(0)` when the next status is "connected", -20000 for any other status or when the link
  // refuses at once. `onStatus` runs before `done`.
  void CommandReConnectWithCallback(engine::Node* node, const std::function<void(int)>& done,
                                    const std::function<void()>& onStatus);

  // A link status code, on the engine thread. The close of a link that a later `Connect`
  // replaced, or of an attempt given up for its silence, is not one of the attempt's and is heard
  // by nobody.
  void onStatus(int status);
  // Forgets the closes still owed, as the controller forgets the last connection.
  void forgetOwedCloses() { owed_ = {}; }

  std::string deviceName;
  int reconnectRetries = 0;
  bool reconnecting = false;
  int searchRetries = 0;

 private:
  struct Record {
    unsigned id;
    engine::WeakHandle node;
    Listener listener;
    engine::Weak<engine::Action> timer;
    bool follower = false;  // an operation's, which the app's own Disconnect answers
  };
  // The closes the link is still to report of links that the app itself closed for the attempt
  // under way: one a new attempt replaced, or one given up for its silence.
  struct OwedCloses {
    unsigned attempt = 0;
    int count = 0;
  };
  unsigned add(engine::Node* node, Listener listener, float timeout, bool follower);
  void stop(Record& record);
  // Gives a follower that the app's own Disconnect ended the answer of a link that is gone.
  void answerGone(const std::shared_ptr<Record>& record);
  void prune();
  // Counts an attempt that hears nothing for a while as failed, on a listening screen's node.
  void watchAttempt();
  // Closes the link of the last attempt, given up for its silence.
  void closeGivenUp();
  void owe();
  void onLinkStatus(int status);

  PanelLink& link_;
  Unheard unheard_;
  std::vector<std::shared_ptr<Record>> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Moves on at each attempt, its end, a success and a disconnect, so that a watch or a planned
  // retry from before knows that it is stale.
  unsigned attempt_ = 0;
  // Owed to one attempt only: the link reports a link it closed before it opens the next one (the
  // host's Java part must), so a close that has not come by the time that attempt ends
  // (connected, failed, timed out or disconnected) never will, and the next failure or drop is a
  // real one.
  OwedCloses owed_;
  // Counts the connections begun, so that a failure heard before one is not told as its own.
  unsigned connects_ = 0;
  unsigned lastListener_ = 0;
  int disconnectsAsked_ = 0;
};

}  // namespace printer
