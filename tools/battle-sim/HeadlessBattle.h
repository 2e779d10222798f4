#pragma once
// Whole battles of the shipped content with no board: the engine reset, the configuration and the
// English pack read from an assets folder, a pooled battle node stepped at a fixed 1/60 s until
// one side falls or the draw. Stands in for the board as the battle's seam, so a full board's
// frame is neither built nor measured. One per process: it owns the engine's scene.
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/BattleBoard.h"
#include "battle/BattleEntrant.h"
#include "core/Language.h"
#include "presentation/GameObjPool.h"

class BattleManager;

class HeadlessBattle : public BattleBoard {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr float kFrame = 1.0f / kStepsPerSecond;

  struct Result {
    bool ended = false;    // false when the step limit came first
    bool victory = false;  // the player's side won
    std::vector<std::shared_ptr<CharacterData>> dead;  // characters that died for good, on a victory
    float battleTime = 0.0f;
    int steps = 0;
  };

  // False when the configuration or the English pack cannot be read.
  bool SetUp(const std::filesystem::path& assets);
  ~HeadlessBattle() override;

  // `type` as the board passes it (1 for a day's closing wave).
  Result Fight(const std::vector<BattleEntrant>& entrants, int type);

  const Language& English() const { return english; }

  ActorController* GetActorByGuid(std::int64_t guid) const override;
  wf::Vec2 CardAreaSize() const override { return {1860.0f, 880.0f}; }
  void SetDefeatedEnemys(std::vector<int>) override {}
  void ReturnBattleNode(wf::GameObject* node) override { nodes.Put(node); }
  void Shaker() override {}

 private:
  GameObjPool nodes;
  BattleManager* battle = nullptr;
  wf::GameObject* layer = nullptr;
  Language english;
};
