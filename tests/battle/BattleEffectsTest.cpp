// What a battle shows: the skill's effects on its targets, the numbers over the combatants
// (damage, critical hits, heals, "miss"), buff and chance icons, the link lines between the
// carriers of DamageLink; and that showing all of it never changes the battle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/Link.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/EffectManager.h"
#include "presentation/GameLabel.h"
#include "presentation/ParticleCallBack.h"
#include "presentation/VFXType.h"
#include "presentation/WavyLine.h"
#include "tests/battle/ActionFixture.h"

namespace battle_test {
namespace {

// Adds an effect layer to the action tests. The checks read the scene itself: active children of
// the effect layer and of ui->gameInfoParent are what counts as shown.
class BattleEffectsTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    ASSERT_TRUE(UseShippedCatalog());
    effects = EffectManager::CreateInScene(*ui, false);
    effects->Init();
    // The templates arrive over some frames, so wait until there is one for each VFXType. The cap
    // of five frames turns a missing template into a failed assertion below instead of an endless
    // loop.
    for (int i = 0; i < 5 && effects->vfxPfbDic.size() < static_cast<std::size_t>(kVFXTypeCount); ++i) StepFrames(1);
    ASSERT_EQ(effects->vfxPfbDic.size(), static_cast<std::size_t>(kVFXTypeCount));
  }

  struct Label {
    std::string text;
    wf::Vec3 at;
    GameLabelType type;
    bool operator<(const Label& o) const { return text < o.text; }
  };
  // Everything that showed while a routine ran, frame by frame.
  struct Seen {
    // A set, so an effect type played on several frames or by several objects counts once.
    std::set<VFXType> effects;
    std::vector<Label> labels;
  };

  // Takes a snapshot of one frame. The caller keeps `counted` across frames, so a label that stays
  // up for many frames is noted once, by its address.
  void Collect(Seen& seen, std::set<const GameLabel*>& counted) const {
    for (wf::GameObject* child : effects->GetGameObject()->GetChildren()) {
      const ParticleCallBack* callBack = child->GetComponent<ParticleCallBack>();
      if (child->IsActiveSelf() && callBack != nullptr) seen.effects.insert(callBack->vfxType);
    }
    for (wf::GameObject* child : ui->gameInfoParent->GetChildren()) {
      const GameLabel* label = child->GetComponent<GameLabel>();
      // The order of the tests matters: an inactive label is skipped before the insert, so it can
      // still be noted on the later frame when it appears.
      if (!child->IsActiveSelf() || label == nullptr || !counted.insert(label).second) continue;
      // Stores sourcePos rather than the position of the label's transform, so the place can be
      // compared after the routine has ended, wherever the label is by then.
      seen.labels.push_back({label->text->GetText(), label->sourcePos, label->labelType});
    }
  }

  // Runs the routine to its end, noting every effect and label that appears.
  Seen Watch(ActorController* actor, wf::Routine routine) {
    Seen seen;
    std::set<const GameLabel*> counted;
    const wf::RoutineHandle handle = actor->StartRoutine(std::move(routine));
    // At most 600 frames, 10 s at 1/60 s each, so a routine that never finishes fails the check
    // below instead of hanging. Whatever is already active when the routine starts is collected
    // too, so a caller must let earlier effects and labels go first.
    for (int frame = 0; frame < 600 && handle.IsRunning(); ++frame) {
      StepFrames(1);
      Collect(seen, counted);
    }
    EXPECT_FALSE(handle.IsRunning());
    return seen;
  }

  // A held battle whose combatants stand in their slots.
  BattleManager* Settled(const std::vector<std::shared_ptr<CharacterData>>& fighters) {
    BattleManager* battle = StartHeld(fighters);
    AdvanceSeconds(0.25f);
    return battle;
  }

  // Compares x and y only; depth is left out.
  static void ExpectAt(wf::Vec3 at, wf::Vec3 where) {
    EXPECT_NEAR(at.x, where.x, 1e-3f);
    EXPECT_NEAR(at.y, where.y, 1e-3f);
  }

  EffectManager* effects = nullptr;
};

// One action of the knight on the wolf (or, for heals, on the hurt archer beside it), by case.
struct ActionCase {
  const char* name;
  SkillId skill;
  VFXType vfx;
  // Affixes of the knight, on top of its basic properties.
  std::vector<AffixValue> attacker;
  // Given to the archer and the wolf alike, since either can be the target of the case.
  std::vector<AffixValue> target;
  // The label over the target; empty for none.
  std::string label;
  // Compared only when `label` is not empty; in the debuff case its value has no effect.
  GameLabelType labelType;
  // Types that must appear. Others may appear as well without failing the case.
  std::set<VFXType> shown;
};

