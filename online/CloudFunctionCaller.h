#pragma once
// Calls the game's cloud functions: a POST of a small JSON object to functionUrl + the
// function's name, answered through a callback on the main thread. Each call is a routine of
// its own on this component; a failed one shows the toast "Error: " with the reason. The
// component sits on the root object, beside GameManager.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/loop/Routine.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"
#include "platform/storage/Json.h"

class CloudFunctionCaller : public wf::Component {
 public:
  static constexpr std::string_view kNetTime = "lowcode-datasource";
  static constexpr std::string_view kGetScore = "GetScore_Wrenfold";
  static constexpr std::string_view kSetScore = "SetScore_Wrenfold";
  static constexpr std::string_view kRedeem = "GetRewardByCode_WF";
  static constexpr std::string_view kConfirm = "GetRewardFinish_WF";

  // (success, the answer's text); the text is empty on failure.
  using Callback = std::function<void(bool success, const std::string& text)>;
  // A JSON object whose values are texts or integers, keys in the order they were added.
  using Dictionary = wf::Json;

  // The endpoint's base URL, ending in "/"; the setting cloudUrl, read at creation.
  std::string functionUrl;

  void Awake() override;
  void Update() override;

  // Starts the call and returns at once; callback may be empty.
  void CallFunc(std::string funcName, Callback callback, std::optional<Dictionary> param = std::nullopt);
  void GetNetTimeAsync(Callback callback);

  // Calls under way.
  int Pending() const { return client.Pending(); }

  // The request body: the dictionary's JSON text, "{}" without one.
  static std::string RequestBody(const std::optional<Dictionary>& param);

  // The caller on the root object, or nullptr when the scene has none.
  static CloudFunctionCaller* Find();

 private:
  wf::Routine CallCloudFunction(std::string funcName, Callback callback, std::optional<Dictionary> param);

  wf::HttpClient client;
};
