// One frame of the board's main loop with a busy run: 1,000 cards, half of them in stacks of
// three to five, the others alone, strewn over the card area so that many stacks overlap. The
// frame is the clock, the time event to every card, the push-apart of every root and every
// card's own step (BM_BoardFrame); BM_BoardEngineFrame is the whole engine frame around it
// (pointer, every component's update, routines, tweens), without drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardTemplates.h"
#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "presentation/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCardKinds = 172;

struct Board {
  MainGame* view = nullptr;
  std::vector<CardBase*> cards;
};

Board MakeBoard(int count) {
  wf::Engine::Instance().Reset();
  wf::Log::SetStderrEnabled(false);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wrenfold_board_bench";
  std::filesystem::remove_all(folder);
  wf::Paths::SetDataFolder(folder);
  wf::Prefs::Load(folder / "prefs.json");
  wf::Random::Seed(7);

  wf::GameObject* rootObject = wf::GameObject::Create("GameManager");
  auto* root = rootObject->AddComponent<GameManager>();
  root->languageManager = rootObject->AddComponent<LanguageManager>();
  auto config = std::make_unique<ConfigManager>();
  Language pack;
  pack.common.assign(11, "Day {0}");
  for (int id = 0; id < kCardKinds; ++id) {
    Card& card = config->cards.emplace_back();
    card.id = id;
    card.type = static_cast<int>(CardType::Material);
    // A quarter of the kinds age, so life bars run too.
    if (id % 4 == 0) card.lifetime = 1.0e6f;
    pack.cards.push_back("Card " + std::to_string(id));
  }
  for (int id : {15, 16}) config->cards[static_cast<std::size_t>(id)].type = id == 15 ? 1 : 0;
  config->cards[16].values = {0, 1};
  config->cards[139].type = static_cast<int>(CardType::Businessman);
  config->cards[139].values = {20, 21, 22, 23};
  config->cards[139].values2 = {24};
  config->cards[139].values3 = {25, 26};
  config->attributes.emplace_back();
  root->configManager = std::move(config);
  root->languageManager->AddLanguage(pack);

  UIManager* ui = UIManager::CreateInScene();
  root->uIManager = ui;
  wf::GameObject::Create("GameObjPool");
  BoardTemplates::Register();
  wf::TemplateAsset asset;
  asset.key = asset.templateKey = std::string(BoardTemplates::kMainGame);
  ui->viewPfbDic[View::MainGame] = asset;
  ui->viewPoolDic[View::MainGame];

  Board board;
  board.view = static_cast<MainGame*>(ui->CreatePopupView(View::MainGame));
  const wf::Vec2 area = BoardTemplates::kCardArea * 0.5f;
  const auto somewhere = [&] {
    return wf::Vec2{wf::Random::Range(-area.x, area.x), wf::Random::Range(-area.y, area.y)};
  };
  int made = static_cast<int>(board.view->allCards.size());
  // Half of the cards in stacks of three to five.
  while (made < count / 2) {
    const int height = wf::Random::Range(3, 6);
    const wf::Vec2 at = somewhere();
    CardBase* below = nullptr;
    for (int i = 0; i < height && made < count / 2; ++i, ++made) {
      CardBase* card = board.view->CreateNewCardById(wf::Random::Range(20, 100), {0, 0, 0}, false, i % 4);
      card->GetTransform()->SetLocalPosition({at, 0.0f});
      if (below != nullptr) below->SetChild(card);
      below = card;
    }
  }
  for (; made < count; ++made) {
    CardBase* card = board.view->CreateNewCardById(wf::Random::Range(20, 100), {0, 0, 0}, false, 0);
    card->GetTransform()->SetLocalPosition({somewhere(), 0.0f});
  }
  // Every Start runs in the first frame; the measured frames are the steady state.
  wf::Engine::Instance().StepFrame(kFrame);
  board.cards = board.view->cardContainer->GetGameObject()->GetComponentsInChildren<CardBase>();
  return board;
}

void BM_BoardFrame(benchmark::State& state) {
  Board board = MakeBoard(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    board.view->Update();
    for (CardBase* card : board.cards) card->Update();
  }
  state.counters["cards"] = static_cast<double>(board.cards.size());
  state.counters["roots"] = static_cast<double>(board.view->allCards.size());
  wf::Engine::Instance().Reset();
}

void BM_BoardEngineFrame(benchmark::State& state) {
  Board board = MakeBoard(static_cast<int>(state.range(0)));
  for (auto _ : state) wf::Engine::Instance().StepFrame(kFrame);
  state.counters["cards"] = static_cast<double>(board.cards.size());
  wf::Engine::Instance().Reset();
}

}  // namespace

BENCHMARK(BM_BoardFrame)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardEngineFrame)->Arg(1000)->Unit(benchmark::kMillisecond);
