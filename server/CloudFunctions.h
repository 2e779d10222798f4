#pragma once
// The five cloud functions the game calls, each taking the JSON record of its request and
// answering JSON. A body that is not the function's record is refused with status 400 and a
// message; a refused reward code is an ordinary answer (status 200, success false) so that the
// game shows the message as it stands.
//
// The records carry the player's id as the game sends it, with no proof of who sent it. What
// keeps the server safe without one: every field is read with its type and range checked,
// bodies are bounded, a score can only improve a player's entry, and a code is granted at most
// once per user id.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/storage/Json.h"

class CloudDatabase;

struct CloudAnswer {
  int status = 200;
  std::string body;
};

class CloudFunctions {
 public:
  static constexpr std::string_view kNetTime = "lowcode-datasource";
  static constexpr std::string_view kGetScore = "GetScore_Wrenfold";
  static constexpr std::string_view kSetScore = "SetScore_Wrenfold";
  static constexpr std::string_view kRedeem = "GetRewardByCode_WF";
  static constexpr std::string_view kConfirm = "GetRewardFinish_WF";
  static constexpr std::array<std::string_view, 5> kNames{kNetTime, kGetScore, kSetScore, kRedeem, kConfirm};

  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
  static constexpr int kLeaderboardLength = 100;
  static constexpr std::size_t kMaxIdBytes = 64;
  static constexpr std::size_t kMaxNicknameBytes = 64;
  static constexpr std::size_t kMaxCodeBytes = 64;
  static constexpr int kMaxScore = 1000000;

  // What the player reads when a code is refused.
  static constexpr std::string_view kUnknownCode = "兑换码无效";
  static constexpr std::string_view kAlreadyRedeemed = "该兑换码已兑换过";

  // Milliseconds since 1970 by default; tests pass their own clock.
  using ClockFunction = std::function<std::int64_t()>;
  explicit CloudFunctions(CloudDatabase& database, ClockFunction clock = {});

  // Answers one call; never throws for anything a client sends (a storage failure is status 500).
  CloudAnswer Call(std::string_view function, std::string_view body);

 private:
  std::string NetTime();
  std::string GetScore();
  std::string SetScore(const wf::Json& doc);
  std::string Redeem(const wf::Json& doc);
  std::string Confirm(const wf::Json& doc);

  CloudDatabase& database_;
  ClockFunction clock_;
};
