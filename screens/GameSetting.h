#pragma once
// The settings: music and sound-effect volumes (the mixer's own decibels, stored and applied
// as the sliders move), the card scale of the board (read when the board next opens), the
// language, and the ways to the nickname and reward-code screens. Every change is stored at
// once; there is no apply or cancel step.
#include "presentation/PopUpView.h"

class IconFlag;

namespace wf {
class Slider;
class Text;
}  // namespace wf

class GameSetting : public PopUpView {
 public:
  static constexpr float kDefaultMusic = -12.0f;
  static constexpr float kDefaultSoundFX = -7.0f;
  static constexpr float kDefaultCardScale = 0.35f;

  wf::Text* title = nullptr;
  wf::Text* musicTx = nullptr;
  wf::Text* soundFXTx = nullptr;
  wf::Text* cardScaleTx = nullptr;
  wf::Text* userMsgTx = nullptr;
  wf::Text* rewardCodeTx = nullptr;
  wf::Text* currLangTx = nullptr;
  // The caption of the language row.
  wf::Text* languageTx = nullptr;
  wf::Slider* musicSlider = nullptr;
  wf::Slider* soundFXSlider = nullptr;
  wf::Slider* cardScaleSlider = nullptr;
  IconFlag* currLanguageFlag = nullptr;
  int currLang = 0;

  void Init(const ViewArgs& args) override;
  void DrawText() override;
  void UpdateCurrLanguage();

  void SetMusicVolume();
  void SetMusicEffectVolume();
  void SetCardScaleVolume();
  void SelectLangague();
  void ChangeName();
  void GetRewardByCode();
};
