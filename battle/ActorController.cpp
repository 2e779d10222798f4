/*
 * Carries one combatant through a battle. Its buffs, temporary affixes and changed form feed an
 * affix cache that SetDirtySign rebuilds and the value functions sum over. A turn is a routine:
 * ReadyToAct, StartToAct, an effect sequence, then TurnEnd, which hands over to the battle
 * manager. Effects raise battle events, whose handlers run trigger affixes that can cause further
 * effects. Such a chain can send the combatant back to the pool in mid-routine, so code saves
 * lendCount beforehand and stops when it has changed.
 */
#include "battle/ActorController.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "battle/BattleBoard.h"
#include "battle/BattleManager.h"
#include "battle/BuffGuide.h"
#include "battle/BuffVFXManager.h"
#include "battle/CallbackType.h"
#include "battle/ConditionType.h"
#include "battle/DmgType.h"
#include "battle/ParamGuide.h"
#include "battle/SkillType.h"
#include "battle/TargetGuide.h"
#include "battle/TargetType.h"
#include "core/AffixKind.h"
#include "core/Attribute.h"
#include "core/CardType.h"
#include "core/ChanceType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/Numbers.h"
#include "core/PropertyType.h"
#include "core/Skill.h"
#include "core/StatGuide.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/EffectManager.h"
#include "presentation/EffectSpace.h"
#include "presentation/GameLabel.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"
#include "presentation/VFXType.h"

namespace {

// Length of a plain term: [value, type].
constexpr std::size_t kPlainLength = 2;
// Conditional and scaled terms: [condition or parameter, value, type].
constexpr std::size_t kTermLength = 3;
// Ceiling of the dodge chance: however much dodge is stacked, about one hit in ten still lands.
constexpr float kDodgeCap = 0.9f;
// Time the white HP bar takes to catch up with the real one in UpdateHP.
constexpr float kTrailSeconds = 0.1f;
// Picture numbers of a dodge's chance icon and of a revival's property icon.
constexpr int kDodgeChance = 2;
constexpr int kRevivePicture = 2;

template <class E>
constexpr float F(E e) {
  return static_cast<float>(e);
}
template <class E>
constexpr int I(E e) {
  return static_cast<int>(e);
}

// The end-of-turn damage of a poison buff at the given rate of the poisoner's Poison property.
AffixValue PoisonAffix(float rate) {
  // Six values: the moment, the target, the parameter, its rate and two damage types, in the
  // places where case 18 of RunTrigger reads them.
  return AffixValue(AffixKind::TriggerScaledDamage,
                    {F(CallbackType::EndOfTurn), F(TargetGuide::Self), F(ParamGuide::SourceOfPoison), rate,
                     F(DmgType::Range), F(DmgType::Poison)});
}

const std::vector<Buff>& ConfigBuffs() { return GameManager::Config().buffs; }

UIManager* Ui() { return GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr; }

// An id outside the configuration counts as no debuff, so callers need no range check of their
// own.
bool IsDebuff(int buff) {
  const std::vector<Buff>& buffs = ConfigBuffs();
  return buff >= 0 && static_cast<std::size_t>(buff) < buffs.size() && buffs[static_cast<std::size_t>(buff)].isDebuff;
}

// Effects and labels show only where the game builds them; the rules never wait on them.
void ShowLabel(std::string_view content, wf::Vec3 pos, GameLabelType type) {
  if (UIManager* ui = Ui()) ui->CreateLabel(content, pos, type);
}

// Chance icons tell what happened to a combatant even while the battle is slid away.
void ShowChance(const ActorController& actor, const std::string& path, int id) {
  if (EffectManager::Instance != nullptr) EffectManager::Instance->CreateChanceVFX(actor.EffectPosition(), id, path);
}

}  // namespace

// Rule functions of any character: AffixRules, which asks LiveCombatants first.

int ActorController::GetProperty(const CharacterData& characterData, int type) {
  return AffixRules::GetProperty(characterData, type);
}

float ActorController::GetChance(const CharacterData& characterData, int type) {
  return AffixRules::GetChance(characterData, type);
}

int ActorController::GetHP(const CharacterData& characterData, float hpRate) {
  return AffixRules::GetHP(characterData, hpRate);
}

int ActorController::GetGameStatWithAffix(const CharacterData& characterData, int baseV, int type) {
  return AffixRules::GetGameStatWithAffix(characterData, baseV, type);
}

float ActorController::GetAffixValue(const std::vector<AffixValue>& values, const GetParamDelegate& getParam,
                                     const ConditionDelegate& condition) {
  return AffixRules::GetAffixValue(values, getParam, condition);
}

// This combatant's values.

float ActorController::PlainSum(int kind, int type) const {
  // The length test in the filter comes first, so values[1] is not read on a shorter list. The
  // pointer returned by GetCacheAffixes lives until the whole expression ends, which keeps the
  // list alive even if the cache is rebuilt meanwhile.
  const float wanted = static_cast<float>(type);
  return GetAffixValue(
      *GetCacheAffixes(kind), [](const AffixValue& affix) { return affix.values[0]; },
      [wanted](const AffixValue& affix) { return affix.values.size() == kPlainLength && affix.values[1] == wanted; });
}

// The condition is judged each time a value is asked for, not when the cache is built, so a bonus
// tied to low HP comes and goes without a rebuild. It is tested last, after length and type, so
// unrelated affixes do not evaluate theirs.
float ActorController::CondSum(int kind, int type) const {
  const float wanted = static_cast<float>(type);
  return GetAffixValue(
      *GetCacheAffixes(kind), [](const AffixValue& affix) { return affix.values[1]; },
      [this, wanted](const AffixValue& affix) {
        return affix.values.size() == kTermLength && affix.values[2] == wanted &&
               GetResultOfCondition(TruncToInt(affix.values[0]));
      });
}

// Each term is a live parameter times a factor: a parameter of 4 with a factor of 0.5 adds 2. The
// parameter may itself be a property, which leads back into this function; GetAffixParam limits
// how deep that goes.
float ActorController::ScaledSum(int kind, int type) const {
  const float wanted = static_cast<float>(type);
  return GetAffixValue(
      *GetCacheAffixes(kind),
      [this](const AffixValue& affix) { return GetAffixParam(TruncToInt(affix.values[0])) * affix.values[1]; },
      [wanted](const AffixValue& affix) { return affix.values.size() == kTermLength && affix.values[2] == wanted; });
}

// Flat terms are added up, multiplied by 1 plus all rates together, and rounded up. Flat terms of
// 10 with rates of 0.25 give 12.5, so 13. That result then passes through the AllAttributes stat
// as its base, which also keeps it from going below 0.
int ActorController::GetProperty(int type) const {
  const float flat = (PlainSum(AffixKind::FlatProperty, type) + CondSum(AffixKind::CondFlatProperty, type)) +
                     ScaledSum(AffixKind::ScaledFlatProperty, type);
  const float rate = ((PlainSum(AffixKind::PropertyRate, type) + CondSum(AffixKind::CondPropertyRate, type)) +
                      ScaledSum(AffixKind::ScaledPropertyRate, type)) +
                     1.0f;
  const int base = TruncToInt(std::ceil(flat * rate));
  return GetGameStatWithAffix(base, I(StatGuide::AllAttributes));
}

// Only Dodge is capped. Other chances may exceed 1, which makes their rolls certain, and some
// entries read through here are multipliers or limits rather than probabilities, such as
// CriticalStrikeDamage.
float ActorController::GetChance(int type) const {
  const float chance = (PlainSum(AffixKind::FlatChance, type) + CondSum(AffixKind::CondChance, type)) +
                       ScaledSum(AffixKind::ScaledChance, type);
  if (type == I(ChanceType::Dodge) && chance > kDodgeCap) return kDodgeCap;
  return chance;
}

// HP is not stored; it follows from the rate and the present MaxHP, so a change of MaxHP moves HP
// along with it. Halves go to the even number: a rate of 0.5 with a MaxHP of 25 is 12.5 and gives
// 12.
int ActorController::GetHP() const {
  if (charData == nullptr) return 0;
  return RoundHalfEvenToInt(static_cast<float>(GetProperty(I(PropertyType::MaxHP))) * charData->hpRate);
}

// The base joins the flat terms before the rates apply: base 7, flat 2 and a rate of -0.5 give
// 4.5, so 5. Rates that sum to -1 or less give 0, never a negative stat. With base 0 the result
// comes from affixes alone.
int ActorController::GetGameStatWithAffix(int baseV, int type) const {
  const float value =
      ((PlainSum(AffixKind::FlatStat, type) + static_cast<float>(baseV)) + CondSum(AffixKind::CondFlatStat, type)) +
      ScaledSum(AffixKind::ScaledFlatStat, type);
  const float rate = ((PlainSum(AffixKind::StatRate, type) + CondSum(AffixKind::CondStatRate, type)) +
                      ScaledSum(AffixKind::ScaledStatRate, type)) +
                     1.0f;
  return std::max(0, TruncToInt(std::ceil(value * rate)));
}

// The affix cache.

ActorController::AffixList ActorController::GetCacheAffixes(int aId) const {
  // A kind without affixes yields a shared empty list rather than null, so callers can dereference
  // the result without a test.
  const auto found = cacheAffixes.find(aId);
  if (found != cacheAffixes.end()) return found->second;
  static const AffixList empty = std::make_shared<const std::vector<AffixValue>>();
  return empty;
}

// Rebuilds the cache at once instead of marking it for later. A false value does nothing, which
// lets callers pass on the answer of a buff change directly.
void ActorController::SetDirtySign(bool value) {
  if (!value || charData == nullptr) return;
  // New lists every time: a pass over a list handed out earlier goes on over that list.
  std::map<int, std::vector<AffixValue>> grouped;
  const std::vector<AffixValue> extra = GetAffixValuesFromBuff();
  // Buff, temporary and form affixes are handed over as extras, and the character merges them with
  // its own. Grouping by id is what lets the sums and triggers fetch one kind at a time.
  for (AffixValue& affix : charData->GetAllAffixes(extra)) grouped[affix.id].push_back(std::move(affix));
  cacheAffixes.clear();
  for (auto& [kind, list] : grouped) cacheAffixes[kind] = std::make_shared<const std::vector<AffixValue>>(std::move(list));
}