std::vector<ActionCase> ActionCases() {
  // The value goes first and the chance type second, the same order as the property affixes of
  // BattleTest::Fighter.
  const auto chance = [](ChanceType type, float value) { return AffixValue(4, {value, F(type)}); };
  const std::vector<int> physical{I(DmgType::Melee), I(DmgType::Physical)};
  // The fighters' 6 comes out as a hit of 6, and the critical factor turns it into 6 x 1.5 = 9.
  // The expected texts come from GameLabel's own converters, so a case pins the amount and the
  // kind of label but not the wording of the number.
  return {
      {"a normal hit", kBasic, VFXType::Slash, {}, {}, GameLabel::ConvertDamageLabel(6, physical, false),
       GameLabelType::Dmg, {VFXType::Slash, VFXType::CloseHit}},
      {"a critical hit", kBasic, VFXType::Bullet,
       {chance(ChanceType::Crit, 1.0f), chance(ChanceType::CriticalStrikeDamage, 1.5f)}, {},
       GameLabel::ConvertDamageLabel(9, physical, true), GameLabelType::Dmg, {VFXType::Bullet}},
      {"a heal", kMend, VFXType::Healing, {}, {}, GameLabel::ConvertHealLabel(6, false), GameLabelType::Other,
       {VFXType::Healing}},
      {"a dodge", kBasic, VFXType::Smash, {}, {chance(ChanceType::Dodge, 0.9f)}, "miss", GameLabelType::Dmg,
       {VFXType::Smash, VFXType::Ring, VFXType::Hit, VFXType::Chance}},
      {"a debuff", kPoisonCloud, VFXType::AddBuff, {}, {}, "", GameLabelType::Dmg,
       {VFXType::AddBuff, VFXType::DeBuff}},
  };
}

TEST_F(BattleEffectsTest, AnActionShowsItsEffectsAndItsNumberOverTheTarget) {
  Config().buffs[I(BuffGuide::Poison)].isDebuff = true;
  for (const ActionCase& c : ActionCases()) {
    SCOPED_TRACE(c.name);
    // The configuration is shared by all the cases and three of them use kBasic, so each writes
    // its own look before its battle starts.
    Config().skills[static_cast<std::size_t>(c.skill)].vfx = I(c.vfx);
    auto archer = Fighter(kArcher, 6, c.target);
    // Hurt, so the heal shows its whole amount.
    archer->hpRate = 0.5f;
    BattleManager* battle = Settled({Fighter(kKnight, 6, c.attacker), archer, Fighter(kWolf, 6, c.target)});
    ActorController* attacker = battle->players[0];
    // The archer is the second player registered, hence players[1]; the other cases aim at the
    // only enemy.
    ActorController* target = c.skill == kMend ? battle->players[1] : battle->enemys[0];
    const Seen seen = Watch(attacker, attacker->StartToAct(SkillData(c.skill, 1), AtkType::Normal, Only(target)));

    for (VFXType type : c.shown) EXPECT_TRUE(seen.effects.contains(type)) << "type " << I(type);
    if (c.label.empty()) {
      EXPECT_TRUE(seen.labels.empty());
    } else {
      // Exactly one label: a second number for the same action fails here. The assertion also
      // guards the indexing below.
      ASSERT_EQ(seen.labels.size(), 1u) << (seen.labels.empty() ? "" : seen.labels[0].text);
      EXPECT_EQ(seen.labels[0].text, c.label);
      EXPECT_EQ(seen.labels[0].type, c.labelType);
      ExpectAt(seen.labels[0].at, target->EffectPosition());
    }
    // Tear the battle down and let two seconds pass, so that labels and effects of this case are
    // gone. The next Watch starts with an empty `counted` and would take leftovers for its own.
    battle->Recover();
    StepFrames(120);
  }
}

TEST_F(BattleEffectsTest, AHiddenBattleShowsNoSkillEffectNorNumbers) {
  // With a look configured, an empty result below can only come from hiding, not from a skill that
  // has nothing to show.
  Config().skills[kBasic].vfx = I(VFXType::FireBall);
  BattleManager* battle = Settled({Fighter(kKnight, 6), Fighter(kWolf, 6)});
  ActorController* knight = battle->players[0];
  ActorController* wolf = battle->enemys[0];
  const Skill& skill = Config().skills[kBasic];

  battle->WhenBattleHide.Raise();
  // The returned number tells the two states apart for the same skill and target: 0 while hidden,
  // 0.3 once displayed again.
  EXPECT_FLOAT_EQ(knight->CreateSkillVFX(Only(wolf), skill), 0.0f);
  const Seen seen = Watch(knight, knight->StartToAct(SkillData(kBasic, 1), AtkType::Normal, Only(wolf)));
  EXPECT_TRUE(seen.effects.empty());
  EXPECT_TRUE(seen.labels.empty());
  // The hit is still recorded: hiding drops the show and keeps the fight.
  EXPECT_EQ(battle->statistics->attackDataList.size(), 1u);

  battle->WhenBattleDisplay.Raise();
  EXPECT_FLOAT_EQ(knight->CreateSkillVFX(Only(wolf), skill), 0.3f);
}

