/*
 * Appends each combat event to the list of its kind and answers questions by scanning those lists
 * anew, so no total is cached. The Record methods share one counter, which lets records of
 * different kinds be ordered against each other. The record they return is the same object the
 * list holds, so what the receiver writes into it later shows up in queries made after that.
 */
#include "battle/CombatStatistics.h"

#include <utility>

#include "battle/BuffGuide.h"

namespace {

// Pointers to members let one loop serve several record kinds: id selects the side that must equal
// wanted, field the amount added. The sum is a float, so above 16,777,216 single points can be
// lost to rounding.
template <class Record, class Field>
float SumOf(const std::vector<std::shared_ptr<Record>>& list, std::int64_t Record::*id, std::int64_t wanted,
            Field Record::*field) {
  float sum = 0.0f;
  for (const auto& record : list) {
    if ((*record).*id == wanted) sum += static_cast<float>((*record).*field);
  }
  return sum;
}

// Looks at the id alone, so a record whose amounts are all 0 counts as one like any other.
template <class Record>
int CountOf(const std::vector<std::shared_ptr<Record>>& list, std::int64_t Record::*id, std::int64_t wanted) {
  int count = 0;
  for (const auto& record : list) count += (*record).*id == wanted ? 1 : 0;
  return count;
}

}  // namespace

// The receiver's fields keep their defaults here. Until the target fills in RealDmg, the hit
// already counts in CalculateTotalATKTakenCount but adds 0 to CalculateTotalDamageTaken.
std::shared_ptr<CombatStatistics::AttackData> CombatStatistics::RecordAttack(std::int64_t attackerId,
                                                                            std::int64_t targetId, int damage,
                                                                            bool isCritical,
                                                                            std::array<int, 2> damageType,
                                                                            AtkType atkType, std::int64_t guid,
                                                                            int excessiveTgtNums) {
  auto record = std::make_shared<AttackData>();
  record->actionId = ++actionCount;
  record->Guid = guid;
  record->type = atkType;
  record->AttackerId = attackerId;
  record->TargetId = targetId;
  record->Damage = damage;
  record->IsCritical = isCritical;
  record->DamageType = damageType;
  record->ExcessiveTgtNums = excessiveTgtNums;
  attackDataList.push_back(record);
  return record;
}

std::shared_ptr<CombatStatistics::HealData> CombatStatistics::RecordHeal(std::int64_t healerId, std::int64_t targetId,
                                                                        int healAmount, std::int64_t guid, bool isCrit,
                                                                        int excessiveTgtNums, bool fromAffix) {
  auto record = std::make_shared<HealData>();
  record->actionId = ++actionCount;
  record->Guid = guid;
  record->HealerId = healerId;
  record->TargetId = targetId;
  record->HealAmount = healAmount;
  record->IsCritical = isCrit;
  record->ExcessiveTgtNums = excessiveTgtNums;
  record->isFromAffix = fromAffix;
  healDataList.push_back(record);
  return record;
}

// count is the amount asked for; RealCount stays 0 until the receiver reports what it added.
std::shared_ptr<CombatStatistics::BuffData> CombatStatistics::RecordBuff(std::int64_t casterId, std::int64_t targetId,
                                                                        int buffId, int count, std::int64_t guid,
                                                                        int excessiveTgtNums) {
  auto record = std::make_shared<BuffData>();
  record->actionId = ++actionCount;
  record->Guid = guid;
  record->CasterId = casterId;
  record->TargetId = targetId;
  record->BuffId = buffId;
  record->Count = count;
  record->ExcessiveTgtNums = excessiveTgtNums;
  buffDataList.push_back(record);
  return record;
}

std::shared_ptr<CombatStatistics::SummonData> CombatStatistics::RecordSummon(std::int64_t casterId, float strength,
                                                                            int id, std::int64_t guid, bool lucky) {
  auto record = std::make_shared<SummonData>();
  record->actionId = ++actionCount;
  record->Guid = guid;
  record->CasterId = casterId;
  record->Strength = strength;
  record->SummonId = id;
  record->IsLucky = lucky;
  summonDataList.push_back(record);
  return record;
}

std::shared_ptr<CombatStatistics::OtherData> CombatStatistics::RecordOtherData(std::int64_t casterId,
                                                                              std::vector<float> values) {
  auto record = std::make_shared<OtherData>();
  record->actionId = ++actionCount;
  record->CasterId = casterId;
  // The parameter is this function's own copy, so moving it spares a second copy and leaves the
  // caller's vector alone.
  record->Values = std::move(values);
  otherDataList.push_back(record);
  return record;
}

