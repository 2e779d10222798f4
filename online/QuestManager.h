#pragma once
// The run's quest chain on the board: the configuration's quests taken in order, the current one
// shown as one line. Its condition is tested every timeScale seconds against the cards on the
// board and the last battle's dead; once met, the claim link shows until it is clicked, which
// creates the quest's reward cards and moves the chain on. The position in the chain is the
// run's currQuestIdx; whether the current quest is met is never saved.
#include <string>

#include "board/BoardQuestLine.h"
#include "platform/event/ScopedSubscription.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

class Language;
class MainGame;
class Quest;

namespace wf {
class GameObject;
class Text;
}  // namespace wf

class QuestManager : public wf::Component, public BoardQuestLine {
 public:
  static constexpr int kQuestLabel = 5;
  static constexpr int kClaimWord = 6;

  // The quest line.
  wf::Text* Content = nullptr;
  // The claim link; empty while the quest is not met.
  wf::Text* Finish = nullptr;
  // The current quest has been met and not yet claimed.
  bool isFinished = false;
  // Seconds between two tests of the condition.
  float timeScale = 0.25f;

  // Puts the chain on the panel; a click on the claim label claims.
  static BoardQuestLine* Attach(wf::GameObject* panel, wf::Text* content, wf::Text* finish);

  // Starts the run's chain at its currQuestIdx, in testing, with the first test one period later.
  void Init() override;
  // Writes both labels for the quest at position tid; both empty past the last quest.
  void UpdateQuest(int tid, bool isFns);
  // The claim. A click while nothing is claimable (the quest not met yet, or the chain over)
  // grants nothing.
  void GetQuestRewards();

  // Whether the quest's condition holds on the board now.
  static bool IsMet(const Quest& quest, const MainGame& board);
  // The quest's own text in the pack, its arguments filled in.
  static std::string QuestText(const Quest& quest, const Language& pack);

 private:
  wf::Routine CheckConditionsLoop();

  wf::RoutineHandle loop;
  wf::ScopedSubscription redraw;
};
