/*
 * Carries the board view through its life and hands the daily work to its helper objects. OnCreate
 * publishes the board and its battles through static pointers, Init fills the view from a run,
 * Update ticks it, and Close returns every card to the pool so that Init can fill the view again.
 * Init needs its order: the run data first, then the random generator and clock that read it, then
 * the cards, and only then crafting. Exit saves before it closes.
 */
#include "board/MainGame.h"

#include <algorithm>
#include <utility>

#include "battle/ActorController.h"
#include "battle/BattleBoard.h"
#include "battle/BattleManager.h"
#include "board/CardBase.h"
#include "board/SceneManager.h"
#include "core/CardIds.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/PPKey.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Slider.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace {

constexpr float kDefaultCardScale = 0.35f;

// Null while there is no game manager, so callers test it before opening a view.
UIManager* Ui() { return GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr; }

}  // namespace

void MainGame::OnCreate() {
  // The first board created keeps the pointer; OnDestroy clears it only when it still names the
  // board being destroyed.
  if (Instance == nullptr) Instance = this;
  if (BattleBoard::instance == nullptr) BattleBoard::instance = &battles;
  cardPool = GameObjPool();
  battleNodePool = GameObjPool();
  if (timeSlider != nullptr) timeSlider->SetRange(0.0f, static_cast<float>(oneDayLength));
  const bool development = InDevelopmentMode();
  if (developerBt != nullptr) developerBt->SetActive(development);
  if (deBugBt != nullptr) deBugBt->SetActive(development);
  if (consoleBoard != nullptr) consoleBoard->SetActive(false);
  PopUpView::OnCreate();
}

void MainGame::Awake() {
  // Instance is read at each call, not captured here, so the lookup yields null once the board is
  // destroyed.
  PausableBoard::current = []() -> PausableBoard* { return Instance; };
  // Right after the day's save, so that a run reloaded from that save meets the wave again.
  dayEndWave = clock.DayEnded.Subscribe([this] { GenerationEnemies(true, {0.0f, 0.0f, 0.0f}, nullptr); });
}

void MainGame::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  if (BattleBoard::instance == &battles) BattleBoard::instance = nullptr;
}

bool MainGame::ShowsBattle() const { return battleParent != nullptr && battleParent->GetChildCount() > 0; }

void MainGame::Init(const ViewArgs& args) {
  const float storedScale = wf::Prefs::GetFloat(PPKey::cardScale, kDefaultCardScale);
  // A setting of 1.5 becomes 1.0 and is logged. Only the value in use changes; the stored one is
  // not rewritten here.
  cardScale = std::clamp(storedScale, kMinCardScale, kMaxCardScale);
  if (cardScale != storedScale) {
    wf::Log::Warning("Card scale " + std::to_string(storedScale) + " is outside [" + std::to_string(kMinCardScale) +
                     ", " + std::to_string(kMaxCardScale) + "]; " + std::to_string(cardScale) + " is used");
  }
  if (std::optional<MainGameData> run = RunStorage::Open(args)) {
    mainGameData = std::move(*run);
  } else {
    // The saved run could not be opened. With a menu registered the view closes again and the
    // player lands there; without one a new run starts with no passive skills, so that the board
    // still has something to show.
    if (MenuExists()) {
      Close();
      if (UIManager* ui = Ui()) ui->CreatePopupView(View::GameMenu);
      return;
    }
    mainGameData = MainGameData(CardIds::Hero, {});
  }
  // RunStorage::Save writes the generator's draw count back to rndTimes, so seed and count
  // together carry it from one session to the next.
  equipmentRandom = std::make_unique<SeedRandom>(mainGameData.rndSeed, mainGameData.rndTimes);

  SetIsPaused(false);
  SetGameTime(mainGameData.time);
  SetDay(mainGameData.day);
  if (timeSlider != nullptr) timeSlider->SetValue(GetGameTime());

  if (scene != nullptr) scene->LoadScence(0);
  placement.RebuildCards();
  // A copy, because crafting may add or remove roots, which would invalidate a loop over allCards
  // itself. It runs after all stacks are rebuilt, so each root crafts with its whole stack in
  // place.
  const std::vector<CardBase*> roots = allCards;
  for (CardBase* root : roots) root->Craft();

  DrawText();
  if (questManager != nullptr) questManager->Init();
  defeatedEnemys.clear();
}