// Collects what the combatant has beyond its character's own affixes: the temporary ones, the
// passives of a changed form, and those its active buffs stand for. The result is a fresh list, so
// buffs leave no trace once they are gone and the cache is rebuilt.
std::vector<AffixValue> ActorController::GetAffixValuesFromBuff() const {
  std::vector<AffixValue> affixes = tempAffixs;
  if (isChangeForm) {
    const std::vector<PassiveSkill>& passives = GameManager::Config().passiveSkills;
    for (int id : changeFormPassives) {
      // Ids outside the configuration's passive list are passed over.
      if (id < 0 || static_cast<std::size_t>(id) >= passives.size()) continue;
      const std::vector<AffixValue>& own = passives[static_cast<std::size_t>(id)].affixes;
      affixes.insert(affixes.end(), own.begin(), own.end());
    }
  }
  // Starts at 1 so that the division below is defined without a battle or with an empty row. The
  // share is worked out at rebuild time and stays in the cached affixes until the next rebuild.
  std::size_t side = 1;
  if (battleManager != nullptr) side = std::max<std::size_t>(1, (isEnemy() ? battleManager->enemys : battleManager->players).size());
  const float share = 1.0f / static_cast<float>(side);

  const int buffCount = static_cast<int>(ConfigBuffs().size());
  for (int buff = 0; buff < buffCount; ++buff) {
    const int amount = buffManager.GetBuffAmount(buff);
    // Absent buffs add nothing. Below, the cases that use x grow with the amount; the others have
    // a fixed strength however large the amount is.
    if (amount < 1) continue;
    const float x = static_cast<float>(amount);
    switch (static_cast<BuffGuide>(buff)) {
      case BuffGuide::Angry:
      case BuffGuide::Calm:
        // Half as much damage again: 10 becomes 15. Each of the two buffs adds its own entry and
        // rates are summed, so both together give 20.
        affixes.emplace_back(AffixKind::StatRate, std::vector<float>{0.5f, F(StatGuide::CauseDmg)});
        break;
      case BuffGuide::ColdAir:
        affixes.emplace_back(AffixKind::PropertyRate, std::vector<float>{-0.3f, F(PropertyType::SPD)});
        break;
      case BuffGuide::Poison:
        // The three poison strengths differ only in rate. A combatant that holds several gets one
        // affix for each, and each runs as a hit of its own at the end of the turn.
        affixes.push_back(PoisonAffix(0.3f));
        break;
      case BuffGuide::HighPoison:
        affixes.push_back(PoisonAffix(1.3f));
        break;
      case BuffGuide::UltimatePoison:
        affixes.push_back(PoisonAffix(6.0f));
        break;
      case BuffGuide::DamageLink:
        // Half of the HP damage of the last ordinary hit goes on to the other holders in the row.
        // This does not echo between them, because TakeDamage raises WhenActorTakingDamage only
        // for hits that are not affix damage.
        affixes.emplace_back(
            AffixKind::TriggerScaledDamage,
            std::vector<float>{F(CallbackType::TakingDmg), F(TargetGuide::OtherTeamMatesHasBuff4),
                               F(ParamGuide::DmgTakenLastTime), 0.5f, F(DmgType::Range), F(DmgType::Physical)});
        break;
      case BuffGuide::DamageSharing:
        // Splits a hit over the row. With four in the row share is 0.25: the rate of -0.75 cuts a
        // hit of 40 to 10 for the one struck, and each other holder gets 40 * 0.25 = 10. The
        // second affix therefore reads the damage as recorded, not the amount already cut.
        affixes.emplace_back(AffixKind::StatRate, std::vector<float>{share - 1.0f, F(StatGuide::DmgTakenFromATK)});
        affixes.emplace_back(
            AffixKind::TriggerScaledDamage,
            std::vector<float>{F(CallbackType::TakingDmg), F(TargetGuide::OtherTeamMatesHasBuff5),
                               F(ParamGuide::DmgTakenLastTime2), share, F(DmgType::Range), F(DmgType::Physical)});
        break;
      case BuffGuide::Bleed:
        // Here the buff's amount is the damage itself, so a holder of 6 takes a hit of 6 before
        // its own stats and shield apply.
        affixes.emplace_back(AffixKind::TriggerDamage,
                             std::vector<float>{F(CallbackType::EndOfTurn), F(TargetGuide::Self), x, F(DmgType::Range),
                                                F(DmgType::Thunder)});
        break;
      case BuffGuide::Regeneration:
        affixes.emplace_back(AffixKind::TriggerHeal,
                             std::vector<float>{F(CallbackType::EndOfTurn), F(TargetGuide::Self), x});
        break;
      case BuffGuide::Harden:
        affixes.emplace_back(AffixKind::TriggerBuff, std::vector<float>{F(CallbackType::EndOfTurn),
                                                                        F(TargetGuide::Self), x, F(BuffGuide::Shield)});
        break;
      case BuffGuide::Epinephrine:
        affixes.emplace_back(AffixKind::FlatProperty, std::vector<float>{x, F(PropertyType::SPD)});
        break;
      case BuffGuide::Vengefulness:
        affixes.emplace_back(AffixKind::FlatStat, std::vector<float>{x, F(StatGuide::CauseDmg)});
        break;
      case BuffGuide::Corrode:
        affixes.emplace_back(AffixKind::FlatStat, std::vector<float>{x, F(StatGuide::DmgReceived)});
        break;
      case BuffGuide::Sluggishness:
        affixes.emplace_back(AffixKind::PropertyRate, std::vector<float>{-0.5f, F(PropertyType::SPD)});
        break;
      case BuffGuide::Burn:
        // One hundredth of MaxHP, rounded up when the trigger runs: a MaxHP of 250 gives 2.5, so
        // 3.
        affixes.emplace_back(AffixKind::TriggerScaledDamage,
                             std::vector<float>{F(CallbackType::EndOfTurn), F(TargetGuide::Self), F(ParamGuide::MaxHP),
                                                0.01f, F(DmgType::Range), F(DmgType::Fire)});
        break;
      case BuffGuide::BodyDetonation:
        affixes.emplace_back(AffixKind::TriggerScaledDamage,
                             std::vector<float>{F(CallbackType::EndOfTurn), F(TargetGuide::Self),
                                                F(ParamGuide::SourcePressurePointStriking), 3.0f, F(DmgType::Melee),
                                                F(DmgType::Physical)});
        break;
      default:
        break;
    }
  }
  return affixes;
}

// Lasts until ResetProperties or Recover clears the list. An affix without values is refused,
// since readers index into values.
void ActorController::AddTempAffixValue(const AffixValue& affix) {
  if (affix.values.empty()) return;
  tempAffixs.push_back(affix);
  SetDirtySign(true);
}

// Unlike a temporary affix this goes onto the character data, which neither ResetProperties nor
// Recover clears, so it stays with the character after this object has gone back to the pool.
void ActorController::AddBuffToCharData(const AffixValue& affix) {
  if (affix.values.empty() || charData == nullptr) return;
  charData->buffs.push_back(affix);
  SetDirtySign(true);
}

// Set-up and view.

void ActorController::DrawName() {
  if (charName == nullptr || charData == nullptr || GameManager::instance == nullptr ||
      GameManager::instance->languageManager == nullptr) {
    return;
  }
  charName->SetText(Language::Entry(GameManager::instance->languageManager->GetLanguageText().cards, charData->id));
}

void ActorController::Init(std::shared_ptr<CharacterData> aData, BattleManager* bt) {
  // Needs non-null data. The manager and the data are set before ResetProperties, because the
  // rebuild of the cache reads both, and the HP display comes later still, because GetHP reads
  // that cache.
  battleManager = bt;
  charData = std::move(aData);
  ResetProperties();
  const CharacterData& data = *charData;
  DrawName();
  UpdateActorIcon();
  // Kept so that UpdateChangeFormDur can undo a change of form. This has to follow
  // ResetProperties, which zeroes the counters.
  counter[I(CounterGuide::InitialId)] = data.id;
  counter[I(CounterGuide::InitialLv)] = data.lv;
  if (bgImg != nullptr) {
    SpriteAssets::Apply(bgImg, IconPath::Key(IconPath::cardBg, data.type == I(CardType::Player) ? 2 : 5));
  }
  const bool enemy = isEnemy();
  if (hpGroup != nullptr) hpGroup->GetTransform()->SetLocalPosition({0.0f, enemy ? kHpGroupOffset : -kHpGroupOffset, 0.0f});
  if (hpBarFill != nullptr) hpBarFill->color = hpBarColor[enemy ? 0 : 1];
  // Writes the rate back to itself: this clamps it and draws the bars.
  SetHpRate(data.hpRate);
  // A combatant that joins a battle slid out of view, such as a summon, starts hidden too.
  if (bt != nullptr && bt->isHide) {
    OnBattleHide();
  } else {
    OnBattleDisplay();
  }
  if (otherInfo != nullptr) otherInfo->GetGameObject()->SetActive(false);
}

void ActorController::ResetProperties() {
  // The object is reused through the pool, so everything an earlier combatant left behind is wiped
  // here. Buffs, form and temporary affixes must be cleared before SetDirtySign, or the new cache
  // would still contain them. The shield duration is a callback, so it follows the affixes of the
  // moment.
  battleAI.owner = this;
  buffManager.shieldDur = [this] { return GetGameStatWithAffix(0, I(StatGuide::ShieldDur)); };
  preTargetGuids.clear();
  isChangeForm = false;
  changeFormSkillDatas.clear();
  changeFormPassives.clear();
  isSummon = false;
  buffManager.Clear();
  _distance = 0.0f;
  hateDic.Clear();
  counter.fill(0);
  // Rounds count from 1, which is what the FirstAct condition compares with.
  counter[I(CounterGuide::Rounds)] = 1;
  tempAffixs.clear();
  SetDirtySign(true);
  masterGuid = -1;
}

void ActorController::UpdateActorIcon() {
  if (charImg != nullptr && charData != nullptr) SpriteAssets::Apply(charImg, IconPath::Key(IconPath::cardIcon, charData->id));
}

void ActorController::UpdateHP() {
  if (charData == nullptr) return;
  if (hpValue != nullptr) {
    hpValue->SetText(std::to_string(GetHP()) + " / " + std::to_string(GetProperty(I(PropertyType::MaxHP))));
  }
  if (hpSlider != nullptr) hpSlider->SetValue(charData->hpRate);
  // The main bar jumps to the new value and the white one glides after it. The running tween is
  // stopped first, and the new one starts from wherever the white bar stands. The callbacks hold
  // an ObjectRef, so a slider destroyed during the tween is not touched.
  if (whiteHpSlider != nullptr && hpSlider != nullptr) {
    wf::TweenManager::Instance().Kill(whiteHpSlider);
    const wf::ObjectRef<wf::Slider> trail = whiteHpSlider;
    wf::Tween::To(
        whiteHpSlider, [trail] { return trail ? trail->GetValue() : 0.0f; },
        [trail](float v) {
          if (wf::Slider* slider = trail.Get()) slider->SetValue(v);
        },
        hpSlider->GetValue(), kTrailSeconds)
        .SetEase(wf::Ease::Linear);
  }
}

// y runs from -0.5 to 0.5 over the card's height and is negated for the position: at a height of
// 200, -0.5 places the line at 100 and 0.5 at -100.
void ActorController::SetLine(float y) {
  if (line2 == nullptr) return;
  const float h = GetRectTransform() != nullptr ? GetRectTransform()->GetSize().y : 0.0f;
  line2->GetTransform()->SetLocalPosition({0.0f, y * -h, 0.0f});
  if (lineImg != nullptr && lineImg->material != nullptr) lineImg->material->SetFloat(wf::Material::kYValue, y);
}

// lastV is the distance before the move. With a total of 10 and a move from 2 to 5, the mask goes
// from 0.8 to 0.5 and the line from 0.3 to 0. A total of 0 returns at once, which also avoids
// dividing by it.
void ActorController::UpdateDistance(float time, float lastV) {
  if (maskImg == nullptr || totalDistance <= 0.0f) return;
  const float start = 1.0f - lastV / totalDistance;
  const float end = 1.0f - _distance / totalDistance;
  maskImg->fillAmount = start;
  wf::TweenManager::Instance().Kill(maskImg);
  const wf::ObjectRef<wf::Image> mask = maskImg;
  wf::Tween::To(
      maskImg, [mask] { return mask ? mask->fillAmount : 0.0f; },
      [mask](float v) {
        if (wf::Image* image = mask.Get()) image->fillAmount = v;
      },
      end, time)
      .SetEase(wf::Ease::Linear);
  if (line2 == nullptr) return;
  line2->SetActive(true);
  SetLine(start - 0.5f);
  wf::TweenManager::Instance().Kill(line2);
  // The line offers no value to read back, so the tween keeps its own in a shared float that both
  // callbacks own. The ObjectRef lets it run on harmlessly if the actor is destroyed.
  const wf::ObjectRef<ActorController> self = this;
  auto y = std::make_shared<float>(start - 0.5f);
  wf::Tween::To(
      line2, [y] { return *y; },
      [self, y](float v) {
        *y = v;
        if (ActorController* actor = self.Get()) actor->SetLine(v);
      },
      end - 0.5f, time)
      .SetEase(wf::Ease::Linear);
}

void ActorController::ShowView(bool shown) {
  for (wf::GameObject* part : CharGroup) {
    if (part != nullptr) part->SetActive(shown);
  }
}

void ActorController::OnBattleHide() {
  isHide = true;
  ShowView(false);
}

void ActorController::OnBattleDisplay() {
  isHide = false;
  ShowView(true);
  // Icons that showed while the view was hidden had no place in the row yet.
  buffManager.ArrangeIcons();
}

void ActorController::OpenCharacterDetail() {
  if (UIManager* ui = Ui(); ui != nullptr && charData != nullptr) ui->CreatePopupView(View::CharDetail, {charData});
}

