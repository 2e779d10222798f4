#pragma once
// Fixture of the board's tests: the headless engine with the root (language and sound managers),
// the interface layers, a small configuration made here, Chinese and English language packs,
// the shipped catalog for sounds and pictures (without its language packs and screens, so
// nothing starts by itself), and the board view registered and ready to open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardTemplates.h"
#include "board/CardBase.h"
#include "board/CardDraggable.h"
#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/PPKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetLoader.h"
#include "platform/loop/Engine.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/storage/Json.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/PresentationTemplates.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/presentation/GameRoot.h"

namespace board_test {

// Ids of the fixture's cards by role.
enum Id : int {
  kMaterial = 5,
  kMaterialB = 6,
  kMaterialC = 7,
  kField = 15,
  kHero = 16,
  kCompanion = 30,
  kSkill = 40,
  kChest = 50,
  kAction = 60,
  kEvent = 61,
  kStarter = 65,
  kShortLived = 70,
  kTameable = 90,
  kEnemy = 92,
  kOtherEnemy = 93,
  kBottle = 96,
  kShop = 139,
  kRobot = 171,
  kCardCount = 172,
};

inline ConfigManager FixtureConfig() {
  ConfigManager config;
  for (int id = 0; id < kCardCount; ++id) {
    Card& card = config.cards.emplace_back();
    card.id = id;
    card.type = static_cast<int>(CardType::Consumable);
  }
  const auto set = [&](int id, CardType type, std::vector<float> values = {}) {
    config.cards[static_cast<std::size_t>(id)].type = static_cast<int>(type);
    config.cards[static_cast<std::size_t>(id)].values = std::move(values);
  };
  for (int id : {kMaterial, kMaterialB, kMaterialC, kStarter, kShortLived, kTameable}) set(id, CardType::Material);
  set(kField, CardType::Field, {1, 2, 3});
  for (int id : {kHero, kCompanion, kRobot}) set(id, CardType::Player, {0, 1});
  set(kEnemy, CardType::Enemy, {0, 1});
  set(kOtherEnemy, CardType::Enemy, {0, 1});
  set(kSkill, CardType::Skill);
  set(41, CardType::Skill);
  set(kChest, CardType::Chest);
  set(51, CardType::Chest);
  set(kAction, CardType::Action);
  set(kEvent, CardType::Event);
  set(kShop, CardType::Businessman, {20, 21, 22, 23});
  config.cards[kShop].values2 = {24};
  config.cards[kShop].values3 = {25, 26};
  config.cards[kStarter].precious = true;
  config.cards[kShortLived].lifetime = 10;
  config.cards[kEnemy].values2 = {12, 13};
  config.cards[kEnemy].values3 = {1};
  Attribute& attribute = config.attributes.emplace_back();
  attribute.id = 0;
  config.gameLevels.emplace_back();
  return config;
}

inline Language FixturePack(int id) {
  Language pack;
  pack.id = id;
  pack.name = id == 0 ? "中文" : "English";
  pack.common.assign(12, "");
  pack.common[10] = id == 0 ? "第{0}天" : "Day {0}";
  for (int card = 0; card < kCardCount; ++card) {
    pack.cards.push_back((id == 0 ? "卡片" : "Card ") + std::to_string(card));
  }
  pack.cards[kHero] = id == 0 ? "流浪剑客" : "Wanderer";
  pack.cards[kField] = id == 0 ? "幽暗森林" : "Dark Forest";
  pack.cards[kStarter] = id == 0 ? "祖传长剑" : "Heirloom Sword";
  pack.cards[kShop] = id == 0 ? "行商" : "Merchant";
  pack.cards[kShortLived] = id == 0 ? "萤火" : "Firefly";
  pack.warning = id == 0 ? Language::Table{"提示", "确定", "取消"} : Language::Table{"Notice", "OK", "Cancel"};
  // The toasts as shipped, for the board's own (a saved run set aside).
  std::ifstream shipped(std::filesystem::path(WF_SOURCE_DIR) / (id == 0 ? "assets/lang/zh.json" : "assets/lang/en.json"));
  pack.remind = wf::Json::parse(shipped).at("remind").get<Language::Table>();
  pack.affixInfo.assign(8, "");
  pack.affixInfo[3] = id == 0 ? "攻击{000}，暴击{100}" : "Attack {000}, critical {100}";
  return pack;
}

class BoardTest : public wf::test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    UseQuietShippedCatalog();
    PresentationTemplates::Register();
    BoardTemplates::Register();

