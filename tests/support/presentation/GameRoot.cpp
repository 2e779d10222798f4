/*
 * Builds the minimal scene the game's code expects, with the managers as components of one root
 * object, and hands back plain pointers to the root and the pop-up framework.
 */
#include "tests/support/presentation/GameRoot.h"

#include <memory>
#include <utility>

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace wf::test {

GameRoot GameRoot::Create(ConfigManager config, std::vector<Language> packs) {
  GameRoot made;
  GameObject* rootObject = GameObject::Create("GameManager");
  made.root = rootObject->AddComponent<GameManager>();
  made.root->languageManager = rootObject->AddComponent<LanguageManager>();
  made.root->soundManager = rootObject->AddComponent<SoundManager>();
  // The manager takes ownership of the configuration; the packs are likewise moved in, before the
  // UI is created.
  made.root->configManager = std::make_unique<ConfigManager>(std::move(config));
  for (Language& pack : packs) made.root->languageManager->AddLanguage(std::move(pack));
  made.ui = UIManager::CreateInScene();
  made.root->uIManager = made.ui;
  GameObject::Create("GameObjPool");
  return made;
}

}  // namespace wf::test
