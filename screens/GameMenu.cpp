/*
 * Decides on opening whether the stored run can be continued, brings the buttons in and leads from
 * each button to its screen. Init compares the stored version with the running one, then fills the
 * texts and starts the music while a routine handles the buttons. Starting or continuing a run
 * closes the menu, whereas the settings, leaderboard and manual open with the menu left open.
 */
#include "screens/GameMenu.h"

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/PPKey.h"
#include "core/SoundPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/Browser.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"
#include "screens/TutorialManager.h"

namespace {

GameMenu* openMenu = nullptr;

// The tween is registered on the object itself, which is what lets ButtonsShow and ButtonsHide
// kill it by that object.
wf::Tween ScaleTo(wf::GameObject* object, float scale, float duration) {
  wf::Transform* transform = object->GetTransform();
  return wf::Tween::To(
      object, [transform] { return transform->GetLocalScale(); },
      [transform](wf::Vec3 value) { transform->SetLocalScale(value); }, wf::Vec3{scale, scale, scale}, duration);
}

}  // namespace

GameMenu* GameMenu::Open() { return openMenu != nullptr && openMenu->IsOpen() ? openMenu : nullptr; }

void GameMenu::Init(const ViewArgs&) {
  openMenu = this;
  StartRoutine(OpeningAnimation());

  const std::string gameData = wf::Prefs::GetString(PPKey::gameData);
  const std::string gameVersion = wf::Prefs::GetString(PPKey::gameVersion);
  // Three cases: no stored run hides the button, a run of the running version shows it, and a run
  // of another version hides it and is deleted.
  if (gameData.empty()) {
    continueBt->SetActive(false);
  } else if (gameVersion == GameManager::version) {
    continueBt->SetActive(true);
  } else {
    continueBt->SetActive(false);
    wf::Prefs::DeleteKey(PPKey::gameData);
    wf::Log::Info("Saved run of version " + gameVersion + " discarded");
  }
  // Written only after the comparison above; done earlier, a run of another version would pass as
  // current.
  if (gameVersion != GameManager::version) wf::Prefs::SetString(PPKey::gameVersion, GameManager::version);

  DrawText();
  if (GameManager::instance != nullptr && GameManager::instance->soundManager != nullptr) {
    GameManager::instance->soundManager->PlayBGM(SoundPath::Bgm1, 1.0f);
  }
}

void GameMenu::DrawText() {
  const Language::Table& texts = GameManager::instance->languageManager->GetLanguageText().gameMenu;
  newGameTt->SetText(texts.at(0));
  continueGameTt->SetText(texts.at(1));
  settingTt->SetText(texts.at(2));
  // Entry 3 of this table is not a label: it is the question StartNewGame asks before giving up a
  // stored run.
  gameName->SetText(texts.at(4));
  versionTx->SetText("v" + GameManager::version);
}

wf::Routine GameMenu::OpeningAnimation() {
  ButtonsHide();
  co_await wf::WaitSeconds(kOpeningDelay);
  ButtonsShow();
}

void GameMenu::ButtonsShow() {
  // Comes before the loop, because a child counts as active in the hierarchy only while its parent
  // is active.
  buttons->SetActive(true);
  int shown = 0;
  for (wf::GameObject* child : buttons->GetChildren()) {
    // Ends a tween still running on the button, so that two do not write its scale at once.
    wf::TweenManager::Instance().Kill(child);
    wf::Tween grow = ScaleTo(child, kButtonScale, kButtonGrowTime).SetEase(wf::Ease::OutBack);
    // Active buttons start at 0.2, 0.4, 0.6 seconds and so on. An inactive one still grows to full
    // size, but without a delay and without leaving a gap in the sequence.
    if (child->IsActiveInHierarchy()) grow.SetDelay(kButtonStagger * static_cast<float>(++shown));
  }
}

bool GameMenu::ButtonsActive() const { return buttons->IsActiveSelf(); }

void GameMenu::ButtonsHide() {
  for (wf::GameObject* child : buttons->GetChildren()) {
    wf::TweenManager::Instance().Kill(child);
    // At once rather than by a zero-length tween, which a show in the same frame would kill
    // before it ever applied.
    child->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  }
  // The container's own state is what ButtonsActive reports.
  buttons->SetActive(false);
}

void GameMenu::StartNewGame() {
  UIManager* ui = GameManager::instance->uIManager;
  if (wf::Prefs::GetString(PPKey::gameData).empty()) {
    Close();
    ui->CreatePopupView(View::CreateCharacter);
    return;
  }
  const wf::ObjectRef<GameMenu> self = this;
  // The stored run is deleted only when this action runs, so a warning that is never confirmed
  // leaves it intact. The menu stays open under the warning and is closed here if it still exists.
  std::function<void()> abandonRun = [self, ui] {
    wf::Prefs::DeleteKey(PPKey::gameData);
    if (TutorialManager::Instance != nullptr) TutorialManager::Instance->ResetPlotActions();
    if (GameMenu* menu = self.Get(); menu != nullptr && menu->IsOpen()) menu->Close();
    ui->CreatePopupView(View::CreateCharacter);
  };
  ui->CreatePopupView(View::Warning, {GameManager::instance->languageManager->GetLanguageText().gameMenu.at(3), abandonRun, std::any{}});
}

void GameMenu::ContinueGame() {
  // The board is opened without arguments, and the stored run is left in the preferences.
  Close();
  GameManager::instance->uIManager->CreatePopupView(View::MainGame);
}

void GameMenu::Setting() { GameManager::instance->uIManager->CreatePopupView(View::GameSetting); }

void GameMenu::OpenRankBoard() { GameManager::instance->uIManager->CreatePopupView(View::RankBoard); }

void GameMenu::OpenCardManual() { GameManager::instance->uIManager->CreatePopupView(View::CardManual); }

void GameMenu::Recommendation() {
  const std::string page = wf::Settings::GetString(wf::Settings::kStorePage);
  // An empty setting never reaches the browser; it and a failed opening end in the same log line.
  if (page.empty() || !wf::Browser::OpenUrl(page)) wf::Log::Warning("No store page to open: \"" + page + "\"");
}
