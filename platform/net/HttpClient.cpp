/*
 * Drives concurrent POST requests through one libcurl multi handle. Post fills a Transfer, points
 * the easy handle at its buffers and stores it in transfers_; Poll lets libcurl move data, turns
 * each ended transfer into an HttpResponse and then runs the callbacks. A Transfer stays in
 * transfers_ from Post until Poll collects it, which is also what Pending counts. GlobalInit has
 * to run before any handle is made, so the constructor calls it first.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace wf {

struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  // libcurl reads the body from here until the transfer ends.
  std::string body;
  std::string received;
  std::string statusLine;
  Callback done;

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list. Both calls accept
    // null.
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Called once per chunk, so the body builds up by appending. Returning a number other than the
// bytes offered would make libcurl abort the transfer.
size_t Receive(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Keeps the last status line (a redirect or "100 Continue" comes before the final one).
size_t Header(char* data, size_t size, size_t count, void* user) {
  std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    *static_cast<std::string*>(user) = line;
  }
  return size * count;
}

void GlobalInit() {
  // However many clients are built, on whichever threads, libcurl's global setup runs once per
  // process.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient() {
  GlobalInit();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // libcurl wants each easy handle detached before it is cleaned up, and the multi handle closed
  // last; clearing transfers_ in between frees the easy handles.
  for (auto& transfer : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
  transfers_.clear();
  curl_multi_cleanup(Multi(multi_));
}

void HttpClient::Post(const std::string& url, std::string body, const std::vector<std::string>& headers,
                      Callback done) {
  // Held on the heap because libcurl keeps pointers to its members and to the Transfer itself;
  // when transfers_ grows only the unique_ptr moves, not the object.
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  transfer->body = std::move(body);
  transfer->done = std::move(done);
  for (const std::string& header : headers) transfer->headers = curl_slist_append(transfer->headers, header.c_str());
  // Without this libcurl waits for a "100 Continue" before sending a larger body.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->statusLine);
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_multi_add_handle(Multi(multi_), easy);
  transfers_.push_back(std::move(transfer));
}

void HttpClient::Poll() {
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  std::vector<std::pair<Callback, HttpResponse>> finished;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    // Copied now because the message is no longer valid once the easy handle is removed from the
    // multi handle.
    const CURLcode result = message->data.result;
    Transfer* raw = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
    const auto it = std::find_if(transfers_.begin(), transfers_.end(), [raw](const auto& t) { return t.get() == raw; });
    if (it == transfers_.end()) continue;
    // Ownership moves to this local, so the easy handle lives until the end of the iteration,
    // after its removal from the multi handle below.
    std::unique_ptr<Transfer> transfer = std::move(*it);
    transfers_.erase(it);
    HttpResponse response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Set before the outcome is judged, so a failed response also carries whatever body arrived.
    response.body = std::move(transfer->received);
    if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (response.status < 200 || response.status > 299) {
      // A completed exchange can still fail: a 404 arrives with CURLE_OK and lands here, reported
      // as "HTTP 404" if no status line was seen.
      response.error = transfer->statusLine.empty() ? "HTTP " + std::to_string(response.status) : transfer->statusLine;
    } else {
      response.success = true;
    }
    curl_multi_remove_handle(Multi(multi_), easy);
    finished.emplace_back(std::move(transfer->done), std::move(response));
  }
  // Callbacks run once every ended transfer is out of the multi handle, so they may start
  // requests of their own.
  for (auto& [done, response] : finished) {
    if (done) done(response);
  }
}

int HttpClient::Pending() const { return static_cast<int>(transfers_.size()); }

}  // namespace wf
