// One HTTP POST at a time off the engine thread, through the device's HTTP seam, for developer
// tools. The answer is handed back on the engine thread.
//
// Safety: a header line must be "Name: value" with a token for a name and no line break anywhere;
// a request with any other header line is refused before anything is sent.
// Ownership: the creator owns it; the destructor cancels the requests under way and waits for
// them to stop, which they do soon, not at their time-out. `done` is dropped when its owner node
// is gone by the time the answer arrives.
// Thread: `post` on the engine thread; the request runs on a thread of its own.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/device.h"
#include "engine/node.h"

namespace engine {

class HttpClient {
 public:
  using Done = std::function<void(const HttpResponse&)>;

  HttpClient() = default;
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // False, with nothing sent, when a header line is malformed or the URL is empty.
  bool post(const std::string& url, const std::vector<std::string>& headerLines, std::string body,
            Node* owner, Done done);
  // Whether a header line is safe to send.
  static bool validHeader(const std::string& line);

 private:
  struct Request {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
    std::shared_ptr<std::atomic<bool>> cancel;
  };
  // Joins the requests that have ended.
  void reap();

  std::vector<Request> requests_;
};

}  // namespace engine
