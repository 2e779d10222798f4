/*
 * Starts a real server on the loopback address for each test and talks to it through HTTP clients,
 * single or in crowds of threads. Requests travel from client to server to the fixture's functions
 * and database, and the tests then read the database directly to see what was kept. Worker threads
 * only count into atomics; the checks run on the test's own thread after every worker has been
 * joined. The crowd tests look for lost uploads and for codes granted twice.
 */
#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "server/CloudServer.h"
#include "tests/server/ServerFixture.h"

namespace {

class CloudServerTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    server = std::make_unique<CloudServer>(*functions);
    // Port 0 lets the system pick a free port, so parallel test runs do not collide, and Start
    // returns the one chosen. The base SetUp has to come first because the server is built on
    // functions. If the assertion fails, GoogleTest skips the test body.
    port = server->Start("127.0.0.1", 0);
    ASSERT_GT(port, 0);
  }
  // Stopping here ends the serving while functions and database, which the server works on, still
  // exist.
  void TearDown() override { server->Stop(); }

  // A client whose every wait is bounded, so a fault fails the test instead of hanging it.
  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(10, 0);
    client.set_read_timeout(20, 0);
    client.set_write_timeout(20, 0);
    return client;
  }

  struct RushResult {
    int answered = 0;
    int granted = 0;
  };
  // One connection per request, all released at once.
  RushResult RedeemAtOnce(const std::string& code, const std::vector<std::string>& users) const {
    std::atomic<bool> go{false};
    std::atomic<int> answered{0};
    std::atomic<int> granted{0};
    std::vector<std::thread> threads;
    for (const std::string& user : users) {
      // The locals are captured by reference, which holds because every thread is joined before
      // this method returns.
      threads.emplace_back([&, user] {
        // The client is made before the wait, so that setting it up does not spread the requests
        // out once go is set.
        httplib::Client client = Client();
        while (!go.load()) std::this_thread::yield();
        const wf::Json body = {{"code", code}, {"userId", user}};
        auto answer = client.Post("/GetRewardByCode_WF", body.dump(), "application/json");
        // A lost connection or another status counts as unanswered. A refused redemption also
        // comes with 200, so it counts as answered but not granted; answered == 100 with granted
        // == 1 therefore means 99 proper refusals.
        if (!answer || answer->status != 200) return;
        ++answered;
        if (wf::Json::parse(answer->body)["success"] == true) ++granted;
      });
    }
    go = true;
    for (std::thread& t : threads) t.join();
    return {answered.load(), granted.load()};
  }

  std::unique_ptr<CloudServer> server;
  int port = 0;
};

TEST_F(CloudServerTest, FunctionsAnswerAtTheirNamesOverHttp) {
  httplib::Client client = Client();
  auto time = client.Post("/lowcode-datasource", "{}", "application/json");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->status, 200);
  EXPECT_EQ(wf::Json::parse(time->body)["time"], now);

  // The message must pass through HTTP unchanged, with the field's name and the value found.
  auto bad = client.Post("/SetScore_Wrenfold", "{\"id\":1}", "application/json");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 400);
  EXPECT_EQ(wf::Json::parse(bad->body)["message"], "bad request: ScoreUpload.id: expected a text, found 1");

  auto unknown = client.Post("/nothing", "{}", "application/json");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
  // The function exists but is served for POST only, so a GET ends like an unknown name.
  auto get = client.Get("/GetScore_Wrenfold");
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 404);
}

TEST_F(CloudServerTest, ASecondServerOnAPortInUseDoesNotStart) {
  // The fixture's server already listens on this port. Start must report -1 instead of sharing the
  // port with it.
  CloudServer second(*functions);
  EXPECT_EQ(second.Start("127.0.0.1", port), -1);
}

TEST_F(CloudServerTest, ABodyOver64KiBIsRefusedAndTheServerGoesOn) {
  httplib::Client client = Client();
  // One byte over the limit. Spaces are enough, since the size alone has to decide; the same
  // spaces at the limit are read and then fail as JSON with 400. The later requests use new
  // clients, so they do not depend on the connection that was refused.
  const std::string big(CloudFunctions::kMaxBodyBytes + 1, ' ');
  auto refused = client.Post("/SetScore_Wrenfold", big, "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 413);
  // Exactly the limit is read (and refused only as a record).
  auto atLimit = Client().Post("/SetScore_Wrenfold", std::string(CloudFunctions::kMaxBodyBytes, ' '), "application/json");
  ASSERT_TRUE(atLimit);
  EXPECT_EQ(atLimit->status, 400);
  auto after = Client().Post("/lowcode-datasource", "{}", "application/json");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 200);
}

TEST_F(CloudServerTest, AThousandUploadsFromFiftyClientsAreAllKept) {
  constexpr int kClients = 50;
  constexpr int kPerClient = 20;
  std::atomic<int> accepted{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    // c is copied because the loop changes it while the threads run.
    clients.emplace_back([&, c] {
      httplib::Client client = Client();
      for (int i = 0; i < kPerClient; ++i) {
        // Numbers every upload differently: client 3 at i = 4 sends 3 * 20 + 4 = 64, and together
        // the clients cover 0 to 999. The score is n + 1 because 0 is refused.
        const int n = c * kPerClient + i;
        const wf::Json body = {{"id", "player-" + std::to_string(n)},
                               {"score", n + 1},
                               {"nickname", "P" + std::to_string(n)},
                               {"version", 117}};
        auto answer = client.Post("/SetScore_Wrenfold", body.dump(), "application/json");
        if (answer && answer->status == 200) ++accepted;
      }
    });
  }
  for (std::thread& t : clients) t.join();
  EXPECT_EQ(accepted.load(), kClients * kPerClient);
  // Each row is compared with its own number, so a mix-up between simultaneous uploads shows as
  // well as a lost one.
  for (int n = 0; n < kClients * kPerClient; ++n) {
    const auto entry = database->Score("player-" + std::to_string(n));
    ASSERT_TRUE(entry.has_value()) << n;
    EXPECT_EQ(entry->score, n + 1);
    EXPECT_EQ(entry->nickname, "P" + std::to_string(n));
  }
}

TEST_F(CloudServerTest, AHundredRedemptionsAtOnceGrantACodeExactlyOncePerUser) {
  ASSERT_TRUE(database->AddCode("RUSH", {0, "", 500}, now));
  const std::vector<std::string> oneUser(100, "same-user");
  std::vector<std::string> manyUsers;
  for (int i = 0; i < 100; ++i) manyUsers.push_back("user-" + std::to_string(i));

  const RushResult same = RedeemAtOnce("RUSH", oneUser);
  EXPECT_EQ(same.answered, 100);
  EXPECT_EQ(same.granted, 1);
  EXPECT_EQ(database->RedemptionCount("RUSH"), 1);

  const RushResult many = RedeemAtOnce("RUSH", manyUsers);
  EXPECT_EQ(many.answered, 100);
  EXPECT_EQ(many.granted, 100);
  // One redemption by same-user from the first rush plus one for each of the hundred others.
  EXPECT_EQ(database->RedemptionCount("RUSH"), 101);
}

}  // namespace