TEST_F(BattleEffectsTest, AffixBuffsPlayOneAfterAnotherAndDeathLeavesSmoke) {
  BattleManager* battle = Settled({Fighter(kKnight, 6), Fighter(kWolf, 6)});
  ActorController* knight = battle->players[0];
  ActorController* wolf = battle->enemys[0];
  // Taken before the killing blow, so the comparison below does not depend on what death does to
  // the wolf's position.
  const wf::Vec3 wolfAt = wolf->EffectPosition();
  knight->AddBuffFromAffix(knight, I(BuffGuide::Shield), 5);
  knight->AddBuffFromAffix(knight, I(BuffGuide::Angry), 1);
  // When each buff effect appears, in seconds from the requests.
  std::vector<float> appeared;
  // An effect counts as new when its object was not active on the previous frame. An object that
  // goes away and is used again is therefore counted again.
  std::set<const wf::GameObject*> before;
  for (int frame = 1; frame <= 90; ++frame) {
    StepFrames(1);
    std::set<const wf::GameObject*> now;
    for (wf::GameObject* child : effects->GetGameObject()->GetChildren()) {
      const ParticleCallBack* callBack = child->GetComponent<ParticleCallBack>();
      if (!child->IsActiveSelf() || callBack == nullptr || callBack->vfxType != VFXType::AddBuff) continue;
      now.insert(child);
      if (!before.contains(child)) appeared.push_back(static_cast<float>(frame) * kFrameStep);
    }
    before = now;
  }
  ASSERT_EQ(appeared.size(), 2u);
  // Both buffs are requested at the same moment, yet the second effect comes a full second after
  // the first. The tolerance is two and a half frames, about 0.04 s.
  EXPECT_NEAR(appeared[0], 0.2f, 2.5f * kFrameStep);
  EXPECT_NEAR(appeared[1], 1.2f, 2.5f * kFrameStep);

  wolf->TakeDamageFromAffix(knight, 1000, {I(DmgType::Range), I(DmgType::Fire)});
  // No frame is stepped after the blow, so both effects must exist as soon as the call returns.
  std::set<VFXType> shown;
  for (wf::GameObject* child : effects->GetGameObject()->GetChildren()) {
    const ParticleCallBack* callBack = child->GetComponent<ParticleCallBack>();
    const wf::Vec3 at = effects->GetWorldPosition(*child);
    // Only effects standing where the wolf stood count, which leaves out those still playing on
    // the knight.
    if (child->IsActiveSelf() && callBack != nullptr && std::abs(at.x - wolfAt.x) + std::abs(at.y - wolfAt.y) < 1e-3f) {
      shown.insert(callBack->vfxType);
    }
  }
  EXPECT_EQ(shown, (std::set<VFXType>{VFXType::Burn, VFXType::WhiteSmoke}));
}

TEST_F(BattleEffectsTest, LinkLinesJoinTheCarriersOfEachRowEverySecond) {
  BattleManager* battle = Settled({Fighter(kKnight, 1), Fighter(kArcher, 1), Fighter(kKnight, 1), Fighter(kWolf, 1),
                                   Fighter(kBoar, 1)});
  // Lines wait for the first turn.
  AdvanceSeconds(0.8f);
  const Link* link = battle->GetGameObject()->GetComponent<Link>();
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->playerLinkList.empty());
  // Set by hand to stand for the first turn. The carriers get the buff after it, three in the
  // players' row and one among the enemies.
  battle->currActor = battle->players[0];
  for (ActorController* actor : battle->players) actor->AddBuff(I(BuffGuide::DamageLink), 1, false);
  battle->enemys[0]->AddBuff(I(BuffGuide::DamageLink), 1, false);
  AdvanceSeconds(1.0f);
  // Three carriers make two lines; a lone carrier none.
  ASSERT_EQ(link->playerLinkList.size(), 2u);
  EXPECT_TRUE(link->enemyLinkList.empty());
  // Lines run between neighbours in row order, so the first goes from the first player to the
  // second.
  const WavyLine* first = link->playerLinkList[0].Get()->GetComponent<WavyLine>();
  ExpectAt(first->startPoint, battle->players[0]->EffectPosition());
  ExpectAt(first->endPoint, battle->players[1]->EffectPosition());

  battle->WhenBattleHide.Raise();
  // The flag and the event are both set here because HideBattle is not called. The lines go within
  // the next second.
  battle->isHide = true;
  AdvanceSeconds(1.0f);
  EXPECT_TRUE(link->playerLinkList.empty());
}

}  // namespace
}  // namespace battle_test
