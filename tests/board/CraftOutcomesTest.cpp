/*
 * Checks what completing a recipe does, for the logic numbers that have an outcome. A
 * parameterized table runs one completion per case and compares the consumed cards, the created
 * cards, the card that crafts next and the sounds. The tests after it look at what the table
 * cannot show: changed character, shop and field data, use limits reached over several
 * completions, and recipes that do not fit their stack. Most of them add a recipe to Config(),
 * build a stack and call Complete, which carries the crafting through to its outcome.
 */
#include <functional>
#include <map>

#include "board/CraftOutcomes.h"
#include "core/BusinessData.h"
#include "core/SeedRandom.h"
#include "tests/board/CraftTest.h"

namespace craft_test {
namespace {

constexpr float kProbeTime = 77.0f;

class CraftOutcomesTest : public CraftTest {
 protected:
  void SetUp() override {
    CraftTest::SetUp();
    // Quality and prize draws of the run, the same in every test.
    board->equipmentRandom = std::make_unique<SeedRandom>(1);
  }

  // Finds a card by the address of its data, because a card object can be handed on to another
  // card once it is recovered. Returns nullptr when no card on the board holds the data, and never
  // reads through the pointer.
  CardBase* Holding(const CardData* data) const {
    const std::vector<CardBase*> found = board->FindCardByFunc([data](const CardData& d) { return &d == data; });
    return found.empty() ? nullptr : found.front();
  }

