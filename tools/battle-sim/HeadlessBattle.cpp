/*
 * Builds a small scene with the game's managers, templates and battle layer, then runs battles in
 * it frame by frame without the real board. SetUp must return true before Fight is called, because
 * Fight builds its battle node from the registered templates under the layer made there. While
 * this object is installed as the board instance, battle code that asks for the board reaches the
 * overrides of this class. The battle member is set while Fight runs and null otherwise, which is
 * what actor lookups rely on.
 */
#include "tools/battle-sim/HeadlessBattle.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleTemplates.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "presentation/PresentationTemplates.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace {

// Extra steps past the draw so that a battle ending on the draw's frame still ends.
constexpr int kSpareSteps = 120;

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

bool HeadlessBattle::SetUp(const std::filesystem::path& assets) {
  wf::Engine::Instance().Reset();
  wf::Log::SetStderrEnabled(false);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wrenfold_headless_battle";
  // The folder name is fixed, so preferences left by an earlier run are deleted before Load looks
  // for them.
  std::filesystem::remove_all(folder);
  wf::Paths::SetDataFolder(folder);
  wf::Prefs::Load(folder / "prefs.json");

  const std::optional<std::string> configText = ReadText(assets / "config/config.json");
  const std::optional<std::string> langText = ReadText(assets / "lang/en.json");
  if (!configText || !langText) return false;
  std::optional<ConfigManager> config = ConfigManager::Parse(*configText);
  std::string error;
  std::optional<Language> pack = Language::FromJsonText(*langText, error);
  if (!config || !pack) return false;
  // Copied here because the pack itself is moved into the language manager below.
  english = *pack;

  wf::GameObject* rootObject = wf::GameObject::Create("GameManager");
  auto* root = rootObject->AddComponent<GameManager>();
  root->languageManager = rootObject->AddComponent<LanguageManager>();
  root->soundManager = rootObject->AddComponent<SoundManager>();
  root->configManager = std::make_unique<ConfigManager>(std::move(*config));
  root->languageManager->AddLanguage(std::move(*pack));
  root->uIManager = UIManager::CreateInScene();
  wf::GameObject::Create("GameObjPool");
  PresentationTemplates::Register();
  BattleTemplates::Register();
  layer = wf::GameObject::Create("BattleParent");
  // Installed last, so a SetUp that returns false leaves the board instance as it was.
  BattleBoard::instance = this;
  return true;
}

HeadlessBattle::~HeadlessBattle() {
  // Another board may have been installed since; its pointer is left alone.
  if (BattleBoard::instance == this) BattleBoard::instance = nullptr;
  wf::Engine::Instance().Reset();
}

HeadlessBattle::Result HeadlessBattle::Fight(const std::vector<BattleEntrant>& entrants, int type) {
  wf::GameObject* node = nodes.Get(layer);
  // A node handed back through ReturnBattleNode is used again; a new one is built when the pool
  // has none to give.
  if (node == nullptr) node = wf::TemplateRegistry::Instance().Build(std::string(BattleTemplates::kBattleNode), layer);
  battle = node->GetComponent<BattleManager>();
  Result result;
  BattleManager* running = battle;
  // Both callbacks hold a reference to the local result, so they may run only until Fight returns.
  battle->Init(
      entrants,
      [&result, running] {
        result.ended = true;
        // Taken before Recover, so the reported time does not depend on what Recover does to the
        // battle.
        result.battleTime = running->battleTime;
        running->Recover();
      },
      [&result](const std::vector<std::shared_ptr<CharacterData>>& dead) {
        result.victory = true;
        result.dead = dead;
      },
      type);
  // The cast drops any fraction of a second. A draw time of 90 would give 90 * 60 + 120 = 5520
  // steps.
  const int limit = static_cast<int>(BattleManager::kDrawTime) * kStepsPerSecond + kSpareSteps;
  while (!result.ended && result.steps < limit) {
    wf::Engine::Instance().StepFrame(kFrame);
    ++result.steps;
  }
  // No end callback came, so the battle is recovered here instead, and the draw time is reported
  // rather than the time stepped.
  if (!result.ended) {
    battle->Recover();
    result.battleTime = BattleManager::kDrawTime;
  }
  battle = nullptr;
  return result;
}

ActorController* HeadlessBattle::GetActorByGuid(std::int64_t guid) const {
  return battle != nullptr ? battle->GetActorByGuid(guid) : nullptr;
}
