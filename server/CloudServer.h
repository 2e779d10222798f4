#pragma once
// The cloud functions over HTTP: a POST to "/" + the function's name with the JSON body. Bodies
// over CloudFunctions::kMaxBodyBytes are refused (413) before they are read in full.
#include <memory>
#include <string>
#include <thread>

class CloudFunctions;

namespace httplib {
class Server;
}

class CloudServer {
 public:
  static constexpr int kThreads = 64;

  explicit CloudServer(CloudFunctions& functions);
  ~CloudServer();
  CloudServer(const CloudServer&) = delete;
  CloudServer& operator=(const CloudServer&) = delete;

  // Binds the address (port 0 takes any free port) and serves on a thread of its own. Returns
  // the port, or -1 when the address cannot be bound (in use, not allowed).
  int Start(const std::string& host, int port);
  // Ends serving: waits for the requests under way, then joins the thread. Safe to call twice.
  void Stop();

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int listenSocket_ = -1;
};
