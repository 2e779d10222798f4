// The program started with a seed and an input script plays the same game every time: the same
// cards land in the same places, the same fights leave the same health. Another seed gives
// another game. The program's own scene, seeded and fed the script frame by frame as
// `--headless --seed N --script FILE` does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/GameSceneBuilder.h"
#include "app/ScriptPlayer.h"
#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/RunSeed.h"
#include "tests/support/HeadlessTest.h"

namespace wf::test {
namespace {

// Past the exploration of the woods: its prizes have landed and, with some seeds, a wave was fought.
constexpr int kFrames = 1950;

// Everything a replay must reproduce: the day and its clock, the run's own generator, and every
// card on the board with its place and, for fighters, level and health.
std::string Digest() {
  const MainGame* board = MainGame::Instance;
  if (board == nullptr || !board->IsOpen()) return "no board";
  std::string out = "day " + std::to_string(board->GetDay()) + " at " + std::to_string(board->GetGameTime()) +
                    ", seed " + std::to_string(board->mainGameData.rndSeed) + " drawn " +
                    std::to_string(board->equipmentRandom->count) + "\n";
  for (const CardBase* card : board->allCards) {
    const Vec3 at = card->WorldPosition();
    out += std::to_string(card->cData->id) + " at " + std::to_string(at.x) + ", " + std::to_string(at.y);
    if (const CharacterData* fighter = card->GetCharacterData()) {
      out += " lv " + std::to_string(fighter->lv) + " hp " + std::to_string(fighter->hpRate);
    }
    out += "\n";
  }
  return out;
}

class SeededReplayTest : public HeadlessTest {
 protected:
  // Each play starts from a fresh engine and data folder, as a new session does.
  std::string Play(std::uint32_t seed) {
    if (played++ > 0) {
      TearDown();
      SetUp();
    }
    ScriptPlayer script;
    std::string error;
    EXPECT_TRUE(script.LoadFile(WF_SOURCE_DIR "/tools/scripts/first-days.txt", error)) << error;
    EXPECT_TRUE(UseShippedCatalog());
    RunSeed::Fix(seed);
    GameSceneBuilder::Build(GameManager::version);
    for (int frame = 0; frame < kFrames; ++frame) {
      script.RunFrame(frame);
      StepFrames(1);
    }
    const std::string digest = Digest();
    RunSeed::Release();
    return digest;
  }

  int played = 0;
};

TEST_F(SeededReplayTest, TheSameSeedAndScriptPlayTheSameGame) {
  const std::string first = Play(5);
  ASSERT_NE(first.find("day 0"), std::string::npos) << first;
  EXPECT_EQ(Play(5), first);
  EXPECT_NE(Play(8), first);
}

}  // namespace
}  // namespace wf::test
