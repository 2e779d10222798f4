#pragma once
// The configuration tables, read once from the configuration asset and read-only afterwards.
// Record i of a list is the record whose id is i: ids stored anywhere are list positions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Attribute.h"
#include "core/Buff.h"
#include "core/Card.h"
#include "core/CraftingRecipe.h"
#include "core/Fetter.h"
#include "core/GameLevel.h"
#include "core/GameScene.h"
#include "core/PassiveSkill.h"
#include "core/Quest.h"
#include "core/Skill.h"
#include "core/Tutorial.h"
#include "platform/storage/Json.h"

class ConfigManager {
 public:
  std::vector<Card> cards;
  std::vector<Skill> skills;
  std::vector<CraftingRecipe> recipes;
  std::vector<Buff> buffs;
  std::vector<Attribute> attributes;
  std::vector<Fetter> fetters;
  std::vector<PassiveSkill> passiveSkills;
  std::vector<Quest> quests;
  std::vector<Tutorial> tutorials;
  std::vector<GameScene> gameScenes;
  std::vector<GameLevel> gameLevels;

  // The tables of a configuration text; nothing (and the reason logged) when the text is not
  // JSON or a list does not fit its record class.
  static std::optional<ConfigManager> Parse(std::string_view text);

  // Records whose id differs from their position, one line each; such a list would address the
  // wrong records.
  std::vector<std::string> FindMisplacedIds() const;

  WF_JSON_RECORD(ConfigManager, cards, skills, recipes, buffs, attributes, fetters, passiveSkills, quests,
                 tutorials, gameScenes, gameLevels)
};
