// The cloud server under a burst of score uploads: 1,000 uploads from 50 clients at once over
// 127.0.0.1, each client on its own connection per request, as the game sends them. Reports
// the uploads per second of the whole burst and the 99th-percentile latency of one upload.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/Json.h"
#include "server/CloudDatabase.h"
#include "server/CloudFunctions.h"
#include "server/CloudServer.h"

namespace {

// Client count times uploads per client must stay at 1,000 for the score step below to match one
// round's ids.
constexpr int kClients = 50;
constexpr int kUploadsPerClient = 20;

// One iteration is a whole round: the threads start, each sends its uploads one after another, and
// the round ends with the last join.
void BM_ScoreUploadBurst(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wrenfold-cloud-bench";
  std::filesystem::remove_all(folder);
  CloudDatabase database(folder / "cloud.sqlite3");
  CloudFunctions functions(database);
  CloudServer server(functions);
  // Port 0 asks for any free port, so the clients must use the number returned here; a negative
  // one means failure.
  const int port = server.Start("127.0.0.1", 0);
  if (port < 0) {
    state.SkipWithError("cannot listen on 127.0.0.1");
    return;
  }
  std::vector<double> latencies;
  double seconds = 0.0;
  int failed = 0;
  int round = 0;
  for (auto _ : state) {
    // Each thread appends to its own list and the outer vector never grows meanwhile, so only the
    // failure count has to be atomic.
    std::vector<std::vector<double>> perClient(kClients);
    std::atomic<int> failures{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&, c] {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(10, 0);
        client.set_read_timeout(20, 0);
        for (int i = 0; i < kUploadsPerClient; ++i) {
          // Client 3 at upload 4 gets 3 * 20 + 4 = 64. Ids are distinct within a round and return
          // in the next with a score 1,000 higher: 65, then 1065.
          const int n = c * kUploadsPerClient + i;
          const wf::Json body = {{"id", "player-" + std::to_string(n)},
                                 {"score", round * 1000 + n + 1},
                                 {"nickname", "P" + std::to_string(n)},
                                 {"version", 117}};
          const auto sent = std::chrono::steady_clock::now();
          auto answer = client.Post("/SetScore_Wrenfold", body.dump(), "application/json");
          const auto got = std::chrono::steady_clock::now();
          // A failed upload still adds its latency to the list.
          if (!answer || answer->status != 200) ++failures;
          perClient[c].push_back(std::chrono::duration<double, std::milli>(got - sent).count());
        }
      });
    }
    for (std::thread& t : clients) t.join();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& list : perClient) latencies.insert(latencies.end(), list.begin(), list.end());
    failed += failures.load();
    ++round;
  }
  server.Stop();
  std::sort(latencies.begin(), latencies.end());
  // Nearest rank, zero-based: 5,000 samples give (495,000 + 99) / 100 - 1 = 4949.
  const std::size_t p99 = latencies.empty() ? 0 : (latencies.size() * 99 + 99) / 100 - 1;
  state.counters["uploads_per_s"] = seconds > 0.0 ? static_cast<double>(latencies.size()) / seconds : 0.0;
  state.counters["p99_ms"] = latencies.empty() ? 0.0 : latencies[std::min(p99, latencies.size() - 1)];
  state.counters["failed"] = failed;
  std::filesystem::remove_all(folder);
}
// Real time is needed because the uploads run on threads other than the timed one.
BENCHMARK(BM_ScoreUploadBurst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