// Without data the rate reads as 0 and IsDead is true, so a method that returns on IsDead may use
// charData afterwards without a test.
float ActorController::hpRate() const { return charData != nullptr ? charData->hpRate : 0.0f; }

// Keeps the rate within 0 to 1 and redraws. Death is recognised by a rate of exactly 0, which the
// lower bound produces.
void ActorController::SetHpRate(float value) {
  if (charData == nullptr) return;
  charData->hpRate = std::clamp(value, 0.0f, 1.0f);
  UpdateHP();
}

// Decided by the character's card type, not by the row it stands in; without data the answer is
// false.
bool ActorController::isEnemy() const { return charData != nullptr && charData->type == I(CardType::Enemy); }

// std::clamp needs its bounds in order, so the upper one is held at 0 or more.
void ActorController::SetDistance(float value) { _distance = std::clamp(value, 0.0f, std::max(0.0f, totalDistance)); }

// The skill's costTime becomes the length of the way to the next action. An unknown id gives 0,
// and then SetDistance holds the distance at 0 and UpdateDistance draws nothing.
void ActorController::SetCurrSkill(const SkillData& skill) {
  _currSkill = skill;
  const std::vector<Skill>& skills = GameManager::Config().skills;
  totalDistance = skill.id >= 0 && static_cast<std::size_t>(skill.id) < skills.size()
                      ? static_cast<float>(skills[static_cast<std::size_t>(skill.id)].costTime)
                      : 0.0f;
}

// Reception.

bool ActorController::IsDead() const { return hpRate() == 0.0f; }

// A hit passes dodge, Barrier, the damage stats, Shield and finally HP, in that order. The outcome
// is written into the shared record, where threat, triggers and affix parameters read it later. A
// dodged or blocked hit returns before any of that and raises none of the events here.
void ActorController::TakeDamage(const std::shared_ptr<CombatStatistics::AttackData>& info) {
  if (IsDead() || info == nullptr) return;
  const bool affix = info->type == AtkType::Affix;
  // Affix damage cannot be dodged. The short circuit also means that it draws no random number, so
  // it does not shift the sequence a fixed seed produces.
  if (!affix && GetChance(I(ChanceType::Dodge)) > wf::Random::Value()) {
    ShowChance(*this, IconPath::chance, kDodgeChance);
    ShowLabel("miss", EffectPosition(), GameLabelType::Dmg);
    return;
  }
  // One Barrier stops one whole hit, whatever its size, affix damage included.
  if (buffManager.GetBuffAmount(I(BuffGuide::Barrier)) >= 1) {
    ShowChance(*this, IconPath::buffIcon, I(BuffGuide::Barrier));
    AddBuff(I(BuffGuide::Barrier), -1, false);
    return;
  }
  // The stats apply one after the other, each rounding up and taking the result of the last: the
  // general one, the one for attacks alone, then the one for the damage type.
  int d = GetGameStatWithAffix(info->Damage, I(StatGuide::DmgReceived));
  if (!affix) d = GetGameStatWithAffix(d, I(StatGuide::DmgTakenFromATK));
  // The stat is found by its distance from Physical: a type two places after it reads the stat two
  // places after PhysicalDmgTaken. Both enumerations must therefore list the types in the same
  // order.
  d = GetGameStatWithAffix(d, I(StatGuide::PhysicalDmgTaken) - I(DmgType::Physical) + info->DamageType[1]);
  // Shield loses what it absorbs and the rest goes on: shield 5 against 12 loses 5 and lets 7
  // through, shield 12 against 5 loses 5 and lets 0 through. The shield is read before AddBuff
  // lowers it, as the subtraction below needs the old amount.
  const int shield = buffManager.GetBuffAmount(I(BuffGuide::Shield));
  if (std::min(shield, d) > 0) AddBuff(I(BuffGuide::Shield), -std::min(shield, d), false);
  d = std::max(0, d - shield);
  info->RealDmg = d;
  if (!isHide) ShowLabel(GameLabel::ConvertDamageLabel(d, info->DamageType, info->IsCritical), EffectPosition(), GameLabelType::Dmg);

  if (battleManager != nullptr) {
    // No threat is entered when the manager finds nobody under that guid. Threat grows with the
    // damage left after the shield and is scaled by the attacker's stat, not by this combatant's.
    if (ActorController* attacker = battleManager->GetActorByGuid(info->AttackerId)) {
      const int threat = attacker->GetGameStatWithAffix(d, I(StatGuide::ThreatValue));
      info->RealThreatValue = threat;
      SetHateValue(attacker, threat);
    }
  }
  info->ExcessiveDmg = CalculateHP(d, false);
  // Affix damage stays silent here, so damage dealt by a trigger does not set off the triggers for
  // being hit.
  if (!affix && battleManager != nullptr) battleManager->WhenActorTakingDamage.Raise(this);
  if (hpRate() > 0.0f) return;
  // Set before the revival is decided: OnDealingDamage counts a target that revives as killed all
  // the same.
  info->Iskilled = true;
  if (battleManager != nullptr) battleManager->WhenActorDie.Raise(this);
  ReviveOrDeath();
}

void ActorController::TakeDamageFromAffix(ActorController* source, int dmg, std::array<int, 2> dmgTypes) {
  if (dmg <= 0 || IsDead() || battleManager == nullptr || battleManager->statistics == nullptr) return;
  const std::int64_t attacker = source != nullptr && source->charData != nullptr ? source->charData->guid : 0;
  // Taken first: the hit may send this combatant back to the pool.
  const wf::Vec3 at = EffectPosition();
  // The hit is logged and then takes the usual path, but its type spares it the dodge roll and the
  // DmgTakenFromATK stat. LastHitOn and LastHitDealt pass over it as well. Without a source the
  // attacker is recorded as 0.
  TakeDamage(battleManager->statistics->RecordAttack(attacker, charData->guid, dmg, false, dmgTypes, AtkType::Affix,
                                                     GameManager::CreateGuid(), 0));
  switch (static_cast<DmgType>(dmgTypes[1])) {
    case DmgType::Fire:
      EffectManager::Show(VFXType::Burn, at);
      break;
    case DmgType::Poison:
      EffectManager::Show(VFXType::PoisonSmoke, at);
      break;
    default:
      EffectManager::Show(VFXType::Slash, at);
      EffectManager::Show(VFXType::CloseHit, at);
      break;
  }
}

// Applies the damage stat, then a random spread between lo and f. With a base of 50, a fluctuation
// of 0.2 and a lower limit of 0, r lies between -0.2 and 0.2 and the result between about 40 and
// 60. A lower limit of 0.1 lifts the low end to about 45. The bound of -1 keeps the low end from
// turning negative.
int ActorController::GetDamage(int baseDmg) const {
  const int a = GetGameStatWithAffix(baseDmg, I(StatGuide::CauseDmg));
  const float f = GetChance(I(ChanceType::DmgFluctuation));
  const float lo = std::clamp(GetChance(I(ChanceType::FluctuationLowerLimit)) - f, -1.0f, f);
  const float r = wf::Random::Range(lo, f);
  return TruncToInt(std::ceil((r + 1.0f) * static_cast<float>(a)));
}

// Moves HP and returns the part that had no effect. At 30 of 100 HP, a hit of 45 leaves 0 and
// returns 15, and a heal of 90 leaves 100 and returns 20.
int ActorController::CalculateHP(int amount, bool isHeal) {
  if (amount <= 0) return 0;
  const int m = GetProperty(I(PropertyType::MaxHP));
  // Without a maximum there is no rate to compute, so HP stays as it is; a hit then counts wholly
  // as excess and a heal as none.
  if (m <= 0) return isHeal ? 0 : amount;
  const int h = GetHP();
  const int n = isHeal ? h + amount : h - amount;
  SetHpRate(static_cast<float>(std::clamp(n, 0, m)) / static_cast<float>(m));
  return isHeal ? std::max(0, h + amount - m) : std::max(0, amount - h);
}

void ActorController::ReceiveHealing(const std::shared_ptr<CombatStatistics::HealData>& info) {
  if (IsDead() || info == nullptr) return;
  const int r = GetGameStatWithAffix(info->HealAmount, I(StatGuide::HealReceied));
  info->RealHealAmount = r;
  if (!isHide) ShowLabel(GameLabel::ConvertHealLabel(r, info->IsCritical), EffectPosition(), GameLabelType::Other);
  if (battleManager != nullptr) {
    if (ActorController* healer = battleManager->GetActorByGuid(info->HealerId)) {
      // Healing draws threat from the whole row facing the healer. The record adds up the amounts:
      // a heal of 10 seen by three opponents gives 30 when no affix changes the stat.
      const std::vector<ActorController*> opponents = healer->isEnemy() ? battleManager->players : battleManager->enemys;
      for (ActorController* other : opponents) {
        // The stat read here is that of the one being healed.
        const int threat = GetGameStatWithAffix(r, I(StatGuide::ThreatValue));
        other->SetHateValue(healer, threat);
        info->RealThreatValue += threat;
      }
    }
  }
  // Follows the threat, which therefore rests on the full heal, including the part that goes
  // beyond MaxHP.
  info->ExcessiveHeal = CalculateHP(r, true);
  if (battleManager != nullptr) battleManager->WhenActorReceiveHealth.Raise(this);
}

void ActorController::ReceiveHealFromAffix(ActorController* source, int heal) {
  if (heal <= 0 || IsDead() || battleManager == nullptr || battleManager->statistics == nullptr) return;
  const std::int64_t healer = source != nullptr && source->charData != nullptr ? source->charData->guid : 0;
  ReceiveHealing(battleManager->statistics->RecordHeal(healer, charData->guid, heal, GameManager::CreateGuid(), false, 0, true));
  EffectManager::Show(VFXType::Healing, EffectPosition());
}

void ActorController::AddBuff(int buff, int value, bool eq) {
  if (IsDead()) return;
  // The cache is rebuilt only when the buff manager returns true.
  SetDirtySign(buffManager.AddBuff(buff, value, eq));
}

void ActorController::ReceiveBuff(const std::shared_ptr<CombatStatistics::BuffData>& info) {
  if (IsDead() || info == nullptr) return;
  int c = info->Count;
  // Shield is the one buff whose amount goes through a stat of the receiver. The record keeps both
  // numbers, Count as cast and RealCount as received.
  if (info->BuffId == I(BuffGuide::Shield)) c = GetGameStatWithAffix(c, I(StatGuide::GetShield));
  info->RealCount = c;
  AddBuff(info->BuffId, c, false);
  if (battleManager != nullptr) battleManager->WhenActorReceiveBuff.Raise(this);
}

void ActorController::AddBuffFromAffix(ActorController* source, int id, int amount) {
  if (amount <= 0 || IsDead() || battleManager == nullptr || battleManager->statistics == nullptr) return;
  const std::int64_t caster = source != nullptr && source->charData != nullptr ? source->charData->guid : 0;
  // Goes through ReceiveBuff, so the event for receiving a buff is raised and may run further
  // triggers; kMaxTriggerDepth bounds such a chain.
  ReceiveBuff(battleManager->statistics->RecordBuff(caster, charData->guid, id, amount, GameManager::CreateGuid(), 0));
  if (buffVFXManager != nullptr) {
    BuffEffect effect;
    effect.buffID = id;
    effect.iconPath = IconPath::buffIcon;
    effect.isDebuff = IsDebuff(id);
    buffVFXManager->AddBuffEffect(effect);
  }
}

// Hate.

void ActorController::SetHateValue(const ActorController* actor, int hateV) {
  // Hate is filed under the character's guid rather than the actor pointer, since actor objects
  // are pooled and may come back as someone else.
  if (actor == nullptr || actor->charData == nullptr) return;
  hateDic.Add(actor->charData->guid, std::abs(hateV));
}

// Not a plain read: asking about a target that is not in the table enters it.
int ActorController::QueryTargetHateValue(const ActorController* actor) {
  if (actor == nullptr || actor->charData == nullptr) return 0;
  return hateDic.GetOrInsert(actor->charData->guid);
}

