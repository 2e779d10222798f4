// The quest chain on the board of the game as the program builds it: each kind's condition,
// the claim link, the chain's end and the chain across a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/Quest.h"
#include "online/QuestManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "tests/online/OnlineFixture.h"

namespace wf::test {
namespace {

// Shipped card ids by role.
enum Id : int {
  // The numbers must match the shipped catalog. The cases below also lean on the types of some
  // cards: kBerries has to be of type 6 and kBush of type 4.
  kForest = 15,
  kHero = 16,
  kMarsh = 17,
  kBerries = 6,
  kOre = 4,
  kIngot = 13,
  kBush = 21,
  kCat = 92,
  kChief = 121,
  kMerchant = 139,
  kEvolved = 166,
};

// What values holds depends on the type: card ids, card types, a level or a count. Rewards are ids
// of cards to grant, and an empty list grants none.
Quest MakeQuest(int type, std::vector<int> values, std::vector<int> rewards = {}) {
  Quest quest;
  quest.type = type;
  quest.values = std::move(values);
  quest.rewards = std::move(rewards);
  return quest;
}

// Cards stacked in order on the first, which stays a root.
std::vector<CardBase*> StackOn(MainGame& board, const std::vector<int>& ids) {
  std::vector<CardBase*> cards;
  for (int id : ids) {
    // Each new card becomes the child of the one before, so the list reads from the bottom up:
    // {kForest, kHero} puts the hero on the forest.
    CardBase* card = board.CreateNewCardById(id, {0.0f, 0.0f, 0.0f}, false, 0);
    if (!cards.empty()) cards.back()->SetChild(card);
    cards.push_back(card);
  }
  return cards;
}

class QuestManagerTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    StartWithFake();
    ui->ClearPopUpwindow();
    StepFrames(2);
  }

  // A new run on the board, with the given chain.
  void OpenBoard(std::vector<Quest> chain) {
    // The chain has to be in the configuration before the board opens, so that the quest line
    // starts on it and not on the shipped one.
    root->configManager->quests = std::move(chain);
    OpenShippedBoard();
  }
  void OpenShippedBoard() {
    ui->CreatePopupView(View::MainGame, {std::vector<int>{}});
    board = MainGame::Instance;
    ASSERT_NE(board, nullptr);
    GameObject* panel = board->GetGameObject()->FindChild("Quest");
    ASSERT_NE(panel, nullptr);
    quests = panel->GetComponent<QuestManager>();
    ASSERT_NE(quests, nullptr);
    ASSERT_EQ(board->questManager, quests);
  }

  void ClearCards() {
    // A run deals cards of its own, and those could meet a condition or spoil a count.
    for (CardBase* card : board->FindCardByFunc([](const CardData&) { return true; })) card->Recover();
    StepFrames(2);
  }

  std::vector<CardBase*> Stack(std::initializer_list<int> ids) { return StackOn(*board, ids); }

  int Count(int id) const { return static_cast<int>(board->FindCardByFunc([id](const CardData& d) { return d.id == id; }).size()); }

  CardBase* Find(int id) const {
    const std::vector<CardBase*> found = board->FindCardByFunc([id](const CardData& d) { return d.id == id; });
    return found.empty() ? nullptr : found.front();
  }
  Vec2 At(const CardBase* card) const { return EventSystem::LocalToDesign(*card->GetGameObject(), {0.0f, 0.0f}); }

  // Clicks where the link lies instead of calling GetQuestRewards, so the way from pointer to
  // handler is tested too.
  void ClickClaim() { Click(EventSystem::LocalToDesign(*quests->Finish->GetGameObject(), {0.0f, 0.0f})); }

  MainGame* board = nullptr;
  QuestManager* quests = nullptr;
};

