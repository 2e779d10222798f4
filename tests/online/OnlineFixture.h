#pragma once
// The game as the program builds it, over the shipped catalog, talking to a cloud server in
// this process: the real one on a fresh database, or a fake that records what it was sent and
// answers what the test set.
#include <httplib.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "presentation/View.h"
#include "server/CloudDatabase.h"
#include "server/CloudFunctions.h"
#include "server/CloudServer.h"
#include "tests/support/HeadlessTest.h"

class GameManager;
class PopUpView;
class UIManager;

namespace wf::test {

// Records every POST and answers from a table (200 "{}" for a path it does not list).
class FakeCloud {
 public:
  struct Request {
    std::string path;
    std::string body;
    std::string contentType;
  };
  struct Answer {
    int status = 200;
    std::string body = "{}";
  };

  FakeCloud();
  ~FakeCloud();
  void Answer(const std::string& function, int status, std::string body);
  // The main menu's advert asks the server time whenever it shows, so the time requests are
  // left out unless asked for.
  std::vector<Request> Requests(bool withTime = false);
  void Clear();
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

 private:
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::vector<Request> requests;
  std::map<std::string, struct Answer> answers;
};

class OnlineFixture : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scene with its caller pointed at url and lets the start-up reach the main menu.
  void StartGame(const std::string& url);
  // Starts against the real server.
  void StartWithServer();
  // Starts against the fake.
  void StartWithFake();
  // Quits the game and starts it again over the same data folder and cloud.
  void RestartGame();

  // Steps frames (letting the network answer between them) until done() holds; false when it
  // never does within a bound far above any real exchange.
  bool StepUntil(const std::function<bool()>& done);
  // Steps until every call of the cloud caller has ended.
  bool SettleCalls();

  PopUpView* OpenView(View view) const;
  template <class T>
  T* Open(View view) const {
    return dynamic_cast<T*>(OpenView(view));
  }
  std::vector<std::string> ToastTexts() const;

  std::unique_ptr<CloudDatabase> database;
  std::unique_ptr<CloudFunctions> functions;
  std::unique_ptr<CloudServer> server;
  int serverPort = 0;
  std::unique_ptr<FakeCloud> fake;
  GameManager* root = nullptr;
  UIManager* ui = nullptr;
};

}  // namespace wf::test