void ActorController::RemoveHateTarget(const ActorController* actor) {
  if (actor == nullptr || actor->charData == nullptr) return;
  hateDic.Remove(actor->charData->guid);
}

// Death and leaving.

void ActorController::ReviveOrDeath() {
  // The base is 0, so revivals come from affixes alone. With one allowed, the first death finds 0
  // < 1 and restores full HP, and the second finds 1 < 1 false and is final. The count lives on
  // the character data.
  const int allowed = GetGameStatWithAffix(0, I(StatGuide::ReviveCount));
  if (charData->reviveCount < allowed) {
    charData->reviveCount += 1;
    charData->hpRate = 1.0f;
    UpdateHP();
    ShowChance(*this, IconPath::property, kRevivePicture);
    return;
  }
  EffectManager::Show(VFXType::WhiteSmoke, EffectPosition());
  // Taken before Recover, which gives this object back to the pool. After that call only these
  // locals speak for the character that died.
  BattleManager* battle = battleManager;
  const std::shared_ptr<CharacterData> data = charData;
  const bool acting = battle != nullptr && battle->currActor == this;
  Recover();
  if (battle == nullptr) return;
  battle->deathChars.push_back(data);
  // A character dead for good takes no further part in any other battle either.
  for (BattleManager* other : std::vector<BattleManager*>(BattleManager::Running())) {
    // The loop walks a copy of the running battles, so one that ends in here does not disturb it.
    // The battle of the death itself is left out, as Recover has already dealt with it.
    if (other != battle) other->DropDeadCharacter(data->guid);
  }
  // Its routines stopped with it: the turn loop goes on from here.
  if (acting) battle->NextActorAct();
}

void ActorController::Recover() {
  // First of all, because it writes the original id and level back into the character data, which
  // lives on after this object has been returned.
  UpdateChangeFormDur(0, true);
  tempAffixs.clear();
  hateDic.Clear();
  if (line2 != nullptr) line2->SetActive(false);
  BattleManager* battle = battleManager;
  if (battle != nullptr) battle->UnregisterEvent(this);
  // Marks the end of this use of the object. Routines and handlers further up the call chain
  // compare it with their saved value and stop, instead of acting for whoever gets the object
  // next.
  ++lendCount;
  if (UIManager* ui = Ui()) {
    ui->actorPool.Put(GetGameObject());
  } else {
    GetGameObject()->SetActive(false);
  }
  buffManager.Clear();
  // The battle pointer was read at the top, before the object went back. The others answer this
  // event by dropping their hate for the one who left.
  if (battle != nullptr) battle->WhenActorRecover.Raise(this);
}

void ActorController::OnActorRecover(ActorController* actor) { RemoveHateTarget(actor); }

// Conditions and parameters.

namespace {

constexpr float kHopHeight = 40.0f;
// StartToAct waits just as long, so the skill takes effect at the top of the hop.
constexpr float kHopUp = 0.1f;
constexpr float kHopDown = 0.05f;
constexpr float kFreezeWait = 0.5f;
constexpr float kWaveWait = 0.1f;
constexpr float kAttackWait = 0.2f;
constexpr float kSequenceWait = 0.3f;
// CreateSkillVFX returns these flight times, and StartToAct waits for them before the hit counts.
constexpr float kProjectileFlight = 0.3f;
constexpr float kBallLightningFlight = 1.0f;
// The skill with this id gets its own effect in CreateSkillVFX, whatever its vfx number says.
constexpr int kLightningSkill = 24;
// Picture numbers of the chance effects.
constexpr int kRetaliateChance = 1;
constexpr int kComboChance = 3;
constexpr int kLuckySummonChance = 8;
constexpr int kTakeActionAgainChance = 10;

// The fallback when a skill is unknown or none is available, and the skill used to retaliate.
// SkillRecord needs the configuration to have it.
constexpr int kBasicSkill = 0;
// Scaled terms may read properties that hold scaled terms again; a chain this deep can only be
// an affix that reads itself.
constexpr int kMaxParamDepth = 8;
// Trigger passes of one combatant nested in each other. Triggers that answer themselves (a
// buff on receiving a buff, a heal on being healed, aimed back at the owner or between two
// combatants) would nest without end; deeper passes are dropped.
constexpr int kMaxTriggerDepth = 12;

// Counts one level of a nested call for as long as it lives.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth(depth) { ++depth; }
  ~Nesting() { --depth; }
  // A copy would lower the counter a second time when it goes.
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth;
};

int Ceil(float value) { return TruncToInt(std::ceil(value)); }

// The two slots are not told apart: a type counts in either place.
bool Holds(const std::array<int, 2>& types, DmgType type) {
  return types[0] == I(type) || types[1] == I(type);
}

// The configuration's record of a skill; the basic attack's for an id the content does not
// know (a run saved under other content).
const Skill& SkillRecord(int id) {
  const std::vector<Skill>& skills = GameManager::Config().skills;
  if (id >= 0 && static_cast<std::size_t>(id) < skills.size()) return skills[static_cast<std::size_t>(id)];
  return skills.at(kBasicSkill);
}

// An enumeration value stored as a float names its member only when it is that integer.
int EnumValue(float value) {
  // 3.0 gives 3 and 3.5 gives -1, so a fractional number is not cut down to some other member.
  const int member = TruncToInt(value);
  return static_cast<float>(member) == value ? member : -1;
}

}  // namespace

// Null without a battle. Otherwise this points at the manager's live row, which changes as
// combatants come and go, so code that sets off effects while walking it needs a copy.
const std::vector<ActorController*>* ActorController::OwnRow() const {
  if (battleManager == nullptr) return nullptr;
  return isEnemy() ? &battleManager->enemys : &battleManager->players;
}

const std::vector<ActorController*>* ActorController::OppositeRow() const {
  if (battleManager == nullptr) return nullptr;
  return isEnemy() ? &battleManager->players : &battleManager->enemys;
}

// True while the manager still finds this very object under the character's guid. Target lists are
// held across waits, so this is asked again before each use.
bool ActorController::InBattle(const ActorController* actor) const {
  return actor != nullptr && battleManager != nullptr && actor->charData != nullptr &&
         battleManager->GetActorByGuid(actor->charData->guid) == actor;
}

ActorController* ActorController::MostRecentTarget() const {
  // The list keeps every target tried, also ones found dead or gone, and the last entry decides.
  // If that one has left the battle the result is null rather than an earlier target.
  if (battleManager == nullptr || preTargetGuids.empty()) return nullptr;
  return battleManager->GetActorByGuid(preTargetGuids.back());
}

std::shared_ptr<CombatStatistics::AttackData> ActorController::LastHitDealt() const {
  if (battleManager == nullptr || battleManager->statistics == nullptr || charData == nullptr) return nullptr;
  const std::int64_t guid = charData->guid;
  // Affix damage is left out, so a trigger that deals damage does not replace the hit it answers.
  return battleManager->statistics->GetLastATKData(
      [guid](const CombatStatistics::AttackData& hit) { return hit.AttackerId == guid && hit.type != AtkType::Affix; });
}

std::shared_ptr<CombatStatistics::AttackData> ActorController::LastHitOn() const {
  // The counterpart for hits received. Damage passed on by DamageLink and DamageSharing is read
  // through this, and so is the attacker a trigger aims at.
  if (battleManager == nullptr || battleManager->statistics == nullptr || charData == nullptr) return nullptr;
  const std::int64_t guid = charData->guid;
  return battleManager->statistics->GetLastATKData(
      [guid](const CombatStatistics::AttackData& hit) { return hit.TargetId == guid && hit.type != AtkType::Affix; });
}

bool ActorController::GetResultOfCondition(int cdtId) const {
  const std::vector<ActorController*>* own = OwnRow();
  const std::vector<ActorController*>* opp = OppositeRow();
  // Outside a battle no condition holds, so conditional terms add nothing there.
  if (own == nullptr || charData == nullptr) return false;
  const int rounds = counter[I(CounterGuide::Rounds)];
  // Taken from the battle's initial counts and not from the present row, so SingleWolf and
  // FullyManned do not ask how many are standing now.
  const int initialOwn = isEnemy() ? battleManager->InitialEnemiesQuantity : battleManager->InitialPlayersQuantity;
  // The first of the own row by CachedSpd, the row's order breaking ties.
  auto firstBySpeed = [own](bool highest) {
    ActorController* first = nullptr;
    for (ActorController* actor : *own) {
      const int spd = actor->counter[I(CounterGuide::CachedSpd)];
      const int best = first != nullptr ? first->counter[I(CounterGuide::CachedSpd)] : 0;
      if (first == nullptr || (highest ? spd > best : spd < best)) first = actor;
    }
    return first;
  };
  switch (static_cast<ConditionType>(cdtId)) {
    case ConditionType::FullHP:
      return hpRate() == 1.0f;
    case ConditionType::LowHP:
      // A quarter or less for the combatant itself; the test on a target below is strictly under
      // half.
      return hpRate() <= 0.25f;
    case ConditionType::TargetFullHP: {
      const ActorController* target = MostRecentTarget();
      return target != nullptr && target->hpRate() == 1.0f;
    }
    case ConditionType::TargetLowHP: {
      const ActorController* target = MostRecentTarget();
      return target != nullptr && target->hpRate() < 0.5f;
    }
    case ConditionType::FirstAct:
      return rounds == 1;
    case ConditionType::TeamMatesGtEnemies:
      return own->size() > opp->size();
    case ConditionType::SingleWolf:
      return initialOwn == 1;
    case ConditionType::FullyManned:
      return initialOwn > 3;
    case ConditionType::HaveShield:
      return buffManager.GetBuffAmount(I(BuffGuide::Shield)) > 0;
    case ConditionType::HighestSPD:
      return firstBySpeed(true) == this;
    case ConditionType::FirstActInWhole:
      return battleManager->statistics != nullptr && battleManager->statistics->actionCount == 0;
    case ConditionType::NeverAttacked: {
      if (battleManager->statistics == nullptr) return true;
      const std::int64_t guid = charData->guid;
      // Looks for Normal attacks alone, so a retaliation or a trigger's damage does not end the
      // condition.
      return battleManager->statistics->GetLastATKData([guid](const CombatStatistics::AttackData& hit) {
        return hit.AttackerId == guid && hit.type == AtkType::Normal;
      }) == nullptr;
    }
    case ConditionType::EnemiesGtTeamMates:
      return opp->size() > own->size();
    case ConditionType::SlowestSPD:
      return firstBySpeed(false) == this;
    // Rounds start at 1, so this holds in rounds 3, 6, 9 and so on.
    case ConditionType::MulOfThree:
      return rounds % 3 == 0;
    case ConditionType::TurnsLTTwenty:
      return rounds < 20;
    case ConditionType::TurnsLTTen:
      return rounds < 10;
    case ConditionType::TurnsLT15:
      return rounds < 15;
    case ConditionType::MulOfTwo:
      return rounds % 2 == 0;
    case ConditionType::IsDay:
      // Without a board it counts as day, so exactly one of IsDay and IsNight holds at a time.
      return BattleBoard::instance == nullptr || !BattleBoard::instance->IsNight();
    case ConditionType::IsNight:
      return BattleBoard::instance != nullptr && BattleBoard::instance->IsNight();
  }
  return false;
}

