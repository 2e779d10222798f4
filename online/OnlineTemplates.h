#pragma once
// The templates of the leaderboard and the reward-code screen (listed in the catalog with the
// label "PopUpView"), of a leaderboard row and of the local advertising network's video.
#include <string_view>

namespace wf {
class GameObject;
}

class OnlineTemplates {
 public:
  static constexpr std::string_view kRankBoard = "RankBoard";
  static constexpr std::string_view kRewardCode = "RewardCode";
  static constexpr std::string_view kRankMes = "UI/RankMes";
  static constexpr std::string_view kRewardVideo = "UI/RewardVideo";

  // Registers every builder with the engine's template registry; safe to call again.
  static void Register();
};
