/*
 * Runs HTTP POSTs on threads of their own and brings the answers back to the engine thread. `post`
 * checks the header lines, joins threads that have ended, then starts a new one that waits in the
 * device call, queues the answer on the stage and raises `finished` last. The two flags of a
 * request are shared by its record and its thread.
 */
#include "engine/http_client.h"

#include <map>
#include <memory>

#include "engine/stage.h"

namespace engine {

namespace {
bool isTokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}
}  // namespace

HttpClient::~HttpClient() {
  // All flags go up before the first join, so the requests wind down side by side rather than one
  // after another.
  for (Request& r : requests_) r.cancel->store(true);
  for (Request& r : requests_) r.thread.join();
}

void HttpClient::reap() {
  for (auto it = requests_.begin(); it != requests_.end();) {
    if (!it->finished->load()) {
      ++it;
      continue;
    }
    // Destroying or overwriting a joinable std::thread ends the program, so the join must come
    // before the erase.
    it->thread.join();
    it = requests_.erase(it);
  }
}

bool HttpClient::validHeader(const std::string& line) {
  size_t colon = line.find(':');
  // A colon at 0 means an empty name, which is refused like a missing colon.
  if (colon == 0 || colon == std::string::npos) return false;
  for (size_t i = 0; i < colon; ++i)
    if (!isTokenChar(line[i])) return false;
  for (char c : line)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

bool HttpClient::post(const std::string& url, const std::vector<std::string>& headerLines,
                      std::string body, Node* owner, Done done) {
  if (url.empty()) return false;
  std::map<std::string, std::string> headers;
  for (const std::string& line : headerLines) {
    if (!validHeader(line)) return false;
    size_t colon = line.find(':');
    // Skips spaces only: "A:  b" gives "b", and "A:" gives an empty value. When a name comes
    // twice, the later line wins.
    size_t value = line.find_first_not_of(' ', colon + 1);
    headers[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
  }
  // The handle to the owner is made, read and dropped on the engine thread only.
  struct Pending {
    WeakHandle target;
    Done done;
  };
  auto pending = std::make_shared<Pending>(Pending{WeakHandle(owner), std::move(done)});
  reap();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([url, headers, body = std::move(body), pending = std::move(pending), finished,
                      cancel]() mutable {
    HttpResponse response = device().httpPost(url, headers, body, *cancel);
    // Moving `pending` into the queued closure leaves this thread without a reference to the
    // owner's handle.
    Stage::get().post([pending = std::move(pending), response] {
      if (pending->target.get() && pending->done) pending->done(response);
    });
    finished->store(true);
  });
  requests_.push_back({std::move(thread), std::move(finished), std::move(cancel)});
  return true;
}

}  // namespace engine