float ActorController::GetAffixParam(int type) const {
  // At the depth limit a parameter reads as 0, so an affix that depends on itself ends in a finite
  // sum. Outside a battle the answer is 0 too, and scaled terms drop out.
  if (battleManager == nullptr || charData == nullptr || paramDepth >= kMaxParamDepth) return 0.0f;
  const Nesting nesting(paramDepth);
  const CombatStatistics* log = battleManager->statistics;
  const std::int64_t guid = charData->guid;
  auto property = [this](PropertyType p) { return static_cast<float>(GetProperty(I(p))); };
  // The property of whoever cast the last buff of this id on the combatant, while still here.
  auto sourceProperty = [this, log, guid](BuffGuide buff, PropertyType p) {
    if (log == nullptr) return 0.0f;
    std::shared_ptr<CombatStatistics::BuffData> last;
    // Walks the log from its end and stops at the first match, so the most recent cast decides
    // whose property counts.
    for (auto it = log->buffDataList.rbegin(); it != log->buffDataList.rend() && last == nullptr; ++it) {
      if ((*it)->TargetId == guid && (*it)->BuffId == I(buff)) last = *it;
    }
    const ActorController* caster = last != nullptr ? battleManager->GetActorByGuid(last->CasterId) : nullptr;
    return caster != nullptr ? static_cast<float>(caster->GetProperty(I(p))) : 0.0f;
  };
  // OwnRow cannot be null here, since the battle was tested at the top.
  const std::vector<ActorController*>& own = *OwnRow();
  switch (static_cast<ParamGuide>(type)) {
    case ParamGuide::ExcessiveHeal: {
      if (log == nullptr) return 0.0f;
      auto heal = log->GetLastHealData(
          [guid](const CombatStatistics::HealData& h) { return h.HealerId == guid && !h.isFromAffix; });
      return heal != nullptr ? static_cast<float>(heal->ExcessiveHeal) : 0.0f;
    }
    case ParamGuide::ExcessiveDmg: {
      auto hit = LastHitDealt();
      return hit != nullptr ? static_cast<float>(hit->ExcessiveDmg) : 0.0f;
    }
    case ParamGuide::TeammateNums:
      // The row includes the combatant itself, so one fighting alone reads 1.
      return static_cast<float>(own.size());
    case ParamGuide::LowHPTeammateNums:
      return static_cast<float>(
          std::count_if(own.begin(), own.end(), [](const ActorController* a) { return a->hpRate() < 0.3f; }));
    case ParamGuide::CostHpRate:
      // The share of HP that is missing: at a rate of 0.75 this is 0.25.
      return 1.0f - hpRate();
    case ParamGuide::TotalDmgDealt:
      return log != nullptr ? log->CalculateTotalDamageDealt(guid) : 0.0f;
    case ParamGuide::TotalDmgTaken:
      return log != nullptr ? log->CalculateTotalDamageTaken(guid) : 0.0f;
    case ParamGuide::ExcessiveTgtNums:
      return static_cast<float>(counter[I(CounterGuide::CachedExcessiveTgtNums)]);
    case ParamGuide::ShieldNums:
      return static_cast<float>(buffManager.GetBuffAmount(I(BuffGuide::Shield)));
    case ParamGuide::DmgDealtLastTime: {
      auto hit = LastHitDealt();
      return hit != nullptr ? static_cast<float>(hit->RealDmg) : 0.0f;
    }
    case ParamGuide::DmgTakenLastTime: {
      auto hit = LastHitOn();
      return hit != nullptr ? static_cast<float>(hit->RealDmg) : 0.0f;
    }
    case ParamGuide::DmgTakenLastTime2: {
      auto hit = LastHitOn();
      // The damage as it was recorded, before the target's stats and shield, where the case above
      // gives what was left after them.
      return hit != nullptr ? static_cast<float>(hit->Damage) : 0.0f;
    }
    case ParamGuide::MaxHP:
      return property(PropertyType::MaxHP);
    case ParamGuide::Light:
      return property(PropertyType::Light);
    case ParamGuide::Fire:
      return property(PropertyType::Fire);
    case ParamGuide::Poison:
      return property(PropertyType::Poison);
    case ParamGuide::Water:
      return property(PropertyType::Water);
    case ParamGuide::Earth:
      return property(PropertyType::Earth);
    case ParamGuide::Thunder:
      return property(PropertyType::Thunder);
    case ParamGuide::Wind:
      return property(PropertyType::Wind);
    case ParamGuide::Dark:
      return property(PropertyType::Dark);
    case ParamGuide::Psychic:
      return property(PropertyType::Psychic);
    case ParamGuide::Def:
      return property(PropertyType::Def);
    case ParamGuide::SourceOfPoison:
      return sourceProperty(BuffGuide::Poison, PropertyType::Poison);
    case ParamGuide::SourcePressurePointStriking:
      return sourceProperty(BuffGuide::PressurePointStriking, PropertyType::Power);
    case ParamGuide::RevivedCount:
      return static_cast<float>(charData->reviveCount);
  }
  return 0.0f;
}

// Skill choice.

SkillData ActorController::GetSkillDataToBattle() {
  std::vector<SkillData> candidates;
  if (charData != nullptr) {
    // A changed form offers its own skills and nothing else. Disabled skills and ids outside the
    // configuration are dropped, and with none left the basic attack at level 1 stands in.
    const std::vector<SkillData>& skills = isChangeForm ? changeFormSkillDatas : charData->skillDatas;
    const std::size_t known = GameManager::Config().skills.size();
    for (const SkillData& skill : skills) {
      if (skill.enable && skill.id >= 0 && static_cast<std::size_t>(skill.id) < known) candidates.push_back(skill);
    }
  }
  if (candidates.empty()) return SkillData(kBasicSkill, 1);
  // Enemies pick at random among the candidates. For the others the battle AI chooses, and the
  // basic attack covers the case that it returns nothing.
  if (isEnemy()) return candidates[static_cast<std::size_t>(wf::Random::Range(0, static_cast<int>(candidates.size())))];
  return battleAI.ChooseBestSkill(candidates).value_or(SkillData(kBasicSkill, 1));
}

// The turn.

wf::Routine ActorController::ReadyToAct() {
  // Runs before anything else in the turn, so a buff whose duration ends here no longer affects
  // the action that follows.
  SetDirtySign(buffManager.ReduceBuffDuration());
  BattleManager* battle = battleManager;
  if (battle == nullptr || battle->IsBattleEnd()) co_return;
  // The object may be recovered, and even lent out again, while the routine waits. A changed count
  // then means that the rest of the turn belongs to nobody.
  const std::uint64_t lend = lendCount;
  // The speed of a take-action-again lasts until the next action begins.
  AddBuff(I(BuffGuide::Epinephrine), 0, true);
  // A frozen combatant loses its action but not its turn: TurnEnd still runs, so rounds, durations
  // and end-of-turn triggers go on.
  if (buffManager.GetBuffAmount(I(BuffGuide::Freeze)) >= 1) {
    ShowChance(*this, IconPath::buffIcon, I(BuffGuide::Freeze));
    co_await wf::WaitSeconds(kFreezeWait);
  } else {
    co_await StartToAct(currSkill(), AtkType::Normal, std::vector<ActorController*>());
  }
  if (lendCount != lend) co_return;
  TurnEnd();
}

void ActorController::TurnEnd() {
  BattleManager* battle = battleManager;
  if (battle == nullptr) return;
  const std::uint64_t lend = lendCount;
  UpdateHP();
  // The next skill is chosen now rather than when the turn comes, because its costTime sets the
  // way to be covered until then.
  SetDistance(0.0f);
  SetCurrSkill(GetSkillDataToBattle());
  UpdateSummonDur(-1);
  // A summon whose time ran out has left without dying, so no death began the next step.
  if (lendCount != lend) {
    battle->NextActorAct();
    return;
  }
  UpdateChangeFormDur(-1, false);
  battle->WhenActorTurnEnd.Raise(this);
  // Killed for good by its own end-of-turn triggers: its death has begun the next step.
  if (lendCount != lend) return;
  // Raised after the event, so the end-of-turn triggers still see the number of the round just
  // played.
  counter[I(CounterGuide::Rounds)] += 1;
  battle->NextActorAct();
}

// Runs for summons as well, when they join. The skill comes first, so totalDistance is set before
// any starting trigger can act on the combatant.
void ActorController::OnBattleBegin() {
  SetCurrSkill(GetSkillDataToBattle());
  AddBuffByAffixValue(I(CallbackType::BtStart));
}

// The arguments are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
wf::Routine ActorController::StartToAct(SkillData skillData, AtkType atkType, std::vector<ActorController*> tgs) {
  const std::uint64_t lend = lendCount;
  BattleManager* battle = battleManager;
  CardAnimOfAction();
  co_await wf::WaitSeconds(kHopUp);
  const Skill& skill = SkillRecord(skillData.id);
  const std::vector<float> p = skill.ConvertRealValues(skillData.lv);
  // Skills have different numbers of values. A missing one reads as 0, so a short list is not read
  // past its end.
  auto value = [&p](std::size_t i) { return i < p.size() ? p[i] : 0.0f; };
  auto prop = [this](float type) { return static_cast<float>(GetProperty(TruncToInt(type))); };
  const int n = TruncToInt(value(0));
  // A retaliation brings its target along; an empty list means that the skill picks for itself.
  if (tgs.empty()) tgs = GetTargetsBySkill(skill, n);
  const float wait = CreateSkillVFX(tgs, skill);
  // The targets the skill had room for but did not find: 3 wanted and 2 present leaves 1. Set
  // before the effect runs, since the records and the ExcessiveTgtNums parameter read it.
  counter[I(CounterGuide::CachedExcessiveTgtNums)] = std::max(0, n - static_cast<int>(tgs.size()));
  co_await wf::WaitSeconds(wait);
  const std::array<int, 2> dmgTypes{TruncToInt(value(4)), TruncToInt(value(5))};
  switch (skill.logic) {
    case 0:
      // The values are targets, waves, property, factor and two damage types. A property of 15
      // with a factor of 1.5 gives 22.5, so a base damage of 23.
      co_await AtkTargets(tgs, Ceil(value(3) * prop(value(2))), TruncToInt(value(1)), dmgTypes, atkType);
      break;
    case 1:
      co_await HealingTargets(tgs, Ceil(value(3) * prop(value(2))), TruncToInt(value(1)));
      break;
    case 2:
      // At least 1, so a weak caster's buff does not round away to nothing.
      co_await AddBuffToTgs(tgs, std::max(1, RoundHalfEvenToInt(value(2) * prop(value(1)))), TruncToInt(value(3)));
      break;
    case 3:
      co_await SummonFriend(TruncToInt(value(2)), value(1) * prop(value(0)), TruncToInt(value(3)));
      break;
    case 4:
      co_await AtkTargets(tgs, Ceil(value(3) * prop(value(2))), TruncToInt(value(1)), dmgTypes, atkType);
      // The attack may have cost this combatant its place through an answering trigger, and then
      // the buff half must not run.
      if (lendCount != lend) co_return;
      co_await AddBuffToTgs(tgs, TruncToInt(value(6)), TruncToInt(value(7)));
      break;
    case 5:
      co_await AddBuffToTgs(tgs, TruncToInt(value(1)), TruncToInt(value(2)));
      break;
    case 6:
      // As logic 0, but the base is a battle parameter such as the shield held, instead of a
      // property.
      co_await AtkTargets(tgs, Ceil(GetAffixParam(TruncToInt(value(2))) * value(3)), TruncToInt(value(1)), dmgTypes,
                          atkType);
      break;
    case 7:
      co_await SetThreatValue(tgs, RoundHalfEvenToInt(value(2) * prop(value(1))));
      break;
    case 8:
      co_await ChangeForm(TruncToInt(value(2)), value(1) * prop(value(0)));
      break;
    default:
      break;
  }
  // Checked once more before the event, which would otherwise be raised for an object that has
  // been returned.
  if (lendCount != lend) co_return;
  battle->WhenActorActionEnd.Raise(this);
}

void ActorController::CardAnimOfAction() {
  wf::Transform* transform = GetTransform();
  // The resting height is read once, so the second tween returns the card to where it stood.
  // Enemies hop down and the others up. The setter changes y alone and leaves the other
  // coordinates as they are at that moment.
  const float y0 = transform->GetLocalPosition().y;
  const float top = y0 + (isEnemy() ? -kHopHeight : kHopHeight);
  auto getter = [transform] { return transform->GetLocalPosition().y; };
  auto setter = [transform](float y) {
    wf::Vec3 position = transform->GetLocalPosition();
    position.y = y;
    transform->SetLocalPosition(position);
  };
  wf::Sequence::Create(transform)
      .Append(wf::Tween::To(transform, getter, setter, top, kHopUp).SetEase(wf::Ease::Linear))
      .Append(wf::Tween::To(transform, getter, setter, y0, kHopDown).SetEase(wf::Ease::Linear));
}

