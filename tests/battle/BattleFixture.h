#pragma once
// Fixture of the battle's tests: the headless engine at a fixed 1/60 s with the seeded
// generator, the root with a small configuration (fighter cards, two skills, the twenty-one
// buffs), both language packs, the interface layers with the actor pool, and a stub board in
// place of the real one, so battles run here without any card on a board.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/ActorController.h"
#include "battle/BattleBoard.h"
#include "battle/BattleManager.h"
#include "battle/BattleTemplates.h"
#include "battle/CombatStatistics.h"
#include "core/PropertyType.h"
#include "core/StatGuide.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Text.h"
#include "presentation/GameObjPool.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "presentation/PresentationTemplates.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/presentation/GameRoot.h"

namespace battle_test {

enum Id : int { kKnight = 1, kArcher = 2, kWolf = 3, kBoar = 4, kCardCount = 5 };

// Skill 0 is the basic attack, 100 units of gauge; skill 1 a slow one.
constexpr int kBasicCost = 100;
constexpr int kSlowCost = 300;
constexpr int kBuffCount = 21;

template <class E>
constexpr float F(E e) {
  return static_cast<float>(e);
}
template <class E>
constexpr int I(E e) {
  return static_cast<int>(e);
}

inline ConfigManager BattleConfig() {
  ConfigManager config;
  for (int id = 0; id < kCardCount; ++id) {
    Card& card = config.cards.emplace_back();
    card.id = id;
    card.type = static_cast<int>(id >= kWolf ? CardType::Enemy : CardType::Player);
  }
  Skill& basic = config.skills.emplace_back();
  basic.id = 0;
  basic.costTime = kBasicCost;
  Skill& slow = config.skills.emplace_back();
  slow.id = 1;
  slow.costTime = kSlowCost;
  // Buffs last three turns, as most shipped ones do; Barrier stays until it is used up.
  for (int id = 0; id < kBuffCount; ++id) {
    Buff& buff = config.buffs.emplace_back();
    buff.id = id;
    buff.duration = id == 7 ? -1 : 3;
  }
  // Speed buffs change the affixes; Shield and Barrier are counted by reception alone.
  for (int id : {2, 11, 17}) config.buffs[static_cast<std::size_t>(id)].isAttribute = true;
  return config;
}

inline Language BattlePack(int id) {
  Language pack;
  pack.id = id;
  pack.name = id == 0 ? "中文" : "English";
  pack.remind.assign(6, "");
  pack.remind[4] = id == 0 ? "战斗超时，平局" : "Time is up: a draw";
  pack.cards = id == 0 ? Language::Table{"", "骑士", "弓手", "灰狼", "野猪"}
                       : Language::Table{"", "Knight", "Archer", "Grey Wolf", "Wild Boar"};
  pack.common.assign(12, "");
  pack.warning = {"", "", ""};
  return pack;
}

// The board a battle sees: every battle it was given, a card area, what the last end reported.
class StubBoard : public BattleBoard {
 public:
  std::vector<BattleManager*> battles;
  wf::Vec2 area{1860.0f, 880.0f};
  std::vector<int> defeated;
  int defeatedReports = 0;
  GameObjPool nodes;
  int shakes = 0;

