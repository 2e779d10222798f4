/*
 * Offers random passives before a run, lets the player lock one as the choice, and sells rerolls
 * of the rest. Init points passiveIds at the player data, so SetPassives writes its draws directly
 * there, while lockIdxs is cleared at each opening. LockPasssive marks the choice, SetPassives
 * spares it during a reroll, and StartGame passes it to the main game. DrawText also stores lang,
 * which later messages read, so it has to run before them.
 */
#include "screens/CreateCharacter.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/PlayerData.h"
#include "platform/render/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/GameLabel.h"
#include "presentation/UIManager.h"
#include "screens/PassiveBoard.h"

namespace {

constexpr float kFadeDelay = 0.25f;
constexpr float kFadeTime = 0.5f;
constexpr int kSecondChoiceText = 3;
constexpr int kNoChoiceWarning = 4;

}  // namespace

void CreateCharacter::Init(const ViewArgs&) {
  playerData = &GameManager::instance->playerData;
  StartRoutine(FadeIn());
  passiveIds = &playerData->currPassiveIds;
  lockIdxs.fill(0);
  DrawText();
  // Only negative slots are drawn here, so an offer already in the player data is shown again
  // unchanged; SaveDate follows once the new ids are written.
  SetPassives(false);
  for (wf::Toggle* toggle : toggles) ChangeToggleByCode(toggle, false);
  playerData->SaveDate();
}

wf::Routine CreateCharacter::FadeIn() {
  group->alpha = 0.0f;
  co_await wf::WaitSeconds(kFadeDelay);
  wf::CanvasGroup* faded = group;
  wf::Tween::To(
      faded, [faded] { return faded->alpha; }, [faded](float value) { faded->alpha = value; }, 1.0f, kFadeTime);
}

void CreateCharacter::DrawText() {
  lang = &GameManager::instance->languageManager->GetLanguageText();
  tip->SetText(lang->createCharacter.at(0));
  reRnd->SetText(lang->createCharacter.at(1));
  startGame->SetText(lang->createCharacter.at(2));
  DrawGems();
}

void CreateCharacter::DrawGems() {
  ownGem->SetText(std::to_string(playerData->GetGem()));
  gemAmount->SetText(std::to_string(GetRerollCost()) + GameLabel::ConvertUrlLabel(UrlLabel::Crystal));
}

int CreateCharacter::GetRerollCost() const {
  // Computed in 64 bits and capped at the largest int, so a huge reroll count cannot wrap the
  // price to a negative one.
  const std::int64_t cost = static_cast<std::int64_t>(playerData->rerollTimes) * kRerollStep + kRerollBase;
  return static_cast<int>(std::min<std::int64_t>(cost, std::numeric_limits<int>::max()));
}

int CreateCharacter::DrawPassive() const {
  const int quality = GameManager::GetRandomQuality(kQualityOdds, nullptr);
  const auto& passives = GameManager::instance->configManager->passiveSkills;
  // Checks the slots as they stand: in a reroll a slot cannot get its own old passive back, but
  // slot 1 may get the one slot 0 has just given up.
  const auto offered = [this](int id) { return std::find(passiveIds->begin(), passiveIds->end(), id) != passiveIds->end(); };
  std::vector<int> candidates;
  for (const PassiveSkill& passive : passives) {
    if (passive.quality == quality && passive.isGood && !offered(passive.id)) candidates.push_back(passive.id);
  }
  // A configuration short of good passives of the drawn quality still fills the slot from the
  // others rather than leaving the player an empty row.
  if (candidates.empty()) {
    for (const PassiveSkill& passive : passives) {
      if (passive.isGood && !offered(passive.id)) candidates.push_back(passive.id);
    }
  }
  if (candidates.empty()) {
    wf::Log::Warning("No good passive skill left to offer");
    return -1;
  }
  return candidates[static_cast<std::size_t>(wf::Random::Range(0, static_cast<int>(candidates.size())))];
}

void CreateCharacter::SetPassives(bool reroll) {
  for (int i = 0; i < kSlots; ++i) {
    if (lockIdxs[static_cast<std::size_t>(i)] == 1) continue;
    int& slot = (*passiveIds)[static_cast<std::size_t>(i)];
    if (reroll || slot < 0) slot = DrawPassive();
    wf::GameObject* row = passiveBoards->GetChild(i);
    // A slot that got -1 hides its row and is drawn again on the next call.
    row->SetActive(slot >= 0);
    if (slot >= 0) row->GetComponent<PassiveBoard>()->Init(slot);
  }
}

std::vector<int> CreateCharacter::GetSelectPassiveIds() const {
  std::vector<int> ids;
  for (int i = 0; i < kSlots; ++i) {
    if (lockIdxs[static_cast<std::size_t>(i)] == 1) ids.push_back((*passiveIds)[static_cast<std::size_t>(i)]);
  }
  return ids;
}

void CreateCharacter::ChangeToggleByCode(wf::Toggle* toggle, bool newState) {
  if (toggle->GetIsOn() == newState) return;
  // The flag covers a change handler that runs inside SetIsOn, so LockPasssive does not take the
  // change for the player's.
  _isCodeChanging = true;
  toggle->SetIsOn(newState);
  _isCodeChanging = false;
}

void CreateCharacter::LockPasssive(int idx) {
  wf::Toggle* toggle = toggles.at(static_cast<std::size_t>(idx));
  const bool isOn = toggle->GetIsOn();
  // With slot 0 locked, turning on slot 1 finds a choice already made: the toggle goes back off
  // and slot 0 stays the choice until the player releases it.
  if (isOn && !GetSelectPassiveIds().empty()) {
    GameManager::instance->uIManager->CreateRemindBoard(lang->createCharacter.at(kSecondChoiceText));
    ChangeToggleByCode(toggle, false);
    return;
  }
  if (!_isCodeChanging) lockIdxs[static_cast<std::size_t>(idx)] = isOn ? 1 : 0;
}

void CreateCharacter::Reroll() {
  // Read before AddRerollTimes, so the player pays the price that was on display; DrawGems then
  // shows the next one.
  const int price = GetRerollCost();
  if (playerData->GetGem() < price) {
    GameManager::instance->uIManager->CreateRemindBoard(kNotEnoughGemsRemind, "");
    return;
  }
  SetPassives(true);
  playerData->AddRerollTimes(*passiveIds);
  playerData->SetGem(-price);
  DrawGems();
}

void CreateCharacter::StartGame() {
  const std::vector<int> ids = GetSelectPassiveIds();
  UIManager* ui = GameManager::instance->uIManager;
  // start may be run later from the warning, so it carries its own copy of ids and a reference
  // checked again before closing.
  const wf::ObjectRef<CreateCharacter> self = this;
  std::function<void()> start = [self, ui, ids] {
    if (CreateCharacter* screen = self.Get(); screen != nullptr && screen->IsOpen()) screen->Close();
    ui->CreatePopupView(View::MainGame, {ids});
  };
  if (!ids.empty()) {
    start();
    return;
  }
  ui->CreatePopupView(View::Warning, {lang->createCharacter.at(kNoChoiceWarning), start, std::any{}});
}

// The offer stays in the player data; Init clears the locks at the next opening.
void CreateCharacter::BackGameMenu() {
  Close();
  GameManager::instance->uIManager->CreatePopupView(View::GameMenu);
}