// Shows the skill's effects on each target and returns how many seconds the hit should wait for
// them. A hidden battle shows nothing and gets no delay.
float ActorController::CreateSkillVFX(const std::vector<ActorController*>& tgs, const Skill& skill) const {
  if (isHide || tgs.empty()) return 0.0f;
  EffectManager* effects = EffectManager::Instance;
  const wf::Vec3 from = EffectPosition();
  if (skill.id == kLightningSkill) {
    for (const ActorController* target : tgs) {
      if (effects != nullptr) effects->CreateThunder(target->EffectPosition());
    }
    return 0.0f;
  }
  const auto vfx = static_cast<VFXType>(skill.vfx);
  // The wait covers the flight of projectiles; it is the same whether effects show or not.
  float wait = 0.0f;
  for (const ActorController* target : tgs) {
    const wf::Vec3 at = target->EffectPosition();
    switch (vfx) {
      case VFXType::Bullet:
      case VFXType::Thunder:
      case VFXType::FireBall:
      case VFXType::Stone:
      case VFXType::WindBlade:
      case VFXType::HolyBullet:
      case VFXType::DrakBall:
      case VFXType::PoisonBall:
      case VFXType::EnergyBall:
        EffectManager::Show(vfx, from, at);
        wait = kProjectileFlight;
        break;
      case VFXType::AddBuff: {
        // The last value of a buff skill is the buff's id; GetTargetsBySkill relies on the same
        // rule. An id outside the configuration shows no icon.
        const int buff = skill.values.empty() ? -1 : TruncToInt(skill.values.back());
        const std::vector<Buff>& buffs = ConfigBuffs();
        if (effects != nullptr && buff >= 0 && static_cast<std::size_t>(buff) < buffs.size()) {
          effects->CreateBuffVFX(at, buff, IconPath::buffIcon, buffs[static_cast<std::size_t>(buff)].isDebuff);
        }
        break;
      }
      case VFXType::Slash:
      case VFXType::Ripped:
        EffectManager::Show(vfx, at);
        EffectManager::Show(VFXType::CloseHit, at);
        break;
      case VFXType::Line:
        EffectManager::Show(VFXType::Line, from, at);
        EffectManager::Show(VFXType::LightPoint, from);
        EffectManager::Show(VFXType::LightPoint, at);
        EffectManager::Show(VFXType::Healing, at);
        break;
      case VFXType::Smash:
        EffectManager::Show(VFXType::Smash, at);
        EffectManager::Show(VFXType::Ring, at);
        EffectManager::Show(VFXType::Hit, at);
        break;
      case VFXType::Angry:
        EffectManager::Show(VFXType::BlackSmoke, at);
        EffectManager::Show(VFXType::Angry, at);
        break;
      case VFXType::Resurrection:
        EffectManager::Show(VFXType::Resurrection, at);
        EffectManager::Show(VFXType::Healing, at);
        break;
      case VFXType::BallLightning:
        EffectManager::Show(vfx, from, at);
        wait = kBallLightningFlight;
        break;
      default:
        EffectManager::Show(vfx, at);
        break;
    }
  }
  return wait;
}

wf::Vec3 ActorController::EffectPosition() const { return EffectSpace::WorldPosition(*GetGameObject()); }

// Targeting.

std::vector<ActorController*> ActorController::GetTargetsByAction(int amount, std::vector<ActorController*> allTgs,
                                                                  const MyDelegate& func, bool desc) {
  if (amount <= 0) return {};
  // Keys are read once each, in row order: reading hate enters 0 entries into hate tables,
  // whose order later breaks ties.
  std::vector<std::pair<float, ActorController*>> keyed;
  keyed.reserve(allTgs.size());
  for (ActorController* actor : allTgs) keyed.emplace_back(func(actor), actor);
  // Stable, so equal keys keep row order: with keys 3, 5, 5, descending and an amount of 2, the
  // two fives are chosen as they stand in the row.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [desc](const auto& a, const auto& b) { return desc ? a.first > b.first : a.first < b.first; });
  std::vector<ActorController*> chosen;
  for (const auto& [key, actor] : keyed) {
    if (static_cast<int>(chosen.size()) >= amount) break;
    chosen.push_back(actor);
  }
  return chosen;
}

std::vector<ActorController*> ActorController::GetTargetsBySkill(const Skill& skill, int amount) {
  const std::vector<ActorController*>* own = OwnRow();
  const std::vector<ActorController*>* opp = OppositeRow();
  // Without a battle there are no rows to choose from, so the combatant itself is the one target.
  if (own == nullptr) return {this};
  const int buff = skill.values.empty() ? -1 : TruncToInt(skill.values.back());
  auto buffAmount = [buff](ActorController* actor) {
    return static_cast<float>(actor->buffManager.GetBuffAmount(buff));
  };
  switch (static_cast<TargetType>(skill.targetType)) {
    case TargetType::Self:
      return {this};
    case TargetType::Friends:
      switch (static_cast<SkillType>(skill.type)) {
        case SkillType::Heal:
          // Lowest HP share first, so healing goes where it is needed most. Buffs below go first
          // to those who hold least of the buff in question.
          return GetTargetsByAction(amount, *own, [](ActorController* a) { return a->hpRate(); }, false);
        case SkillType::Buff:
          return GetTargetsByAction(amount, *own, buffAmount, false);
        default: {
          // One fresh key per candidate, drawn in row order.
          std::map<ActorController*, float> keys;
          for (ActorController* actor : *own) keys[actor] = wf::Random::Value();
          // Sorting by one random key per candidate picks a random set without repeats.
          return GetTargetsByAction(amount, *own, [&keys](ActorController* a) { return keys[a]; }, true);
        }
      }
    case TargetType::Enemys:
      switch (static_cast<SkillType>(skill.type)) {
        case SkillType::Taunt:
          // Reads the opponents' tables and not this one's: a taunt goes first to those who hate
          // this combatant least. The ordinary attack below reads its own table and takes the most
          // hated first.
          return GetTargetsByAction(
              amount, *opp, [this](ActorController* a) { return static_cast<float>(a->QueryTargetHateValue(this)); },
              false);
        case SkillType::DeBuff:
          return GetTargetsByAction(amount, *opp, buffAmount, false);
        default:
          return GetTargetsByAction(
              amount, *opp, [this](ActorController* a) { return static_cast<float>(QueryTargetHateValue(a)); }, true);
      }
    default:
      // The whole battle, both rows, whatever the amount. The list is returned as a copy, so it
      // holds still while effects change the original.
      return battleManager->allActors;
  }
}

// Effect sequences.

wf::Routine ActorController::AtkTargets(std::vector<ActorController*> tgs, int dmgS, int times,
                                        std::array<int, 2> dmgTypes, AtkType atkType) {
  const std::uint64_t lend = lendCount;
  BattleManager* battle = battleManager;
  // One id for all hits of this call, so the log can tell which belong to the same action.
  const std::int64_t actionId = GameManager::CreateGuid();
  const bool physical = Holds(dmgTypes, DmgType::Physical);
  // Both loops also stop once this combatant is at 0 HP, so a trigger that kills the attacker ends
  // its attack.
  for (int wave = 0; wave < times && hpRate() > 0.0f; ++wave) {
    if (BattleBoard::instance != nullptr) BattleBoard::instance->Shaker();
    for (std::size_t k = 0; k < tgs.size() && hpRate() > 0.0f; ++k) {
      ActorController* target = tgs[k];
      // Entered before the damage is worked out, because conditions on the target, such as
      // TargetLowHP, look at the last entry.
      preTargetGuids.push_back(target->charData->guid);
      // A target that fell or left in an earlier wave is passed over; its hits are not given to
      // another.
      if (!InBattle(target) || target->hpRate() == 0.0f) continue;
      int damage = GetDamage(dmgS);
      bool critical = false;
      // Damage with Physical in either slot rolls the physical critical chance, the rest the magic
      // one. CriticalStrikeDamage is the multiplier: at 1.5 a damage of 11 becomes 16.5, so 17.
      const float chance = GetChance(I(physical ? ChanceType::Crit : ChanceType::MagicCrit));
      if (chance > wf::Random::Value()) {
        damage = Ceil(GetChance(I(ChanceType::CriticalStrikeDamage)) * static_cast<float>(damage));
        critical = true;
      }
      if (atkType == AtkType::Retaliate) damage = GetGameStatWithAffix(damage, I(StatGuide::RetaliateDmg));
      auto record = battle->statistics->RecordAttack(charData->guid, target->charData->guid, damage, critical, dmgTypes,
                                                     atkType, actionId,
                                                     counter[I(CounterGuide::CachedExcessiveTgtNums)]);
      target->TakeDamage(record);
      // The target's triggers may have removed the attacker during the hit. The same test follows
      // each event here, since each one can run more triggers.
      if (lendCount != lend) co_return;
      battle->WhenActorDealingDmg.Raise(this);
      if (lendCount != lend) co_return;
      // Raised in the last wave alone, so a target attacked in three waves is told once and not
      // three times. The event carries the target, not the attacker.
      if (wave + 1 == times) battle->WhenActorTakingAttacked.Raise(target);
      if (lendCount != lend) co_return;
    }
    co_await wf::WaitSeconds(kWaveWait);
  }
  if (lendCount != lend || hpRate() == 0.0f) co_return;
  battle->WhenActorAttackEnd.Raise(this);
  // Retaliations run one at a time and each is awaited, so a later one does not happen if an
  // earlier one kills the attacker. They finish before a combo can begin.
  for (std::size_t k = 0; k < tgs.size() && lendCount == lend && hpRate() > 0.0f; ++k) {
    ActorController* target = tgs[k];
    if (!InBattle(target)) continue;
    // The retaliation runs on the target; it counts as finished if the target leaves meanwhile.
    const wf::RoutineHandle retaliation = target->StartRoutine(target->StartRetaliate(this, atkType));
    co_await retaliation;
  }
  if (lendCount != lend) co_return;
  co_await StartCombo(atkType);
  if (lendCount != lend) co_return;
  co_await wf::WaitSeconds(kAttackWait);
}

wf::Routine ActorController::StartRetaliate(ActorController* tg, AtkType atkType) {
  // Retaliations never answer retaliations.
  if (hpRate() == 0.0f || atkType == AtkType::Retaliate) co_return;
  if (GetChance(I(ChanceType::Retaliate)) < wf::Random::Value()) co_return;
  ShowChance(*this, IconPath::chance, kRetaliateChance);
  // Strikes back with the basic attack at level 1, whatever skill the combatant has ready, and at
  // the attacker alone. The Retaliate type makes the attacker's own StartRetaliate and the closing
  // StartCombo return at once, so the exchange ends here.
  const SkillData basic(kBasicSkill, 1);
  std::vector<ActorController*> attacker{tg};
  co_await StartToAct(basic, AtkType::Retaliate, attacker);
}

wf::Routine ActorController::StartCombo(AtkType atkType) {
  // Only a combatant's own attack can lead to a combo.
  if (atkType != AtkType::Normal || hpRate() == 0.0f) co_return;
  if (!(GetChance(I(ChanceType::Combo)) > wf::Random::Value())) co_return;
  ShowChance(*this, IconPath::chance, kComboChance);
  // Repeats the current skill, but the empty list makes it choose targets afresh, since the first
  // ones may have fallen. The Combo type keeps one combo from leading to another, though its
  // targets may still retaliate.
  co_await StartToAct(currSkill(), AtkType::Combo, std::vector<ActorController*>());
}