TEST_F(QuestManagerTest, EachKindIsMetOnlyByItsOwnCondition) {
  // An empty chain keeps the board's own quest line out of the way; IsMet is called directly with
  // quests built here.
  OpenBoard({});
  struct Case {
    const char* name;
    Quest quest;
    std::function<void(MainGame&)> arrange;
    bool met;
  };
  const auto stack = [](std::initializer_list<int> ids) {
    // The ids are copied into a vector because the array behind an initializer_list ends with the
    // call, while the returned lambda runs later.
    const std::vector<int> order(ids);
    return [order](MainGame& b) { StackOn(b, order); };
  };
  const auto hero = [](std::function<void(CharacterData&)> change) {
    return [change](MainGame& b) {
      change(*b.CreateNewCardById(kHero, {0.0f, 0.0f, 0.0f}, false, 0)->GetCharacterData());
    };
  };
  const auto dead = [](std::vector<int> ids) { return [ids](MainGame& b) { b.defeatedEnemys = ids; }; };
  const auto equipped = [](bool enable) {
    return [enable](CharacterData& c) { c.equipmentDatas.emplace_back().enable = enable; };
  };
  // Quests name the upper card first, while stacks are listed from the bottom: values {kHero,
  // kForest} fit the stack {kForest, kHero}. Kind 0 looks at the direct parent, so a card in
  // between breaks the match. Kind 9 counts entries and not distinct foes, so two cats satisfy a
  // count of 2.
  const std::vector<Case> cases = {
      {"0 A directly on B", MakeQuest(0, {kHero, kForest}), stack({kForest, kHero}), true},
      {"0 the stack lies on further cards", MakeQuest(0, {kHero, kForest}), stack({kMarsh, kForest, kHero}), true},
      {"0 A at the bottom has no parent", MakeQuest(0, {kHero, kForest}), stack({kHero, kForest}), false},
      {"0 B lower in the stack, not directly under", MakeQuest(0, {kHero, kForest}), stack({kForest, kOre, kHero}), false},
      {"1 a card of the type", MakeQuest(1, {6}), stack({kBerries}), true},
      {"1 no card of the type", MakeQuest(1, {7}), stack({kBerries}), false},
      {"2 A on a card of type B", MakeQuest(2, {kHero, 4}), stack({kBush, kHero}), true},
      {"2 A on a card of another type", MakeQuest(2, {kHero, 4}), stack({kForest, kHero}), false},
      {"3 a card of type A on B", MakeQuest(3, {6, kMerchant}), stack({kMerchant, kBerries}), true},
      {"3 B on a card of type A", MakeQuest(3, {6, kMerchant}), stack({kBerries, kMerchant}), false},
      {"4 a character with enabled gear", MakeQuest(4, {}), hero(equipped(true)), true},
      {"4 a character whose gear is all disabled", MakeQuest(4, {}), hero(equipped(false)), false},
      {"4 an enemy with enabled gear",
       MakeQuest(4, {}),
       [](MainGame& b) {
         // The cat has character data as well, but as an enemy its gear must not count.
         b.CreateNewCardById(kCat, {0.0f, 0.0f, 0.0f}, false, 0)->GetCharacterData()->equipmentDatas.emplace_back().enable =
             true;
       },
       false},
      {"5 a character at the level", MakeQuest(5, {5}), hero([](CharacterData& c) { c.lv = 5; }), true},
      {"5 a character below the level", MakeQuest(5, {5}), hero([](CharacterData& c) { c.lv = 4; }), false},
      {"6 the card exists", MakeQuest(6, {kIngot}), stack({kOre, kIngot}), true},
      {"6 the card is missing", MakeQuest(6, {kIngot}), stack({kOre}), false},
      {"7 the foe died in the last battle", MakeQuest(7, {kChief}), dead({kCat, kChief}), true},
      {"7 another foe died", MakeQuest(7, {kChief}), dead({kCat}), false},
      {"8 one of the cards exists", MakeQuest(8, {165, kEvolved}), stack({kEvolved}), true},
      {"8 none of the cards exists", MakeQuest(8, {165, kEvolved}), stack({kHero}), false},
      {"9 enough dead, repeats counted", MakeQuest(9, {2}), dead({kCat, kCat}), true},
      {"9 too few dead", MakeQuest(9, {2}), dead({kCat}), false},
      {"9 none asked", MakeQuest(9, {0}), dead({}), true},
      {"a kind without a test", MakeQuest(10, {kHero}), stack({kHero}), false},
      {"a kind short of its arguments", MakeQuest(0, {kHero}), stack({kForest, kHero}), false},
  };
  for (const Case& c : cases) {
    ClearCards();
    // The dead are kept apart from the cards, and kinds 7 and 9 read them, so a list left over
    // would decide the next case.
    board->defeatedEnemys.clear();
    c.arrange(*board);
    EXPECT_EQ(QuestManager::IsMet(c.quest, *board), c.met) << c.name;
  }
}

