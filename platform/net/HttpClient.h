#pragma once
// Non-blocking HTTP over libcurl's multi interface. Requests start at once and progress only
// inside Poll, which the owner calls once a frame; every callback runs from Poll, on the
// caller's thread, after its transfer has been removed, so a callback may start requests.
// Destroying the client abandons what is still under way without calling back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wf {

struct HttpResponse {
  // The exchange completed with a 2xx status.
  bool success = false;
  // 0 when no answer arrived.
  long status = 0;
  std::string body;
  // Empty on success; otherwise the status line ("HTTP/1.1 400 Bad Request") or the transfer's
  // own description ("Couldn't connect to server").
  std::string error;
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // A POST of body with these header lines ("Name: value"), answered through done (may be empty).
  void Post(const std::string& url, std::string body, const std::vector<std::string>& headers, Callback done);
  // Moves every transfer on without waiting and calls back those that ended.
  void Poll();
  int Pending() const;

 private:
  struct Transfer;
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace wf