wf::Routine ActorController::HealingTargets(std::vector<ActorController*> tgs, int healS, int times) {
  const std::uint64_t lend = lendCount;
  BattleManager* battle = battleManager;
  const std::int64_t actionId = GameManager::CreateGuid();
  for (int wave = 0; wave < times; ++wave) {
    for (ActorController* target : tgs) {
      preTargetGuids.push_back(target->charData->guid);
      // Worked out anew for each target and wave, since conditions on the current target and
      // triggers run meanwhile can change the stat. A critical heal uses the same multiplier as a
      // critical hit.
      int heal = GetGameStatWithAffix(healS, I(StatGuide::HealingAmt));
      bool critical = false;
      if (GetChance(I(ChanceType::healCrit)) > wf::Random::Value()) {
        heal = Ceil(GetChance(I(ChanceType::CriticalStrikeDamage)) * static_cast<float>(heal));
        critical = true;
      }
      // Logged before it arrives, so the event handlers find it in the log. A target that has left
      // the battle leaves a record but receives nothing.
      auto record = battle->statistics->RecordHeal(charData->guid, target->charData->guid, heal, actionId, critical,
                                                   counter[I(CounterGuide::CachedExcessiveTgtNums)], false);
      if (InBattle(target)) target->ReceiveHealing(record);
      if (lendCount != lend) co_return;
    }
    co_await wf::WaitSeconds(kWaveWait);
  }
  battle->WhenActorHealingEnd.Raise(this);
  if (lendCount != lend) co_return;
  co_await wf::WaitSeconds(kSequenceWait);
}

wf::Routine ActorController::AddBuffToTgs(std::vector<ActorController*> tgs, int amount, int buffID) {
  const std::uint64_t lend = lendCount;
  BattleManager* battle = battleManager;
  const std::int64_t actionId = GameManager::CreateGuid();
  // Each target gets its own record under one action id. Receiving a buff can run triggers that
  // remove the caster, hence the test in each pass.
  for (ActorController* target : tgs) {
    preTargetGuids.push_back(target->charData->guid);
    auto record = battle->statistics->RecordBuff(charData->guid, target->charData->guid, buffID, amount, actionId,
                                                 counter[I(CounterGuide::CachedExcessiveTgtNums)]);
    if (InBattle(target)) target->ReceiveBuff(record);
    if (lendCount != lend) co_return;
  }
  battle->WhenActorAddBuffEnd.Raise(this);
  if (lendCount != lend) co_return;
  co_await wf::WaitSeconds(kSequenceWait);
}

wf::Routine ActorController::SetThreatValue(std::vector<ActorController*> tgs, int threatValue) {
  battleManager->statistics->RecordOtherData(charData->guid, {static_cast<float>(threatValue)});
  for (ActorController* target : tgs) {
    // The threat is entered in each target's own table, where it decides whom that target attacks
    // next.
    if (InBattle(target)) target->SetHateValue(this, threatValue);
  }
  co_await wf::WaitSeconds(kSequenceWait);
}

wf::Routine ActorController::SummonFriend(int rId, float attribute, int evoId) {
  const std::uint64_t lend = lendCount;
  BattleManager* battle = battleManager;
  const std::int64_t actionId = GameManager::CreateGuid();
  // Counts only the summons of this combatant, so another summoner in the row does not use up its
  // limit.
  const std::vector<ActorController*> summons = GetAllSummons();
  const int limit = GetGameStatWithAffix(1, I(StatGuide::SumQuantityLimit));
  // At the limit, the first of its summons in row order makes room. The base limit is 1, so
  // without affixes a new summon replaces the old one.
  if (static_cast<int>(summons.size()) >= limit && !summons.empty()) summons.front()->Recover();
  const bool lucky = GetChance(I(ChanceType::LuckySummon)) > wf::Random::Value();
  if (lucky) ShowChance(*this, IconPath::chance, kLuckySummonChance);
  // A lucky summon brings the second card in place of the first, not in addition to it.
  const int id = lucky ? evoId : rId;
  battle->statistics->RecordSummon(charData->guid, attribute, id, actionId, lucky);
  std::shared_ptr<CharacterData> data;
  try {
    data = std::make_shared<CharacterData>(id);
  } catch (const std::out_of_range&) {
    wf::Log::Error("Summon of unknown card " + std::to_string(id) + " skipped");
  }
  // A row already full of others has no place: the summon fails and the action goes on.
  ActorController* summon = nullptr;
  if (data != nullptr) {
    data->type = charData->type;
    // Summons take their strength from the level, which is the scaled property rounded and at
    // least 1; 2.5 rounds to the even 2.
    data->lv = std::max(1, RoundHalfEvenToInt(attribute));
    summon = battle->GenerateActor(data);
  }
  if (summon != nullptr) {
    // Must be set before UpdateSummonDur, which does nothing for a combatant that is not a summon.
    summon->isSummon = true;
    summon->masterGuid = charData->guid;
    const std::uint64_t summonLend = summon->LendCount();
    summon->UpdateSummonDur(GetGameStatWithAffix(5, I(StatGuide::SumDur)));
    // A summon given no turns has left at once, before any trigger of its own.
    if (summon->LendCount() == summonLend) summon->OnBattleBegin();
    // The row is laid out again for its new size, or to close the gap if the summon has already
    // left.
    battle->ResetActorPosition(*OwnRow());
  }
  if (lendCount != lend) co_return;
  battle->WhenActorSummonedEnd.Raise(this);
  if (lendCount != lend) co_return;
  co_await wf::WaitSeconds(kSequenceWait);
}

wf::Routine ActorController::ChangeForm(int characterId, float lv) {
  const ConfigManager& config = GameManager::Config();
  // The card's first value is an index into the attributes, which hold the form's skills and
  // passives. Each step is checked for range, and a null pointer after them means that the form is
  // unknown.
  const Attribute* attribute = nullptr;
  if (characterId >= 0 && static_cast<std::size_t>(characterId) < config.cards.size() &&
      !config.cards[static_cast<std::size_t>(characterId)].values.empty()) {
    const int index = TruncToInt(config.cards[static_cast<std::size_t>(characterId)].values[0]);
    if (index >= 0 && static_cast<std::size_t>(index) < config.attributes.size()) {
      attribute = &config.attributes[static_cast<std::size_t>(index)];
    }
  }
  if (attribute == nullptr) {
    wf::Log::Error("Change into unknown card " + std::to_string(characterId) + " skipped");
  } else {
    // Must precede the duration update, which ignores a combatant in its own form. A further
    // change while already changed adds turns to those left, and the way back still leads to the
    // character from Init.
    isChangeForm = true;
    // The form's length comes from the character before the change.
    UpdateChangeFormDur(GetGameStatWithAffix(6, I(StatGuide::ChangeFormDur)), false);
    charData->id = characterId;
    charData->lv = std::max(1, RoundHalfEvenToInt(lv));
    changeFormSkillDatas.clear();
    // Stops at the shorter list, so a skill without a level is left out.
    for (std::size_t i = 0; i < attribute->skillIds.size() && i < attribute->skillLvs.size(); ++i) {
      changeFormSkillDatas.emplace_back(attribute->skillIds[i], attribute->skillLvs[i]);
    }
    changeFormPassives = attribute->passiveSkills;
    UpdateActorIcon();
    battleManager->statistics->RecordOtherData(charData->guid, {static_cast<float>(characterId)});
    // Follows the new passives, which the rebuild reads while isChangeForm is set.
    SetDirtySign(true);
  }
  co_await wf::WaitSeconds(kSequenceWait);
}

void ActorController::ShowTurnsLeft(int turns) {
  if (otherInfo == nullptr) return;
  otherInfo->GetGameObject()->SetActive(true);
  otherInfo->SetText(std::to_string(turns) + GameLabel::ConvertUrlLabel(UrlLabel::Time));
}

// Called with a positive number to grant turns and with -1 at the end of each turn: with 5
// granted, the summon leaves at the end of its fifth turn. It leaves through Recover, so no death
// event is raised and it is not listed among the dead.
void ActorController::UpdateSummonDur(int v) {
  if (!isSummon) return;
  const int left = counter[I(CounterGuide::SummonDur)] + v;
  counter[I(CounterGuide::SummonDur)] = std::max(0, left);
  if (left <= 0) {
    if (!isHide) EffectManager::Show(VFXType::WhiteSmoke, EffectPosition());
    Recover();
    return;
  }
  ShowTurnsLeft(left);
}

// Adds v to the turns left, or ends the form at once when eq is true. At 0 the id and level saved
// in Init come back; the cache is rebuilt after isChangeForm is cleared, so the form's passives
// drop out of it.
void ActorController::UpdateChangeFormDur(int v, bool eq) {
  if (!isChangeForm) return;
  const int left = eq ? 0 : std::max(0, counter[I(CounterGuide::ChangeFormDur)] + v);
  counter[I(CounterGuide::ChangeFormDur)] = left;
  if (left == 0) {
    isChangeForm = false;
    charData->id = counter[I(CounterGuide::InitialId)];
    charData->lv = counter[I(CounterGuide::InitialLv)];
    UpdateActorIcon();
    SetDirtySign(true);
    if (otherInfo != nullptr) otherInfo->GetGameObject()->SetActive(false);
    return;
  }
  ShowTurnsLeft(left);
}

std::vector<ActorController*> ActorController::GetAllSummons() const {
  std::vector<ActorController*> summons;
  const std::vector<ActorController*>* own = OwnRow();
  if (own == nullptr || charData == nullptr) return summons;
  for (ActorController* actor : *own) {
    // masterGuid is -1 for a combatant nobody summoned, and isSummon is tested with it, so a plain
    // teammate is not taken for a summon.
    if (actor->isSummon && actor->masterGuid == charData->guid) summons.push_back(actor);
  }
  return summons;
}

// Trigger affixes.

void ActorController::AddBuffByAffixValue(int type) {
  // The trigger kinds in the order they run, each with its length.
  static constexpr std::pair<int, std::size_t> kinds[] = {{10, 4}, {11, 4}, {12, 4}, {13, 4}, {14, 5},
                                                          {15, 3}, {16, 5}, {17, 4}, {18, 6}, {24, 5}};
  if (triggerDepth >= kMaxTriggerDepth) {
    wf::Log::Warning("Trigger affixes answering each other stopped at moment " + std::to_string(type));
    return;
  }
  const Nesting nesting(triggerDepth);
  const std::uint64_t lend = lendCount;
  // The fixed order matters, since an earlier kind can change what a later one reads: a temporary
  // property from kind 11 already counts when kind 18 works out its damage.
  for (const auto& [kind, length] : kinds) {
    // A combatant that has left the battle runs no further triggers.
    if (lendCount != lend) return;
    AddPropertyByAffixValue(type, kind, length, [this, kind](ActorController* t, const AffixValue& a) {
      RunTrigger(kind, t, a);
    });
  }
}

void ActorController::RunTrigger(int kind, ActorController* t, const AffixValue& a) {
  // v[0] is the moment and v[1] the target, both settled by the caller, so the contents start at
  // v[2]. The lengths in the table of kinds guarantee that the indices used here exist. This
  // combatant is the source and t the receiver.
  const std::vector<float>& v = a.values;
  switch (kind) {
    case 10:
      t->AddBuffFromAffix(this, TruncToInt(v[3]), TruncToInt(v[2]));
      break;
    case 11:
      t->AddTempAffixValue(AffixValue(AffixKind::FlatProperty, {v[2], v[3]}));
      break;
    case 12:
      t->AddTempAffixValue(AffixValue(AffixKind::FlatChance, {v[2], v[3]}));
      break;
    case 13:
      // The same gain as kind 11, but kept on the character data, so it is not lost when the actor
      // is recovered.
      t->AddBuffToCharData(AffixValue(AffixKind::FlatProperty, {v[2], v[3]}));
      break;
    case 14: {
      // The parameter is read from the owner of the affix, not from the receiver, and again for
      // each target. The amount is at least 1.
      const float scaled = GetAffixParam(TruncToInt(v[2])) * v[3];
      t->AddBuffFromAffix(this, TruncToInt(v[4]), std::max(1, RoundHalfEvenToInt(scaled)));
      break;
    }
    case 15:
      t->ReceiveHealFromAffix(this, TruncToInt(v[2]));
      break;
    case 16:
      t->TakeDamageFromAffix(this, TruncToInt(v[2]), {TruncToInt(v[3]), TruncToInt(v[4])});
      break;
    case 17:
      t->ReceiveHealFromAffix(this, Ceil(GetAffixParam(TruncToInt(v[2])) * v[3]));
      break;
    case 18:
      t->TakeDamageFromAffix(this, Ceil(GetAffixParam(TruncToInt(v[2])) * v[3]), {TruncToInt(v[4]), TruncToInt(v[5])});
      break;
    case 24:
      // The condition is judged on the owner, while the gain goes to the target.
      if (GetResultOfCondition(TruncToInt(v[2])))
        t->AddTempAffixValue(AffixValue(AffixKind::FlatProperty, {v[3], v[4]}));
      break;
    default:
      break;
  }
}

