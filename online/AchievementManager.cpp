/*
 * Polls the game for achievements and unlocks those that are met. Start lists them all, marking
 * the ones the profile holds, then starts a loop that tests the locked entries after each wait
 * while the board is active. Evolutions are met by a player card on the board, clearing the game
 * by an open game-over screen of a won run. An unlock marks the entry, tells the profile and calls
 * the callback if one is set.
 */
#include "online/AchievementManager.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/RunEndScreen.h"
#include "presentation/UIManager.h"

namespace {

// Indexed by the AchiType value, like kEvolutionCards, so both tables must keep the same order:
// entry 1, Evo_BoneElf, goes with card 165.
constexpr std::array<std::string_view, AchievementManager::kCount> kNames = {
    "ClearTheGame",      "Evo_BoneElf",        "Evo_SlimeWarrior",  "Evo_ShapeShiftingDemon", "Evo_ParasiticDemon",
    "Evo_AncientGiant",  "Evo_GoldenSlime",    "Evo_SpikedSlime",   "Evo_SteelElf",           "Evo_PainElf",
    "Evo_FlowerSlime",   "Evo_ForestFairy",    "Evo_BerserkSpirit", "Evo_CorrosionDemon",     "Evo_ShadowDemonCat",
    "Evo_TigerSlime",    "Evo_SlimeImmortal",
};

// Cards 169 and 170 are evolved forms no achievement watches.
constexpr std::array<int, AchievementManager::kCount> kEvolutionCards = {
    -1, 165, 166, 167, 168, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182,
};

constexpr int kWonRun = 1;

}  // namespace

// at() throws std::out_of_range for a type outside the table.
std::string_view AchievementManager::Name(AchiType type) { return kNames.at(static_cast<std::size_t>(type)); }

int AchievementManager::EvolutionCard(AchiType type) { return kEvolutionCards.at(static_cast<std::size_t>(type)); }

void AchievementManager::Start() {
  // Without a GameManager there is no profile to read, and every entry starts locked.
  const std::vector<int>* held = GameManager::instance != nullptr ? &GameManager::instance->playerData.achievements : nullptr;
  achiDatas.clear();
  for (int value = 0; value < kCount; ++value) {
    const bool achieved = held != nullptr && std::find(held->begin(), held->end(), value) != held->end();
    achiDatas.push_back({static_cast<AchiType>(value), achieved});
  }
  StartRoutine(CheckConditionsLoop());
}

bool AchievementManager::CheckEvolution(int evoId) const {
  const MainGame* board = MainGame::Instance;
  // Both type and id must match, so a card of another type with the same id does not count.
  return board != nullptr && !board->FindCardByFunc([evoId](const CardData& data) {
                                      return data.type == static_cast<int>(CardType::Player) && data.id == evoId;
                                    }).empty();
}

bool AchievementManager::IsMet(AchiType type) const {
  // ClearTheGame has no card, only the -1 entry, so it is judged by the screen below.
  if (type != AchiType::ClearTheGame) return CheckEvolution(EvolutionCard(type));
  const UIManager* ui = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr;
  const auto* over = ui != nullptr ? dynamic_cast<const RunEndScreen*>(ui->FindOpenView(View::GameOver)) : nullptr;
  return over != nullptr && over->OverType() == kWonRun;
}

void AchievementManager::UnlockAchievement(AchiData& aData) {
  aData.m_bAchieved = true;
  if (GameManager::instance != nullptr) GameManager::instance->playerData.UnlockAchievement(static_cast<int>(aData.aType));
  if (onUnlockAchievement) onUnlockAchievement(std::string(Name(aData.aType)));
}

wf::Routine AchievementManager::CheckConditionsLoop() {
  while (true) {
    co_await wf::WaitSeconds(timeScale);
    const MainGame* board = MainGame::Instance;
    // Going on to the next round passes through the wait again, so an inactive board does not make
    // the loop spin.
    if (board == nullptr || !board->GetGameObject()->IsActiveInHierarchy()) continue;
    // Taken by reference, so the mark set by UnlockAchievement stays in the list and later rounds
    // skip the entry.
    for (AchiData& data : achiDatas) {
      if (!data.m_bAchieved && IsMet(data.aType)) UnlockAchievement(data);
    }
  }
}
