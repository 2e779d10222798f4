/*
 * Sends each cloud call as a routine that waits frame by frame for its answer. CallFunc starts the
 * routine, Update polls the client, and the completion handler fills an Exchange that the routine
 * watches. Calls may overlap, since each has an Exchange of its own.
 */
#include "online/CloudFunctionCaller.h"

#include <memory>

#include "core/GameManager.h"
#include "online/RewardResult.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "presentation/UIManager.h"

namespace {

// What the transfer leaves for the routine; shared, so an answer arriving after the routine was
// stopped writes here harmlessly.
struct Exchange {
  bool done = false;
  wf::HttpResponse response;
};

}  // namespace

void CloudFunctionCaller::Awake() {
  functionUrl = wf::Settings::GetString(wf::Settings::kCloudUrl);
  // A setting ending in "api" becomes "api/", and the call's name is appended directly to it. An
  // empty setting stays empty.
  if (!functionUrl.empty() && functionUrl.back() != '/') functionUrl.push_back('/');
}

void CloudFunctionCaller::Update() { client.Poll(); }

void CloudFunctionCaller::CallFunc(std::string funcName, Callback callback, std::optional<Dictionary> param) {
  StartRoutine(CallCloudFunction(std::move(funcName), std::move(callback), std::move(param)));
}

void CloudFunctionCaller::GetNetTimeAsync(Callback callback) {
  CallFunc(std::string(kNetTime), std::move(callback), std::nullopt);
}

std::string CloudFunctionCaller::RequestBody(const std::optional<Dictionary>& param) {
  // A JSON null would be dumped as "null", which is not an object, so it is treated like a missing
  // dictionary.
  if (!param || param->is_null()) return "{}";
  return param->dump();
}

CloudFunctionCaller* CloudFunctionCaller::Find() {
  if (GameManager::instance == nullptr) return nullptr;
  return GameManager::instance->GetGameObject()->GetComponent<CloudFunctionCaller>();
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
wf::Routine CloudFunctionCaller::CallCloudFunction(std::string funcName, Callback callback,
                                                   std::optional<Dictionary> param) {
  auto exchange = std::make_shared<Exchange>();
  client.Post(functionUrl + funcName, RequestBody(param), {"Content-Type: application/json"},
              [exchange](const wf::HttpResponse& response) {
                // Stored before done is set, because done is what lets the routine read it.
                exchange->response = response;
                exchange->done = true;
              });
  while (!exchange->done) co_await wf::NextFrame();

  const wf::HttpResponse& response = exchange->response;
  if (response.success) {
    if (callback) callback(true, response.body);
    co_return;
  }
  std::string error = response.error;
  // A failed redemption may still carry a reward record in its body, whose message then replaces
  // the transfer's error in the log and the toast.
  if (funcName == kRedeem && !response.body.empty()) {
    try {
      error = wf::FromJson<RewardResult>(response.body).message;
    } catch (const wf::Json::exception&) {
      // Not a reward record: the transfer's own description stays.
    }
  }
  wf::Log::Warning("Cloud function " + funcName + " failed: " + error);
  UIManager::Remind("Error: " + error);
  if (callback) callback(false, std::string());
}
