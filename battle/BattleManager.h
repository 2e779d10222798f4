#pragma once
// One running automatic battle, on a pooled battle node under the board's battle layer. Given
// the fighters, it makes one combatant per Player or Enemy character, lays them out in two rows
// (enemies above, the player side below), relays the battle events to every combatant, runs
// the speed race that picks who acts next, keeps the battle clock, and tests for the end:
// defeat, victory, or a draw when both sides still stand at kDrawTime seconds.
//
// The end, in order: the victory callback (victory only, with the characters that died for
// good), WhenBattleEnd, the board's defeated list, the death of each dead board character,
// then the starter's end callback, which tears the battle down (Recover).
//
// Battles run on frame time; the board's speed and pause never touch them. Exactly one chain
// of turn-loop steps runs per battle: starting a step stops one still pending.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/BattleEntrant.h"
#include "battle/Outcome.h"
#include "platform/event/Event.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class ActorController;
class CharacterData;
class CombatStatistics;

namespace wf {
class GameObject;
class RectTransform;
}  // namespace wf

class BattleManager : public wf::Component {
 public:
  using VictoryCallback = std::function<void(const std::vector<std::shared_ptr<CharacterData>>&)>;
  using ActorEvent = wf::Event<ActorController*>;

  static constexpr float kDrawTime = 200.0f;
  static constexpr float kStepWait = 0.25f;
  // Index of the draw's toast in the remind table.
  static constexpr int kDrawToast = 4;

  // Chosen to act by the last ordering.
  ActorController* currActor = nullptr;
  // Every registered combatant, in order of registration.
  std::vector<ActorController*> allActors;
  // Lower row: every character that is not an enemy card.
  std::vector<ActorController*> players;
  // Upper row.
  std::vector<ActorController*> enemys;
  // The starter's end callback, called last when the battle ends.
  std::function<void()> callFunc;
  // The panel is slid out of sight.
  bool isHide = false;
  // Gap between cards and at the row ends.
  float spacing = 40.0f;

  wf::Event<> WhenBattleEnd;
  wf::Event<> WhenBattleBegin;
  wf::Event<> WhenBattleHide;
  wf::Event<> WhenBattleDisplay;
  ActorEvent WhenActorTurnEnd;
  ActorEvent WhenActorTakingDamage;
  ActorEvent WhenActorDie;
  ActorEvent WhenActorRecover;
  ActorEvent WhenActorDealingDmg;
  ActorEvent WhenActorAttackEnd;
  ActorEvent WhenActorHealingEnd;
  ActorEvent WhenActorAddBuffEnd;
  ActorEvent WhenActorSummonedEnd;
  ActorEvent WhenActorTakingAttacked;
  ActorEvent WhenActorReceiveHealth;
  ActorEvent WhenActorReceiveBuff;
  ActorEvent WhenActorActionEnd;

  // Template values.
  int minHeight = 0;
  wf::Vec2 cardSize{300.0f, 400.0f};
  float cardScale = 0.35f;
  // Most combatants per row, computed at the start.
  int xLimit = 0;

  // Characters whose combatant died for good, in order of death, both sides and summons.
  std::vector<std::shared_ptr<CharacterData>> deathChars;
  // The fighter handed in for each character.
  std::map<const CharacterData*, BattleEntrant> cardDic;
  // The row area of the panel.
  wf::RectTransform* cardContainer = nullptr;
  wf::GameObject* closeBt = nullptr;
  VictoryCallback battleVictory;
  std::map<std::int64_t, ActorController*> actorDic;
  CombatStatistics* statistics = nullptr;
  int InitialEnemiesQuantity = 0;
  int InitialPlayersQuantity = 0;
  // Seconds since the start.
  float battleTime = 0.0f;
  wf::GameObject* Image_Boss = nullptr;
  // 1 for a boss battle.
  int battleType = 0;

  // Seconds of waiting per unit of race time.
  float turnTimeScale() const { return _turnTimeScale; }

  // Starts a battle on a node just taken from the pool.
  void Init(const std::vector<BattleEntrant>& chars, std::function<void()> cb, VictoryCallback victory,
            int type);
  // Tears the battle down: every combatant and the node back to their pools.
  void Recover();
  // The end test; when the battle ends, the whole ending, and true.
  bool IsBattleEnd();
  // The outcome the end test would give now, without ending anything.
  Outcome GetOutcome() const;
  ActorController* GetActorByGuid(std::int64_t guid) const;
  // Makes and registers a combatant; nullptr when its row is full.
  ActorController* GenerateActor(std::shared_ptr<CharacterData> charData);
  // Moves each combatant of one row to its slot.
  void ResetActorPosition(const std::vector<ActorController*>& actors);
  // A slot's local position: sign +1 for the enemy row, -1 for the player row.
  wf::Vec3 ConvertRealPosition(int sign, int count, int idx) const;
  void RegisterEvent(ActorController* actor);
  void UnregisterEvent(ActorController* actor);
  // Raises WhenBattleBegin, then starts the turn loop.
  void OnBattleBeginning();
  // Starts the next step of the turn loop; a step still pending is stopped first.
  void NextActorAct();
  // One step of the turn loop.
  wf::Routine NextAction();
  // The combatants by time to go, soonest first; ties keep registration order.
  std::vector<ActorController*> GetActorOrder();
  void HideBattle();
  void DisplayBattle();
  void BossImgAnim();
  // A character that died for good in another battle takes no further part in this one.
  void DropDeadCharacter(std::int64_t guid);

  // Every battle between its Init and its Recover, in order of start.
  static const std::vector<BattleManager*>& Running() { return running; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Subscribe(ActorController* actor);
  void ClearEvents();

  float _turnTimeScale = 0.1f;
  wf::RoutineHandle step;
  // Handlers of each combatant, dropped when it leaves.
  std::map<ActorController*, std::vector<wf::Subscription>> handlers;
  static inline std::vector<BattleManager*> running;
};
