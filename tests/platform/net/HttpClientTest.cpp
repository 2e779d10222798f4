/*
 * Sends real HTTP requests to a local server that runs on its own thread, while the test thread
 * drives the client by calling Poll(). SetUp binds a free loopback port and waits until the server
 * runs, so a test can connect at once. Callbacks store copies of the responses, which are checked
 * after PollUntilIdle() has seen every transfer end.
 */
#include <httplib.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"

namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Allows 1,048,576 bytes, well above the 200,000-byte body that one test posts.
    server.set_payload_max_length(1 << 20);
    // Runs on a server thread. It stores what it received before the response goes out, so tests
    // read these members after the answer has arrived.
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      receivedBody = request.body;
      receivedType = request.get_header_value("Content-Type");
      response.set_content("got " + request.body, "text/plain");
    });
    server.Post("/refuse", [](const httplib::Request&, httplib::Response& response) {
      response.status = 400;
      response.set_content("{\"message\":\"no\"}", "application/json");
    });
    // Binding comes before the thread starts, so the port is known here. Listening blocks until
    // stop(), which is why it needs a thread.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Polls as a frame loop would until every transfer has ended (bounded, never hangs).
  void PollUntilIdle(wf::HttpClient& client) {
    // At least 1 ms per round gives a limit of roughly 20 s or more before the assertion below
    // fails.
    for (int i = 0; i < 20000 && client.Pending() > 0; ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(client.Pending(), 0);
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::string receivedBody;
  std::string receivedType;
};

TEST_F(HttpClientTest, APostSendsItsBodyAndHeadersAndAnswersOnlyFromPoll) {
  wf::HttpClient client;
  std::vector<wf::HttpResponse> answers;
  client.Post(Url("/echo"), "{\"a\":1}", {"Content-Type: application/json"},
              [&](const wf::HttpResponse& r) { answers.push_back(r); });
  // Post() must not call back itself, even if the server is quick.
  EXPECT_TRUE(answers.empty());
  PollUntilIdle(client);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success);
  EXPECT_EQ(answers[0].status, 200);
  EXPECT_EQ(answers[0].body, "got {\"a\":1}");
  EXPECT_TRUE(answers[0].error.empty());
  EXPECT_EQ(receivedBody, "{\"a\":1}");
  EXPECT_EQ(receivedType, "application/json");
}

TEST_F(HttpClientTest, AnErrorStatusFailsWithItsStatusLineAndKeepsTheBody) {
  wf::HttpClient client;
  wf::HttpResponse answer;
  client.Post(Url("/refuse"), "{}", {}, [&](const wf::HttpResponse& r) { answer = r; });
  PollUntilIdle(client);
  EXPECT_FALSE(answer.success);
  EXPECT_EQ(answer.status, 400);
  EXPECT_EQ(answer.error, "HTTP/1.1 400 Bad Request");
  EXPECT_EQ(answer.body, "{\"message\":\"no\"}");
}

TEST_F(HttpClientTest, NoServerFailsWithTheTransfersDescription) {
  const std::string url = Url("/echo");
  server.stop();
  thread.join();
  // TearDown joins without asking, and joining a thread that is not joinable throws, so an empty
  // thread takes the place of the joined one.
  thread = std::thread([] {});
  wf::HttpClient client;
  wf::HttpResponse answer;
  // Set to true first, so that the false below proves the callback ran.
  answer.success = true;
  client.Post(url, "{}", {}, [&](const wf::HttpResponse& r) { answer = r; });
  PollUntilIdle(client);
  EXPECT_FALSE(answer.success);
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.error, "Couldn't connect to server");
}

TEST_F(HttpClientTest, ACallbackMayStartTheNextRequestAndBigBodiesGoWhole) {
  wf::HttpClient client;
  const std::string big(200000, 'x');
  std::vector<wf::HttpResponse> answers;
  client.Post(Url("/echo"), "first", {}, [&](const wf::HttpResponse& r) {
    answers.push_back(r);
    // Posts from inside a callback, thus during Poll(). The new transfer must count in Pending()
    // by then, or polling would end after the first answer.
    client.Post(Url("/echo"), big, {"Content-Type: application/json"}, [&](const wf::HttpResponse& second) { answers.push_back(second); });
  });
  PollUntilIdle(client);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].body, "got first");
  EXPECT_EQ(answers[1].error, "");
  // The echo puts the 4 bytes of "got " in front: 200,004 in total.
  EXPECT_EQ(answers[1].body.size(), big.size() + 4);
  EXPECT_TRUE(answers[1].body == "got " + big);
}

TEST_F(HttpClientTest, DestroyingTheClientAbandonsTransfersWithoutCallingBack) {
  // Declared outside the client's scope, so the reference in the callback stays valid while the
  // client is destroyed.
  bool called = false;
  {
    wf::HttpClient client;
    client.Post(Url("/echo"), "x", {}, [&](const wf::HttpResponse&) { called = true; });
    client.Poll();
  }
  EXPECT_FALSE(called);
}

}  // namespace
