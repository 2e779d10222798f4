// Plays an exploration as a player would, on the shipped content: the hero of a new run is
// dragged onto the first field, the clock runs, and the field's bar keeps filling until one
// of its prizes lands on the board.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CraftExplorationTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    const std::filesystem::path assets = std::filesystem::path(WF_SOURCE_DIR) / "assets";
    auto config = ConfigManager::Parse(ReadTextFile(assets / "config/config.json"));
    ASSERT_TRUE(config.has_value());
    root->configManager = std::make_unique<ConfigManager>(std::move(*config));
    std::string error;
    auto pack = Language::FromJsonText(ReadTextFile(assets / "lang/zh.json"), error);
    ASSERT_TRUE(pack.has_value()) << error;
    root->languageManager->AddLanguage(std::move(*pack));
  }
};

TEST_F(CraftExplorationTest, TheHeroExploresTheFirstFieldAndAPrizeLands) {
  OpenBoard();
  StepFrames(5);
  CardBase* hero = FindRoot(kHero);
  CardBase* field = FindRoot(kField);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(field, nullptr);
  std::vector<const CardData*> before;
  for (CardBase* card : board->FindCardByFunc([](const CardData&) { return true; })) before.push_back(card->cData.get());

  Drag(Design(hero), Design(field), 40);
  StepFrames(10);
  ASSERT_EQ(hero->GetFatCard(), field);
  ASSERT_TRUE(hero->isInteract) << "the hero explores the field";
  EXPECT_EQ(hero->slider->GetMaxValue(), 10.0f);

  const Card& record = root->configManager->cards[kField];
  std::vector<CardBase*> prizes;
  for (int round = 0; round < 11 && prizes.empty(); ++round) {
    AdvanceSeconds(10.0f);
    StepFrames(30);  // a prize flies for 0.3 s before it lands
    prizes = board->FindCardByFunc(
        [&before](const CardData& d) { return std::find(before.begin(), before.end(), &d) == before.end(); });
  }
  ASSERT_EQ(prizes.size(), 1u) << "one prize per exploration that meets no enemies";
  const int prize = prizes[0]->cData->id;
  const auto at = std::find_if(record.values.begin(), record.values.end(),
                               [prize](float id) { return static_cast<int>(id) == prize; });
  ASSERT_NE(at, record.values.end()) << "the prize comes from the field's list";
  EXPECT_EQ(field->cData->values[static_cast<std::size_t>(at - record.values.begin())], 1.0f)
      << "the field counts what it gave";
  EXPECT_TRUE(hero->isInteract) << "and the hero goes on exploring";
}

}  // namespace
}  // namespace board_test
