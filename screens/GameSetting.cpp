/*
 * Fills three sliders from the stored preferences and writes each movement straight back, so the
 * preferences are the state this screen shares with the rest of the game. The two volume handlers
 * also pass the value to the mixer, while the card scale is only stored. Choosing a language
 * happens in a popup, which calls back into this screen to refresh its language row.
 */
#include "screens/GameSetting.h"

#include <functional>
#include <vector>

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/PPKey.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/ObjectRef.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"
#include "screens/IconFlag.h"

namespace {

constexpr int kLanguageTitle = 4;

// Does nothing while there is no sound manager or mixer; the volume handlers still store the value
// in that case.
void SetMixer(const char* parameter, float value) {
  SoundManager* sound = GameManager::instance->soundManager;
  if (sound != nullptr && sound->mixer != nullptr) sound->mixer->SetFloat(parameter, value);
}

}  // namespace

// The sliders report a change made here too, so the first opening stores and applies the
// volumes it shows: what the screen offers is what plays.
void GameSetting::Init(const ViewArgs&) {
  // A key that was never stored falls back to the default, so the first opening shows -12 for
  // music and -7 for effects.
  musicSlider->SetValue(wf::Prefs::GetFloat(PPKey::musicVolume, kDefaultMusic));
  soundFXSlider->SetValue(wf::Prefs::GetFloat(PPKey::SFXVolume, kDefaultSoundFX));
  cardScaleSlider->SetValue(wf::Prefs::GetFloat(PPKey::cardScale, kDefaultCardScale));
  DrawText();
}

void GameSetting::DrawText() {
  const Language::Table& texts = GameManager::instance->languageManager->GetLanguageText().gameSetting;
  title->SetText(texts.at(0));
  musicTx->SetText(texts.at(1));
  soundFXTx->SetText(texts.at(2));
  cardScaleTx->SetText(texts.at(3));
  userMsgTx->SetText(texts.at(4));
  rewardCodeTx->SetText(texts.at(5));
  // The same common entry also titles the picker that SelectLangague opens.
  languageTx->SetText(GameManager::instance->languageManager->GetLanguageText().common.at(kLanguageTitle));
  UpdateCurrLanguage();
}

void GameSetting::UpdateCurrLanguage() {
  // The flag follows the stored id but the name comes from the language manager, so both must hold
  // the new language before this runs.
  currLang = wf::Prefs::GetInt(PPKey::gameLang, 0);
  currLanguageFlag->fId = currLang;
  currLanguageFlag->LoadFlag(currLang);
  currLangTx->SetText(GameManager::instance->languageManager->GetLanguageText().name);
}

void GameSetting::SetMusicVolume() {
  const float v = musicSlider->GetValue();
  SetMixer("MusicVolume", v);
  wf::Prefs::SetFloat(PPKey::musicVolume, v);
}

void GameSetting::SetMusicEffectVolume() {
  const float v = soundFXSlider->GetValue();
  SetMixer("SoundFXVolume", v);
  wf::Prefs::SetFloat(PPKey::SFXVolume, v);
}

void GameSetting::SetCardScaleVolume() { wf::Prefs::SetFloat(PPKey::cardScale, cardScaleSlider->GetValue()); }

void GameSetting::SelectLangague() {
  LanguageManager* languages = GameManager::instance->languageManager;
  std::vector<float> ids;
  for (const Language& pack : languages->datas) ids.push_back(static_cast<float>(pack.id));
  // The popup keeps the callback, which may run after this screen is gone; the reference is
  // therefore tested before use.
  const wf::ObjectRef<GameSetting> self = this;
  std::function<void(int)> choose = [self](int id) {
    GameManager::instance->languageManager->SetLanguageId(id);
    if (GameSetting* setting = self.Get()) setting->UpdateCurrLanguage();
  };
  GameManager::instance->uIManager->CreatePopupView(
      View::SelectLanguage, {choose, ids, languages->GetLanguageText().common.at(kLanguageTitle)});
}

void GameSetting::ChangeName() { GameManager::instance->uIManager->CreatePopupView(View::NameChange); }

void GameSetting::GetRewardByCode() { GameManager::instance->uIManager->CreatePopupView(View::RewardCode); }