  ActorController* GetActorByGuid(std::int64_t guid) const override {
    for (BattleManager* battle : battles) {
      if (ActorController* actor = battle->GetActorByGuid(guid)) return actor;
    }
    return nullptr;
  }
  wf::Vec2 CardAreaSize() const override { return area; }
  void SetDefeatedEnemys(std::vector<int> ids) override {
    defeated = std::move(ids);
    ++defeatedReports;
  }
  void ReturnBattleNode(wf::GameObject* node) override { nodes.Put(node); }
  void Shaker() override { ++shakes; }
};

class BattleTest : public wf::test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    PresentationTemplates::Register();
    BattleTemplates::Register();
    const wf::test::GameRoot made = wf::test::GameRoot::Create(BattleConfig(), {BattlePack(0), BattlePack(1)});
    root = made.root;
    ui = made.ui;
    layer = wf::GameObject::Create("BattleParent");
    BattleBoard::instance = &board;
  }

  void TearDown() override {
    BattleBoard::instance = nullptr;
    HeadlessTest::TearDown();
  }

  ConfigManager& Config() { return *root->configManager; }

  // A character with these properties (flat affixes in its buffs) and a fresh guid.
  std::shared_ptr<CharacterData> Fighter(int id, int maxHp = 100, int spd = 10) {
    auto data = std::make_shared<CharacterData>();
    data->id = id;
    data->type = Config().cards[static_cast<std::size_t>(id)].type;
    data->guid = ++lastGuid;
    data->buffs = {AffixValue(0, {static_cast<float>(maxHp), F(PropertyType::MaxHP)}),
                   AffixValue(0, {static_cast<float>(spd), F(PropertyType::SPD)})};
    return data;
  }

  // How each battle ended, as its end callback saw it.
  struct Ending {
    bool ended = false;
    int victories = 0;
    std::vector<std::int64_t> victoryDead;
    // The order of the ending's steps.
    std::vector<std::string> steps;
  };

  // A battle of these fighters on a new node; its end tears it down as the board's would.
  BattleManager* Start(const std::vector<std::shared_ptr<CharacterData>>& fighters, int type = 0) {
    wf::GameObject* node = board.nodes.Get(layer);
    if (node == nullptr) node = wf::TemplateRegistry::Instance().Build(std::string(BattleTemplates::kBattleNode), layer);
    BattleManager* battle = node->GetComponent<BattleManager>();
    board.battles.push_back(battle);
    auto ending = std::make_shared<Ending>();
    endings[battle] = ending;
    std::vector<BattleEntrant> entrants;
    for (const auto& data : fighters) {
      BattleEntrant entrant;
      entrant.data = data;
      const std::int64_t guid = data->guid;
      entrant.characterDeath = [this, guid, ending] {
        cardDeaths.push_back(guid);
        ending->steps.push_back("death " + std::to_string(guid));
      };
      entrants.push_back(entrant);
    }
    battle->Init(
        entrants,
        [this, battle, ending] {
          ending->ended = true;
          ending->steps.push_back("end");
          std::erase(board.battles, battle);
          battle->Recover();
        },
        [ending](const std::vector<std::shared_ptr<CharacterData>>& dead) {
          ++ending->victories;
          ending->steps.push_back("victory");
          for (const auto& data : dead) ending->victoryDead.push_back(data->guid);
        },
        type);
    battle->WhenBattleEnd.Subscribe([ending] { ending->steps.push_back("battle end"); });
    return battle;
  }

  Ending& EndingOf(BattleManager* battle) { return *endings.at(battle); }

  // Texts of the toasts on screen.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    for (wf::GameObject* toast : ui->remindParent->GetChildren()) {
      if (!toast->IsActiveSelf()) continue;
      if (const wf::Text* label = toast->GetComponentInChildren<wf::Text>()) texts.push_back(label->GetText());
    }
    return texts;
  }

  // A hit of `damage` on target as an attacker's normal attack would make it.
  std::shared_ptr<CombatStatistics::AttackData> Hit(BattleManager* battle, ActorController* attacker,
                                                    ActorController* target, int damage,
                                                    std::array<int, 2> types = {0, 2}) {
    auto record = battle->statistics->RecordAttack(attacker->charData->guid, target->charData->guid, damage, false,
                                                   types, AtkType::Normal, GameManager::CreateGuid(), 0);
    target->TakeDamage(record);
    return record;
  }

  GameManager* root = nullptr;
  UIManager* ui = nullptr;
  wf::GameObject* layer = nullptr;
  StubBoard board;
  std::int64_t lastGuid = 1000;
  std::map<BattleManager*, std::shared_ptr<Ending>> endings;
  std::vector<std::int64_t> cardDeaths;
};

}  // namespace battle_test
