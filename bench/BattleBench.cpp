// Whole battles of the shipped content, four player characters against four enemies, run
// headless on the engine at 60 frames per battle second until one side falls or the 200 s
// draw. No board: a stub stands in, since a full board's frame would be measured too.
// sim_speed is battle seconds simulated per wall-clock second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/BattleManager.h"
#include "core/CharacterData.h"
#include "platform/services/Random.h"
#include "tools/battle-sim/HeadlessBattle.h"

namespace {

// Card ids of the shipped configuration: four fighters of the player's side, four enemies.
constexpr int kPlayers[] = {140, 141, 142, 145};
constexpr int kEnemies[] = {125, 126, 127, 128};

void BM_Battle4v4(benchmark::State& state) {
  HeadlessBattle sim;
  if (!sim.SetUp(std::filesystem::path(WF_SOURCE_DIR) / "assets")) {
    state.SkipWithError("the shipped configuration could not be read");
    return;
  }
  wf::Random::Seed(4);
  double battleSeconds = 0.0;
  int battles = 0;
  int draws = 0;
  for (auto _ : state) {
    std::vector<BattleEntrant> entrants;
    for (int id : kPlayers) entrants.push_back({std::make_shared<CharacterData>(id), {}});
    for (int id : kEnemies) entrants.push_back({std::make_shared<CharacterData>(id), {}});
    const HeadlessBattle::Result result = sim.Fight(entrants, 0);
    battleSeconds += result.steps * static_cast<double>(HeadlessBattle::kFrame);
    ++battles;
    if (result.battleTime >= BattleManager::kDrawTime) ++draws;
  }
  state.counters["sim_speed"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
  state.counters["battle_s"] = battles > 0 ? battleSeconds / battles : 0.0;
  state.counters["draws"] = draws;
}
BENCHMARK(BM_Battle4v4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
