/*
 * Runs the built game and its cloud in one process. A start sets the address in the environment,
 * builds the scene, steps frames until the main menu is open, waits for the start-up calls and
 * then clears what the fake recorded, so tests begin with an empty list. The fake serves on a
 * thread of its own and shares its requests and answers with the test thread under one mutex.
 */
#include "tests/online/OnlineFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/GameSceneBuilder.h"
#include "core/GameManager.h"
#include "online/CloudFunctionCaller.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Settings.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "presentation/PopUpView.h"
#include "presentation/RemindBoard.h"
#include "presentation/UIManager.h"
#include "tests/support/presentation/FinishedHints.h"

namespace wf::test {

FakeCloud::FakeCloud() {
  // httplib runs this handler on its own threads, hence the lock. The path loses its leading slash
  // for the lookup: /Broken finds the answer set for Broken.
  server.Post(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    requests.push_back({request.path, request.body, request.get_header_value("Content-Type")});
    const auto it = answers.find(request.path.substr(1));
    const struct Answer answer = it != answers.end() ? it->second : (struct Answer){};
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  });
  // An idle kept connection ends after a second, which limits how long the destructor's join can
  // wait for it.
  server.set_keep_alive_timeout(1);
  port = server.bind_to_any_port("127.0.0.1");
  // Stopping a server that is not yet running has no effect in httplib, so the constructor waits
  // for it below; otherwise an early destructor could join forever.
  thread = std::thread([this] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

FakeCloud::~FakeCloud() {
  server.stop();
  thread.join();
}

void FakeCloud::Answer(const std::string& function, int status, std::string body) {
  std::lock_guard lock(mutex);
  answers[function] = {status, std::move(body)};
}

void FakeCloud::Clear() {
  std::lock_guard lock(mutex);
  requests.clear();
}

std::vector<FakeCloud::Request> FakeCloud::Requests(bool withTime) {
  std::lock_guard lock(mutex);
  std::vector<Request> seen;
  for (const Request& request : requests) {
    if (withTime || request.path != "/lowcode-datasource") seen.push_back(request);
  }
  return seen;
}

void OnlineFixture::SetUp() {
  HeadlessTest::SetUp();
  ASSERT_TRUE(UseShippedCatalog());
}

void OnlineFixture::TearDown() {
  HeadlessTest::TearDown();
  if (server) server->Stop();
  fake.reset();
}

void OnlineFixture::StartGame(const std::string& url) {
  setenv(Settings::EnvironmentName(Settings::kCloudUrl).c_str(), url.c_str(), 1);
  // The services are tested here, not the board's hints.
  FinishedHints::MarkAll();
  root = GameSceneBuilder::Build(GameManager::version);
  ui = root->uIManager;
  ASSERT_TRUE(StepUntil([this] { return OpenView(View::GameMenu) != nullptr; }))
      << "the start-up did not reach the main menu";
  // The main menu's advert button asks the server time as it opens; tests count what follows.
  ASSERT_TRUE(SettleCalls());
  if (fake) fake->Clear();
}

void OnlineFixture::StartWithServer() {
  // Each object is handed a reference to the one before it. The fixture declares them in the same
  // order, so they are destroyed in reverse, the server first.
  database = std::make_unique<CloudDatabase>(DataFolder() / "cloud.sqlite3");
  functions = std::make_unique<CloudFunctions>(*database);
  server = std::make_unique<CloudServer>(*functions);
  serverPort = server->Start("127.0.0.1", 0);
  ASSERT_GT(serverPort, 0);
  StartGame("http://127.0.0.1:" + std::to_string(serverPort) + "/");
}

void OnlineFixture::StartWithFake() {
  fake = std::make_unique<FakeCloud>();
  StartGame(fake->Url());
}

void OnlineFixture::RestartGame() {
  // The server or fake keeps running, so its data and set answers outlast the restart. StartGame
  // assigns root and ui anew, so pointers taken from the old scene must be fetched again.
  Engine::Instance().Reset();
  EventSystem::Instance().Reset();
  EventSystem::Instance().Install();
  Prefs::Load(Paths::PrefsFile());
  StartGame(fake ? fake->Url() : "http://127.0.0.1:" + std::to_string(serverPort) + "/");
}

bool OnlineFixture::StepUntil(const std::function<bool()>& done) {
  // Each turn sleeps at least a millisecond, so the wait lasts five seconds or more before it
  // gives up. The check after the loop counts the last frame.
  for (int i = 0; i < 5000; ++i) {
    if (done()) return true;
    StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

bool OnlineFixture::SettleCalls() {
  CloudFunctionCaller* caller = CloudFunctionCaller::Find();
  return StepUntil([caller] { return caller == nullptr || caller->Pending() == 0; });
}

PopUpView* OnlineFixture::OpenView(View view) const { return ui->FindOpenView(view); }

std::vector<std::string> OnlineFixture::ToastTexts() const {
  std::vector<std::string> texts;
  for (GameObject* child : ui->remindParent->GetChildren()) {
    const RemindBoard* board = child->IsActiveSelf() ? child->GetComponent<RemindBoard>() : nullptr;
    if (board != nullptr && board->label != nullptr) texts.push_back(board->label->GetText());
  }
  return texts;
}

}  // namespace wf::test
