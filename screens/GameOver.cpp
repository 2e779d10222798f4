/*
 * Shows the result of a run, hands out its gems and settles what becomes of the saved run. Init
 * reads the outcome into overType, which picks the title, the sound and the buttons, and whether
 * the run is cleared at once or on the way back to the menu. Day, clock and endless mode are read
 * from the board, with fallbacks when there is none.
 */
#include "screens/GameOver.h"

#include <cmath>
#include <string>

#include "board/MainGame.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/PPKey.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "presentation/GameLabel.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace {

constexpr const char* kWinSound = "Sound/Win sound 9.wav";
constexpr int kNoNicknameRemind = 5;

// The type has to match exactly, since any_cast does not convert: arguments {2, 1} give a delay of
// 1.0, the fallback, because 2 is an int, and an overType of 1.
template <class T>
T ArgOr(const ViewArgs& args, std::size_t index, T fallback) {
  if (index < args.size()) {
    if (const T* value = std::any_cast<T>(&args[index])) return *value;
  }
  return fallback;
}

}  // namespace

void GameOver::Init(const ViewArgs& args) {
  panel->SetActive(false);
  const float delay = ArgOr<float>(args, 0, 1.0f);
  overType = ArgOr<int>(args, 1, 0);
  defeatTitle->SetActive(overType == 0);
  victoryTitle->SetActive(overType != 0);
  if (overType != 0) GameManager::instance->soundManager->PlayEffect(kWinSound, 1.0f);
  StartRoutine(ShowPanelAfter(delay));

  const bool endless = EndlessRun();
  // Endless mode is entered from this screen, after the gems of the won run were handed out, so
  // paying again would count the same days twice.
  if (!endless) GameManager::instance->playerData.SetGem(GetGem());
  DrawText();
  endlessClgBt->SetActive(overType != 0);
  uploadBt->SetActive(endless);
  rewardBd->SetActive(!endless);
  // A lost run cannot go on, so it is cleared before the player leaves the screen. A won one is
  // kept, as it may still continue in endless mode.
  if (overType == 0) {
    wf::Prefs::DeleteKey(PPKey::gameData);
    GameManager::instance->playerData.ResetRerollTimes();
  }
}

void GameOver::DrawText() {
  const Language::Table& texts = GameManager::instance->languageManager->GetLanguageText().gameOver;
  defeatText->SetText(texts.at(0));
  backText->SetText(texts.at(1));
  reward->SetText(texts.at(2));
  victoryText->SetText(texts.at(3));
  day->SetText(texts.at(4));
  uploadScore->SetText(texts.at(5));
  startEndlessClg->SetText(texts.at(6));
  gemTx->SetText(std::to_string(GetGem()) + GameLabel::ConvertUrlLabel(UrlLabel::Crystal));
  // Days count from 0 on the board and from 1 on the screen.
  dayNum->SetText(std::to_string(MainGame::Instance != nullptr ? MainGame::Instance->GetDay() + 1 : 1));
}

int GameOver::GetGem() {
  const MainGame* board = MainGame::Instance;
  if (board == nullptr) return 0;
  return GetGem(board->GetDay(), board->GetGameTime(), board->oneDayLength);
}

int GameOver::GetGem(int day, float gameTime, int oneDayLength) {
  // Day 2 with 60-second days and 15 seconds on the clock is 135 seconds; half is 67.5, which
  // rounds up to 68 gems.
  const float seconds = static_cast<float>(day * oneDayLength) + gameTime;
  return static_cast<int>(std::ceil(seconds * 0.5f));
}

wf::Routine GameOver::ShowPanelAfter(float delay) {
  co_await wf::WaitSeconds(delay);
  panel->SetActive(true);
}

bool GameOver::EndlessRun() {
  return MainGame::Instance != nullptr && MainGame::Instance->mainGameData.endLessClgMode;
}

void GameOver::BackStartMenu() {
  // Does for a victory what Init has already done for a defeat.
  if (overType == 1) {
    wf::Prefs::DeleteKey(PPKey::gameData);
    GameManager::instance->playerData.ResetRerollTimes();
  }
  UIManager* ui = GameManager::instance->uIManager;
  // The open views are cleared first; the other way round, the new menu would be cleared with
  // them.
  ui->ClearPopUpwindow();
  ui->CreatePopupView(View::GameMenu);
}

void GameOver::StartEndlessChallenge() {
  if (MainGame* board = MainGame::Instance) {
    // Set before saving, so that the stored run already carries endless mode.
    board->mainGameData.endLessClgMode = true;
    board->SaveGameData();
  }
  Close();
}

void GameOver::UploadRankScore() {
  const std::string nickname = wf::Prefs::GetString(PPKey::userName);
  UIManager* ui = GameManager::instance->uIManager;
  if (nickname.empty()) {
    // The upload ends here without sending anything; once a name is stored, the player has to
    // press the button again.
    ui->CreatePopupView(View::NameChange);
    ui->CreateRemindBoard(kNoNicknameRemind, "");
    return;
  }
  if (!scoreSender) {
    wf::Log::Warning("No leaderboard service to send the score to");
    return;
  }
  const int dayIndex = MainGame::Instance != nullptr ? MainGame::Instance->GetDay() : 0;
  // The answer may arrive after the screen has closed, hence the checked reference.
  const wf::ObjectRef<GameOver> self = this;
  scoreSender(RankScoreBody(dayIndex, nickname), [self](bool success) {
    GameOver* screen = self.Get();
    // Hiding the button after a success keeps the same score from being sent twice from this
    // screen; after a failure it stays for another try.
    if (success && screen != nullptr && screen->uploadBt != nullptr) screen->uploadBt->SetActive(false);
  });
}

wf::Json GameOver::RankScoreBody(int dayIndex, const std::string& nickname) {
  std::string digits;
  // Only the dots are dropped, so "1.10.2" becomes 1102.
  for (const char c : GameManager::version) {
    if (c != '.') digits += c;
  }
  int version = 0;
  // The conversion throws when the text does not start with a number or the number does not fit an
  // int, and the version is then sent as 0. Letters after the digits are ignored: "123b" gives
  // 123.
  try {
    version = std::stoi(digits);
  } catch (const std::exception&) {
    version = 0;
  }
  wf::Json body = wf::Json::object();
  body["id"] = GameManager::GetGamerID();
  body["score"] = dayIndex + 1;
  body["nickname"] = nickname;
  body["version"] = version;
  return body;
}
