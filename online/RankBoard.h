#pragma once
// The leaderboard: the server's list of best scores, one row a frame, the player's own row in
// its own colour. Opened from the main menu.
#include <string>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/math/Vec.h"
#include "platform/storage/Json.h"
#include "presentation/GameObjPool.h"
#include "presentation/PopUpView.h"

namespace wf {
class GameObject;
class Text;
}  // namespace wf

class RankBoard : public PopUpView {
 public:
  struct RankInfo {
    // The id of the player whose entry it is.
    std::string _id;
    int score = 0;
    std::string nickname;
    WF_JSON_RECORD(RankInfo, _id, score, nickname)
  };
  struct RankData {
    // In the server's order.
    std::vector<RankInfo> data;
    WF_JSON_RECORD(RankData, data)
  };

  static constexpr wf::Color kOwnRow = wf::Color::FromRgb(0xFED5D8);
  static constexpr wf::Color kOtherRow = wf::Color::FromRgb(0xE4E4E4);

  wf::Text* title = nullptr;
  // The rows' container.
  wf::GameObject* content = nullptr;
  // The row template (a template registry key): an image with three texts in order (rank,
  // nickname, score).
  std::string rankMes = "UI/RankMes";
  GameObjPool rankMesPool;

  void OnCreate() override;
  void Init(const ViewArgs& args) override;
  void DrawText() override;
  void Close() override;

  void DisplayRankList();

 private:
  wf::Routine CreateRankInfo(RankData data);
};
