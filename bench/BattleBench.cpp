// Whole battles of the shipped content, four player characters against four enemies, run
// headless on the engine at 60 frames per battle second until one side falls or the 200 s
// draw. No board: a stub stands in, since a full board's frame would be measured too.
// sim_speed is battle seconds simulated per wall-clock second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/ActorController.h"
#include "battle/BattleBoard.h"
#include "battle/BattleManager.h"
#include "battle/BattleTemplates.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "presentation/GameObjPool.h"
#include "presentation/PresentationTemplates.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Card ids of the shipped configuration: four fighters of the player's side, four enemies.
constexpr int kPlayers[] = {140, 141, 142, 145};
constexpr int kEnemies[] = {125, 126, 127, 128};

class NoBoard : public BattleBoard {
 public:
  GameObjPool nodes;
  BattleManager* battle = nullptr;

  ActorController* GetActorByGuid(std::int64_t guid) const override {
    return battle != nullptr ? battle->GetActorByGuid(guid) : nullptr;
  }
  wf::Vec2 CardAreaSize() const override { return {1860.0f, 880.0f}; }
  void SetDefeatedEnemys(std::vector<int>) override {}
  void ReturnBattleNode(wf::GameObject* node) override { nodes.Put(node); }
  void Shaker() override {}
};

std::optional<ConfigManager> ShippedConfig() {
  std::ifstream file(std::filesystem::path(WF_SOURCE_DIR) / "assets/config/config.json");
  std::stringstream text;
  text << file.rdbuf();
  return ConfigManager::Parse(text.str());
}

bool SetUpGame() {
  wf::Engine::Instance().Reset();
  wf::Log::SetStderrEnabled(false);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wrenfold_battle_bench";
  std::filesystem::remove_all(folder);
  wf::Paths::SetDataFolder(folder);
  wf::Prefs::Load(folder / "prefs.json");
  wf::Random::Seed(4);

  std::optional<ConfigManager> config = ShippedConfig();
  if (!config) return false;
  wf::GameObject* rootObject = wf::GameObject::Create("GameManager");
  auto* root = rootObject->AddComponent<GameManager>();
  root->languageManager = rootObject->AddComponent<LanguageManager>();
  root->soundManager = rootObject->AddComponent<SoundManager>();
  root->configManager = std::make_unique<ConfigManager>(std::move(*config));
  Language pack;
  pack.remind.assign(6, "");
  pack.common.assign(12, "");
  pack.warning.assign(3, "");
  root->languageManager->AddLanguage(pack);
  root->uIManager = UIManager::CreateInScene();
  wf::GameObject::Create("GameObjPool");
  PresentationTemplates::Register();
  BattleTemplates::Register();
  return true;
}

void BM_Battle4v4(benchmark::State& state) {
  if (!SetUpGame()) {
    state.SkipWithError("the shipped configuration could not be read");
    return;
  }
  NoBoard board;
  BattleBoard::instance = &board;
  wf::GameObject* layer = wf::GameObject::Create("BattleParent");
  double battleSeconds = 0.0;
  int battles = 0;
  int draws = 0;
  for (auto _ : state) {
    wf::GameObject* node = board.nodes.Get(layer);
    if (node == nullptr) node = wf::TemplateRegistry::Instance().Build(std::string(BattleTemplates::kBattleNode), layer);
    BattleManager* battle = node->GetComponent<BattleManager>();
    board.battle = battle;
    std::vector<BattleEntrant> entrants;
    for (int id : kPlayers) entrants.push_back({std::make_shared<CharacterData>(id), {}});
    for (int id : kEnemies) entrants.push_back({std::make_shared<CharacterData>(id), {}});
    bool ended = false;
    float lasted = 0.0f;
    battle->Init(
        entrants,
        [&] {
          ended = true;
          lasted = battle->battleTime;
          battle->Recover();
        },
        [](const std::vector<std::shared_ptr<CharacterData>>&) {}, 0);
    int frames = 0;
    while (!ended && frames < static_cast<int>(BattleManager::kDrawTime * 60.0f) + 120) {
      wf::Engine::Instance().StepFrame(kFrame);
      ++frames;
    }
    if (!ended) battle->Recover();
    battleSeconds += frames * static_cast<double>(kFrame);
    ++battles;
    if (lasted >= BattleManager::kDrawTime) ++draws;
    board.battle = nullptr;
  }
  state.counters["sim_speed"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
  state.counters["battle_s"] = battles > 0 ? battleSeconds / battles : 0.0;
  state.counters["draws"] = draws;
  BattleBoard::instance = nullptr;
  wf::Engine::Instance().Reset();
}
BENCHMARK(BM_Battle4v4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