void ActorController::AddPropertyByAffixValue(int type, int affixId, std::size_t limit, const AffixAction& action) {
  const std::uint64_t lend = lendCount;
  // The list as it stands now: a rebuild meanwhile hands out new lists and leaves this one.
  const AffixList affixes = GetCacheAffixes(affixId);
  for (const AffixValue& affix : *affixes) {
    // The length is compared first, so values[0] and values[1] exist when they are read.
    if (affix.values.size() != limit || affix.values[0] != static_cast<float>(type)) continue;
    // Targets are chosen separately for each affix, at the moment it runs, so one affix sees the
    // losses caused by the one before. The list is a copy, and InBattle passes over those who
    // leave while it is being worked through.
    for (ActorController* target : GetAffixTarget(EnumValue(affix.values[1]))) {
      if (lendCount != lend) return;
      if (InBattle(target)) action(target, affix);
    }
  }
}

std::vector<ActorController*> ActorController::GetAffixTarget(int targetGuide) {
  const std::vector<ActorController*>* own = OwnRow();
  const std::vector<ActorController*>* opp = OppositeRow();
  if (own == nullptr) return {};
  auto found = [](ActorController* actor) {
    return actor != nullptr ? std::vector<ActorController*>{actor} : std::vector<ActorController*>{};
  };
  // A negative buff id means no filter: all others in the row. The combatant itself is left out
  // either way.
  auto others = [this, own](int buff) {
    std::vector<ActorController*> list;
    for (ActorController* actor : *own) {
      if (actor != this && (buff < 0 || actor->buffManager.GetBuffAmount(buff) > 0)) list.push_back(actor);
    }
    return list;
  };
  auto random = [](const std::vector<ActorController*>& side) {
    // An empty side yields no target, so no index is drawn from an empty range.
    if (side.empty()) return std::vector<ActorController*>{};
    return std::vector<ActorController*>{side[static_cast<std::size_t>(wf::Random::Range(0, static_cast<int>(side.size())))]};
  };
  switch (static_cast<TargetGuide>(targetGuide)) {
    case TargetGuide::Self:
      return {this};
    case TargetGuide::Target:
      return found(MostRecentTarget());
    case TargetGuide::AllEnemys:
      return *opp;
    case TargetGuide::AllTeamMates:
      return *own;
    case TargetGuide::RandomEnemy:
      return random(*opp);
    case TargetGuide::RandomTeamMate:
      return random(*own);
    case TargetGuide::Attacker: {
      auto hit = LastHitOn();
      return found(hit != nullptr ? battleManager->GetActorByGuid(hit->AttackerId) : nullptr);
    }
    case TargetGuide::EventTarget:
      // The combatant named by the latest event this one heard of, as noted in Concerns.
      return found(battleManager->GetActorByGuid(eventTargetGuid));
    case TargetGuide::OtherTeamMates:
      return others(-1);
    case TargetGuide::OtherTeamMatesHasBuff4:
      return others(I(BuffGuide::DamageLink));
    case TargetGuide::OtherTeamMatesHasBuff5:
      return others(I(BuffGuide::DamageSharing));
  }
  return {};
}

// Handlers.

bool ActorController::Concerns(ActorController* actor) {
  // Notes whom the event is about before it answers, so even an event about someone else changes
  // the EventTarget of later triggers. Handlers must therefore call this first, also when they go
  // on to do nothing.
  if (actor != nullptr && actor->charData != nullptr) eventTargetGuid = actor->charData->guid;
  return actor == this;
}

void ActorController::OnBattleEnd() { AddBuffByAffixValue(I(CallbackType::BtEnd)); }

void ActorController::OnActorTurnEnd(ActorController* actor) {
  if (!Concerns(actor)) return;
  const std::uint64_t lend = lendCount;
  AddBuffByAffixValue(I(CallbackType::EndOfTurn));
  if (lendCount != lend) return;
  // Rounds is raised after this event, so this fires at the end of turns 3, 6 and 9.
  if (counter[I(CounterGuide::Rounds)] % 3 == 0) AddBuffByAffixValue(I(CallbackType::EveryThreeTurn));
  if (lendCount != lend) return;
  // Comes after the triggers, so effects that depend on a buff's amount, such as Bleed, use the
  // amount held before this reduction.
  SetDirtySign(buffManager.PerRoundReduction());
}

void ActorController::OnActorTakingDamage(ActorController* actor) {
  if (!Concerns(actor)) return;
  const std::uint64_t lend = lendCount;
  // Fetched before the triggers run, so the melee and range tests below refer to the hit that
  // raised the event and not to one that followed from it.
  const auto hit = LastHitOn();
  const std::int64_t guid = charData->guid;
  const CombatStatistics* log = battleManager->statistics;
  AddBuffByAffixValue(I(CallbackType::TakingDmg));
  if (lendCount != lend) return;
  // Reads the count from the log, so every third attack taken fires this, whoever dealt it.
  if (log->CalculateTotalATKTakenCount(guid) % 3 == 0) AddBuffByAffixValue(I(CallbackType::TakingDmgThreeTimes));
  if (lendCount != lend) return;
  if (log->CheckConsecutiveHits(guid, 3)) AddBuffByAffixValue(I(CallbackType::TakingDmgThreeTimesBySameEnemy));
  if (lendCount != lend || hit == nullptr) return;
  if (Holds(hit->DamageType, DmgType::Melee)) AddBuffByAffixValue(I(CallbackType::TakingDmgFromMelee));
  if (lendCount != lend) return;
  if (Holds(hit->DamageType, DmgType::Range)) AddBuffByAffixValue(I(CallbackType::TakingDmgFromRemote));
}

void ActorController::OnActorDie(ActorController* actor) {
  const bool itself = Concerns(actor);
  if (actor == nullptr || actor->charData == nullptr || charData == nullptr) return;
  const std::uint64_t lend = lendCount;
  // Both sides hear of each death. The one who dies is of its own type too, so it runs the
  // teammate triggers first and then, if still in place, its Death triggers.
  if (actor->charData->type == charData->type) AddBuffByAffixValue(I(CallbackType::TeamMatesDeath));
  if (itself && lendCount == lend) AddBuffByAffixValue(I(CallbackType::Death));
}

void ActorController::OnDealingDamage(ActorController* actor) {
  if (!Concerns(actor)) return;
  const std::uint64_t lend = lendCount;
  // The damage was worked out before this event, so the hit itself still had the bonus of both
  // buffs. Calm is used up one at a time, while Vengefulness is passed as 0.
  AddBuff(I(BuffGuide::Calm), -1, false);
  AddBuff(I(BuffGuide::Vengefulness), 0, true);
  const auto hit = LastHitDealt();
  const std::int64_t guid = charData->guid;
  const CombatStatistics* log = battleManager->statistics;
  AddBuffByAffixValue(I(CallbackType::DealingDmg));
  if (lendCount != lend) return;
  // Tested before the counter is raised, which starts at 0, so this fires on hits 1, 4 and 7.
  if (counter[I(CounterGuide::DealingDMG)] % 3 == 0) AddBuffByAffixValue(I(CallbackType::EveryThreeDmg));
  if (lendCount != lend) return;
  counter[I(CounterGuide::DealingDMG)] += 1;
  // One pass for every attacker of the log, either side, whose hit count is a multiple of 3.
  std::vector<std::pair<std::int64_t, int>> byAttacker;
  for (const auto& record : log->attackDataList) {
    auto group = std::find_if(byAttacker.begin(), byAttacker.end(),
                              [&record](const auto& g) { return g.first == record->AttackerId; });
    if (group == byAttacker.end()) {
      byAttacker.emplace_back(record->AttackerId, 1);
    } else {
      ++group->second;
    }
  }
  for (const auto& [attacker, hits] : byAttacker) {
    // The counts are complete before the first trigger runs, because triggers may add records to
    // the log being counted.
    if (hits % 3 != 0) continue;
    AddBuffByAffixValue(I(CallbackType::DmgSameEnemyThreeTimes));
    if (lendCount != lend) return;
  }
  if (log->CheckConsecutiveDealt(guid, 5)) AddBuffByAffixValue(I(CallbackType::DmgSameEnemyFiveTimesInARow));
  if (lendCount != lend) return;
  if (hit != nullptr && hit->Iskilled) AddBuffByAffixValue(I(CallbackType::KillingTgt));
  if (lendCount != lend) return;
  // One step per 100 damage dealt, but at most one is taken per hit. If a single hit brings the
  // total from 90 to 310, there are three steps: one fires now and the other two on the next two
  // hits.
  const int steps = TruncToInt(std::floor(log->CalculateTotalDamageDealt(guid) / 100.0f));
  if (steps > counter[I(CounterGuide::OneHundredDmgTimes)]) {
    counter[I(CounterGuide::OneHundredDmgTimes)] += 1;
    AddBuffByAffixValue(I(CallbackType::AfterDealing100Dmg));
    if (lendCount != lend) return;
  }
  if (hit != nullptr && Holds(hit->DamageType, DmgType::Melee)) {
    AddBuffByAffixValue(I(CallbackType::AfterDealingMeleeDamage));
  }
}

void ActorController::OnAttackEnd(ActorController* actor) {
  if (!Concerns(actor)) return;
  const std::uint64_t lend = lendCount;
  AddBuffByAffixValue(I(CallbackType::AttackEnd));
  if (lendCount != lend) return;
  // Counted like the hits above: the counter starts at 0 and is raised afterwards, so attacks 1, 4
  // and 7 fire this.
  if (counter[I(CounterGuide::AttackTimes)] % 3 == 0) AddBuffByAffixValue(I(CallbackType::EveryThreeAttack));
  if (lendCount != lend) return;
  counter[I(CounterGuide::AttackTimes)] += 1;
}

void ActorController::OnHealingEnd(ActorController* actor) {
  if (Concerns(actor)) AddBuffByAffixValue(I(CallbackType::HealingEnd));
}

void ActorController::OnAddBuffEnd(ActorController* actor) {
  if (Concerns(actor)) AddBuffByAffixValue(I(CallbackType::AddBuffEnd));
}

void ActorController::OnSummonedEnd(ActorController* actor) {
  if (Concerns(actor)) AddBuffByAffixValue(I(CallbackType::SummonedEnd));
}

void ActorController::OnTakingAttacked(ActorController* actor) {
  // The event carries the combatant that was attacked, so these are the target's triggers and not
  // the attacker's.
  if (Concerns(actor)) AddBuffByAffixValue(I(CallbackType::TakingAtked));
}

void ActorController::OnReceiveHealth(ActorController* actor) {
  if (Concerns(actor)) AddBuffByAffixValue(I(CallbackType::ReceiveHealth));
}

void ActorController::OnReceiveBuff(ActorController* actor) {
  if (Concerns(actor)) AddBuffByAffixValue(I(CallbackType::ReceiveBuff));
}

void ActorController::OnActionEnd(ActorController* actor) {
  if (!Concerns(actor)) return;
  const std::uint64_t lend = lendCount;
  AddBuffByAffixValue(I(CallbackType::EndOfAction));
  if (lendCount != lend) return;
  // A success does not act at once. It grants Epinephrine, which adds its amount to SPD: a cached
  // speed of 12 gives 24 more. ReadyToAct passes 0 for the buff when the next action begins.
  if (GetChance(I(ChanceType::TakeActionAgain)) > wf::Random::Value()) {
    ShowChance(*this, IconPath::chance, kTakeActionAgainChance);
    AddBuffFromAffix(this, I(BuffGuide::Epinephrine), 2 * counter[I(CounterGuide::CachedSpd)]);
  }
}
