/*
 * Runs real battles with fighters whose affixes respond to battle moments, then reads what those
 * affixes left behind. The first test gives each fighter a marking affix per moment and compares
 * the marks, in order, with what an event should raise for each of the four. The others use
 * affixes that give buffs, and check whom they reach, which value lists are accepted, how scaled
 * amounts round and that chains of answers end. A battle that has not ended is taken off the
 * board's list and recovered before the next case starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/BuffGuide.h"
#include "battle/CallbackType.h"
#include "battle/ParamGuide.h"
#include "battle/TargetGuide.h"
#include "tests/battle/ActionFixture.h"

namespace battle_test {
namespace {

using CB = CallbackType;
// Marks are made for the moments numbered 0 to 26; one numbered higher would go unseen by these
// tests.
constexpr int kMoments = 27;

// Every moment leaves a mark when it runs for a combatant: a permanent Psychic affix of value
// moment + 1. Permanent affixes go to the character's buffs, which outlive the combatant, so
// the marks of one that died can still be read in the order they were made.
std::vector<AffixValue> Marks() {
  std::vector<AffixValue> marks;
  for (int m = 0; m < kMoments; ++m) {
    marks.emplace_back(13, std::vector<float>{static_cast<float>(m), F(TargetGuide::Self), static_cast<float>(m + 1),
                                              F(PropertyType::Psychic)});
  }
  return marks;
}

// Turns the marks added from index `from` on back into moments, oldest first. Only an id 0 affix
// with two values, the second Psychic, is a mark, so the wolf's extra MaxHP is passed over. A
// first value of 1 means moment 0, undoing the + 1 made in Marks.
std::vector<int> Marked(const CharacterData& data, std::size_t from) {
  std::vector<int> moments;
  for (std::size_t i = from; i < data.buffs.size(); ++i) {
    const AffixValue& a = data.buffs[i];
    if (a.id == 0 && a.values.size() == 2 && a.values[1] == F(PropertyType::Psychic)) {
      moments.push_back(static_cast<int>(a.values[0]) - 1);
    }
  }
  return moments;
}

std::vector<int> Moments(std::initializer_list<CB> list) {
  std::vector<int> moments;
  for (CB m : list) moments.push_back(I(m));
  return moments;
}

using TriggerMomentTest = ActionTest;

// Two on each side; the wolf, first of the enemy row, takes the attacks.
struct Scene {
  BattleManager* battle = nullptr;
  ActorController* knight = nullptr;
  ActorController* archer = nullptr;
  ActorController* wolf = nullptr;
  ActorController* boar = nullptr;
};

// One event and the moments it must raise for each fighter. The lists are compared whole, so order
// and repeats matter, and an empty list means that fighter must gain no mark at all.
struct MomentCase {
  const char* what;
  std::function<void(const Scene&)> play;
  std::vector<int> knight, archer, wolf, boar;
};

TEST_F(TriggerMomentTest, EachEventRunsTheMomentsItMeansForWhomItConcerns) {
  const std::vector<MomentCase> cases = {
      {"a normal attack of one hit",
       [this](const Scene& s) {
         // StartToAct covers the whole action, so EndOfAction closes the knight's list; the cases
         // that call AtkTargets directly end without it. EveryThreeDmg and EveryThreeAttack
         // already come with the first hit and the first attack.
         Run(s.knight, s.knight->StartToAct(SkillData(kBasic, 1), AtkType::Normal, {}));
       },
       Moments({CB::DealingDmg, CB::EveryThreeDmg, CB::AfterDealingMeleeDamage, CB::AttackEnd, CB::EveryThreeAttack,
                CB::EndOfAction}),
       {},
       Moments({CB::TakingDmg, CB::TakingDmgFromMelee, CB::TakingAtked}),
       {}},
      {"three ranged waves on one target",
       [this](const Scene& s) {
         // Each wave raises its own DealingDmg and TakingDmg, but AttackEnd and TakingAtked come
         // once, after the last wave. The moments for three hits join in with the third wave, on
         // both sides, and EveryThreeDmg does not come again after the first.
         Run(s.knight, s.knight->AtkTargets(Only(s.wolf), 1, 3, {1, 3}, AtkType::Normal));
       },
       Moments({CB::DealingDmg, CB::EveryThreeDmg, CB::DealingDmg, CB::DealingDmg, CB::DmgSameEnemyThreeTimes,
                CB::AttackEnd, CB::EveryThreeAttack}),
       {},
       Moments({CB::TakingDmg, CB::TakingDmgFromRemote, CB::TakingDmg, CB::TakingDmgFromRemote, CB::TakingDmg,
                CB::TakingDmgThreeTimes, CB::TakingDmgThreeTimesBySameEnemy, CB::TakingDmgFromRemote,
                CB::TakingAtked}),
       {}},
      {"a hit a barrier blocks",
       [this](const Scene& s) {
         // AddBuff on the actor raises no ReceiveBuff, so the wolf's list holds only what the
         // attack did. The knight still counts as dealing damage, while the wolf is attacked
         // without taking any.
         s.wolf->AddBuff(I(BuffGuide::Barrier), 1, false);
         Run(s.knight, s.knight->AtkTargets(Only(s.wolf), 1, 1, {0, 2}, AtkType::Normal));
       },
       Moments({CB::DealingDmg, CB::EveryThreeDmg, CB::AfterDealingMeleeDamage, CB::AttackEnd, CB::EveryThreeAttack}),
       {},
       Moments({CB::TakingAtked}),
       {}},
      {"a killing hit",
       [this](const Scene& s) {
         Run(s.knight, s.knight->AtkTargets(Only(s.wolf), 5000, 1, {0, 2}, AtkType::Normal));
       },
       Moments({CB::DealingDmg, CB::EveryThreeDmg, CB::KillingTgt, CB::AfterDealing100Dmg, CB::AfterDealingMeleeDamage,
                CB::AttackEnd, CB::EveryThreeAttack}),
       {},
       // Its team-mates' moment comes before its own death's, and its last wave finds it gone.
       Moments({CB::TakingDmg, CB::TakingDmgFromMelee, CB::TeamMatesDeath, CB::Death}),
       Moments({CB::TeamMatesDeath})},
      {"250 damage, then 1",
       [this](const Scene& s) {
         // The wolf's extra 900 MaxHP lets it outlive both hits. AfterDealing100Dmg comes once for
         // the 250, not twice, and again for the 1, so it does not depend on the size of the
         // single hit.
         Run(s.knight, s.knight->AtkTargets(Only(s.wolf), 250, 1, {0, 2}, AtkType::Normal));
         Run(s.knight, s.knight->AtkTargets(Only(s.wolf), 1, 1, {0, 2}, AtkType::Normal));
       },
       Moments({CB::DealingDmg, CB::EveryThreeDmg, CB::AfterDealing100Dmg, CB::AfterDealingMeleeDamage, CB::AttackEnd,
                CB::EveryThreeAttack, CB::DealingDmg, CB::AfterDealing100Dmg, CB::AfterDealingMeleeDamage,
                CB::AttackEnd}),
       {},
       Moments({CB::TakingDmg, CB::TakingDmgFromMelee, CB::TakingAtked, CB::TakingDmg, CB::TakingDmgFromMelee,
                CB::TakingAtked}),
       {}},
      {"two affix hits, then an attack",
       [this](const Scene& s) {
         // The archer deals these two hits yet gains no mark. The knight's hit is the third one
         // taken, but not the third from the same enemy, so TakingDmgThreeTimesBySameEnemy stays
         // out.
         s.wolf->TakeDamageFromAffix(s.archer, 5, {0, 2});
         s.wolf->TakeDamageFromAffix(s.archer, 5, {0, 2});
         Run(s.knight, s.knight->AtkTargets(Only(s.wolf), 1, 1, {0, 2}, AtkType::Normal));
       },
       Moments({CB::DealingDmg, CB::EveryThreeDmg, CB::AfterDealingMeleeDamage, CB::AttackEnd, CB::EveryThreeAttack}),
       {},
       // The affix hits raise nothing of their own but are the first two of three hits taken.
       Moments({CB::TakingDmg, CB::TakingDmgThreeTimes, CB::TakingDmgFromMelee, CB::TakingAtked}),
       {}},
      {"a heal",
       [this](const Scene& s) { Run(s.knight, s.knight->HealingTargets(Only(s.archer), 5, 1)); },
       Moments({CB::HealingEnd}),
       Moments({CB::ReceiveHealth}),
       {},
       {}},
      {"a buff",
       [this](const Scene& s) {
         Run(s.knight, s.knight->AddBuffToTgs(Only(s.archer), 1, I(BuffGuide::Poison)));
       },
       Moments({CB::AddBuffEnd}),
       Moments({CB::ReceiveBuff}),
       {},
       {}},
      {"a summon",
       [this](const Scene& s) { Run(s.knight, s.knight->SummonFriend(kWolf, 1.0f, kBoar)); },
       Moments({CB::SummonedEnd}),
       {},
       {},
       {}},
      {"three turn ends",
       [](const Scene& s) {
         // Stopping the battle's routines after each turn end keeps play from moving on by itself,
         // so the marks come from these three calls alone. EveryThreeTurn follows the third one.
         for (int turn = 0; turn < 3; ++turn) {
           s.knight->TurnEnd();
           s.battle->StopAllRoutines();
         }
       },
       Moments({CB::EndOfTurn, CB::EndOfTurn, CB::EndOfTurn, CB::EveryThreeTurn}),
       {},
       {},
       {}},
      {"the last enemy falls and the battle ends",
       [this](const Scene& s) {
         // The boar gets TeamMatesDeath twice: once when the wolf falls and once with its own
         // fall, since the falling fighter is told as well. The fallen get no BtEnd.
         Hit(s.battle, s.knight, s.wolf, 5000);
         Hit(s.battle, s.knight, s.boar, 5000);
         EXPECT_TRUE(s.battle->IsBattleEnd());
       },
       Moments({CB::BtEnd}),
       Moments({CB::BtEnd}),
       Moments({CB::TakingDmg, CB::TakingDmgFromMelee, CB::TeamMatesDeath, CB::Death}),
       Moments({CB::TeamMatesDeath, CB::TakingDmg, CB::TakingDmgFromMelee, CB::TeamMatesDeath, CB::Death})},
  };
  for (const MomentCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto knight = Fighter(kKnight, 1, Marks());
    auto archer = Fighter(kArcher, 1, Marks());
    auto wolf = Fighter(kWolf, 1, Marks());
    // Without this the 250 damage case could kill the wolf and raise the moments of a death
    // instead.
    wolf->buffs.emplace_back(0, std::vector<float>{900, F(PropertyType::MaxHP)});
    auto boar = Fighter(kBoar, 1, Marks());
    Scene scene;
    scene.battle = StartHeld({knight, archer, wolf, boar});
    scene.knight = scene.battle->GetActorByGuid(knight->guid);
    scene.archer = scene.battle->GetActorByGuid(archer->guid);
    scene.wolf = scene.battle->GetActorByGuid(wolf->guid);
    scene.boar = scene.battle->GetActorByGuid(boar->guid);
    for (const auto& data : {knight, archer, wolf, boar}) {
      ASSERT_EQ(Marked(*data, 0), Moments({CB::BtStart}));
    }
    // Starting the battle has already left one BtStart mark on each fighter, so the comparison
    // begins behind what is there now.
    const std::vector<std::size_t> started = {knight->buffs.size(), archer->buffs.size(), wolf->buffs.size(),
                                              boar->buffs.size()};
    c.play(scene);
    EXPECT_EQ(Marked(*knight, started[0]), c.knight);
    EXPECT_EQ(Marked(*archer, started[1]), c.archer);
    EXPECT_EQ(Marked(*wolf, started[2]), c.wolf);
    EXPECT_EQ(Marked(*boar, started[3]), c.boar);
    if (!EndingOf(scene.battle).ended) {
      // The battle leaves the board's list before it is recovered, so the list does not keep a
      // battle that is no longer running.
      std::erase(board.battles, scene.battle);
      scene.battle->Recover();
    }
  }
}

TEST_F(TriggerMomentTest, ATriggerReachesTheTargetsItNames) {
  struct Reach {
    TargetGuide guide;
    // Who may gain the Barrier, and how many of them do.
    std::vector<int> pool;
    // The Barrier stacks held by the whole pool together; as the trigger gives one stack to each
    // target, this is the number of targets reached.
    std::size_t count;
  };
  // 0 the owner (knight), 1 its team-mate (archer), 2 and 3 the enemies.
  const std::vector<Reach> cases = {
      {TargetGuide::Self, {0}, 1},
      {TargetGuide::Target, {}, 0},
      {TargetGuide::AllEnemys, {2, 3}, 2},
      {TargetGuide::AllTeamMates, {0, 1}, 2},
      {TargetGuide::RandomEnemy, {2, 3}, 1},
      {TargetGuide::RandomTeamMate, {0, 1}, 1},
      {TargetGuide::Attacker, {}, 0},
      {TargetGuide::OtherTeamMates, {1}, 1},
      {TargetGuide::OtherTeamMatesHasBuff4, {}, 0},
      {static_cast<TargetGuide>(11), {}, 0},
  };
  for (const Reach& c : cases) {
    SCOPED_TRACE(I(c.guide));
    // The values are the moment, the target guide, the amount and the buff: at battle start, one
    // Barrier for whomever the guide names.
    const AffixValue trigger(10, {F(CB::BtStart), F(c.guide), 1, F(BuffGuide::Barrier)});
    const std::vector<std::shared_ptr<CharacterData>> fighters = {Fighter(kKnight, 1, {trigger}), Fighter(kArcher, 1),
                                                                  Fighter(kWolf, 1), Fighter(kBoar, 1)};
    BattleManager* battle = StartHeld(fighters);
    std::size_t inPool = 0;
    for (int i = 0; i < 4; ++i) {
      const int held = battle->GetActorByGuid(fighters[static_cast<std::size_t>(i)]->guid)
                           ->buffManager.GetBuffAmount(I(BuffGuide::Barrier));
      const bool mayHold = std::find(c.pool.begin(), c.pool.end(), i) != c.pool.end();
      if (mayHold) {
        // For the random guides either pool member may be picked, so only the sum is fixed. The
        // owner is in the pool of AllTeamMates and RandomTeamMate, but not in that of
        // OtherTeamMates.
        inPool += static_cast<std::size_t>(held);
      } else {
        EXPECT_EQ(held, 0) << "fighter " << i;
      }
    }
    EXPECT_EQ(inPool, c.count);
    std::erase(board.battles, battle);
    battle->Recover();
  }
}

// Affix 10 takes exactly four values, so the lists of three and five do nothing. The RandomEnemy
// one has the right length but finds nobody, as the knight fights alone. Only the last runs and
// gives 2 Shield.
TEST_F(TriggerMomentTest, OnlyTriggersOfTheirKindsLengthRunAndAnEmptySideHasNoRandomEnemy) {
  const std::vector<AffixValue> affixes = {
      AffixValue(10, {F(CB::BtStart), F(TargetGuide::Self), 1}),
      AffixValue(10, {F(CB::BtStart), F(TargetGuide::Self), 1, F(BuffGuide::Barrier), 0}),
      AffixValue(10, {F(CB::BtStart), F(TargetGuide::RandomEnemy), 1, F(BuffGuide::Barrier)}),
      AffixValue(10, {F(CB::BtStart), F(TargetGuide::Self), 2, F(BuffGuide::Shield)}),
  };
  const auto knight = Fighter(kKnight, 1, affixes);
  BattleManager* battle = StartHeld({knight});
  const ActorController* alone = battle->GetActorByGuid(knight->guid);
  EXPECT_EQ(alone->buffManager.GetBuffAmount(I(BuffGuide::Barrier)), 0);
  EXPECT_EQ(alone->buffManager.GetBuffAmount(I(BuffGuide::Shield)), 2);
  // A trigger that does not run, or finds no target, leaves no record either.
  EXPECT_EQ(battle->statistics->buffDataList.size(), 1u);
}

TEST_F(TriggerMomentTest, AScaledBuffRoundsHalvesToEvenAndGivesAtLeastOneStack) {
  // Barrier amounting to half the Shield held, at the owner's turn end.
  const AffixValue trigger(14, {F(CB::EndOfTurn), F(TargetGuide::Self), F(ParamGuide::ShieldNums), 0.5f,
                                F(BuffGuide::Barrier)});
  // Half of 5 is 2.5 and rounds down to 2, while half of 7 is 3.5 and rounds up to 4: a half goes
  // to the even neighbour. With no Shield the result would be 0 and is raised to 1.
  const std::vector<std::pair<int, int>> shieldToBarrier = {{5, 2}, {0, 1}, {7, 4}, {3, 2}, {10, 5}};
  for (const auto& [shield, barrier] : shieldToBarrier) {
    SCOPED_TRACE(shield);
    const auto knight = Fighter(kKnight, 1, {trigger});
    BattleManager* battle = StartHeld({knight, Fighter(kWolf, 1)});
    ActorController* owner = battle->GetActorByGuid(knight->guid);
    owner->AddBuff(I(BuffGuide::Shield), shield, false);
    // The turn end is raised by hand once the Shield is in place, so the trigger reads the amount
    // just given.
    battle->WhenActorTurnEnd.Raise(owner);
    EXPECT_EQ(owner->buffManager.GetBuffAmount(I(BuffGuide::Barrier)), barrier);
    std::erase(board.battles, battle);
    battle->Recover();
  }
}

TEST_F(TriggerMomentTest, TriggersAnsweringEachOtherStopInsteadOfNestingForever) {
  // Each buff received gives another: to the owner itself, or to the other side, which answers.
  const std::vector<std::pair<TargetGuide, TargetGuide>> echoes = {{TargetGuide::Self, TargetGuide::Self},
                                                                   {TargetGuide::AllEnemys, TargetGuide::AllEnemys}};
  // With Self the knight keeps answering its own buffs and the wolf never receives one. With
  // AllEnemys the knight's Shield gives the wolf a Barrier, whose answer gives the knight one, and
  // so on.
  for (const auto& [knightAims, wolfAims] : echoes) {
    SCOPED_TRACE(I(knightAims));
    const auto knight =
        Fighter(kKnight, 1, {AffixValue(10, {F(CB::ReceiveBuff), F(knightAims), 1, F(BuffGuide::Barrier)})});
    const auto wolf = Fighter(kWolf, 1, {AffixValue(10, {F(CB::ReceiveBuff), F(wolfAims), 1, F(BuffGuide::Barrier)})});
    BattleManager* battle = StartHeld({knight, wolf});
    ActorController* owner = battle->GetActorByGuid(knight->guid);
    owner->AddBuffFromAffix(owner, I(BuffGuide::Shield), 1);
    const std::size_t once = battle->statistics->buffDataList.size();
    // More than two records show that answers were themselves answered; fewer than 100 show that
    // the chain was cut off.
    EXPECT_GT(once, 2u);
    EXPECT_LT(once, 100u);
    // A later buff echoes as far again: the stop leaves nothing behind.
    owner->AddBuffFromAffix(owner, I(BuffGuide::Shield), 1);
    EXPECT_EQ(battle->statistics->buffDataList.size(), 2 * once);
    std::erase(board.battles, battle);
    battle->Recover();
  }
}

}  // namespace
}  // namespace battle_test
