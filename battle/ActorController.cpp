#include "battle/ActorController.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "battle/BattleBoard.h"
#include "battle/BattleManager.h"
#include "battle/BuffGuide.h"
#include "battle/CallbackType.h"
#include "core/ChanceType.h"
#include "battle/DmgType.h"
#include "battle/ParamGuide.h"
#include "core/PropertyType.h"
#include "core/StatGuide.h"
#include "battle/TargetGuide.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/Numbers.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"

namespace {

// Affix kinds.
constexpr int kFlatProperty = 0;
constexpr int kPropertyRate = 1;
constexpr int kFlatChance = 4;
constexpr int kFlatStat = 6;
constexpr int kStatRate = 7;
constexpr int kTriggerBuff = 10;
constexpr int kTriggerHeal = 15;
constexpr int kTriggerDamage = 16;
constexpr int kTriggerScaledDamage = 18;

constexpr std::size_t kPlainLength = 2;
constexpr float kDodgeCap = 0.9f;
constexpr float kTrailSeconds = 0.1f;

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
  return AffixValue(kTriggerScaledDamage, {F(CallbackType::EndOfTurn), F(TargetGuide::Self), F(ParamGuide::SourceOfPoison),
                                           rate, F(DmgType::Range), F(DmgType::Poison)});
}

const std::vector<Buff>& ConfigBuffs() { return GameManager::Config().buffs; }

UIManager* Ui() { return GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr; }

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
  const float wanted = static_cast<float>(type);
  return GetAffixValue(
      *GetCacheAffixes(kind), [](const AffixValue& affix) { return affix.values[0]; },
      [wanted](const AffixValue& affix) { return affix.values.size() == kPlainLength && affix.values[1] == wanted; });
}

int ActorController::GetProperty(int type) const {
  const float flat = PlainSum(kFlatProperty, type);
  const float rate = PlainSum(kPropertyRate, type) + 1.0f;
  const int base = TruncToInt(std::ceil(flat * rate));
  return GetGameStatWithAffix(base, I(StatGuide::AllAttributes));
}

float ActorController::GetChance(int type) const {
  const float chance = PlainSum(kFlatChance, type);
  if (type == I(ChanceType::Dodge) && chance > kDodgeCap) return kDodgeCap;
  return chance;
}

int ActorController::GetHP() const {
  if (charData == nullptr) return 0;
  return RoundHalfEvenToInt(static_cast<float>(GetProperty(I(PropertyType::MaxHP))) * charData->hpRate);
}

int ActorController::GetGameStatWithAffix(int baseV, int type) const {
  const float value = PlainSum(kFlatStat, type) + static_cast<float>(baseV);
  const float rate = PlainSum(kStatRate, type) + 1.0f;
  return std::max(0, TruncToInt(std::ceil(value * rate)));
}

// The affix cache.

ActorController::AffixList ActorController::GetCacheAffixes(int aId) const {
  const auto found = cacheAffixes.find(aId);
  if (found != cacheAffixes.end()) return found->second;
  static const AffixList empty = std::make_shared<const std::vector<AffixValue>>();
  return empty;
}

void ActorController::SetDirtySign(bool value) {
  if (!value || charData == nullptr) return;
  // New lists every time: a pass over a list handed out earlier goes on over that list.
  std::map<int, std::vector<AffixValue>> grouped;
  const std::vector<AffixValue> extra = GetAffixValuesFromBuff();
  for (AffixValue& affix : charData->GetAllAffixes(extra)) grouped[affix.id].push_back(std::move(affix));
  cacheAffixes.clear();
  for (auto& [kind, list] : grouped) cacheAffixes[kind] = std::make_shared<const std::vector<AffixValue>>(std::move(list));
}