  // For character cards only, since the result is dereferenced without a test.
  static CharacterData& Character(CardBase* card) { return *card->GetCharacterData(); }
};

// One completion of each logic over a small stack: what it consumes, what it creates, which
// card crafts afterwards and what it plays. The recipe is crafted by the stack's top card; a
// second recipe (kProbeTime) crafts on any other card of the stack that ends up on top. A
// consumed crafting card closes its stack, which re-checks its recipe at once, so the card
// below it crafts then whatever the outcome goes on to do.
struct OutcomeCase {
  // Also becomes part of the test's name, so it has to stay unique after its punctuation is
  // replaced.
  const char* name;
  CraftingRecipe recipe;
  std::vector<int> stack;  // root first, the crafting card last
  // Runs once the stack is linked and before it crafts; empty when the case needs no setup.
  std::function<void(CraftOutcomesTest&, const std::vector<CardBase*>&)> prepare;
  // Positions rather than ids: in {kMaterial, kMaterial, kKey} only the parent at 1 is consumed,
  // and the equal card at 0 has to stay.
  std::vector<int> consumed;  // stack positions
  std::multiset<int> created;
  // -1 stands both for a stack that is used up, as with the chests, and for cards that remain but
  // are idle, as with full equipment.
  int craftsAfter;  // stack position, -1 for none
  std::vector<std::string> sounds;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of its bytes.
std::ostream& operator<<(std::ostream& out, const OutcomeCase& c) { return out << c.name; }

// Position 1 is the character in the cases that use this.
void SetMain(CraftOutcomesTest&, const std::vector<CardBase*>& s) { s[1]->GetCharacterData()->isMain = true; }

// Filled on the first call, when the suite below is instantiated and no test has run yet. The
// cases therefore hold ids and functions but no cards, and prepare receives the real ones later.
const std::vector<OutcomeCase>& Cases() {
  static const std::vector<OutcomeCase> cases = {
      {"0 draws a result", Recipe(0, 7, {1}, {kMaterialC}), {kMaterial, kKey}, {}, {}, {kMaterialC}, 1, {}},
      {"1 consumes the lock cards and draws", Recipe(1, 1, {kMaterial}, {kMaterialC}),
       {kMaterial, kMaterial, kKey}, {}, {1}, {kMaterialC}, 2, {}},
      {"2 counts a use below the limit", Recipe(2, 1, {kMaterial}), {kMaterialB, kMaterial, kKey}, {}, {2},
       {}, 1, {"Collect star 2"}},
      {"3 consumes the lock cards and creates every result", Recipe(3, 1, {kMaterial}, {kMaterialC, kSword}),
       {kMaterial, kMaterial, kKey}, {}, {1}, {kMaterialC, kSword}, 2, {}},
      {"5 equips", Recipe(5, 1, {kHero}), {kMaterialB, kHero, kSword}, {}, {2}, {}, 1,
       {"Powerup upgrade 13"}},
      {"5 with full equipment keeps the item",
       Recipe(5, 1, {kHero}),
       {kMaterialB, kHero, kSword},
       [](CraftOutcomesTest&, const std::vector<CardBase*>& s) { s[1]->GetCharacterData()->maxEqQtty = 0; },
       {},
       {},
       -1,
       {"Powerup upgrade 13"}},
      {"6 experience without a level", Recipe(6, 1, {kHero}), {kMaterialB, kHero, kExpBook},
       [](CraftOutcomesTest&, const std::vector<CardBase*>& s) { s[1]->GetCharacterData()->lv = 20; }, {2}, {}, 1,
       {"Powerup upgrade 6"}},
      {"6 levels of a companion bring no gifts", Recipe(6, 1, {kHero}), {kMaterialB, kHero, kExpBook}, {},
       {2}, {}, 1, {"Powerup upgrade 21"}},
      {"7 the main character learns", Recipe(7, 1, {kHero}), {kMaterialB, kHero, kSkill}, SetMain, {2}, {},
       1, {"Powerup upgrade 35"}},
      {"7 another character learns nothing", Recipe(7, 1, {kHero}), {kMaterialB, kHero, kSkill}, {}, {}, {},
       -1, {"Powerup upgrade 35"}},
      {"8 transforms", Recipe(8, 4, {kMaterial}, {kNewForm}), {kMaterialB, kMaterial, kCompanion}, {}, {1},
       {}, -1, {"Powerup upgrade 23"}},
      {"9 unlocks guide recipes", Recipe(9, 7, {1}), {kMaterial, kKey}, {}, {}, {}, -1,
       {"Powerup upgrade 7"}},
      {"10 counts a use and draws a drop", Recipe(10, 4, {kQuarry}), {kMaterialB, kQuarry, kKey}, {}, {},
       {kMaterialC}, 2, {}},
      {"11 tames", Recipe(11, 1, {kEnemy}), {kMaterialB, kEnemy, kTameable}, {}, {2}, {}, 1,
       {"eat-323883"}},
      {"12 heals", Recipe(12, 1, {kHero}), {kMaterialB, kHero, kPotion}, {}, {2}, {}, 1, {"Glug"}},
      {"13 finds a prize",
       Recipe(13, 1, {kField}),
       {kField, kHero},
       [](CraftOutcomesTest&, const std::vector<CardBase*>&) { SeedNextValue(false); },
       {},
       {kMaterialB},
       1,
       {}},
      {"13 meets enemies",
       Recipe(13, 1, {kField}),
       {kField, kHero},
       [](CraftOutcomesTest&, const std::vector<CardBase*>&) { SeedNextValue(true); },
       {},
       {},
       1,
       {}},
      {"14 grants an attribute", Recipe(14, 1, {kHero}), {kMaterialB, kHero, kAttributeItem}, {}, {2}, {},
       1, {"Powerup upgrade 19"}},
      {"15 opens an equipment slot", Recipe(15, 1, {kHero}), {kMaterialB, kHero, kSlotItem}, {}, {2}, {},
       1, {"Powerup upgrade 19"}},
      {"16 buys from the shop and the next payment crafts",
       Recipe(16, 4, {kShop}),
       {kShop, kPayment, kPayment},
       [](CraftOutcomesTest&, const std::vector<CardBase*>& s) {
         BusinessData* shop = s[0]->GetBusinessData();
         // One sword of quality 2 at a price of 4. The payment is worth 5, so one currency card
         // comes back as change.
         shop->goods = {CardGoods(kSword, 1, 2, 4)};
         shop->currIdx = 0;
         shop->debt = 0;
         shop->payMoney = 0;
       },
       {2},
       {kSword, kCurrency},
       1,
       {}},
      {"17 brings the opponents to a fight", Recipe(17, 4, {kTrophy}, {kOtherEnemy}), {kTrophy, kHero}, {}, {},
       {kOtherEnemy}, -1, {"Powerup upgrade 22"}},
      {"18 sells for 2 to the power of the quality",
       Recipe(18, 1, {kMaterial}),
       {kMaterialB, kMaterial, kSword},
       [](CraftOutcomesTest&, const std::vector<CardBase*>& s) { s[2]->cData->quality = 3; },
       {2},
       {kCurrency, kCurrency, kCurrency, kCurrency, kCurrency, kCurrency, kCurrency, kCurrency},
       1,
       {}},
      {"19 opens a chest of kind 12", Recipe(19, 1, {kChest}), {kChest, kKey}, {}, {0, 1}, {113}, -1, {}},
      {"19 opens a chest of another kind", Recipe(19, 1, {51}), {51, kKey}, {}, {0, 1},
       {kOtherChestContent}, -1, {}},
      {"20 merges characters", Recipe(20, 0, {kHero, kCompanion}, {kNewForm}), {kHero, kCompanion, kKey}, {},
       {0, 1}, {kNewForm}, -1, {}},
  };
  return cases;
}

class OutcomeTableTest : public CraftOutcomesTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTableTest, ConsumesCreatesAndCraftsAgain) {
  const OutcomeCase& c = GetParam();
  // Added before the probe because the first matching recipe wins. In the shop case the payment
  // left in the stack has the same id, so it crafts this recipe and not the probe.
  AddRecipe(By(c.stack.back(), c.recipe));
  // Type 7 fits any stack and the empty result list creates nothing, so the probe makes a new top
  // card visible without changing the counts.
  CraftingRecipe probe = Recipe(0, 7, {1}, {}, kProbeTime);
  probe.mainCardType = 2;
  // Leaves out the last id, the crafting card's. Otherwise an outcome that should leave that card
  // idle would seem to start it again.
  probe.mainCards.assign(c.stack.begin(), c.stack.end() - 1);
  AddRecipe(probe);