// Adds the damage as the attacker computed it, while CalculateTotalDamageTaken adds RealDmg. A hit
// of 50 reduced to 30 gives the attacker 50 and the target 30, so the totals of the two sides need
// not agree.
float CombatStatistics::CalculateTotalDamageDealt(std::int64_t characterId) const {
  return SumOf(attackDataList, &AttackData::AttackerId, characterId, &AttackData::Damage);
}

float CombatStatistics::CalculateTotalDamageTaken(std::int64_t characterId) const {
  return SumOf(attackDataList, &AttackData::TargetId, characterId, &AttackData::RealDmg);
}

int CombatStatistics::CalculateTotalATKTakenCount(std::int64_t characterId) const {
  return CountOf(attackDataList, &AttackData::TargetId, characterId);
}

// Has its own loop because CountOf can test only the id, and here the critical flag must hold as
// well.
int CombatStatistics::CalculateCriticalHitCount(std::int64_t characterId) const {
  int count = 0;
  for (const auto& record : attackDataList) count += record->AttackerId == characterId && record->IsCritical ? 1 : 0;
  return count;
}

float CombatStatistics::CalculateTotalHealingDone(std::int64_t characterId) const {
  return SumOf(healDataList, &HealData::HealerId, characterId, &HealData::HealAmount);
}

float CombatStatistics::CalculateTotalHealingReceived(std::int64_t characterId) const {
  return SumOf(healDataList, &HealData::TargetId, characterId, &HealData::HealAmount);
}

int CombatStatistics::CalculateBuffAppliedCount(std::int64_t characterId) const {
  return CountOf(buffDataList, &BuffData::CasterId, characterId);
}

// Walks from the newest record back, so the first one accepted is the latest made. The filter must
// hold a callable: calling an empty std::function throws, which would happen as soon as the list
// has a record.
std::shared_ptr<CombatStatistics::AttackData> CombatStatistics::GetLastATKData(const MyFilter_A& filter) const {
  for (auto it = attackDataList.rbegin(); it != attackDataList.rend(); ++it) {
    if (filter(**it)) return *it;
  }
  return nullptr;
}

std::shared_ptr<CombatStatistics::HealData> CombatStatistics::GetLastHealData(const MyFilter_H& filter) const {
  for (auto it = healDataList.rbegin(); it != healDataList.rend(); ++it) {
    if (filter(**it)) return *it;
  }
  return nullptr;
}

// Matches on target and buff id without looking at RealCount, so an application that added nothing
// is found too.
std::shared_ptr<CombatStatistics::BuffData> CombatStatistics::GetLastPoisonReceived(std::int64_t characterId) const {
  for (auto it = buffDataList.rbegin(); it != buffDataList.rend(); ++it) {
    if ((*it)->TargetId == characterId && (*it)->BuffId == static_cast<int>(BuffGuide::Poison)) return *it;
  }
  return nullptr;
}

// Hits on other combatants are left out before the run is measured, so they do not interrupt it.
// If 7, 9, 9 and 9 hit this combatant in that order, a count of 3 holds and a count of 4 does not.
bool CombatStatistics::CheckConsecutiveHits(std::int64_t characterId, int count) const {
  std::vector<std::int64_t> attackers;
  for (const auto& record : attackDataList) {
    if (record->TargetId == characterId) attackers.push_back(record->AttackerId);
  }
  return CheckConsecutive(count, attackers);
}

bool CombatStatistics::CheckConsecutiveDealt(std::int64_t characterId, int count) const {
  std::vector<std::int64_t> targets;
  for (const auto& record : attackDataList) {
    if (record->AttackerId == characterId) targets.push_back(record->TargetId);
  }
  return CheckConsecutive(count, targets);
}

bool CombatStatistics::CheckConsecutive(int count, const std::vector<std::int64_t>& ids) {
  // A count below 1 asks for nothing that could fail.
  if (count < 1) return !ids.empty();
  const std::size_t wanted = static_cast<std::size_t>(count);
  // Must come before the subtraction below, which is unsigned and would wrap round to a huge index
  // if there were fewer ids than wanted.
  if (ids.size() < wanted) return false;
  const std::int64_t last = ids.back();
  // Starts at the first of the last wanted ids and stops short of the final one, which is the
  // value compared against. With ids 5, 8, 8, 8 and a count of 3 it checks indices 1 and 2; with a
  // count of 1 it checks none and the result is true.
  for (std::size_t i = ids.size() - wanted; i + 1 < ids.size(); ++i) {
    if (ids[i] != last) return false;
  }
  return true;
}

void CombatStatistics::Clear() {
  attackDataList.clear();
  healDataList.clear();
  buffDataList.clear();
  summonDataList.clear();
  otherDataList.clear();
  // Reset together with the lists, so a record kept from before can carry the same actionId as a
  // new one.
  actionCount = 0;
}