std::vector<AffixValue> ActorController::GetAffixValuesFromBuff() const {
  std::vector<AffixValue> affixes = tempAffixs;
  if (isChangeForm) {
    const std::vector<PassiveSkill>& passives = GameManager::Config().passiveSkills;
    for (int id : changeFormPassives) {
      if (id < 0 || static_cast<std::size_t>(id) >= passives.size()) continue;
      const std::vector<AffixValue>& own = passives[static_cast<std::size_t>(id)].affixes;
      affixes.insert(affixes.end(), own.begin(), own.end());
    }
  }
  std::size_t side = 1;
  if (battleManager != nullptr) side = std::max<std::size_t>(1, (isEnemy() ? battleManager->enemys : battleManager->players).size());
  const float share = 1.0f / static_cast<float>(side);

  const int buffCount = static_cast<int>(ConfigBuffs().size());
  for (int buff = 0; buff < buffCount; ++buff) {
    const int amount = buffManager.GetBuffAmount(buff);
    if (amount < 1) continue;
    const float x = static_cast<float>(amount);
    switch (static_cast<BuffGuide>(buff)) {
      case BuffGuide::Angry:
      case BuffGuide::Calm:
        affixes.emplace_back(kStatRate, std::vector<float>{0.5f, F(StatGuide::CauseDmg)});
        break;
      case BuffGuide::ColdAir:
        affixes.emplace_back(kPropertyRate, std::vector<float>{-0.3f, F(PropertyType::SPD)});
        break;
      case BuffGuide::Poison:
        affixes.push_back(PoisonAffix(0.3f));
        break;
      case BuffGuide::HighPoison:
        affixes.push_back(PoisonAffix(1.3f));
        break;
      case BuffGuide::UltimatePoison:
        affixes.push_back(PoisonAffix(6.0f));
        break;
      case BuffGuide::DamageLink:
        affixes.emplace_back(kTriggerScaledDamage,
                             std::vector<float>{F(CallbackType::TakingDmg), F(TargetGuide::OtherTeamMatesHasBuff4),
                                                F(ParamGuide::DmgTakenLastTime), 0.5f, F(DmgType::Range),
                                                F(DmgType::Physical)});
        break;
      case BuffGuide::DamageSharing:
        affixes.emplace_back(kStatRate, std::vector<float>{share - 1.0f, F(StatGuide::DmgTakenFromATK)});
        affixes.emplace_back(kTriggerScaledDamage,
                             std::vector<float>{F(CallbackType::TakingDmg), F(TargetGuide::OtherTeamMatesHasBuff5),
                                                F(ParamGuide::DmgTakenLastTime2), share, F(DmgType::Range),
                                                F(DmgType::Physical)});
        break;
      case BuffGuide::Bleed:
        affixes.emplace_back(kTriggerDamage, std::vector<float>{F(CallbackType::EndOfTurn), F(TargetGuide::Self), x,
                                                                F(DmgType::Range), F(DmgType::Thunder)});
        break;
      case BuffGuide::Regeneration:
        affixes.emplace_back(kTriggerHeal, std::vector<float>{F(CallbackType::EndOfTurn), F(TargetGuide::Self), x});
        break;
      case BuffGuide::Harden:
        affixes.emplace_back(kTriggerBuff, std::vector<float>{F(CallbackType::EndOfTurn), F(TargetGuide::Self), x,
                                                              F(BuffGuide::Shield)});
        break;
      case BuffGuide::Epinephrine:
        affixes.emplace_back(kFlatProperty, std::vector<float>{x, F(PropertyType::SPD)});
        break;
      case BuffGuide::Vengefulness:
        affixes.emplace_back(kFlatStat, std::vector<float>{x, F(StatGuide::CauseDmg)});
        break;
      case BuffGuide::Corrode:
        affixes.emplace_back(kFlatStat, std::vector<float>{x, F(StatGuide::DmgReceived)});
        break;
      case BuffGuide::Sluggishness:
        affixes.emplace_back(kPropertyRate, std::vector<float>{-0.5f, F(PropertyType::SPD)});
        break;
      case BuffGuide::Burn:
        affixes.emplace_back(kTriggerScaledDamage, std::vector<float>{F(CallbackType::EndOfTurn), F(TargetGuide::Self),
                                                                      F(ParamGuide::MaxHP), 0.01f, F(DmgType::Range),
                                                                      F(DmgType::Fire)});
        break;
      case BuffGuide::BodyDetonation:
        affixes.emplace_back(kTriggerScaledDamage,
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

void ActorController::AddTempAffixValue(const AffixValue& affix) {
  if (affix.values.empty()) return;
  tempAffixs.push_back(affix);
  SetDirtySign(true);
}

void ActorController::AddBuffToCharData(const AffixValue& affix) {
  if (affix.values.empty() || charData == nullptr) return;
  charData->buffs.push_back(affix);
  SetDirtySign(true);
}

// Set-up and view.

void ActorController::Init(std::shared_ptr<CharacterData> aData, BattleManager* bt) {
  battleManager = bt;
  charData = std::move(aData);
  ResetProperties();
  const CharacterData& data = *charData;
  if (charName != nullptr && GameManager::instance != nullptr && GameManager::instance->languageManager != nullptr) {
    const std::vector<std::string>& names = GameManager::instance->languageManager->GetLanguageText().cards;
    charName->SetText(data.id >= 0 && static_cast<std::size_t>(data.id) < names.size()
                          ? names[static_cast<std::size_t>(data.id)]
                          : std::string());
  }
  UpdateActorIcon();
  counter[I(CounterGuide::InitialId)] = data.id;
  counter[I(CounterGuide::InitialLv)] = data.lv;
  if (bgImg != nullptr) {
    SpriteAssets::Apply(bgImg, IconPath::Key(IconPath::cardBg, data.type == I(CardType::Player) ? 2 : 5));
  }
  const bool enemy = isEnemy();
  if (hpGroup != nullptr) hpGroup->GetTransform()->SetLocalPosition({0.0f, enemy ? kHpGroupOffset : -kHpGroupOffset, 0.0f});
  if (hpBarFill != nullptr) hpBarFill->color = hpBarColor[enemy ? 0 : 1];
  SetHpRate(data.hpRate);
  if (bt != nullptr && bt->isHide) {
    OnBattleHide();
  } else {
    OnBattleDisplay();
  }
  if (otherInfo != nullptr) otherInfo->GetGameObject()->SetActive(false);
}

void ActorController::ResetProperties() {
  preTargetGuids.clear();
  isChangeForm = false;
  changeFormSkillDatas.clear();
  changeFormPassives.clear();
  isSummon = false;
  buffManager.Clear();
  _distance = 0.0f;
  hateDic.Clear();
  counter.fill(0);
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

void ActorController::SetLine(float y) {
  if (line2 == nullptr) return;
  const float h = GetRectTransform() != nullptr ? GetRectTransform()->GetSize().y : 0.0f;
  line2->GetTransform()->SetLocalPosition({0.0f, y * -h, 0.0f});
  if (lineImg != nullptr && lineImg->material != nullptr) lineImg->material->SetFloat(wf::Material::kYValue, y);
}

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
}

void ActorController::OpenCharacterDetail() {
  if (UIManager* ui = Ui(); ui != nullptr && charData != nullptr) ui->CreatePopupView(View::CharDetail, {charData});
}

float ActorController::hpRate() const { return charData != nullptr ? charData->hpRate : 0.0f; }

void ActorController::SetHpRate(float value) {
  if (charData == nullptr) return;
  charData->hpRate = std::clamp(value, 0.0f, 1.0f);
  UpdateHP();
}

bool ActorController::isEnemy() const { return charData != nullptr && charData->type == I(CardType::Enemy); }

void ActorController::SetDistance(float value) { _distance = std::clamp(value, 0.0f, std::max(0.0f, totalDistance)); }

void ActorController::SetCurrSkill(const SkillData& skill) {
  _currSkill = skill;
  const std::vector<Skill>& skills = GameManager::Config().skills;
  totalDistance = skill.id >= 0 && static_cast<std::size_t>(skill.id) < skills.size()
                      ? static_cast<float>(skills[static_cast<std::size_t>(skill.id)].costTime)
                      : 0.0f;
}

SkillData ActorController::ChooseNextSkill() const {
  if (charData != nullptr) {
    for (const SkillData& skill : charData->skillDatas) {
      if (skill.enable) return skill;
    }
  }
  return SkillData(0, 1);
}

// Reception.

bool ActorController::IsDead() const { return hpRate() == 0.0f; }

void ActorController::TakeDamage(const std::shared_ptr<CombatStatistics::AttackData>& info) {
  if (IsDead() || info == nullptr) return;
  const bool affix = info->type == AtkType::Affix;
  if (!affix && GetChance(I(ChanceType::Dodge)) > wf::Random::Value()) return;
  if (buffManager.GetBuffAmount(I(BuffGuide::Barrier)) >= 1) {
    AddBuff(I(BuffGuide::Barrier), -1, false);
    return;
  }
  int d = GetGameStatWithAffix(info->Damage, I(StatGuide::DmgReceived));
  if (!affix) d = GetGameStatWithAffix(d, I(StatGuide::DmgTakenFromATK));
  d = GetGameStatWithAffix(d, I(StatGuide::PhysicalDmgTaken) - I(DmgType::Physical) + info->DamageType[1]);
  const int shield = buffManager.GetBuffAmount(I(BuffGuide::Shield));
  if (std::min(shield, d) > 0) AddBuff(I(BuffGuide::Shield), -std::min(shield, d), false);
  d = std::max(0, d - shield);
  info->RealDmg = d;

  if (battleManager != nullptr) {
    if (ActorController* attacker = battleManager->GetActorByGuid(info->AttackerId)) {
      const int threat = attacker->GetGameStatWithAffix(d, I(StatGuide::ThreatValue));
      info->RealThreatValue = threat;
      SetHateValue(attacker, threat);
    }
  }
  info->ExcessiveDmg = CalculateHP(d, false);
  if (!affix && battleManager != nullptr) battleManager->WhenActorTakingDamage.Raise(this);
  if (hpRate() > 0.0f) return;
  info->Iskilled = true;
  if (battleManager != nullptr) battleManager->WhenActorDie.Raise(this);
  ReviveOrDeath();
}

void ActorController::TakeDamageFromAffix(ActorController* source, int dmg, std::array<int, 2> dmgTypes) {
  if (dmg <= 0 || IsDead() || battleManager == nullptr || battleManager->statistics == nullptr) return;
  const std::int64_t attacker = source != nullptr && source->charData != nullptr ? source->charData->guid : 0;
  TakeDamage(battleManager->statistics->RecordAttack(attacker, charData->guid, dmg, false, dmgTypes, AtkType::Affix,
                                                     GameManager::CreateGuid(), 0));
}

int ActorController::GetDamage(int baseDmg) const {
  const int a = GetGameStatWithAffix(baseDmg, I(StatGuide::CauseDmg));
  const float f = GetChance(I(ChanceType::DmgFluctuation));
  const float lo = std::clamp(GetChance(I(ChanceType::FluctuationLowerLimit)) - f, -1.0f, f);
  const float r = wf::Random::Range(lo, f);
  return TruncToInt(std::ceil((r + 1.0f) * static_cast<float>(a)));
}

int ActorController::CalculateHP(int amount, bool isHeal) {
  if (amount <= 0) return 0;
  const int m = GetProperty(I(PropertyType::MaxHP));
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
  if (battleManager != nullptr) {
    if (ActorController* healer = battleManager->GetActorByGuid(info->HealerId)) {
      const std::vector<ActorController*> opponents = healer->isEnemy() ? battleManager->players : battleManager->enemys;
      for (ActorController* other : opponents) {
        const int threat = GetGameStatWithAffix(r, I(StatGuide::ThreatValue));
        other->SetHateValue(healer, threat);
        info->RealThreatValue += threat;
      }
    }
  }
  info->ExcessiveHeal = CalculateHP(r, true);
  if (battleManager != nullptr) battleManager->WhenActorReceiveHealth.Raise(this);
}

void ActorController::ReceiveHealFromAffix(ActorController* source, int heal) {
  if (heal <= 0 || IsDead() || battleManager == nullptr || battleManager->statistics == nullptr) return;
  const std::int64_t healer = source != nullptr && source->charData != nullptr ? source->charData->guid : 0;
  ReceiveHealing(battleManager->statistics->RecordHeal(healer, charData->guid, heal, GameManager::CreateGuid(), false, 0, true));
}

void ActorController::AddBuff(int buff, int value, bool eq) {
  if (IsDead()) return;
  SetDirtySign(buffManager.AddBuff(buff, value, eq));
}

void ActorController::ReceiveBuff(const std::shared_ptr<CombatStatistics::BuffData>& info) {
  if (IsDead() || info == nullptr) return;
  int c = info->Count;
  if (info->BuffId == I(BuffGuide::Shield)) c = GetGameStatWithAffix(c, I(StatGuide::GetShield));
  info->RealCount = c;
  AddBuff(info->BuffId, c, false);
  if (battleManager != nullptr) battleManager->WhenActorReceiveBuff.Raise(this);
}

void ActorController::AddBuffFromAffix(ActorController* source, int id, int amount) {
  if (amount <= 0 || IsDead() || battleManager == nullptr || battleManager->statistics == nullptr) return;
  const std::int64_t caster = source != nullptr && source->charData != nullptr ? source->charData->guid : 0;
  ReceiveBuff(battleManager->statistics->RecordBuff(caster, charData->guid, id, amount, GameManager::CreateGuid(), 0));
}

// Hate.

void ActorController::SetHateValue(const ActorController* actor, int hateV) {
  if (actor == nullptr || actor->charData == nullptr) return;
  hateDic.Add(actor->charData->guid, std::abs(hateV));
}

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
  const int allowed = GetGameStatWithAffix(0, I(StatGuide::ReviveCount));
  if (charData->reviveCount < allowed) {
    charData->reviveCount += 1;
    charData->hpRate = 1.0f;
    UpdateHP();
    return;
  }
  BattleManager* battle = battleManager;
  const std::shared_ptr<CharacterData> data = charData;
  const bool acting = battle != nullptr && battle->currActor == this;
  Recover();
  if (battle == nullptr) return;
  battle->deathChars.push_back(data);
  // A character dead for good takes no further part in any other battle either.
  for (BattleManager* other : std::vector<BattleManager*>(BattleManager::Running())) {
    if (other != battle) other->DropDeadCharacter(data->guid);
  }
  // Its routines stopped with it: the turn loop goes on from here.
  if (acting) battle->NextActorAct();
}

void ActorController::Recover() {
  if (isChangeForm && charData != nullptr) {
    counter[I(CounterGuide::ChangeFormDur)] = 0;
    isChangeForm = false;
    charData->id = counter[I(CounterGuide::InitialId)];
    charData->lv = counter[I(CounterGuide::InitialLv)];
    UpdateActorIcon();
    SetDirtySign(true);
    if (otherInfo != nullptr) otherInfo->GetGameObject()->SetActive(false);
  }
  tempAffixs.clear();
  hateDic.Clear();
  if (line2 != nullptr) line2->SetActive(false);
  BattleManager* battle = battleManager;
  if (battle != nullptr) battle->UnregisterEvent(this);
  ++lendCount;
  if (UIManager* ui = Ui()) {
    ui->actorPool.Put(GetGameObject());
  } else {
    GetGameObject()->SetActive(false);
  }
  buffManager.Clear();
  if (battle != nullptr) battle->WhenActorRecover.Raise(this);
}

// The turn.

wf::Routine ActorController::ReadyToAct() {
  // Acting is not built yet: the turn ends at once.
  TurnEnd();
  co_return;
}

void ActorController::TurnEnd() {
  SetDistance(0.0f);
  SetCurrSkill(ChooseNextSkill());
  counter[I(CounterGuide::Rounds)] += 1;
  BattleManager* battle = battleManager;
  if (battle == nullptr) return;
  battle->WhenActorTurnEnd.Raise(this);
  battle->NextActorAct();
}

void ActorController::OnBattleBegin() { SetCurrSkill(ChooseNextSkill()); }

void ActorController::OnActorRecover(ActorController* actor) { RemoveHateTarget(actor); }
