#pragma once
// The combat log of one battle node: every hit, heal, buff application, summon, threat action
// and change of form, in the order made. The battle's rules read it back (how often a
// combatant was hit, by whom last, what it dealt). It is cleared when a battle starts and when
// it ends; it is never shown nor saved.
//
// Records are shared: the acting combatant makes one, the receiving combatant fills in the
// receiver fields afterwards (often after nested events appended further records), and a
// record held by a caller stays valid after Clear, though it no longer belongs to the log.
// Combatants are named by the guid of their character.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/AtkType.h"
#include "platform/scene/Component.h"

class CombatStatistics : public wf::Component {
 public:
  // One hit on one target.
  class AttackData {
   public:
    // Shared by every record of one attack sequence; fresh for each affix hit.
    std::int64_t Guid = 0;
    AtkType type = AtkType::Normal;
    std::int64_t AttackerId = 0;
    std::int64_t TargetId = 0;
    // As the attacker computed it, before the target's reductions.
    int Damage = 0;
    // Receiver: after the target's reductions and shield; 0 when dodged or blocked.
    int RealDmg = 0;
    // Receiver: the threat the hit put on the attacker.
    int RealThreatValue = 0;
    bool IsCritical = false;
    // [reach, element], DmgType values.
    std::array<int, 2> DamageType{0, 0};
    // Receiver: the hit brought the target to 0 HP (also when a revive followed).
    bool Iskilled = false;
    // Receiver: damage beyond the HP the target had left.
    int ExcessiveDmg = 0;
    int ExcessiveTgtNums = 0;
    int actionId = 0;
  };

  // One heal of one target.
  class HealData {
   public:
    std::int64_t Guid = 0;
    std::int64_t HealerId = 0;
    std::int64_t TargetId = 0;
    int HealAmount = 0;
    // Receiver: after the target's heal-received stat; 0 when the target was dead.
    int RealHealAmount = 0;
    // Receiver: summed over the threat tables of the healer's opponents.
    int RealThreatValue = 0;
    bool IsCritical = false;
    int ExcessiveHeal = 0;
    int ExcessiveTgtNums = 0;
    bool isFromAffix = false;
    int actionId = 0;
  };

  // One buff application to one target.
  class BuffData {
   public:
    std::int64_t Guid = 0;
    std::int64_t CasterId = 0;
    std::int64_t TargetId = 0;
    int BuffId = 0;
    int Count = 0;
    // Receiver: the amount actually added; 0 when the receiver was dead.
    int RealCount = 0;
    int ExcessiveTgtNums = 0;
    int actionId = 0;
  };

  class SummonData {
   public:
    std::int64_t Guid = 0;
    std::int64_t CasterId = 0;
    float Strength = 0.0f;
    int SummonId = 0;
    bool IsLucky = false;
    int actionId = 0;
  };

  // A threat action ([threat value]) or a change of form ([new card id]).
  class OtherData {
   public:
    std::int64_t CasterId = 0;
    std::vector<float> Values;
    int actionId = 0;
  };

  using MyFilter_A = std::function<bool(const AttackData&)>;
  using MyFilter_H = std::function<bool(const HealData&)>;

  std::vector<std::shared_ptr<AttackData>> attackDataList;
  std::vector<std::shared_ptr<HealData>> healDataList;
  std::vector<std::shared_ptr<BuffData>> buffDataList;
  std::vector<std::shared_ptr<SummonData>> summonDataList;
  std::vector<std::shared_ptr<OtherData>> otherDataList;
  // Records made since the last Clear, over all five lists; each record's actionId is the
  // count once it is made, so actionIds run 1, 2, 3 ... across kinds.
  int actionCount = 0;

  std::shared_ptr<AttackData> RecordAttack(std::int64_t attackerId, std::int64_t targetId, int damage, bool isCritical,
                                           std::array<int, 2> damageType, AtkType atkType, std::int64_t guid,
                                           int excessiveTgtNums);
  std::shared_ptr<HealData> RecordHeal(std::int64_t healerId, std::int64_t targetId, int healAmount, std::int64_t guid,
                                       bool isCrit, int excessiveTgtNums, bool fromAffix);
  std::shared_ptr<BuffData> RecordBuff(std::int64_t casterId, std::int64_t targetId, int buffId, int count,
                                       std::int64_t guid, int excessiveTgtNums);
  std::shared_ptr<SummonData> RecordSummon(std::int64_t casterId, float strength, int id, std::int64_t guid, bool lucky);
  std::shared_ptr<OtherData> RecordOtherData(std::int64_t casterId, std::vector<float> values);

  // The live lists themselves.
  const std::vector<std::shared_ptr<AttackData>>& GetAllAttackData() const { return attackDataList; }
  const std::vector<std::shared_ptr<HealData>>& GetAllHealData() const { return healDataList; }
  const std::vector<std::shared_ptr<BuffData>>& GetAllBuffData() const { return buffDataList; }

  // Every record counts, whatever its type (dodged and blocked hits included).
  float CalculateTotalDamageDealt(std::int64_t characterId) const;
  float CalculateTotalDamageTaken(std::int64_t characterId) const;
  int CalculateTotalATKTakenCount(std::int64_t characterId) const;
  int CalculateCriticalHitCount(std::int64_t characterId) const;
  float CalculateTotalHealingDone(std::int64_t characterId) const;
  // Sums what the healers computed, not what the receivers took.
  float CalculateTotalHealingReceived(std::int64_t characterId) const;
  int CalculateBuffAppliedCount(std::int64_t characterId) const;

  // The latest record the filter accepts, or null.
  std::shared_ptr<AttackData> GetLastATKData(const MyFilter_A& filter) const;
  std::shared_ptr<HealData> GetLastHealData(const MyFilter_H& filter) const;
  std::shared_ptr<BuffData> GetLastPoisonReceived(std::int64_t characterId) const;

  // The last `count` hits on the combatant all came from one attacker.
  bool CheckConsecutiveHits(std::int64_t characterId, int count) const;
  // The combatant's last `count` hits all went to one target.
  bool CheckConsecutiveDealt(std::int64_t characterId, int count) const;

  void Clear();

 private:
  static bool CheckConsecutive(int count, const std::vector<std::int64_t>& ids);
};