bool MainGame::MenuExists() const {
  const UIManager* ui = Ui();
  return ui != nullptr && ui->viewPfbDic.contains(View::GameMenu);
}

void MainGame::DrawText() {
  clock.DrawDay();
  if (cardContainer != nullptr) {
    // The container is searched instead of allCards, since cards in their spawn flight are not
    // roots yet. Inactive card objects are passed over.
    for (CardBase* card : cardContainer->GetGameObject()->GetComponentsInChildren<CardBase>()) {
      if (card->GetGameObject()->IsActiveSelf()) card->DrawText();
    }
  }
  for (const auto& [card, battle] : battles.btDic) {
    for (ActorController* actor : battle->allActors) actor->DrawName();
  }
}

void MainGame::Update() {
  clock.Update();
  stacking.PushApart();
}

void MainGame::Exit() {
  // Must come before Close: saving collects the cards from allCards, which Close empties.
  SaveGameData();
  Close();
  if (UIManager* ui = Ui()) ui->CreatePopupView(View::GameMenu);
}

void MainGame::SaveGameData() { RunStorage::Save(*this); }

void MainGame::Close() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->StopEffectLoop();
  StopAllRoutines();
  // Before the cards go back: a battle's teardown still reads its cards.
  StopAllBattle();
  // Takes the front root anew each round, since recovering cards may itself change the list. The
  // erase guarantees that the root is gone, so the loop ends either way.
  while (!allCards.empty()) {
    CardBase* root = allCards.front();
    for (CardBase* above : root->GetAllChilds()) above->Recover();
    root->Recover();
    std::erase(allCards, root);
  }
  allCards.clear();
  // Cards still in their spawn flight are not roots yet; they leave with the board too.
  if (cardContainer != nullptr) {
    for (CardBase* card : cardContainer->GetGameObject()->GetComponentsInChildren<CardBase>()) {
      if (card->GetGameObject()->IsActiveSelf()) card->Recover();
    }
  }
  allCards.clear();
  PopUpView::Close();
}

void MainGame::PauseGame() { SetIsPaused(!IsPaused()); }

std::vector<CardBase*> MainGame::FindCardByFunc(const MyFilter& filter) const {
  std::vector<CardBase*> found;
  for (CardBase* root : allCards) {
    if (filter(*root->cData)) found.push_back(root);
    for (CardBase* above : root->GetAllChilds()) {
      if (filter(*above->cData)) found.push_back(above);
    }
  }
  // Collected bottom to top, root by root, then turned around: roots A with a on top and B with b
  // on top are found as A, a, B, b and returned as b, B, a, A.
  std::reverse(found.begin(), found.end());
  return found;
}

// Day index 2 at 30 seconds gives 30 + 2 * 120 = 270.
float MainGame::GetRealTime() const { return GetGameTime() + static_cast<float>(GetDay() * oneDayLength); }

int MainGame::GetRandomQuality(const std::vector<float>& odds) {
  return GameManager::GetRandomQuality(odds, equipmentRandom.get());
}

void MainGame::OpenCardGuide() {
  if (UIManager* ui = Ui()) ui->CreatePopupView(View::CardGuide);
}

void MainGame::OpenDevelopmentMode() {
  if (consoleBoard != nullptr) consoleBoard->SetActive(!consoleBoard->IsActiveSelf());
}

void MainGame::OpenDebugDetail() {
  if (UIManager* ui = Ui()) ui->CreatePopupView(View::DebugDetail);
}
