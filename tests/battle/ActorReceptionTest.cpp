/*
 * Drives live combatants through the receiving side of a fight: hits, affix damage, heals, buffs,
 * hate, death and revival. Most tests put affixes into the character data, start a battle with
 * Begin or Start, act through Hit or an actor's own methods, and then read three places: the
 * returned or stored record, the actor's buffs and hate, and the hpRate of the character data. The
 * character data outlives the battle, so HP and permanent affixes carry over, while temporary
 * affixes do not. Actors answer from cached affixes, which is why several tests call SetDirtySign
 * before they read a result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/ActorController.h"
#include "battle/BuffGuide.h"
#include "core/ChanceType.h"
#include "battle/CounterGuide.h"
#include "platform/services/Random.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

// A knight and a wolf in a running battle; the turn loop is left alone (no step comes before
// 0.25 s and the tests step no frames unless they say so).
class ActorReceptionTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    knightData = Fighter(kKnight);
    wolfData = Fighter(kWolf);
  }

  // Kept apart from SetUp so that a test can add affixes to the characters before the battle
  // starts. Tests that need other fighters call Start themselves, and then knight, wolf and the
  // two event lists stay unset and empty.
  void Begin() {
    battle = Start({knightData, wolfData});
    knight = battle->GetActorByGuid(knightData->guid);
    wolf = battle->GetActorByGuid(wolfData->guid);
    battle->WhenActorTakingDamage.Subscribe([this](ActorController* actor) { takingDamage.push_back(actor); });
    battle->WhenActorDie.Subscribe([this](ActorController* actor) { dying.push_back(actor); });
  }

  std::shared_ptr<CharacterData> knightData;
  std::shared_ptr<CharacterData> wolfData;
  // These pointers belong to the current battle and are set anew by each Begin. Once board.battles
  // is cleared, the tests go back to the character data.
  BattleManager* battle = nullptr;
  ActorController* knight = nullptr;
  ActorController* wolf = nullptr;
  std::vector<ActorController*> takingDamage;
  std::vector<ActorController*> dying;
};

// The 0.95 is capped at 0.9, so about 36 of the 40 hits should be dodged. Each hit is worth 1 of
// the wolf's 100 HP, so it survives even if all of them land.
TEST_F(ActorReceptionTest, ADodgedHitLeavesNoDamageNoHateAndNoEvent) {
  wolfData->buffs.emplace_back(4, std::vector<float>{0.95f, F(ChanceType::Dodge)});
  Begin();
  EXPECT_FLOAT_EQ(wolf->GetChance(I(ChanceType::Dodge)), 0.9f);
  int dodged = 0;
  for (int i = 0; i < 40; ++i) {
    // Hate and event count are read again before each hit, because hits that landed earlier have
    // already raised them. The knight may have no entry yet, which counts as 0.
    const int hate = wolf->hateDic.Find(knightData->guid).value_or(0);
    const std::size_t events = takingDamage.size();
    const auto hit = Hit(battle, knight, wolf, 1);
    if (hit->RealDmg == 0) {
      ++dodged;
      EXPECT_EQ(wolf->hateDic.Find(knightData->guid).value_or(0), hate);
      EXPECT_EQ(takingDamage.size(), events);
    } else {
      EXPECT_EQ(takingDamage.size(), events + 1);
    }
  }
  EXPECT_GT(dodged, 25);
  EXPECT_LT(dodged, 40);
  // Affix damage is never dodged.
  const float before = wolfData->hpRate;
  wolf->TakeDamageFromAffix(knight, 5, {1, 2});
  EXPECT_LT(wolfData->hpRate, before);
}

// Stacks are spent per hit, whatever its size: three hits of 60 use up three stacks, and the
// fourth lands in full and leaves 0.4 of the HP.
TEST_F(ActorReceptionTest, EachBarrierStackBlocksOneWholeHit) {
  Begin();
  wolf->AddBuff(I(BuffGuide::Barrier), 3, false);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Hit(battle, knight, wolf, 60)->RealDmg, 0) << "hit " << i;
  }
  EXPECT_EQ(wolf->buffManager.GetBuffAmount(I(BuffGuide::Barrier)), 0);
  EXPECT_FLOAT_EQ(wolfData->hpRate, 1.0f);
  EXPECT_TRUE(takingDamage.empty());
  EXPECT_EQ(Hit(battle, knight, wolf, 60)->RealDmg, 60);
  // A barrier stops affix damage too.
  wolf->AddBuff(I(BuffGuide::Barrier), 1, false);
  // Without the barrier this would take the share from 0.4 to 0.1.
  wolf->TakeDamageFromAffix(knight, 30, {1, 2});
  EXPECT_FLOAT_EQ(wolfData->hpRate, 0.4f);
}

TEST_F(ActorReceptionTest, ShieldAbsorbsWhatItCan) {
  struct Case {
    int shield;
    int damage;
    int shieldLeft;
    int dealt;
  };
  // The shield outlasts the hit, breaks under it, or matches it exactly; in the last case neither
  // shield nor damage is left over.
  for (const Case& c : {Case{80, 50, 30, 0}, Case{50, 80, 0, 30}, Case{20, 20, 0, 0}}) {
    Begin();
    wolf->AddBuff(I(BuffGuide::Shield), c.shield, true);
    const auto hit = Hit(battle, knight, wolf, c.damage);
    EXPECT_EQ(hit->RealDmg, c.dealt) << c.shield << " on " << c.damage;
    EXPECT_EQ(wolf->buffManager.GetBuffAmount(I(BuffGuide::Shield)), c.shieldLeft) << c.shield << " on " << c.damage;
    // The next case needs a new battle and a healthy wolf. The 50 on 80 case takes 30 HP, and that
    // loss stays in wolfData unless it is reset.
    battle->Recover();
    board.battles.clear();
    wolfData->hpRate = 1.0f;
  }
}

TEST_F(ActorReceptionTest, AffixDamageSkipsTheAttackStatsAndRaisesNoTakingDamage) {
  // Half the damage of attacks, double the damage of fire.
  wolfData->buffs.emplace_back(7, std::vector<float>{-0.5f, F(StatGuide::DmgTakenFromATK)});
  wolfData->buffs.emplace_back(7, std::vector<float>{1.0f, F(StatGuide::FireDmgTaken)});
  Begin();
  // The two rates multiply instead of adding up: 10 x 0.5 = 5 for a plain attack, and 10 x 0.5 x 2
  // = 10 for a fire attack. Adding them would give 15.
  EXPECT_EQ(Hit(battle, knight, wolf, 10)->RealDmg, 5);
  EXPECT_EQ(Hit(battle, knight, wolf, 10, {0, 3})->RealDmg, 10);
  ASSERT_EQ(takingDamage.size(), 2u);
  // Only the fire rate applies here, so 10 becomes 20. The event count stays at the two attacks
  // above, although the damage is still recorded under the knight's guid.
  wolf->TakeDamageFromAffix(knight, 10, {1, 3});
  const auto& record = battle->statistics->attackDataList.back();
  EXPECT_EQ(record->type, AtkType::Affix);
  EXPECT_EQ(record->RealDmg, 20);
  EXPECT_EQ(record->AttackerId, knightData->guid);
  EXPECT_EQ(takingDamage.size(), 2u);
  // Nothing at all for nothing.
  const int records = battle->statistics->actionCount;
  wolf->TakeDamageFromAffix(knight, 0, {1, 3});
  wolf->ReceiveHealFromAffix(knight, -1);
  wolf->AddBuffFromAffix(knight, 1, 0);
  EXPECT_EQ(battle->statistics->actionCount, records);
}

// The stat grants one revive and reviveCount counts those used. A hit of 150 on 100 HP kills with
// 50 in excess, and the knight returns at full HP as the same actor.
TEST_F(ActorReceptionTest, AReviveSpendsItselfThenTheNextDeathIsForGood) {
  knightData->buffs.emplace_back(6, std::vector<float>{1, F(StatGuide::ReviveCount)});
  Begin();
  const auto first = Hit(battle, wolf, knight, 150);
  EXPECT_TRUE(first->Iskilled);
  EXPECT_EQ(first->ExcessiveDmg, 50);
  EXPECT_EQ(dying.size(), 1u) << "death triggers run even before a revive";
  EXPECT_FLOAT_EQ(knightData->hpRate, 1.0f);
  EXPECT_EQ(knightData->reviveCount, 1);
  EXPECT_EQ(battle->GetActorByGuid(knightData->guid), knight);

  Hit(battle, wolf, knight, 150);
  EXPECT_EQ(dying.size(), 2u);
  EXPECT_EQ(knightData->hpRate, 0.0f);
  // After the final death the guid finds no actor and deathChars holds the character data. The
  // knight pointer is still used below, to show that a hit on a dead actor deals nothing and does
  // not kill again.
  EXPECT_EQ(battle->GetActorByGuid(knightData->guid), nullptr);
  ASSERT_EQ(battle->deathChars.size(), 1u);
  EXPECT_EQ(battle->deathChars.front(), knightData);
  // The dead receive nothing.
  const auto late = Hit(battle, wolf, knight, 10);
  EXPECT_EQ(late->RealDmg, 0);
  EXPECT_FALSE(late->Iskilled);
}

TEST_F(ActorReceptionTest, ThreatGrowsTowardAttackersAndHealers) {
  const auto archerData = Fighter(kArcher);
  const auto boarData = Fighter(kBoar);
  battle = Start({knightData, archerData, wolfData, boarData});
  ActorController* k = battle->GetActorByGuid(knightData->guid);
  ActorController* a = battle->GetActorByGuid(archerData->guid);
  ActorController* w = battle->GetActorByGuid(wolfData->guid);
  ActorController* b = battle->GetActorByGuid(boarData->guid);
  Hit(battle, k, w, 30);
  EXPECT_EQ(w->QueryTargetHateValue(k), 30);
  // Leaves the knight at 50 of 100 HP, so a heal of 80 has 30 to spare.
  k->CalculateHP(50, false);
  auto heal = battle->statistics->RecordHeal(archerData->guid, knightData->guid, 80, 7, false, 0, false);
  k->ReceiveHealing(heal);
  EXPECT_EQ(heal->RealHealAmount, 80);
  EXPECT_EQ(heal->ExcessiveHeal, 30);
  // Threat counts the whole heal, including the excess: both opponents gain 80 hate toward the
  // archer, 160 in total.
  EXPECT_EQ(heal->RealThreatValue, 160);
  EXPECT_EQ(w->QueryTargetHateValue(a), 80);
  EXPECT_EQ(b->QueryTargetHateValue(a), 80);
  EXPECT_FLOAT_EQ(knightData->hpRate, 1.0f);
  // A heal at full HP changes nothing and is all excess.
  auto full = battle->statistics->RecordHeal(archerData->guid, knightData->guid, 20, 8, false, 0, false);
  k->ReceiveHealing(full);
  EXPECT_EQ(full->ExcessiveHeal, 20);
}

// The order of the entries is part of what is checked, not just their values.
TEST_F(ActorReceptionTest, AQueryEntersZeroHateAndAFreedPlaceIsReused) {
  const auto archerData = Fighter(kArcher);
  const auto boarData = Fighter(kBoar);
  battle = Start({knightData, archerData, wolfData, boarData});
  ActorController* k = battle->GetActorByGuid(knightData->guid);
  ActorController* a = battle->GetActorByGuid(archerData->guid);
  ActorController* w = battle->GetActorByGuid(wolfData->guid);
  ActorController* b = battle->GetActorByGuid(boarData->guid);
  // Asking is enough to create an entry of 0, so the archer comes before the knight because it was
  // asked about first. A null target gives 0 and adds no entry.
  EXPECT_EQ(w->QueryTargetHateValue(a), 0);
  EXPECT_EQ(w->QueryTargetHateValue(k), 0);
  EXPECT_EQ(w->QueryTargetHateValue(nullptr), 0);
  // The value is stored without its sign, as 7.
  w->SetHateValue(b, -7);
  using Entries = std::vector<std::pair<std::int64_t, int>>;
  EXPECT_EQ(w->hateDic.Entries(), (Entries{{archerData->guid, 0}, {knightData->guid, 0}, {boarData->guid, 7}}));
  // The archer leaves the battle: every remaining combatant forgets it, and a later entry takes its place.
  a->Recover();
  // The entries behind the removed one keep their order. The next new entry then fills the gap at
  // the front instead of going to the end.
  EXPECT_EQ(w->hateDic.Entries(), (Entries{{knightData->guid, 0}, {boarData->guid, 7}}));
  const auto lateData = Fighter(kArcher);
  ActorController* late = battle->GenerateActor(lateData);
  w->SetHateValue(late, 3);
  EXPECT_EQ(w->hateDic.Entries(), (Entries{{lateData->guid, 3}, {knightData->guid, 0}, {boarData->guid, 7}}));
}

// 10 x 1.5 = 15 for the shield, while the poison keeps its 2. Both ways in, ReceiveBuff with a
// record and AddBuffFromAffix, raise the event once.
TEST_F(ActorReceptionTest, ShieldGainFollowsItsStatAndOtherBuffsTheirCount) {
  knightData->buffs.emplace_back(7, std::vector<float>{0.5f, F(StatGuide::GetShield)});
  Begin();
  int received = 0;
  battle->WhenActorReceiveBuff.Subscribe([&received](ActorController*) { ++received; });
  auto shield = battle->statistics->RecordBuff(wolfData->guid, knightData->guid, I(BuffGuide::Shield), 10, 3, 0);
  knight->ReceiveBuff(shield);
  EXPECT_EQ(shield->RealCount, 15);
  knight->AddBuffFromAffix(wolf, I(BuffGuide::Poison), 2);
  EXPECT_EQ(battle->statistics->buffDataList.back()->RealCount, 2);
  EXPECT_EQ(knight->buffManager.GetBuffAmount(I(BuffGuide::Shield)), 15);
  EXPECT_EQ(knight->buffManager.GetBuffAmount(I(BuffGuide::Poison)), 2);
  EXPECT_EQ(received, 2);
}

TEST_F(ActorReceptionTest, TheDamageRollStaysWithinTheSpread) {
  knightData->buffs.emplace_back(7, std::vector<float>{1.0f, F(StatGuide::CauseDmg)});
  Begin();
  // With no fluctuation chance the roll is exact: 7 x 2 = 14.
  EXPECT_EQ(knight->GetDamage(7), 14);
  knightData->buffs.emplace_back(4, std::vector<float>{0.5f, F(ChanceType::DmgFluctuation)});
  knightData->buffs.emplace_back(4, std::vector<float>{0.25f, F(ChanceType::FluctuationLowerLimit)});
  // The affixes were pushed straight into the character data after the battle had started, so the
  // actor has to be told to rebuild its cache before the roll can use them.
  knight->SetDirtySign(true);
  // The roll lies in [(1 - 0.25) x 20, 1.5 x 20], rounded up.
  for (int i = 0; i < 50; ++i) {
    const int roll = knight->GetDamage(10);
    EXPECT_GE(roll, 15);
    EXPECT_LE(roll, 30);
  }
}

// The static rules take character data, yet they see the temporary affix that was given to the
// actor, so both calls return 5.
TEST_F(ActorReceptionTest, TheRulesReadTheLiveCombatantWhileItFights) {
  Begin();
  knight->AddTempAffixValue(AffixValue(0, {5, F(PropertyType::Power)}));
  EXPECT_EQ(ActorController::GetProperty(*knightData, I(PropertyType::Power)), 5);
  EXPECT_EQ(knight->GetProperty(I(PropertyType::Power)), 5);
  // A speed buff changes the speed once the cache is rebuilt, which an attribute buff asks for.
  knight->AddBuff(I(BuffGuide::Epinephrine), 4, false);
  // Base speed 10 plus 4, with no SetDirtySign needed.
  EXPECT_EQ(knight->GetProperty(I(PropertyType::SPD)), 14);
  knight->AddBuff(I(BuffGuide::Angry), 1, false);
  EXPECT_EQ(knight->GetGameStatWithAffix(10, I(StatGuide::CauseDmg)), 10) << "not an attribute buff: no rebuild yet";
  knight->SetDirtySign(true);
  EXPECT_EQ(knight->GetGameStatWithAffix(10, I(StatGuide::CauseDmg)), 15);

  // Once the battle is gone the same static calls fall back to the character data, so speed is 10
  // again.
  battle->Recover();
  board.battles.clear();
  EXPECT_EQ(ActorController::GetProperty(*knightData, I(PropertyType::Power)), 0) << "temporary affixes end with the battle";
  EXPECT_EQ(ActorController::GetProperty(*knightData, I(PropertyType::SPD)), 10);
}

// A rebuild makes a new list and leaves the old one as it was, so code that is walking a list may
// add affixes on the way.
TEST_F(ActorReceptionTest, CacheListsHandedOutSurviveARebuild) {
  Begin();
  const ActorController::AffixList before = knight->GetCacheAffixes(0);
  ASSERT_EQ(before->size(), 2u);
  knight->AddTempAffixValue(AffixValue(0, {1, F(PropertyType::Def)}));
  EXPECT_EQ(before->size(), 2u);
  EXPECT_EQ(knight->GetCacheAffixes(0)->size(), 3u);
  // A kind without affixes gives an empty list, not null, so callers can use it unchecked.
  EXPECT_TRUE(knight->GetCacheAffixes(23)->empty());
  // A permanent affix stays with the character after the battle.
  knight->AddBuffToCharData(AffixValue(0, {2, F(PropertyType::Def)}));
  // Def is 2 and not 3, because the temporary 1 ends with the battle.
  battle->Recover();
  board.battles.clear();
  EXPECT_EQ(ActorController::GetProperty(*knightData, I(PropertyType::Def)), 2);
}

// The knight shares with the archer, so 40 becomes 20. The wolf is alone on its side and takes all
// 40.
TEST_F(ActorReceptionTest, DamageSharingSplitsByTheSideAndAloneKeepsItAll) {
  const auto archerData = Fighter(kArcher);
  battle = Start({knightData, archerData, wolfData});
  ActorController* k = battle->GetActorByGuid(knightData->guid);
  ActorController* w = battle->GetActorByGuid(wolfData->guid);
  k->AddBuff(I(BuffGuide::DamageSharing), 1, false);
  k->SetDirtySign(true);
  EXPECT_EQ(Hit(battle, w, k, 40)->RealDmg, 20);
  w->AddBuff(I(BuffGuide::DamageSharing), 1, false);
  w->SetDirtySign(true);
  EXPECT_EQ(Hit(battle, k, w, 40)->RealDmg, 40);
  const ActorController::AffixList triggers = w->GetCacheAffixes(18);
  // Stops the test here if the list is empty, since front() on an empty vector is undefined.
  ASSERT_EQ(triggers->size(), 1u);
  EXPECT_FLOAT_EQ(triggers->front().values[3], 1.0f);
}

}  // namespace
}  // namespace battle_test
