#pragma once
// One combatant of a running battle, on a pooled card-shaped actor object: the character it
// fights as (the board card's own live record: HP rate, revive count and permanent buffs change
// on the card), its action gauge in the speed race, its affix cache, its hate table, and the
// reception of hits, heals and buffs with dodge, barrier, shield, threat, death and revival.
//
// The static rule functions turn any character's affixes into its properties, chances, HP and
// derived stats. While a running battle of the board holds a combatant for the character, they
// read that combatant's cache (its temporary affixes, form passives and buff affixes
// included); otherwise the character's own affixes, gathered anew per query. Conditional and
// scaled terms count 0 outside a battle, since they need the live combatant's conditions and
// parameters.
// The instance forms always read the combatant's own cache, so a character fighting in two
// battles at once is answered by the battle asking.
//
// Lifecycle: BattleManager::GenerateActor takes the object from UIManager::actorPool and calls
// Init; the combatant leaves by death for good, by the battle's teardown or (summons) by the
// end of its duration, through Recover, which puts the object back and so stops every routine
// running on it.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/AtkType.h"
#include "battle/AutoBattleAI.h"
#include "battle/BuffManager.h"
#include "battle/CombatStatistics.h"
#include "battle/CounterGuide.h"
#include "battle/HateTable.h"
#include "core/AffixRules.h"
#include "core/AffixValue.h"
#include "core/SkillData.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class BattleManager;
class BuffVFXManager;
class CharacterData;
class Skill;

namespace wf {
class GameObject;
class Image;
class Material;
class Slider;
class Text;
}  // namespace wf

class ActorController : public wf::Component {
 public:
  using GetParamDelegate = AffixRules::GetParamDelegate;
  using ConditionDelegate = AffixRules::ConditionDelegate;
  using AffixList = std::shared_ptr<const std::vector<AffixValue>>;

  static constexpr float kHpGroupOffset = 330.0f;

  // The character this combatant fights as: the board card's own record, or a summon's.
  std::shared_ptr<CharacterData> charData;
  // Length of the gauge: the cost time of the chosen next skill.
  float totalDistance = 0.0f;
  // One slot per CounterGuide.
  std::array<int, kCounterSlots> counter{};

  // View, wired by the actor template.
  wf::Slider* hpSlider = nullptr;
  // Trails the HP bar.
  wf::Slider* whiteHpSlider = nullptr;
  wf::Image* bgImg = nullptr;
  wf::Image* charImg = nullptr;
  wf::Text* charName = nullptr;
  wf::GameObject* hpGroup = nullptr;
  // Fill of the HP bar: [0] for enemies, [1] for the player side.
  std::array<wf::Color, 2> hpBarColor{wf::Color::White(), wf::Color::White()};
  wf::Image* hpBarFill = nullptr;
  // Hidden while the battle panel is slid away.
  std::vector<wf::GameObject*> CharGroup;
  wf::Text* hpValue = nullptr;
  // Covers the card while the gauge is empty; its fill is 1 - distance / totalDistance.
  wf::Image* maskImg = nullptr;
  std::shared_ptr<wf::Material> lineMt;
  // Draws with its own copy of lineMt, made by the template.
  wf::Image* lineImg = nullptr;
  // Rides the edge of the mask.
  wf::GameObject* line2 = nullptr;
  // Remaining turns of a summon or a changed form.
  wf::Text* otherInfo = nullptr;

  BattleManager* battleManager = nullptr;
  HateTable hateDic;
  // Affixes gained in this battle (kinds 0 and 4); gone when the combatant leaves.
  std::vector<AffixValue> tempAffixs;
  bool isHide = false;
  bool isSummon = false;
  // The summoner's character guid; -1 when not summoned.
  std::int64_t masterGuid = -1;
  // Character guids of every target of this combatant's sequences, in order; the last is "the
  // target" of conditions and trigger targets.
  std::vector<std::int64_t> preTargetGuids;
  // The combatant concerned by the last battle event received.
  std::int64_t eventTargetGuid = 0;
  bool isChangeForm = false;
  std::vector<SkillData> changeFormSkillDatas;
  // Passive skill ids of the current form.
  std::vector<int> changeFormPassives;
  BuffManager buffManager;
  // Plays the effects of buffs gained from affixes one after another (template).
  BuffVFXManager* buffVFXManager = nullptr;
  // Picks the next skill of every combatant that is not an enemy card.
  AutoBattleAI battleAI;

