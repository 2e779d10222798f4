#include "server/CloudServer.h"

#include <httplib.h>

#include <sys/socket.h>

#include <chrono>

#include "server/CloudFunctions.h"

CloudServer::CloudServer(CloudFunctions& functions) : server_(std::make_unique<httplib::Server>()) {
  httplib::Server& server = *server_;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_payload_max_length(CloudFunctions::kMaxBodyBytes);
  // A pooled client connection would otherwise hold a worker, and a stop, for the default 5 s.
  server.set_keep_alive_timeout(1);
  // Called on the listening socket before it is bound; SO_REUSEPORT stays off so that a second
  // server on the same port fails to start instead of sharing it.
  server.set_socket_options([this](int sock) {
    listenSocket_ = sock;
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  for (const std::string_view name : CloudFunctions::kNames) {
    const std::string function(name);
    server.Post("/" + function, [&functions, function](const httplib::Request& request, httplib::Response& response) {
      const CloudAnswer answer = functions.Call(function, request.body);
      response.status = answer.status;
      response.set_content(answer.body, "application/json; charset=utf-8");
    });
  }
}

CloudServer::~CloudServer() { Stop(); }

int CloudServer::Start(const std::string& host, int port) {
  const int bound = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
  if (bound < 0) return -1;
  // The library listens with a backlog of 5: a burst of clients overflows it and the kernel
  // drops connections whose requests were already sent. Listening again widens the queue.
  if (listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the loop runs would be missed and the join would never return.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return bound;
}

void CloudServer::Stop() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}
