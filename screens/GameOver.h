#pragma once
// The end of a run, opened by the board with [float delay, int overType]: 0 when the main
// character died, 1 when the last level's boss wave was beaten. It pays the run's gems (not in
// endless mode), lets a won run go on in endless mode, uploads the score after an endless run
// and leads back to the main menu. The saved run goes at once after a defeat and on the way
// back after a victory, together with the passive offer.
#include <functional>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/storage/Json.h"
#include "presentation/PopUpView.h"
#include "presentation/RunEndScreen.h"

namespace wf {
class GameObject;
class Text;
}  // namespace wf

class GameOver : public PopUpView, public RunEndScreen {
 public:
  wf::GameObject* defeatTitle = nullptr;
  wf::GameObject* victoryTitle = nullptr;
  wf::Text* defeatText = nullptr;
  wf::Text* victoryText = nullptr;
  wf::Text* backText = nullptr;
  wf::Text* reward = nullptr;
  wf::Text* day = nullptr;
  wf::Text* uploadScore = nullptr;
  wf::Text* startEndlessClg = nullptr;
  wf::Text* gemTx = nullptr;
  wf::Text* dayNum = nullptr;
  // Everything but the titles; shown once the delay has passed.
  wf::GameObject* panel = nullptr;
  wf::GameObject* rewardBd = nullptr;
  wf::GameObject* endlessClgBt = nullptr;
  wf::GameObject* uploadBt = nullptr;
  int overType = 0;

  // Sends a score record to the leaderboard and answers whether it was taken; set by the
  // online services. Without one the upload button does nothing but log.
  using ScoreSender = std::function<void(const wf::Json& body, std::function<void(bool success)> done)>;
  static inline ScoreSender scoreSender;

  void Init(const ViewArgs& args) override;
  void DrawText() override;

  // The gems the run earns: half its game seconds, rounded up.
  static int GetGem();
  // The same from the board's clock: ceil((day x oneDayLength + gameTime) x 0.5).
  static int GetGem(int day, float gameTime, int oneDayLength);

  void BackStartMenu();
  void StartEndlessChallenge() override;
  int RunGems() const override { return GetGem(); }
  int OverType() const override { return overType; }
  wf::Text* EndlessLabel() const override { return startEndlessClg; }
  // Opens the nickname screen (with a toast) when no nickname is stored; otherwise sends the
  // score of the endless run.
  void UploadRankScore();
  // The score record: id, score (day + 1), nickname, version as a number ("1.1.7" gives 117).
  static wf::Json RankScoreBody(int dayIndex, const std::string& nickname);

 private:
  wf::Routine ShowPanelAfter(float delay);
  static bool EndlessRun();
};
