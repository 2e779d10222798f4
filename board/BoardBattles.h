#pragma once
// The board's side of its battles: it starts and stops them on pooled battle nodes under the
// battle layer (keyed by the card that started each, at most one per card), sends the enemy
// waves (the boss wave that closes each day, the encounters of explorations), and turns a
// wave's victory into loot or, after the last day's boss wave, the won run. It is the battles'
// BattleBoard while the board is open.
//
// Starting and stopping a battle pause the board's clock exactly while a battle node remains,
// unless a pop-up is open, whose own rules then hold.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleBoard.h"
#include "battle/BattleManager.h"
#include "platform/math/Vec.h"

class CardBase;
class MainGame;

class BoardBattles : public BattleBoard {
 public:
  static inline const std::string kStartSound = "Sound/Powerup upgrade 22.wav";
  // Most fighters the player's side sends against a wave.
  static constexpr int kWaveTeam = 4;
  // Levels a wave gains for each day past the last row of the waves table.
  static constexpr int kEndlessLevels = 10;

  explicit BoardBattles(MainGame& board);

  // TemplateRegistry key of the battle node.
  std::string battleNodePfb;
  // Each running battle by the card that started it, in order of start.
  std::vector<std::pair<CardBase*, BattleManager*>> btDic;
  // The running battles that are waves.
  std::vector<const BattleManager*> waves;

  // Nothing when the card already has a battle; otherwise the battle of the Player and Enemy
  // characters among chars, victory called on a victory (may be empty).
  void StartBattle(CardBase* character, const std::vector<CardBase*>& chars, BattleManager::VictoryCallback victory,
                   int type);
  // Tears down the battle the card started, if any.
  void StopBattle(CardBase* character);
  // What stopping the card's craft ends: a battle its craft started (a fight the player may
  // call off by lifting the card), never a wave, which the card only leads.
  void StopCraftedBattle(CardBase* character);
  void StopAllBattle();
  BattleManager* GetBattle(const CardBase* character) const;
  // A wave at pos: the day's boss wave without a field, or an exploration's ordinary wave,
  // fought by the Player cards on the field.
  void GenerationEnemies(bool isBoss, wf::Vec3 pos, CardBase* field);
  // The strongest Player characters (by experience + level x 100, ties in candidate order):
  // those stacked on the field, or every one on the board without a field.
  std::vector<CardBase*> GetTopBattleActors(int maxCount, CardBase* field) const;
  // The level of a wave's enemies on day `day` of a waves table of `rows` rows.
  static int WaveLevel(float factor, int base, int day, int rows);
  // How much stronger fewer enemies of an ordinary wave are.
  static float WaveFactor(int amount, int count);

  // BattleBoard.
  ActorController* GetActorByGuid(std::int64_t guid) const override;
  wf::Vec2 CardAreaSize() const override;
  void SetDefeatedEnemys(std::vector<int> ids) override;
  void ReturnBattleNode(wf::GameObject* node) override;
  void Shaker() override;
  bool IsNight() const override;

 private:
  // The pause follows the battle nodes while no pop-up is open.
  void UpdatePause();

  MainGame& board;
};
