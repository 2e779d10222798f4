#pragma once
// A small language pack for the presentation tests, and the root of the scene as the app builds
// it (GameManager with its language and sound managers). Only the tables the tests read are
// filled; their numbers are chosen so that longer tokens (buff_12, property_10) exist beside
// shorter ones.
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/SoundManager.h"

namespace wf::test {

inline Language FixturePack(int id = 0, std::string name = "简体中文") {
  Language pack;
  pack.id = id;
  pack.name = std::move(name);
  for (int n = 0; n <= 12; ++n) pack.buffName.push_back("增益" + std::to_string(n));
  for (int n = 0; n <= 10; ++n) pack.property.push_back("属性" + std::to_string(n));
  // Entry 1 reads like a token: inserted text is never searched again.
  pack.targetGuide = {"自身", "buff_1"};
  pack.dmgType = {"物理", "魔法"};
  pack.callback = {"回合开始时"};
  pack.chance = {"暴击率"};
  pack.cards = {"村民", "猎人", "灰狼"};
  pack.param = {"property_10"};
  pack.condition = {"chance_0高于param_0时", "condition_1"};
  pack.stat = {"造成dmgType_1伤害"};
  pack.affixInfo = {"攻击力{001}", "chance_0{011}，持续{000}回合", "施加buff_1"};
  pack.common = {pack.name};
  return pack;
}

// The link markup the tooltip and the buff-link handler read, for buffName[n] of FixturePack.
inline std::string BuffLink(int n) {
  return "<link=\"buff_" + std::to_string(n) + "\"><u><#40A0FF>增益" + std::to_string(n) + "</color></u></link>";
}

inline GameManager* BuildRoot() {
  GameObject* root = GameObject::Create("GameManager");
  auto* gameManager = root->AddComponent<GameManager>();
  gameManager->languageManager = root->AddComponent<LanguageManager>();
  gameManager->soundManager = root->AddComponent<SoundManager>();
  return gameManager;
}

}  // namespace wf::test
