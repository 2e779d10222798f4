#include "app/GameSceneBuilder.h"

#include "app/SaveRunOnQuit.h"
#include "board/BoardTemplates.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "online/AD_Button.h"
#include "online/AD_Quest.h"
#include "online/AchievementManager.h"
#include "online/AdNetScript.h"
#include "online/CloudFunctionCaller.h"
#include "online/OnlineTemplates.h"
#include "online/PlatformScript.h"
#include "online/QuestManager.h"
#include "online/RankBt.h"
#include "platform/scene/GameObject.h"
#include "presentation/EffectManager.h"
#include "presentation/PresentationTemplates.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"
#include "presentation/UITheme.h"
#include "screens/GameOver.h"
#include "screens/ScreenTemplates.h"
#include "screens/TutorialManager.h"

GameManager* GameSceneBuilder::Build(const std::string& version, const std::string& configurationKey) {
  // The root first, so its before-first-frame step (which reads the profile) runs before those of
  // every component added after it.
  wf::GameObject* root = wf::GameObject::Create("GameManager");
  auto* gameManager = root->AddComponent<GameManager>();
  gameManager->languageManager = root->AddComponent<LanguageManager>();
  gameManager->soundManager = root->AddComponent<SoundManager>();
  root->AddComponent<SaveRunOnQuit>();
  gameManager->applicationVersion = version;
  gameManager->configJson = configurationKey;
  UITheme::InstallControlColors();
  root->AddComponent<CloudFunctionCaller>();
  root->AddComponent<PlatformScript>();
  root->AddComponent<AchievementManager>();
  root->AddComponent<TutorialManager>();
  root->AddComponent<AdNetScript>();
  // The game-over screen and the cloud caller sit side by side; the score goes through here.
  GameOver::scoreSender = [](const wf::Json& body, std::function<void(bool success)> done) {
    CloudFunctionCaller* caller = CloudFunctionCaller::Find();
    if (caller == nullptr) return;
    caller->CallFunc(std::string(CloudFunctionCaller::kSetScore),
                     [done](bool success, const std::string&) {
                       if (done) done(success);
                     },
                     body);
  };
  ScreenTemplates::advertButton = &AD_Button::Attach;
  ScreenTemplates::advertQuest = &AD_Quest::Attach;
  ScreenTemplates::rankButton = &RankBt::Attach;
  BoardTemplates::questLine = &QuestManager::Attach;
  PresentationTemplates::Register();
  ScreenTemplates::Register();
  OnlineTemplates::Register();
  BoardTemplates::Register();
  SpriteAssets::InstallRichTextIcons();
  gameManager->uIManager = UIManager::CreateInScene();
  // Loads its templates before the first frame, after the root has started its loads.
  gameManager->effectManager = EffectManager::CreateInScene(*gameManager->uIManager, true);
  // Pooled objects wait, inactive, under this one.
  wf::GameObject::Create("GameObjPool");
  return gameManager;
}