  // Rule functions of any character (see the file comment).
  static int GetProperty(const CharacterData& characterData, int type);
  static float GetChance(const CharacterData& characterData, int type);
  static int GetHP(const CharacterData& characterData, float hpRate);
  static int GetGameStatWithAffix(const CharacterData& characterData, int baseV, int type);
  static float GetAffixValue(const std::vector<AffixValue>& values, const GetParamDelegate& getParam,
                             const ConditionDelegate& condition);
  // This combatant's values, from its cache.
  int GetProperty(int type) const;
  float GetChance(int type) const;
  int GetHP() const;
  int GetGameStatWithAffix(int baseV, int type) const;

  // The cached affixes of kind aId in cache order; empty when it has none. A list handed out
  // is never changed by a later rebuild.
  AffixList GetCacheAffixes(int aId) const;
  // Assigning true rebuilds the cache; false does nothing.
  void SetDirtySign(bool value);
  // The battle's extra affixes: temporary ones, the form's passives, those of the buffs held.
  std::vector<AffixValue> GetAffixValuesFromBuff() const;
  // Gains an affix for the rest of the battle.
  void AddTempAffixValue(const AffixValue& affix);
  // Gains an affix for good: it is stored in the character's buffs and saved with the run.
  void AddBuffToCharData(const AffixValue& affix);

  // Set-up for a battle.
  void Init(std::shared_ptr<CharacterData> aData, BattleManager* bt);
  // The name label from the current language pack.
  void DrawName();
  void ResetProperties();
  void UpdateActorIcon();
  void UpdateHP();
  // Animates the gauge from lastV to the current distance over time seconds.
  void UpdateDistance(float time, float lastV);
  void OpenCharacterDetail();

  float hpRate() const;
  // Clamped to 0..1, written to the character, the bar redrawn.
  void SetHpRate(float value);
  bool isEnemy() const;
  float distance() const { return _distance; }
  // Clamped to 0..totalDistance.
  void SetDistance(float value);
  const SkillData& currSkill() const { return _currSkill; }
  // Sets the next skill and with it the gauge's length.
  void SetCurrSkill(const SkillData& skill);

  // Reception.
  void TakeDamage(const std::shared_ptr<CombatStatistics::AttackData>& info);
  void TakeDamageFromAffix(ActorController* source, int dmg, std::array<int, 2> dmgTypes);
  // The damage roll of a hit this combatant deals.
  int GetDamage(int baseDmg) const;
  // Changes HP and returns the excess; nothing for an amount of 0 or less.
  int CalculateHP(int amount, bool isHeal);
  void ReceiveHealing(const std::shared_ptr<CombatStatistics::HealData>& info);
  void ReceiveHealFromAffix(ActorController* source, int heal);
  void ReceiveBuff(const std::shared_ptr<CombatStatistics::BuffData>& info);
  void AddBuffFromAffix(ActorController* source, int id, int amount);
  void AddBuff(int buff, int value, bool eq);

  // Hate grows by |hateV| toward actor; nothing for none.
  void SetHateValue(const ActorController* actor, int hateV);
  // The hate toward actor, entered as 0 when absent; 0 for none.
  int QueryTargetHateValue(const ActorController* actor);
  void RemoveHateTarget(const ActorController* actor);

  // Where this combatant's effects and labels appear, world units.
  wf::Vec3 EffectPosition() const;

  // Leaves the battle: ends a changed form, leaves the events, rows and guid table, returns
  // the object to the actor pool, clears the buffs and raises WhenActorRecover.
  void Recover();
  // Each time the combatant leaves a battle the count grows, so a routine can tell whether
  // the combatant it started on is still the same lend.
  std::uint64_t LendCount() const { return lendCount; }

  // The turn, started by the turn loop on the combatant it chose: buff durations tick, a frozen
  // combatant loses its action, then the turn ends.
  wf::Routine ReadyToAct();
  // Resets the gauge, chooses the next skill, counts down a summon and a form, raises
  // WhenActorTurnEnd, counts the round and starts the next step of the turn loop (unless this
  // combatant died meanwhile, whose death started it).
  void TurnEnd();

  // Battle conditions and parameters of conditional and scaled affixes; false and 0 outside a
  // battle and for values outside their tables.
  bool GetResultOfCondition(int cdtId) const;
  float GetAffixParam(int type) const;

  // The skill of the next action: a random enabled one for an enemy card, the chooser's pick
  // for everyone else, the basic attack when none is enabled.
  SkillData GetSkillDataToBattle();
  // One action: the hop, the targets (tgs, or those of the skill when empty), the skill's
  // effects, then the effect sequence of its logic; ends with WhenActorActionEnd.
  wf::Routine StartToAct(SkillData skillData, AtkType atkType, std::vector<ActorController*> tgs);
  // The hop toward the other row.
  void CardAnimOfAction();
  // The skill's effects on every target (by its vfx; lightning for the thunder skill), and the
  // seconds to wait before the effect sequence, for the projectiles to fly. The wait is the
  // same whether effects are shown or not, so battles run alike either way.
  float CreateSkillVFX(const std::vector<ActorController*>& tgs, const Skill& skill) const;

