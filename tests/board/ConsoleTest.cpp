/*
 * Checks the debugging codes passed to CreateCardByCode and the buttons that development mode adds
 * to the board. A code is a word followed by values, joined by underscores: "card" makes a card,
 * "affix" gives the main character an affix. The effects are read from the number of cards under
 * the card container, the toasts and the hero's buffs.
 */
#include <algorithm>
#include <cstdlib>

#include "core/AffixValue.h"
#include "platform/services/Settings.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class ConsoleTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    OpenEmptyBoard();
    hero = Place(kHero, {-500, 0});
    // Affix codes go to the character with this flag; one test clears it again to see the refusal.
    hero->GetCharacterData()->isMain = true;
    // Kept as a baseline, so the tests do not depend on the buffs a new hero starts with.
    buffsBefore = hero->GetCharacterData()->buffs.size();
  }

  // Roots and cards still flying made by the console.
  int CardsOnBoard() const {
    return static_cast<int>(board->cardContainer->GetGameObject()->GetComponentsInChildren<CardBase>().size());
  }

  CardBase* hero = nullptr;
  std::size_t buffsBefore = 0;
};

TEST_F(ConsoleTest, CardCodes) {
  struct Case {
    const char* code;
    int cardsMade;
    std::vector<std::string> toasts;
  };
  // The bare word "card" and a number outside the card table each raise a toast. A value that is
  // no number, or an unknown first word, is ignored without one.
  const Case cases[] = {
      {"", 0, {}},
      {"card", 0, {"无效的调试码"}},
      {"card_5", 1, {}},
      {"card_172", 0, {"超出索引"}},
      {"card_-1", 0, {"超出索引"}},
      {"card_five", 0, {}},
      {"card_", 0, {}},
      {"spell_5", 0, {}},
  };
  for (const Case& c : cases) {
    // The cases share one board, so cards and toasts pile up and only the difference belongs to
    // this code.
    const int before = CardsOnBoard();
    const std::size_t toastsBefore = Toasts().size();
    board->CreateCardByCode(c.code);
    EXPECT_EQ(CardsOnBoard() - before, c.cardsMade) << c.code;
    const std::vector<std::string> toasts = Toasts();
    EXPECT_EQ(std::vector<std::string>(toasts.begin() + static_cast<long>(toastsBefore), toasts.end()), c.toasts)
        << c.code;
  }
  // A new card flies first and joins allCards when it lands.
  AdvanceSeconds(0.4f);
  const auto made = std::find_if(board->allCards.begin(), board->allCards.end(),
                                 [](const CardBase* card) { return card->cData->id == kMaterial; });
  ASSERT_NE(made, board->allCards.end()) << "card 5 landed";
}

TEST_F(ConsoleTest, AffixCodesGiveTheMainCharacterAnAffix) {
  board->CreateCardByCode("affix_3_1.5_2");
  // A reference, so the last check sees the list as it is after the malformed codes.
  const std::vector<AffixValue>& buffs = hero->GetCharacterData()->buffs;
  ASSERT_EQ(buffs.size(), buffsBefore + 1);
  // The first number is the affix id, the rest are its values.
  EXPECT_EQ(buffs.back(), AffixValue(3, {1.5f, 2.0f}));
  EXPECT_EQ(Toasts(), (std::vector<std::string>{root->GetAffixDes(3, {1.5f, 2.0f})}));

  // A value that does not parse changes nothing.
  board->CreateCardByCode("affix_3_x");
  board->CreateCardByCode("affix_three_1");
  EXPECT_EQ(buffs.size(), buffsBefore + 1);
}

TEST_F(ConsoleTest, AffixCodesNeedAMainCharacter) {
  hero->GetCharacterData()->isMain = false;
  board->CreateCardByCode("affix_3_1");
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"找不到主角"}));
}

TEST_F(ConsoleTest, TheConsoleIsOfferedInDevelopmentModeOnly) {
  // A board made in this mode shows the developer buttons; the console itself opens on demand.
  const auto open = [&]() {
    // The pool is emptied and Instance cleared so that OpenBoard builds a new board, which reads
    // the environment variable again, instead of reusing the closed one.
    board->Close();
    ui->viewPoolDic[View::MainGame] = GameObjPool();
    MainGame::Instance = nullptr;
    OpenBoard();
  };
  setenv("WRENFOLD_DEVELOPMENT_MODE", "1", 1);
  open();
  EXPECT_TRUE(board->developerBt->IsActiveSelf());
  EXPECT_TRUE(board->deBugBt->IsActiveSelf());
  EXPECT_FALSE(board->consoleBoard->IsActiveSelf());
  // The same call opens and closes the console.
  board->OpenDevelopmentMode();
  EXPECT_TRUE(board->consoleBoard->IsActiveSelf());
  board->OpenDevelopmentMode();
  EXPECT_FALSE(board->consoleBoard->IsActiveSelf());

  setenv("WRENFOLD_DEVELOPMENT_MODE", "0", 1);
  open();
  EXPECT_FALSE(board->developerBt->IsActiveSelf());
  EXPECT_FALSE(board->deBugBt->IsActiveSelf());
  // The environment belongs to the whole process, so the variable is removed for the tests that
  // follow.
  unsetenv("WRENFOLD_DEVELOPMENT_MODE");
}

}  // namespace
}  // namespace board_test
