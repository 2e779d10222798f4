#pragma once
// The game's achievements: one for a won run and one for each evolved form of a character on the
// board. Every timeScale seconds while the board is open the ones not yet held are tested; a met
// one is marked, added to the profile and passed to the game platform by its name. The records
// are built once, from the profile held before the first frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

class AchievementManager : public wf::Component {
 public:
  // Its value is what the profile stores, its name the achievement's id on the platform.
  enum class AchiType : int {
    ClearTheGame = 0,
    Evo_BoneElf = 1,
    Evo_SlimeWarrior = 2,
    Evo_ShapeShiftingDemon = 3,
    Evo_ParasiticDemon = 4,
    Evo_AncientGiant = 5,
    Evo_GoldenSlime = 6,
    Evo_SpikedSlime = 7,
    Evo_SteelElf = 8,
    Evo_PainElf = 9,
    Evo_FlowerSlime = 10,
    Evo_ForestFairy = 11,
    Evo_BerserkSpirit = 12,
    Evo_CorrosionDemon = 13,
    Evo_ShadowDemonCat = 14,
    Evo_TigerSlime = 15,
    Evo_SlimeImmortal = 16,
  };
  static constexpr int kCount = 17;

  struct AchiData {
    AchiType aType = AchiType::ClearTheGame;
    bool m_bAchieved = false;
  };

  // Seconds between two polls.
  float timeScale = 0.5f;
  std::vector<AchiData> achiDatas;
  // Passes an unlocked achievement's name to the platform; none without a platform.
  std::function<void(const std::string&)> onUnlockAchievement;

  static std::string_view Name(AchiType type);
  // The character card whose presence meets an evolution achievement; -1 for ClearTheGame.
  static int EvolutionCard(AchiType type);

  void Start() override;
  // A character card (never an enemy) with this card id is on the board.
  bool CheckEvolution(int evoId) const;
  void UnlockAchievement(AchiData& aData);

 private:
  wf::Routine CheckConditionsLoop();
  bool IsMet(AchiType type) const;
};