  using MyDelegate = std::function<float(ActorController*)>;
  std::vector<ActorController*> GetTargetsBySkill(const Skill& skill, int amount);
  // The first amount candidates by func (a stable sort), in a new list.
  static std::vector<ActorController*> GetTargetsByAction(int amount, std::vector<ActorController*> allTgs,
                                                          const MyDelegate& func, bool desc);

  // Effect sequences; each runs on the performer and ends with its last wait.
  wf::Routine AtkTargets(std::vector<ActorController*> tgs, int dmgS, int times, std::array<int, 2> dmgTypes,
                         AtkType atkType);
  // On an attacked combatant; tg is its attacker.
  wf::Routine StartRetaliate(ActorController* tg, AtkType atkType);
  wf::Routine StartCombo(AtkType atkType);
  wf::Routine HealingTargets(std::vector<ActorController*> tgs, int healS, int times);
  wf::Routine AddBuffToTgs(std::vector<ActorController*> tgs, int amount, int buffID);
  wf::Routine SetThreatValue(std::vector<ActorController*> tgs, int threatValue);
  wf::Routine SummonFriend(int rId, float attribute, int evoId);
  wf::Routine ChangeForm(int characterId, float lv);
  // Turns left of a summon (v added) and of a form (v added, or with eq ended).
  void UpdateSummonDur(int v);
  void UpdateChangeFormDur(int v, bool eq);
  // This combatant's summons in its row, oldest first.
  std::vector<ActorController*> GetAllSummons() const;

  // Trigger affixes: every trigger of the combatant for moment type, kind by kind.
  void AddBuffByAffixValue(int type);
  using AffixAction = std::function<void(ActorController*, const AffixValue&)>;
  void AddPropertyByAffixValue(int type, int affixId, std::size_t limit, const AffixAction& action);
  std::vector<ActorController*> GetAffixTarget(int targetGuide);

  // Handlers of the battle's events.
  // Chooses the first skill, then the battle-start triggers.
  void OnBattleBegin();
  void OnBattleHide();
  void OnBattleDisplay();
  void OnActorRecover(ActorController* actor);
  void OnBattleEnd();
  void OnActorTurnEnd(ActorController* actor);
  void OnActorTakingDamage(ActorController* actor);
  void OnActorDie(ActorController* actor);
  void OnDealingDamage(ActorController* actor);
  void OnAttackEnd(ActorController* actor);
  void OnHealingEnd(ActorController* actor);
  void OnAddBuffEnd(ActorController* actor);
  void OnSummonedEnd(ActorController* actor);
  void OnTakingAttacked(ActorController* actor);
  void OnReceiveHealth(ActorController* actor);
  void OnReceiveBuff(ActorController* actor);
  void OnActionEnd(ActorController* actor);

 private:
  // A hit, heal or buff on the dead changes nothing.
  bool IsDead() const;
  // After a hit brought HP to 0.
  void ReviveOrDeath();
  const std::vector<ActorController*>* OwnRow() const;
  const std::vector<ActorController*>* OppositeRow() const;
  // Whether actor is now a combatant of this one's battle.
  bool InBattle(const ActorController* actor) const;
  ActorController* MostRecentTarget() const;
  // The last non-affix hit this combatant dealt, and the last one on it.
  std::shared_ptr<CombatStatistics::AttackData> LastHitDealt() const;
  std::shared_ptr<CombatStatistics::AttackData> LastHitOn() const;
  // The action of a trigger affix of kind on one target t.
  void RunTrigger(int kind, ActorController* t, const AffixValue& affix);
  void ShowTurnsLeft(int turns);
  // Notes the event's combatant; true when it is this one.
  bool Concerns(ActorController* actor);
  void ShowView(bool shown);
  void SetLine(float y);
  // The plain, conditional and scaled terms of kind for type over the cached list.
  float PlainSum(int kind, int type) const;
  float CondSum(int kind, int type) const;
  float ScaledSum(int kind, int type) const;

  float _distance = 0.0f;
  SkillData _currSkill;
  std::map<int, AffixList> cacheAffixes;
  std::uint64_t lendCount = 0;
  // Depth of parameter reads in progress (see GetAffixParam).
  mutable int paramDepth = 0;
  // Depth of trigger passes in progress (see AddBuffByAffixValue).
  int triggerDepth = 0;
};
