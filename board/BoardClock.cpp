/*
 * Advances the board's time of day and turns the day over. Update adds scaled frame time,
 * refreshes the night state and the slider, then raises OnTimeUpdated with the same scaled step,
 * so listeners follow pause and speed too. Picture, fade and sound changes go through the setters,
 * which tolerate missing widgets; SetIsNight acts on a change of state, so calling it each frame
 * is cheap.
 */
#include "board/BoardClock.h"

#include <string>
#include <vector>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/loop/Time.h"
#include "platform/render/Image.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"

namespace {

constexpr float kNightFadeSeconds = 1.0f;
constexpr int kDayLabel = 10;
const std::string kNightSound = "Sound/owl-hooting-223549.mp3";
const std::string kDaySound = "Sound/rooster-cry-chicken-rooster-305576.mp3";

}  // namespace

bool BoardClock::NightAt(float time) const {
  return static_cast<float>(board.oneDayLength) * MainGame::kNightStart < time;
}

// Timescale counts presses and is never wrapped itself: 0, 1, 2, 3 give speeds 1, 2, 3, 1.
int BoardClock::Speed() const { return (board.timescale % 3) + 1; }

void BoardClock::SetIsPaused(bool value) {
  _isPaused = value;
  if (board.pauseBt != nullptr) board.pauseBt->sprite = value ? board.continueSprite : board.pauseSprite;
}

void BoardClock::SetGameTime(float value) {
  _gameTime = value;
  SetIsNight(NightAt(_gameTime));
}

void BoardClock::SetIsNight(bool value) {
  // Without this return the fade would restart and the sound replay on each frame.
  if (value == _isNight) return;
  _isNight = value;
  if (board.timeSliderIcon != nullptr) board.timeSliderIcon->sprite = value ? board.moonTex : board.sunTex;
  if (wf::Image* nightMask = board.nightMask) {
    wf::TweenManager::Instance().Kill(nightMask);
    // The tween's callbacks can run after the mask is gone, so they hold a checked reference
    // instead of the raw pointer.
    const wf::ObjectRef<wf::Image> mask = nightMask;
    wf::Tween::Fade(
        nightMask, [mask] { return mask ? mask->color : wf::Color::Clear(); },
        [mask](wf::Color c) {
          if (wf::Image* image = mask.Get()) image->color = c;
        },
        value ? MainGame::kNightMaskAlpha : 0.0f, kNightFadeSeconds);
  }
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayEffect(value ? kNightSound : kDaySound, 1.0f);
}

void BoardClock::SetDay(int value) {
  _day = value;
  DrawDay();
}

void BoardClock::DrawDay() {
  const GameManager* root = GameManager::instance;
  if (board.dayTx == nullptr || root == nullptr || root->languageManager == nullptr) return;
  std::string text = root->languageManager->GetLanguageText().common.at(kDayLabel);
  const std::size_t at = text.find("{0}");
  // The index starts at 0, so day 0 is shown as 1.
  if (at != std::string::npos) text.replace(at, 3, std::to_string(_day + 1));
  board.dayTx->SetText(text);
}

void BoardClock::SetTimeScale() {
  board.timescale += 1;
  if (board.timescaleTx != nullptr) board.timescaleTx->SetText("x" + std::to_string(Speed()));
}

void BoardClock::Update() {
  if (_isPaused) return;
  const float d = wf::Time::DeltaTime() * static_cast<float>(Speed());
  _gameTime += d;
  SetIsNight(NightAt(_gameTime));
  if (board.timeSlider != nullptr) board.timeSlider->SetValue(_gameTime);
  board.OnTimeUpdated.Raise(d);
  if (_gameTime < static_cast<float>(board.oneDayLength)) return;
  board.SaveGameData();
  DayEnded.Raise();
  // The overshoot carries into the new day: with a length of 120, a time of 120.5 becomes 0.5.
  _gameTime -= static_cast<float>(board.oneDayLength);
  SetIsNight(NightAt(_gameTime));
  SetDay(_day + 1);
  // Iterates over a copy, so a change to allCards during NewDayStart cannot invalidate the loop.
  const std::vector<CardBase*> roots = board.allCards;
  for (CardBase* root : roots) root->NewDayStart();
}