TEST_F(QuestManagerTest, ClaimsMoveTheChainOnAndAClickWithNothingClaimableGrantsNothing) {
  // The chain covers three situations: a quest that needs a card, one that is met at once since 0
  // fighters are enough, and one that needs a character of level 7.
  OpenBoard({MakeQuest(6, {kIngot}, {kBush, kMerchant}), MakeQuest(9, {0}), MakeQuest(5, {7}, {kOre})});
  root->languageManager->SetLanguageId(1);
  ClearCards();
  EXPECT_EQ(quests->Content->GetText(), "Quest：Obtain Iron Ingot");
  EXPECT_EQ(quests->Finish->GetText(), "");

  // Not met yet: the link is empty and a click on it grants nothing.
  AdvanceSeconds(1.0f);
  EXPECT_FALSE(quests->isFinished);
  ClickClaim();
  StepFrames(2);
  EXPECT_EQ(board->mainGameData.currQuestIdx, 0);
  EXPECT_EQ(Count(kBush), 0);

  // Met, and claimable even once the card that met it is gone.
  CardBase* ingot = Stack({kIngot})[0];
  AdvanceSeconds(0.3f);
  EXPECT_TRUE(quests->isFinished);
  EXPECT_EQ(quests->Finish->GetText(), "<#40A0FF><u>【Claim】</u></color>");
  ingot->Recover();
  AdvanceSeconds(0.5f);
  EXPECT_TRUE(quests->isFinished);

  ClickClaim();
  EXPECT_EQ(board->mainGameData.currQuestIdx, 1);
  EXPECT_FALSE(quests->isFinished);
  EXPECT_EQ(quests->Finish->GetText(), "");
  EXPECT_EQ(quests->Content->GetText(), "Quest：Bring down 0 fighters in one battle");
  // The index and labels are checked right after the click; the reward cards get 1.5 seconds to
  // arrive before they are counted.
  AdvanceSeconds(1.5f);
  EXPECT_EQ(Count(kBush), 1);
  EXPECT_EQ(Count(kMerchant), 1);

  // No rewards still advances; the language follows a change at once.
  ASSERT_TRUE(quests->isFinished);
  root->languageManager->SetLanguageId(0);
  EXPECT_EQ(quests->Finish->GetText(), "<#40A0FF><u>【" + root->languageManager->GetLanguageText().common[6] + "】</u></color>");
  // All cards are counted, since a quest without rewards gives no id to look for.
  const int before = static_cast<int>(board->FindCardByFunc([](const CardData&) { return true; }).size());
  ClickClaim();
  AdvanceSeconds(1.5f);
  EXPECT_EQ(static_cast<int>(board->FindCardByFunc([](const CardData&) { return true; }).size()), before);
  EXPECT_EQ(board->mainGameData.currQuestIdx, 2);

  // The last quest: its claim ends the chain, after which labels stay empty and clicks do nothing.
  board->CreateNewCardById(kHero, {0.0f, 0.0f, 0.0f}, false, 0)->GetCharacterData()->lv = 7;
  AdvanceSeconds(0.3f);
  ASSERT_TRUE(quests->isFinished);
  ClickClaim();
  AdvanceSeconds(1.5f);
  EXPECT_EQ(Count(kOre), 1);
  // Index 3 equals the length of the chain, which is how its end is marked: no quest lies there.
  EXPECT_EQ(board->mainGameData.currQuestIdx, 3);
  EXPECT_EQ(quests->Content->GetText(), "");
  EXPECT_EQ(quests->Finish->GetText(), "");
  AdvanceSeconds(1.0f);
  EXPECT_FALSE(quests->isFinished);
  // Called directly because the empty link gives nothing to click; the index must not run past 3
  // and the ore must not be granted twice.
  quests->GetQuestRewards();
  StepFrames(2);
  EXPECT_EQ(board->mainGameData.currQuestIdx, 3);
  EXPECT_EQ(Count(kOre), 1);
}