  std::vector<CardBase*> stack;
  for (int id : c.stack) {
    CardBase* card = Place(id, kTop);
    if (!stack.empty()) stack.back()->SetChild(card);
    stack.push_back(card);
  }
  std::vector<const CardData*> data;
  // Taken before the completion, while each card still holds its own data.
  for (CardBase* card : stack) data.push_back(card->cData.get());
  if (c.prepare) c.prepare(*this, stack);

  Complete(stack);

  for (std::size_t i = 0; i < stack.size(); ++i) {
    SCOPED_TRACE("stack position " + std::to_string(i));
    const bool consumed = std::find(c.consumed.begin(), c.consumed.end(), static_cast<int>(i)) != c.consumed.end();
    // Looked up again instead of using stack[i], whose object may hold another card by now.
    CardBase* card = Holding(data[i]);
    EXPECT_EQ(card == nullptr, consumed);
    if (card != nullptr) {
      // No position equals -1, so in those cases each remaining card must be idle.
      EXPECT_EQ(card->isInteract, static_cast<int>(i) == c.craftsAfter);
    }
  }
  // Multisets ignore the order of creation but count duplicates, as the eight currency cards of
  // the sale need.
  EXPECT_EQ(CreatedBesides(data), c.created);
  EXPECT_EQ(OutcomeSounds(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(EveryLogic, OutcomeTableTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<OutcomeCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // Test names may hold only letters, digits and underscores, so "5
                             // equips" becomes "5_equips". The cast is needed because std::isalnum
                             // is undefined for negative char values.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// One hero goes through all the parts and keeps what earlier parts gave him. Each later part
// clears the recipes first, so that only its own can match.
TEST_F(CraftOutcomesTest, DataChangesOfTheOutcomes) {
  // 5: the item joins the wearer as disabled equipment of the card's quality.
  AddRecipe(By(kSword, Recipe(5, 1, {kHero})));
  std::vector<CardBase*> s = Stack({kMaterialB, kHero}, kTop);
  // The last argument is the quality, which the equipment must take over from the card.
  CardBase* sword = Place(kSword, kTop, 1);
  s[1]->SetChild(sword);
  Complete({s[0], s[1], sword});
  ASSERT_EQ(Character(s[1]).equipmentDatas.size(), 1u);
  EXPECT_EQ(Character(s[1]).equipmentDatas[0].itemId, kSword);
  EXPECT_EQ(Character(s[1]).equipmentDatas[0].quality, 1);
  EXPECT_FALSE(Character(s[1]).equipmentDatas[0].enable);
  EXPECT_EQ(Character(s[1]).equipmentDatas[0].affixValue, AffixValue(0, {14, 0}));

  // 7: a skill at level 1.
  Config().recipes.clear();
  AddRecipe(By(kSkill, Recipe(7, 1, {kHero})));
  Character(s[1]).isMain = true;
  s[1]->SetChild(Place(kSkill, kTop));
  // The item was placed and linked in one expression, so it is fetched back as the hero's child.
  Complete({s[0], s[1], s[1]->GetChildCard()});
  ASSERT_EQ(Character(s[1]).skillDatas.size(), 1u);
  EXPECT_EQ(Character(s[1]).skillDatas[0].id, 3);
  EXPECT_EQ(Character(s[1]).skillDatas[0].lv, 1);

  // 12: 5 of 10 hit points plus 5.
  Config().recipes.clear();
  AddRecipe(By(kPotion, Recipe(12, 1, {kHero})));
  // Replaces the whole list, so the maximum is exactly 10 hit points and a rate of 0.5 stands for
  // 5.
  Character(s[1]).buffs = {AffixValue(0, {10, 2})};
  Character(s[1]).hpRate = 0.5f;
  s[1]->SetChild(Place(kPotion, kTop));
  Complete({s[0], s[1], s[1]->GetChildCard()});
  EXPECT_EQ(Character(s[1]).hpRate, 1.0f);

  // 14: item 105 of quality 2 with (4, Def): a flat 12 Def, kept in the character's buffs.
  Config().recipes.clear();
  AddRecipe(By(kAttributeItem, Recipe(14, 1, {kHero})));
  s[1]->SetChild(Place(kAttributeItem, kTop, 2));
  Complete({s[0], s[1], s[1]->GetChildCard()});
  EXPECT_EQ(Character(s[1]).buffs.back(), AffixValue(0, {12, 1}));

  // 15: one more enabled slot.
  Config().recipes.clear();
  AddRecipe(By(kSlotItem, Recipe(15, 1, {kHero})));
  s[1]->SetChild(Place(kSlotItem, kTop));
  Complete({s[0], s[1], s[1]->GetChildCard()});
  // A new character has 5 such slots; the item adds one.
  EXPECT_EQ(Character(s[1]).maxQttyOfEQEnable, 6);
}

TEST_F(CraftOutcomesTest, FullEquipmentShowsTheRemind) {
  AddRecipe(By(kSword, Recipe(5, 1, {kHero})));
  const std::vector<CardBase*> s = Stack({kMaterialB, kHero, kSword}, kTop);
  // With a limit of 0 the equipment counts as full without a single item.
  Character(s[1]).maxEqQtty = 0;
  Complete(s);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"装备栏已满"});
}

TEST_F(CraftOutcomesTest, TransformationTakesTheNewFormsPassives) {
  AddRecipe(By(kCompanion, Recipe(8, 4, {kMaterial}, {kNewForm})));
  const std::vector<CardBase*> s = Stack({kMaterialB, kMaterial, kCompanion}, kTop);
  // The card already has passive 2. The new form brings 2 and 3, which are added behind it without
  // dropping the duplicate.
  Character(s[2]).passiveSkills = {2};
  Complete(s);
  // The crafting card itself changes: s[2] is the same object under a new id and name.
  EXPECT_EQ(s[2]->cData->id, kNewForm);
  EXPECT_EQ(Character(s[2]).passiveSkills, (std::vector<int>{2, 2, 3}));
  EXPECT_EQ(s[2]->cName->GetText(), "卡片85");
}

TEST_F(CraftOutcomesTest, GuideUnlocksOnlyGuideRecipesNeedingTheCard) {
  AddRecipe(By(kKey, Recipe(9, 7, {1})));
  // One recipe is altered and added four times. The first and last are guide recipes that need the
  // key; the second lacks the key and the third is no guide recipe. The card that counts is the
  // crafting one, since needing only kMaterial is not enough.
  CraftingRecipe guide = Recipe(0, 0, {kMaterial, kKey}, {kSword});
  guide.isTheGuide = true;
  const int first = AddRecipe(guide).id;
  guide.requiredItems = {kMaterial};
  AddRecipe(guide);
  guide.requiredItems = {kKey};
  guide.isTheGuide = false;
  AddRecipe(guide);
  guide.isTheGuide = true;
  const int last = AddRecipe(guide).id;
  Complete(Stack({kMaterial, kKey}, kTop));
  EXPECT_EQ(board->mainGameData.unLockRCPIds, (std::vector<int>{first, last}));
}

TEST_F(CraftOutcomesTest, TamingMakesAPlayerCardOfQuality2) {
  AddRecipe(By(kTameable, Recipe(11, 1, {kEnemy})));
  const std::vector<CardBase*> s = Stack({kMaterialB, kEnemy, kTameable}, kTop);
  Complete(s);
  // The enemy is changed in place rather than replaced by a new card.
  EXPECT_EQ(s[1]->cData->type, static_cast<int>(CardType::Player));
  EXPECT_EQ(s[1]->cData->quality, 2);
}

TEST_F(CraftOutcomesTest, LimitedSourceGivesWayAtItsLimit) {
  // An Event card's record gives the limit (5); any other card allows 3 uses.
  for (const auto& [source, limit] : {std::pair{kEvent, 5}, std::pair{kMaterial, 3}}) {
    SCOPED_TRACE(source);
    Config().recipes.clear();
    AddRecipe(By(kKey, Recipe(2, 1, {source})));
    const std::vector<CardBase*> s = Stack({kMaterialB, source}, kTop);
    const CardData* sourceData = s[1]->cData.get();
    const std::vector<const CardData*> known{s[0]->cData.get(), sourceData};
    for (int use = 1; use <= limit; ++use) {
      // Each use consumes the key, so every round needs a new one.
      CardBase* key = Place(kKey, kTop);
      s[1]->SetChild(key);
      Complete({s[0], s[1], key});
      EXPECT_TRUE(Cards(kKey).empty()) << "the key is used up every time";
      // With a limit of 5 the source survives uses 1 to 4 and leaves the board on the fifth.
      EXPECT_EQ(OnBoard(sourceData), use < limit);
    }
    std::map<int, int> drops;  // id to quality
    for (const CardBase* drop : CreatedCards(known)) drops[drop->cData->id] = drop->cData->quality;
    if (source == kEvent) {
      // Qualities from values3, 0 past its end.
      EXPECT_EQ(drops, (std::map<int, int>{{kMaterialB, 2}, {kMaterialC, 0}}));
    } else {
      EXPECT_TRUE(drops.empty());
    }
    // Empties the board for the next source, whose drops would otherwise include the cards left
    // over from this one.
    for (CardBase* card : board->FindCardByFunc([](const CardData&) { return true; })) card->Recover();
  }
}

TEST_F(CraftOutcomesTest, MainCharacterLevelsBringGiftsAndEvolutions) {
  // 39 + 63 = 102 of the 110 points pay for two levels, from 9 to 11.
  Config().cards[kExpBook].values = {110};  // 39 to leave level 9, 63 to leave 10, 8 left over
  AddRecipe(By(kExpBook, Recipe(6, 1, {kHero})));
  const std::vector<CardBase*> s = Stack({kMaterialB, kHero, kExpBook}, kTop);
  const std::vector<const CardData*> known{s[0]->cData.get(), s[1]->cData.get()};
  CharacterData& hero = Character(s[1]);
  // Only the main character gets gifts; the table has the same levelling on a companion without
  // any.
  hero.isMain = true;
  hero.lv = 9;
  hero.evolution = 1;
  // Starts half healthy, so the full rate afterwards shows that a level gained also heals.
  hero.hpRate = 0.5f;
  Complete(s);
  EXPECT_EQ(hero.lv, 11);
  EXPECT_FLOAT_EQ(hero.exp, 8);
  EXPECT_EQ(hero.hpRate, 1.0f);
  EXPECT_EQ(hero.evolution, 2);
  // One level gift for each of the two levels and one gift for the evolution from 1 to 2.
  EXPECT_EQ(CreatedBesides(known), (std::multiset<int>{kLevelGift, kLevelGift, kEvolutionGift}));
  EXPECT_EQ(OutcomeSounds(), std::vector<std::string>{"Powerup upgrade 21"});
}

TEST_F(CraftOutcomesTest, UseWithDropsRemovesTheSourceAtItsLimitAndStillDraws) {
  AddRecipe(By(kKey, Recipe(10, 4, {kQuarry})));
  const std::vector<CardBase*> s = Stack({kMaterialB, kQuarry, kKey}, kTop);
  const CardData* quarry = s[1]->cData.get();
  Complete(s);
  EXPECT_TRUE(OnBoard(quarry));
  // The first value on the card counts its uses. It is read here while the card is known to be on
  // the board; later only the address is compared.
  EXPECT_EQ(quarry->values[0], 1.0f);
  EXPECT_EQ(Cards(kMaterialC).size(), 1u);
  // Crafting again went on without a pause.
  Tick(kCostTime);
  Land();
  EXPECT_FALSE(OnBoard(quarry));
  EXPECT_EQ(Cards(kMaterialC).size(), 2u);
  EXPECT_EQ(s[2]->GetFatCard(), s[0]) << "the stack closed over the source";
}

TEST_F(CraftOutcomesTest, ShopPaymentsAreCreditedUntilThePriceIsMet) {
  Config().cards[89].values = {9};
  // Each kind of payment card needs a recipe of its own, as By ties a recipe to one crafting card.
  for (int payment : {static_cast<int>(kPayment), 89}) AddRecipe(By(payment, Recipe(16, 1, {kShop})));
  CardBase* shopCard = Place(kShop, kTop);
  BusinessData& shop = *shopCard->GetBusinessData();
  // The arguments are the card, the amount, the quality and the price. The second offer has an
  // amount of 0, so it is sold out from the start.
  shop.goods = {CardGoods(kSword, 1, 3, 10), CardGoods(kMaterialC, 0, 0, 1)};
  shop.currIdx = 0;
  // The debt is added to the price: the sword costs 10 + 2 = 12 in all.
  shop.debt = 2;
  shop.payMoney = 0;
  const std::vector<const CardData*> known{shopCard->cData.get()};

  CardBase* five = Place(kPayment, kTop);
  shopCard->SetChild(five);
  Complete({shopCard, five});
  // 5 is less than 12, so the money is only credited and the sword stays in the shop.
  EXPECT_EQ(shop.payMoney, 5);
  EXPECT_EQ(shop.goods[0].amount, 1);
  EXPECT_TRUE(CreatedBesides(known).empty());

  CardBase* nine = Place(89, kTop);
  shopCard->SetChild(nine);
  Complete({shopCard, nine});
  EXPECT_EQ(shop.goods[0].amount, 0);
  EXPECT_EQ(shop.payMoney, 0);
  EXPECT_EQ(shop.debt, 0);
  // 5 + 9 = 14 covers the 12, and the 2 left over come back as two currency cards instead of
  // staying as credit.
  EXPECT_EQ(CreatedBesides(known), (std::multiset<int>{kSword, kCurrency, kCurrency}));
  EXPECT_EQ(Cards(kSword).front()->cData->quality, 3);

  // An offer sold out only takes the payment.
  shop.currIdx = 1;
  shopCard->SetChild(Place(89, kTop));
  Complete({shopCard, shopCard->GetChildCard()});
  // The 9 would cover the price of 1, but with nothing in stock the money stays credited and no
  // card is made.
  EXPECT_EQ(shop.payMoney, 9);
  EXPECT_TRUE(Cards(kMaterialC).empty());
}

TEST_F(CraftOutcomesTest, ExplorationStopsOnceThePrizesRunDry) {
  // These settings give the field a single prize that can be found once. The field card's own
  // values, set to 0 below, count what has been found.
  Config().cards[kField].values = {kMaterialB};
  Config().cards[kField].values2 = {1};
  Config().cards[kField].values3 = {1};
  AddRecipe(By(kHero, Recipe(13, 1, {kField})));
  const std::vector<CardBase*> s = Stack({kField, kHero}, kTop);
  s[0]->cData->values = {0};
  // The draw is made when the bar completes, so the seed is chosen before each completion: true
  // leads to enemies, false to a prize.
  SeedNextValue(true);
  Complete(s);
  EXPECT_TRUE(s[1]->isInteract) << "enemies met, the field is explored again";
  EXPECT_TRUE(Cards(kMaterialB).empty());

  SeedNextValue(false);
  Tick(kCostTime);
  Land();
  ASSERT_EQ(Cards(kMaterialB).size(), 1u);
  EXPECT_EQ(s[0]->cData->values[0], 1.0f) << "the prize is counted on the field";
  EXPECT_TRUE(s[1]->isInteract);

  // Seeded for a prize again, but the only one is already counted on the field, so the exploration
  // ends instead of starting a new bar.
  SeedNextValue(false);
  Tick(kCostTime);
  Land();
  EXPECT_EQ(Cards(kMaterialB).size(), 1u);
  EXPECT_FALSE(s[1]->isInteract) << "nothing left to find";
}

TEST_F(CraftOutcomesTest, AWonFightGivesTheReward) {
  const CraftingRecipe recipe = By(kHero, Recipe(17, 4, {kTrophy}, {kOtherEnemy}));
  const std::vector<CardBase*> s = Stack({kTrophy, kHero}, kTop);
  const CardData* trophy = s[0]->cData.get();
  // Built by hand with the trophy as its lock card, so that the victory can be tested without a
  // bar or a fight.
  CraftOutcomes outcome(recipe, s[1], {s[0]});
  outcome.FightVictory();
  Land();
  EXPECT_FALSE(OnBoard(trophy));
  // The recipe's own result names the opponent. The reward is a different card and comes with the
  // trophy being consumed.
  EXPECT_EQ(Cards(kMaterialC).size(), 1u);
}

TEST_F(CraftOutcomesTest, MergingKeepsTheTwentyBestItemsAndTheStrongestLevel) {
  AddRecipe(By(kKey, Recipe(20, 0, {kHero, kCompanion}, {kNewForm, kMaterial, kNewForm})));
  const std::vector<CardBase*> s = Stack({kHero, kCompanion, kKey}, kTop);
  CharacterData& a = Character(s[0]);
  CharacterData& b = Character(s[1]);
  SeedRandom& seed = *board->equipmentRandom;
  // 12 and 15 items make 27, more than the 20 that are kept. The enable flags differ between the
  // two lists because the merge has to set them anew.
  for (int i = 0; i < 12; ++i) a.equipmentDatas.emplace_back(kSword, i % 4, false, seed);
  for (int i = 0; i < 15; ++i) b.equipmentDatas.emplace_back(kSword, (i + 1) % 5, true, seed);
  a.lv = 3;
  a.exp = 10;
  b.lv = 2;
  // The weaker character has more experience, which must not be carried over to the merged card.
  b.exp = 99;
  std::vector<EquipmentData> expected = a.equipmentDatas;
  expected.insert(expected.end(), b.equipmentDatas.begin(), b.equipmentDatas.end());
  // The sort has to be stable: among equal qualities the first character's items stay ahead of the
  // second's, and the fetterIds compared below depend on that order.
  std::stable_sort(expected.begin(), expected.end(),
                   [](const EquipmentData& l, const EquipmentData& r) { return l.quality > r.quality; });
  // Quality 4 occurs 3 times and each lower quality 6 times. 3 + 6 + 6 leaves 5 places for quality
  // 1, so one of those and all of quality 0 are dropped.
  expected.resize(20);
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i].enable = i < 5;

  Complete(s);
  // The Material result stops the list: the second new form is never made.
  ASSERT_EQ(Cards(kNewForm).size(), 1u);
  EXPECT_EQ(Cards(kMaterial).size(), 1u);
  const CharacterData& merged = Character(Cards(kNewForm).front());
  EXPECT_EQ(merged.lv, 3);
  // Experience goes with the higher level, so it is 10 and not 99 or a sum.
  EXPECT_FLOAT_EQ(merged.exp, 10);
  ASSERT_EQ(merged.equipmentDatas.size(), 20u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(merged.equipmentDatas[i].quality, expected[i].quality);
    EXPECT_EQ(merged.equipmentDatas[i].fetterIds, expected[i].fetterIds);
    EXPECT_EQ(merged.equipmentDatas[i].enable, expected[i].enable);
  }
}

TEST_F(CraftOutcomesTest, ALockCardThatLeftTheBoardIsNotConsumedAgain) {
  AddRecipe(By(kKey, Recipe(1, 4, {kShortLived}, {kMaterialC}, 20)));
  const std::vector<CardBase*> s = Stack({kMaterialB, kShortLived, kKey}, kTop);
  s[2]->Craft();
  Tick(10);  // the short-lived card's life ends half way
  // The pooled object goes to the next card made.
  CardBase* newcomer = nullptr;
  // Another pooled object may be handed out first, so cards are made until the one that was s[1]
  // returns, at most 8 times.
  for (int i = 0; i < 8 && newcomer != s[1]; ++i) newcomer = Place(kSword, {500, kTop.y});
  ASSERT_EQ(newcomer, s[1]);
  // Taken now: a wrongly consumed newcomer's object would be handed on to the result.
  const CardData* newcomerData = newcomer->cData.get();
  // The loop may have made several swords, so the count is taken after it.
  const std::size_t swords = Cards(kSword).size();
  // Completes the 20 s. The result is still drawn, while the lock card that is gone is skipped.
  Tick(10);
  Land();
  EXPECT_TRUE(OnBoard(newcomerData)) << "the card now in that object stays";
  EXPECT_EQ(Cards(kSword).size(), swords);
  EXPECT_EQ(Cards(kMaterialC).size(), 1u);
}

TEST_F(CraftOutcomesTest, ConfigurationThatDoesNotFitTheRecipeIsLogged) {
  // Type 7 matches without locking a card, which is what leaves the experience without a receiver.
  AddRecipe(By(kKey, Recipe(6, 7, {1})));  // experience with no lock card to receive it
  const std::vector<CardBase*> s = Stack({kMaterialB, kKey}, kTop);
  Complete(s);
  EXPECT_TRUE(Logged("cannot complete"));
  // The failure ends in the log, and the crafting card is not used up.
  EXPECT_TRUE(OnBoard(s[1]->cData.get()));
}

TEST_F(CraftOutcomesTest, ASourceWithoutDropsCountsNoUse) {
  // Without drops the outcome has to fail before it counts the use, which is why the counter is
  // checked for 0.
  Config().cards[kQuarry].values3.clear();
  AddRecipe(By(kKey, Recipe(10, 4, {kQuarry})));
  const std::vector<CardBase*> s = Stack({kMaterialB, kQuarry, kKey}, kTop);
  Complete(s);
  EXPECT_TRUE(Logged("cannot complete"));
  EXPECT_EQ(s[1]->cData->values[0], 0.0f);
}

TEST_F(CraftOutcomesTest, ATransformationOfACardThatIsNoCharacterConsumesNothing) {
  // The crafting card is the one to be transformed, and a key is no character. That has to be
  // noticed before the lock card is consumed.
  AddRecipe(By(kKey, Recipe(8, 4, {kMaterial}, {kNewForm})));
  const std::vector<CardBase*> s = Stack({kMaterialB, kMaterial, kKey}, kTop);
  Complete(s);
  EXPECT_TRUE(Logged("cannot complete"));
  EXPECT_TRUE(OnBoard(s[1]->cData.get())) << "the lock card stays";
}

TEST_F(CraftOutcomesTest, APaymentForAnOfferTheShopDoesNotHaveIsKept) {
  AddRecipe(By(kPayment, Recipe(16, 1, {kShop})));
  CardBase* shopCard = Place(kShop, kTop);
  BusinessData& shop = *shopCard->GetBusinessData();
  shop.goods = {CardGoods(kSword, 1, 0, 3)};
  // The shop has one offer, so 4 points past the end of the list.
  shop.currIdx = 4;  // as a saved run may hold it
  CardBase* payment = Place(kPayment, kTop);
  shopCard->SetChild(payment);
  Complete({shopCard, payment});
  EXPECT_TRUE(Logged("cannot complete"));
  EXPECT_TRUE(OnBoard(payment->cData.get())) << "the payment is not lost";
  // Nothing is credited either: the outcome stops before it touches the card or the money.
  EXPECT_EQ(shop.payMoney, 0);
}

}  // namespace
}  // namespace craft_test
