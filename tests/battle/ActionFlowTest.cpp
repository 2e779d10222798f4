/*
 * Runs combatants through complete actions and compares the battle's records, events and counters
 * with results worked out by hand. Most tests hold the turn loop with StartHeld and then run one
 * routine at a time; the tests of freezing and of dying in one's own turn use Start, since the
 * loop itself is under test there. A test keeps the CharacterData it made and finds the acting
 * combatant through its guid, so a guid that finds nothing shows that the combatant has left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BuffGuide.h"
#include "battle/CallbackType.h"
#include "battle/CounterGuide.h"
#include "battle/ParamGuide.h"
#include "battle/TargetGuide.h"
#include "core/StatGuide.h"
#include "tests/battle/ActionFixture.h"

namespace battle_test {
namespace {

using ActionFlowTest = ActionTest;

// The hit is 7 x 1.5 = 10.5, recorded as 11; the heal is 10 x 1.5 = 15 exactly. The turn loop is
// held, so the records hold nothing but the routine just run.
TEST_F(ActionFlowTest, ACriticalHitAndACriticalHealAreRoundedUp) {
  // Critical for certain, multiplier 1.5, no damage spread.
  const std::vector<AffixValue> lucky = {Chance(ChanceType::Crit, 2), Chance(ChanceType::healCrit, 2),
                                         Chance(ChanceType::CriticalStrikeDamage, 1.5f)};
  const auto knight = Fighter(kKnight, 7, lucky);
  const auto wolf = Fighter(kWolf, 0);
  BattleManager* battle = StartHeld({knight, wolf});
  ActorController* attacker = battle->GetActorByGuid(knight->guid);
  ActorController* target = battle->GetActorByGuid(wolf->guid);
  Run(attacker, attacker->AtkTargets(Only(target), 7, 1, {0, 2}, AtkType::Normal));
  ASSERT_EQ(battle->statistics->attackDataList.size(), 1u);
  EXPECT_EQ(battle->statistics->attackDataList[0]->Damage, 11);
  EXPECT_TRUE(battle->statistics->attackDataList[0]->IsCritical);

  // Nothing has hurt the knight, yet the record carries the full 15: it holds the amount of the
  // heal, not the HP regained.
  Run(attacker, attacker->HealingTargets(Only(attacker), 10, 1));
  ASSERT_EQ(battle->statistics->healDataList.size(), 1u);
  EXPECT_EQ(battle->statistics->healDataList[0]->HealAmount, 15);
  EXPECT_TRUE(battle->statistics->healDataList[0]->IsCritical);
}

// Three waves on two enemies make six records. The test separates what happens per hit, per target
// and per action.
TEST_F(ActionFlowTest, EveryWaveHitsEveryTargetUnderOneActionId) {
  const auto knight = Fighter(kKnight, 1);
  const auto wolf = Fighter(kWolf, 0);
  const auto boar = Fighter(kBoar, 0);
  BattleManager* battle = StartHeld({knight, wolf, boar});
  ActorController* attacker = battle->GetActorByGuid(knight->guid);
  int dealing = 0;
  std::vector<std::int64_t> attacked;
  int attackEnds = 0;
  battle->WhenActorDealingDmg.Subscribe([&](ActorController*) { ++dealing; });
  battle->WhenActorTakingAttacked.Subscribe([&](ActorController* a) { attacked.push_back(a->charData->guid); });
  battle->WhenActorAttackEnd.Subscribe([&](ActorController*) { ++attackEnds; });
  // Started directly instead of through Run, because the test has to look at the battle halfway
  // through the attack.
  const wf::RoutineHandle attack = attacker->StartRoutine(attacker->StartToAct(SkillData(kTripleStrike, 1),
                                                                               AtkType::Normal, {}));
  // The hop (0.1 s), then three waves 0.1 s apart before the attack ends.
  AdvanceSeconds(0.35f);
  // The attack ends at about 0.1 + 3 x 0.1 = 0.4 s, so it is still going at 0.35 s and over at
  // 0.45 s.
  EXPECT_EQ(attackEnds, 0);
  AdvanceSeconds(0.1f);
  EXPECT_EQ(attackEnds, 1);
  // The routine outlives the end of the attack; another second of frames lets it finish.
  StepFrames(60);
  EXPECT_FALSE(attack.IsRunning());

  const auto& hits = battle->statistics->attackDataList;
  ASSERT_EQ(hits.size(), 6u);
  // The shared Guid is what ties the six records together as one action.
  EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [&](const auto& h) { return h->Guid == hits[0]->Guid; }));
  EXPECT_EQ(Attacks(battle, {knight, wolf, boar}),
            (std::vector<std::string>{"0>1:0", "0>2:0", "0>1:0", "0>2:0", "0>1:0", "0>2:0"}));
  // Dealing damage is announced for each hit, 3 x 2 = 6 times, but being attacked only once per
  // target however many waves follow.
  EXPECT_EQ(dealing, 6);
  EXPECT_EQ(attacked, (std::vector<std::int64_t>{wolf->guid, boar->guid}));
  EXPECT_EQ(attacker->counter[I(CounterGuide::CachedExcessiveTgtNums)], 0);
}

TEST_F(ActionFlowTest, EachLogicPlaysItsSequenceWithTheSkillsValues) {
  // Skills of the logics the fixture has none of.
  enum : int { kBarrierByPower = 9, kStrikeAndPoison, kStrikeByTeam, kNoLogic };
  // Skills are looked up by position, as in Config().skills[kMend], so a skill's id must equal its
  // index. The new ids go on from kShieldSelf, 8, and the pushes must keep the order of the enum.
  std::vector<Skill>& skills = Config().skills;
  skills.push_back(MakeSkill(kBarrierByPower, TargetType::Friends, SkillType::Buff, 2,
                             {1, F(PropertyType::Power), 0.25f, F(BuffGuide::Barrier)}));
  // Deals Power 7 x 1 = 7 and then puts 3 Poison on the same enemy, which the table below lists as
  // one attack and one buff.
  skills.push_back(MakeSkill(kStrikeAndPoison, TargetType::Enemys, SkillType::Attack, 4,
                             {1, 1, F(PropertyType::Power), 1, 0, 2, 3, F(BuffGuide::Poison)}));
  skills.push_back(MakeSkill(kStrikeByTeam, TargetType::Enemys, SkillType::Attack, 6,
                             {1, 1, F(ParamGuide::TeammateNums), 5, 0, 2}));
  // No sequence belongs to logic 99. The action must still come to an end, or Run would fail, and
  // it must leave no record.
  skills.push_back(MakeSkill(kNoLogic, TargetType::Enemys, SkillType::Attack, 99, {1}));
  struct Case {
    int skill;
    // The log: fighters named 0 to 3 (the knight casts, the archer is its team-mate), others "?".
    std::string log;
  };
  // The knight's Power is 7, so the skills of Power x1 heal 7 and summon at level 7, and the taunt
  // makes 2 x 7 = 14 threat. In a buff entry the number before the x is the buff's id and the
  // number after it the count.
  const std::vector<Case> cases = {
      {kMend, "heal 0>0 7; heal 0>1 7"},
      {kPoisonCloud, "buff 0>2 3x2; buff 0>3 3x2"},
      {kTaunt, "other 0 14"},
      {kShieldSelf, "buff 0>0 1x5"},
      {kCallWolf, "summon 0 3 at 7"},
      {kBecomeBoar, "other 0 4"},
      // 0.25 x Power 7 = 1.75, rounded to 2.
      {kBarrierByPower, "buff 0>0 7x2"},
      {kStrikeAndPoison, "atk 0>2 7; buff 0>2 3x3"},
      // Two on the knight's side, times 5.
      {kStrikeByTeam, "atk 0>2 10"},
      {kNoLogic, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    // Made anew for each case, because an action can rewrite its CharacterData: turning into the
    // boar leaves the knight at level 7.
    const std::vector<std::shared_ptr<CharacterData>> fighters = {Fighter(kKnight, 7), Fighter(kArcher, 1),
                                                                  Fighter(kWolf, 1), Fighter(kBoar, 1)};
    BattleManager* battle = StartHeld(fighters);
    ActorController* caster = battle->GetActorByGuid(fighters[0]->guid);
    Run(caster, caster->StartToAct(SkillData(c.skill, 1), AtkType::Normal, {}));
    auto name = [&fighters](std::int64_t guid) {
      for (std::size_t i = 0; i < fighters.size(); ++i) {
        if (fighters[i]->guid == guid) return std::to_string(i);
      }
      return std::string("?");
    };
    // The lines are gathered by kind of record, not by time: attacks, heals, buffs, summons, then
    // the rest. A log such as "atk ...; buff ..." therefore doesn't show which came first.
    std::vector<std::string> lines;
    const CombatStatistics& log = *battle->statistics;
    for (const auto& a : log.attackDataList) {
      lines.push_back("atk " + name(a->AttackerId) + ">" + name(a->TargetId) + " " + std::to_string(a->Damage));
    }
    for (const auto& h : log.healDataList) {
      lines.push_back("heal " + name(h->HealerId) + ">" + name(h->TargetId) + " " + std::to_string(h->HealAmount));
    }
    for (const auto& b : log.buffDataList) {
      lines.push_back("buff " + name(b->CasterId) + ">" + name(b->TargetId) + " " + std::to_string(b->BuffId) + "x" +
                      std::to_string(b->Count));
    }
    for (const auto& m : log.summonDataList) {
      lines.push_back("summon " + name(m->CasterId) + " " + std::to_string(m->SummonId) + " at " +
                      std::to_string(static_cast<int>(m->Strength)));
    }
    for (const auto& o : log.otherDataList) {
      // Only the first value of the record is compared; at() throws if there is none.
      lines.push_back("other " + name(o->CasterId) + " " + std::to_string(static_cast<int>(o->Values.at(0))));
    }
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "; ") + line;
    EXPECT_EQ(joined, c.log);
    if (c.skill == kTaunt) {
      // Fighters 2 and 3 are the two enemies. A missing hate entry counts as 0 and fails the
      // comparison.
      for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(battle->GetActorByGuid(fighters[i]->guid)->hateDic.Find(fighters[0]->guid).value_or(0), 14);
      }
    }
    if (c.skill == kCallWolf) {
      EXPECT_EQ(caster->GetAllSummons().at(0)->charData->lv, 7);
    }
    if (c.skill == kBecomeBoar) {
      EXPECT_EQ(fighters[0]->lv, 7);
    }
    // The battle leaves the board's list before it is recovered, so the list holds no recovered
    // battle when the next case starts.
    std::erase(board.battles, battle);
    battle->Recover();
  }
}

// In each record the number after the colon is the kind of attack: 0 normal, 1 retaliation, 2
// combo.
TEST_F(ActionFlowTest, RetaliationsNeverAnswerRetaliationsAndOnlyNormalAttacksCombo) {
  // Both retaliate and combo whenever they may.
  const std::vector<AffixValue> eager = {Chance(ChanceType::Retaliate, 1), Chance(ChanceType::Combo, 2)};
  const auto knight = Fighter(kKnight, 1, eager);
  const auto wolf = Fighter(kWolf, 1, eager);
  BattleManager* battle = StartHeld({knight, wolf});
  ActorController* attacker = battle->GetActorByGuid(knight->guid);
  Run(attacker, attacker->StartToAct(SkillData(kBasic, 1), AtkType::Normal, {}));
  // The attack, its retaliation, the combo and the combo's retaliation; no retaliation of a
  // retaliation, no combo of a combo or of a retaliation.
  EXPECT_EQ(Attacks(battle, {knight, wolf}), (std::vector<std::string>{"0>1:0", "1>0:1", "0>1:2", "1>0:1"}));
}

TEST_F(ActionFlowTest, ADeadTargetIsSkippedAndCannotRetaliate) {
  const auto knight = Fighter(kKnight, 500);
  // The wolf would retaliate whenever it may, so an answer from the dead would show up as an extra
  // "1>0:1" record.
  const auto wolf = Fighter(kWolf, 0, {Chance(ChanceType::Retaliate, 1)});
  const auto boar = Fighter(kBoar, 0);
  BattleManager* battle = StartHeld({knight, wolf, boar});
  ActorController* attacker = battle->GetActorByGuid(knight->guid);
  battle->GetActorByGuid(boar->guid)->SetHpRate(1.0f);
  Run(attacker, attacker->StartToAct(SkillData(kTripleStrike, 1), AtkType::Normal, {}));
  // 500 kills the wolf in the first wave; the boar of 100 HP too.
  EXPECT_EQ(Attacks(battle, {knight, wolf, boar}), (std::vector<std::string>{"0>1:0", "0>2:0"}));
  // Its guid still enters the targets of every wave.
  EXPECT_EQ(std::count(attacker->preTargetGuids.begin(), attacker->preTargetGuids.end(), wolf->guid), 3);
}

TEST_F(ActionFlowTest, AFrozenCombatantLosesItsActionButEndsItsTurn) {
  const auto knight = Fighter(kKnight, 5);
  const auto wolf = Fighter(kWolf, 0);
  // The turn loop runs here, because the test is about a turn that passes without an action.
  BattleManager* battle = Start({knight, wolf});
  ActorController* frozen = battle->GetActorByGuid(knight->guid);
  frozen->AddBuff(I(BuffGuide::Freeze), 1, false);
  std::vector<ActorController*> turnEnds;
  battle->WhenActorTurnEnd.Subscribe([&](ActorController* a) { turnEnds.push_back(a); });
  // 0.25 s step wait, 1 s gauge, 0.5 s frozen.
  AdvanceSeconds(1.9f);
  // The frozen turn is over after 0.25 + 1 + 0.5 = 1.75 s. The next step begins with another wait
  // of 0.25 s, up to 2 s, so at 1.9 s the wolf can't have struck yet.
  EXPECT_TRUE(battle->statistics->attackDataList.empty());
  ASSERT_FALSE(turnEnds.empty());
  EXPECT_EQ(turnEnds.front(), frozen);
  // The lost turn is counted like any other.
  EXPECT_EQ(frozen->counter[I(CounterGuide::Rounds)], 2);
  EXPECT_EQ(frozen->distance(), 0.0f);
}

// A death in the middle of a turn could leave the loop with no next step, or with two running side
// by side. The first would show as too few turn ends, the second as turn ends too close together.
TEST_F(ActionFlowTest, DyingDuringOnesOwnTurnStartsExactlyOneNextStep) {
  struct Case {
    const char* how;
    std::vector<AffixValue> doomed, wolf;
  };
  const std::vector<Case> cases = {
      // Its own trigger kills it at the end of its first turn.
      {"at its turn end",
       {AffixValue(16, {F(CallbackType::EndOfTurn), F(TargetGuide::Self), 1000, 1, 2})},
       {}},
      // The wolf answers its first attack with a deadly retaliation.
      {"in its attack", {}, {Chance(ChanceType::Retaliate, 1), AffixValue(0, {1000, F(PropertyType::Power)})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const auto doomed = Fighter(kKnight, 1, c.doomed);
    // The huge MaxHP keeps the archer standing against a wolf that hits for 1000, so the knight's
    // side is not beaten when the knight dies and the loop has to go on.
    const auto archer = Fighter(kArcher, 0, {AffixValue(0, {100000, F(PropertyType::MaxHP)})});
    const auto wolf = Fighter(kWolf, 0, c.wolf);
    BattleManager* battle = Start({doomed, archer, wolf});
    // Turn ends are noted as frame numbers, so that the gaps between them can be compared exactly.
    std::vector<int> turnEndFrames;
    int frame = 0;
    battle->WhenActorTurnEnd.Subscribe([&](ActorController*) { turnEndFrames.push_back(frame); });
    // Twelve seconds of battle at 60 frames a second.
    for (; frame < 60 * 12; ++frame) StepFrames(1);
    // A dead combatant can no longer be found by its guid.
    EXPECT_EQ(battle->GetActorByGuid(doomed->guid), nullptr);
    EXPECT_FALSE(EndingOf(battle).ended);
    // The battle goes on, one turn at a time: each step begins with its own 0.25 s wait.
    ASSERT_GT(turnEndFrames.size(), 4u);
    // 0.25 s is 15 frames. Two steps running at once would end turns closer together than that.
    for (std::size_t i = 1; i < turnEndFrames.size(); ++i) EXPECT_GE(turnEndFrames[i] - turnEndFrames[i - 1], 15);
    // The subscriber refers to this pass's frame and turnEndFrames, so the battle must not go on
    // running after the pass.
    std::erase(board.battles, battle);
    battle->Recover();
  }
}

TEST_F(ActionFlowTest, TargetsFollowHateHpAndTheSkillsSide) {
  const auto knight = Fighter(kKnight, 1);
  const auto archer = Fighter(kArcher, 1);
  const auto wolf = Fighter(kWolf, 1);
  const auto boar = Fighter(kBoar, 1);
  // The same card as the first wolf, so the targets are compared by guid: the card's id would not
  // tell the two apart.
  const auto third = BattleTest::Fighter(kWolf);
  BattleManager* battle = StartHeld({knight, archer, wolf, boar, third});
  ActorController* attacker = battle->GetActorByGuid(knight->guid);
  const Skill& strike = Config().skills[kTripleStrike];
  auto guids = [](const std::vector<ActorController*>& actors) {
    std::vector<std::int64_t> ids;
    for (const ActorController* a : actors) ids.push_back(a->charData->guid);
    return ids;
  };
  // No hate yet: the first two of the opposing row.
  EXPECT_EQ(guids(attacker->GetTargetsBySkill(strike, 2)), (std::vector<std::int64_t>{wolf->guid, boar->guid}));
  // The third hit the attacker hard: it comes first.
  Hit(battle, battle->GetActorByGuid(third->guid), attacker, 30);
  // Hate decides the first place; the second goes to the next in row order, the wolf, since
  // neither it nor the boar has hurt the attacker.
  EXPECT_EQ(guids(attacker->GetTargetsBySkill(strike, 2)), (std::vector<std::int64_t>{third->guid, wolf->guid}));
  // A heal picks the lowest HP rate of its own side, possibly the healer.
  battle->GetActorByGuid(archer->guid)->SetHpRate(0.5f);
  // The knight has lost HP to the hit of 30 as well, but its rate is still above the archer's 0.5.
  // At 0.4, below, the healer itself becomes the lowest.
  EXPECT_EQ(guids(attacker->GetTargetsBySkill(Config().skills[kMend], 1)), (std::vector<std::int64_t>{archer->guid}));
  attacker->SetHpRate(0.4f);
  EXPECT_EQ(guids(attacker->GetTargetsBySkill(Config().skills[kMend], 1)), (std::vector<std::int64_t>{knight->guid}));
  // All: everyone, the user included; amount does not apply.
  Skill all = strike;
  // The change is made to a copy, so the configured strike keeps its own target type for the last
  // check.
  all.targetType = I(TargetType::All);
  // One target is asked for and all five fighters come back.
  EXPECT_EQ(attacker->GetTargetsBySkill(all, 1).size(), 5u);
  EXPECT_TRUE(attacker->GetTargetsBySkill(strike, 0).empty());
}

TEST_F(ActionFlowTest, EqualScoresKeepTheSkillListOrderAndEnemiesDrawAtRandom) {
  auto knight = Fighter(kKnight, 1);
  // The triple strike and the basic attack get the same priority, so only their order in this list
  // can decide between them.
  knight->skillDatas = {SkillData(kTripleStrike, 1), SkillData(kBasic, 1), SkillData(kSlow, 1)};
  Config().skills[kTripleStrike].priorityValue = 5;
  Config().skills[kBasic].priorityValue = 5;
  auto wolf = Fighter(kWolf, 1);
  wolf->skillDatas = {SkillData(kBasic, 1), SkillData(kTripleStrike, 1)};
  BattleManager* battle = StartHeld({knight, wolf});
  EXPECT_EQ(battle->GetActorByGuid(knight->guid)->GetSkillDataToBattle().id, kTripleStrike);
  // No enabled skill: the basic attack.
  for (SkillData& skill : knight->skillDatas) skill.enable = false;
  // The skills were switched off after the battle had started, on the CharacterData it was given,
  // and the choice follows at once.
  EXPECT_EQ(battle->GetActorByGuid(knight->guid)->GetSkillDataToBattle().id, kBasic);
  std::vector<int> drawn;
  // If both skills are equally likely, 20 draws miss one of them about once in 520,000 runs.
  for (int i = 0; i < 20; ++i) drawn.push_back(battle->GetActorByGuid(wolf->guid)->GetSkillDataToBattle().id);
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), kBasic), 0);
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), kTripleStrike), 0);
}

TEST_F(ActionFlowTest, ADefenseSkillIsChosenOnlyWhileSomeoneTargetsTheOwner) {
  auto knight = Fighter(kKnight, 1);
  knight->skillDatas = {SkillData(kBasic, 1), SkillData(kShieldSelf, 1)};
  // 7 lies between the shield's plain priority of 5 and the 10 it scores once its owner is a
  // target, so the choice changes with the wolf's hate and nothing else.
  Config().skills[kBasic].priorityValue = 7;
  Config().skills[kShieldSelf].priorityValue = 5;
  const auto wolf = Fighter(kWolf, 1);
  BattleManager* battle = StartHeld({knight, wolf});
  ActorController* owner = battle->GetActorByGuid(knight->guid);
  EXPECT_EQ(owner->GetSkillDataToBattle().id, kBasic);
  // The wolf's hate now points at the knight.
  Hit(battle, owner, battle->GetActorByGuid(wolf->guid), 10);
  EXPECT_EQ(owner->GetSkillDataToBattle().id, kShieldSelf);
  // Two choices have been made and the cache still holds two entries: it is filled anew for each
  // choice, not added to.
  EXPECT_EQ(owner->battleAI.skillPriorityCache.size(), 2u);
  EXPECT_EQ(owner->battleAI.skillPriorityCache[1].second, 10.0f);
}

// The counter goes 6, 5, 4, then 4 + 6 = 10 with the second change, then 9, and the form ends at
// 0.
TEST_F(ActionFlowTest, AFormLastsItsTurnsAndASecondChangeLengthensIt) {
  const auto knight = Fighter(kKnight, 3);
  // Set to a level that differs from the first form's 3, so that the return to it at the end can
  // be seen.
  knight->lv = 2;
  BattleManager* battle = StartHeld({knight, Fighter(kWolf, 0)});
  ActorController* actor = battle->GetActorByGuid(knight->guid);
  Run(actor, actor->ChangeForm(kBoar, 3.0f));
  EXPECT_TRUE(actor->isChangeForm);
  EXPECT_EQ(knight->id, kBoar);
  EXPECT_EQ(knight->lv, 3);
  EXPECT_EQ(actor->counter[I(CounterGuide::ChangeFormDur)], 6);
  actor->UpdateChangeFormDur(-1, false);
  EXPECT_EQ(actor->counter[I(CounterGuide::ChangeFormDur)], 5);
  actor->UpdateChangeFormDur(-1, false);
  Run(actor, actor->ChangeForm(kArcher, 2.0f));
  // The 4 turns left of the first form are kept, and the second adds its own 6.
  EXPECT_EQ(actor->counter[I(CounterGuide::ChangeFormDur)], 10);
  EXPECT_EQ(knight->id, kArcher);
  actor->UpdateChangeFormDur(-1, false);
  EXPECT_EQ(actor->counter[I(CounterGuide::ChangeFormDur)], 9);
  // The form's skills are chosen from; its end restores the character.
  EXPECT_EQ(actor->changeFormSkillDatas.size(), 1u);
  actor->UpdateChangeFormDur(-9, false);
  EXPECT_FALSE(actor->isChangeForm);
  // The end leads back to the knight from before the first change, not to the boar in between.
  EXPECT_EQ(knight->id, kKnight);
  EXPECT_EQ(knight->lv, 2);
}

TEST_F(ActionFlowTest, ASummonAtTheLimitDismissesTheOldestAndAFullRowGetsNone) {
  const auto knight = Fighter(kKnight, 2);
  BattleManager* battle = StartHeld({knight, Fighter(kWolf, 0)});
  ActorController* summoner = battle->GetActorByGuid(knight->guid);
  Run(summoner, summoner->SummonFriend(kWolf, 2.4f, kBoar));
  ASSERT_EQ(summoner->GetAllSummons().size(), 1u);
  ActorController* first = summoner->GetAllSummons()[0];
  // A strength of 2.4 gives a summon of level 2.
  EXPECT_EQ(first->charData->lv, 2);
  // The wolf's card is an enemy's in these tests, but a summon takes its summoner's side.
  EXPECT_EQ(first->charData->type, knight->type);
  EXPECT_EQ(first->counter[I(CounterGuide::SummonDur)], 5);
  // Copied now, because the next summon dismisses this one and its pointer must not be used after
  // that.
  const std::int64_t firstGuid = first->charData->guid;
  Run(summoner, summoner->SummonFriend(kWolf, 1.0f, kBoar));
  ASSERT_EQ(summoner->GetAllSummons().size(), 1u);
  EXPECT_NE(summoner->GetAllSummons()[0]->charData->guid, firstGuid);
  EXPECT_EQ(battle->GetActorByGuid(firstGuid), nullptr);
  // The summon's turns run out at its turn ends.
  ActorController* second = summoner->GetAllSummons()[0];
  // Four of the five turns pass and the summon is still there; the fifth sends it away.
  for (int turn = 0; turn < 4; ++turn) second->UpdateSummonDur(-1);
  EXPECT_EQ(summoner->GetAllSummons().size(), 1u);
  second->UpdateSummonDur(-1);
  EXPECT_TRUE(summoner->GetAllSummons().empty());
  // Neither the dismissal nor the end of its turns counts as a death.
  EXPECT_TRUE(battle->deathChars.empty());

  // A row full of others: the summon is recorded, finds no place, and the sequence goes on.
  battle->xLimit = static_cast<int>(battle->players.size());
  int summonedEnds = 0;
  battle->WhenActorSummonedEnd.Subscribe([&](ActorController*) { ++summonedEnds; });
  const std::size_t records = battle->statistics->summonDataList.size();
  Run(summoner, summoner->SummonFriend(kWolf, 1.0f, kBoar));
  EXPECT_TRUE(summoner->GetAllSummons().empty());
  EXPECT_EQ(battle->statistics->summonDataList.size(), records + 1);
  // The end of the summoning is announced even though nobody came, so whatever waits for the event
  // is not left waiting.
  EXPECT_EQ(summonedEnds, 1);
}

// The limiting case of the duration: 5 - 5 = 0 turns. The summon must be gone by the end of the
// sequence, and the sequence must not stall on it.
TEST_F(ActionFlowTest, ASummonGivenNoTurnsLeavesAtOnceAndTheSequenceGoesOn) {
  // The summoner's SumDur stat brings the summon's 5 turns down to 0.
  const auto knight = Fighter(kKnight, 2, {AffixValue(6, {-5, F(StatGuide::SumDur)})});
  BattleManager* battle = StartHeld({knight, Fighter(kWolf, 0)});
  ActorController* summoner = battle->GetActorByGuid(knight->guid);
  int summonedEnds = 0;
  battle->WhenActorSummonedEnd.Subscribe([&](ActorController*) { ++summonedEnds; });
  Run(summoner, summoner->SummonFriend(kWolf, 2.0f, kBoar));
  // The summoning is still recorded, though nobody stays behind.
  EXPECT_EQ(battle->statistics->summonDataList.size(), 1u);
  EXPECT_TRUE(summoner->GetAllSummons().empty());
  // Only the knight is left in the row, so the summon holds no place that a later one would need.
  EXPECT_EQ(battle->players.size(), 1u);
  EXPECT_TRUE(battle->deathChars.empty()) << "leaving at once is no death";
  EXPECT_EQ(summonedEnds, 1);
}

}  // namespace
}  // namespace battle_test