TEST_F(QuestManagerTest, AnEmptyChainShowsNothingAndGrantsNothing) {
  OpenBoard({});
  AdvanceSeconds(1.0f);
  EXPECT_EQ(quests->Content->GetText(), "");
  EXPECT_EQ(quests->Finish->GetText(), "");
  EXPECT_FALSE(quests->isFinished);
  quests->GetQuestRewards();
  // With no quests, 0 is already the end of the chain, so the claim must leave it there.
  EXPECT_EQ(board->mainGameData.currQuestIdx, 0);
}

TEST_F(QuestManagerTest, AReopenedRunResumesAtItsQuestAndTestsAMetQuestAgain) {
  OpenBoard({MakeQuest(6, {kIngot}, {kBush}), MakeQuest(6, {kOre}, {kBerries})});
  board->mainGameData.currQuestIdx = 1;
  ClearCards();
  Stack({kOre});
  AdvanceSeconds(0.3f);
  ASSERT_TRUE(quests->isFinished);
  // Saved before the close, since the reopened board is to take its index and cards from the save.
  board->SaveGameData();
  board->Close();
  StepFrames(2);

  ui->CreatePopupView(View::MainGame, {std::vector<int>{}});
  // The view is reused, so board and quests still point at live objects.
  ASSERT_EQ(MainGame::Instance, board);
  EXPECT_EQ(board->mainGameData.currQuestIdx, 1);
  // Being met does not carry over: the flag starts false, and the saved ore card has to meet the
  // quest again within 0.3 seconds.
  EXPECT_FALSE(quests->isFinished);
  EXPECT_EQ(quests->Finish->GetText(), "");
  AdvanceSeconds(0.3f);
  EXPECT_TRUE(quests->isFinished);
}

TEST_F(QuestManagerTest, TheFirstQuestsOfTheGameAreMetAndClaimedByPlaying) {
  OpenShippedBoard();
  const std::vector<Quest>& chain = root->configManager->quests;
  ASSERT_GE(chain.size(), 2u);
  // The steps below are written for these two kinds, a card on a card and then a card on a type,
  // so a changed catalog stops the test here.
  ASSERT_EQ(chain[0].type, 0);
  ASSERT_EQ(chain[1].type, 2);
  AdvanceSeconds(1.0f);
  EXPECT_FALSE(quests->isFinished);

  // The hero onto the forest the run opens with.
  CardBase* hero = Find(chain[0].values[0]);
  CardBase* field = Find(chain[0].values[1]);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(field, nullptr);
  Drag(At(hero), At(field));
  AdvanceSeconds(0.5f);
  ASSERT_TRUE(quests->isFinished);
  ClickClaim();
  AdvanceSeconds(1.5f);
  EXPECT_EQ(board->mainGameData.currQuestIdx, 1);
  for (int reward : chain[0].rewards) EXPECT_NE(Find(reward), nullptr) << reward;

  // The second asks for the hero on a card of a type the first quest's rewards bring.
  CardBase* target = nullptr;
  // Looks among the cards just granted for one of the type the second quest names; without one the
  // test stops before the drag.
  for (int reward : chain[0].rewards) {
    CardBase* card = Find(reward);
    if (card != nullptr && card->cData->type == chain[1].values[1]) target = card;
  }
  ASSERT_NE(target, nullptr);
  // Positions are looked up anew because the first drag moved the hero.
  Drag(At(Find(chain[1].values[0])), At(target));
  AdvanceSeconds(0.5f);
  ASSERT_TRUE(quests->isFinished);
  ClickClaim();
  AdvanceSeconds(1.5f);
  EXPECT_EQ(board->mainGameData.currQuestIdx, 2);
  for (int reward : chain[1].rewards) EXPECT_NE(Find(reward), nullptr) << reward;
}

}  // namespace
}  // namespace wf::test