    const wf::test::GameRoot made = wf::test::GameRoot::Create(FixtureConfig(), {FixturePack(0), FixturePack(1)});
    root = made.root;
    ui = made.ui;
    RegisterView(View::MainGame, BoardTemplates::kMainGame);
  }

  // The shipped catalog without its language packs and screens: the tests open what they need.
  void UseQuietShippedCatalog() {
    ASSERT_TRUE(UseShippedCatalog());
    const wf::AssetCatalog& shipped = wf::AssetLoader::Instance().GetCatalog();
    wf::AssetCatalog quiet;
    quiet.SetBaseFolder(shipped.GetBaseFolder());
    for (const wf::AssetEntry& entry : shipped.GetEntries()) {
      if (entry.HasLabel("Language") || entry.HasLabel("PopUpView")) continue;
      quiet.Add(entry);
    }
    wf::AssetLoader::Instance().SetCatalog(std::move(quiet));
  }

  void RegisterView(View view, std::string_view templateKey) {
    wf::TemplateAsset asset;
    asset.key = std::string(templateKey);
    asset.templateKey = std::string(templateKey);
    ui->viewPfbDic[view] = asset;
    ui->viewPoolDic[view];
  }

  MainGame* OpenBoard(const ViewArgs& args = {}) {
    board = static_cast<MainGame*>(ui->CreatePopupView(View::MainGame, args));
    return board;
  }

  // The board open on a new run whose cards have been taken away.
  MainGame* OpenEmptyBoard() {
    OpenBoard();
    while (!board->allCards.empty()) {
      CardBase* first = board->allCards.front();
      for (CardBase* above : first->GetAllChilds()) above->Recover();
      first->Recover();
    }
    return board;
  }

  // A card placed at once (no flight) at a point of the card area.
  CardBase* Place(int id, wf::Vec2 local, int quality = 0) {
    CardBase* card = board->CreateNewCardById(id, {0, 0, 0}, false, quality);
    card->GetTransform()->SetLocalPosition({local, 0.0f});
    return card;
  }

  // Cards stacked in order on the first, which stays a root.
  std::vector<CardBase*> Stack(std::initializer_list<int> ids, wf::Vec2 local) {
    std::vector<CardBase*> cards;
    for (int id : ids) {
      CardBase* card = Place(id, local);
      if (!cards.empty()) cards.back()->SetChild(card);
      cards.push_back(card);
    }
    return cards;
  }

  // Opens the board and runs its clock into the day's end, whose boss wave fights the hero;
  // nullptr when the hero is missing or no battle began.
  BattleManager* DayEndBattle() {
    OpenBoard();
    StepFrames(5);
    CardBase* hero = FindRoot(kHero);
    if (hero == nullptr) return nullptr;
    board->SetGameTime(static_cast<float>(board->oneDayLength) - 0.05f);
    board->SetIsPaused(false);
    StepFrames(10);
    return board->battles.GetBattle(hero);
  }

  CardBase* FindRoot(int id) const {
    for (CardBase* card : board->allCards) {
      if (card->cData->id == id) return card;
    }
    return nullptr;
  }

  // Texts of the toasts on screen, oldest first.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    for (wf::GameObject* toast : ui->remindParent->GetChildren()) {
      if (!toast->IsActiveSelf()) continue;
      if (const wf::Text* label = toast->GetComponentInChildren<wf::Text>()) texts.push_back(label->GetText());
    }
    return texts;
  }

  // The shipped configuration and both shipped language packs in place of the fixture's (a later
  // pack takes its language over).
  void UseShippedContent() {
    const std::filesystem::path assets = std::filesystem::path(WF_SOURCE_DIR) / "assets";
    auto config = ConfigManager::Parse(ReadTextFile(assets / "config/config.json"));
    ASSERT_TRUE(config.has_value());
    root->configManager = std::make_unique<ConfigManager>(std::move(*config));
    for (const char* file : {"lang/zh.json", "lang/en.json"}) {
      std::string error;
      auto pack = Language::FromJsonText(ReadTextFile(assets / file), error);
      ASSERT_TRUE(pack.has_value()) << error;
      root->languageManager->AddLanguage(std::move(*pack));
    }
  }

  static std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  wf::Json SavedRun() const { return wf::Json::parse(wf::Prefs::GetString(PPKey::gameData)); }

  wf::Vec2 Design(const CardBase* card) const { return card->WorldPosition().XY(); }

  GameManager* root = nullptr;
  UIManager* ui = nullptr;
  MainGame* board = nullptr;
};

}  // namespace board_test
