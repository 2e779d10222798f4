/*
 * Keeps a combatant's buff batches and mirrors their totals in the icon row. AddBuff turns a
 * request into either a new batch through AddBuff2 or a removal through ReduceBuff, and a new
 * batch triggers synthesis, which may swap stacks for another buff. Turn and round steps shorten
 * durations or take single stacks. Each of these paths ends in UpdateBuffCount for the buffs it
 * touched, so the icons follow the data. Code that edits buffDatas directly must make that call
 * itself.
 */
#include "battle/BuffManager.h"

#include <algorithm>

#include "battle/BuffGuide.h"
#include "battle/BuffIcon.h"
#include "core/Buff.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "presentation/UIManager.h"

namespace {

constexpr std::size_t kSynthesisLength = 3;

}  // namespace

const Buff* BuffManager::Record(int buff) {
  const std::vector<Buff>& buffs = GameManager::Config().buffs;
  if (buff < 0 || static_cast<std::size_t>(buff) >= buffs.size()) return nullptr;
  return &buffs[static_cast<std::size_t>(buff)];
}

int BuffManager::GetBuffAmount(int buff) const {
  int amount = 0;
  for (const BuffData& data : buffDatas) {
    // A duration of 0 means expired and is left out even while the batch is still in the list;
    // negative durations count.
    if (data.buffId == buff && data.duration != 0) amount += data.amount;
  }
  return amount;
}

int BuffManager::GetBuffDuration(int buff) const {
  bool found = false;
  int longest = 0;
  for (const BuffData& data : buffDatas) {
    if (data.buffId != buff) continue;
    // The first match is taken as it is. Starting from 0 with max alone would turn a lone -1 into
    // 0, so a permanent buff would look expired. Batches of -1 and 3 give 3.
    longest = found ? std::max(longest, data.duration) : data.duration;
    found = true;
  }
  return longest;
}

bool BuffManager::AddBuff(int buff, int value, bool eq) {
  const Buff* record = Record(buff);
  if (record == nullptr) return false;
  const int held = GetBuffAmount(buff);
  const int extra = buff == static_cast<int>(BuffGuide::Shield) && shieldDur ? shieldDur() : 0;
  if (value <= 0 && held == 0) return false;
  int stacks = 0;
  if (eq) {
    if (value == held) return false;
    // With 5 held, setting 3 removes 2, while setting 8 adds a new batch of 3 and leaves the
    // existing batches with their durations.
    if (value < held) {
      ReduceBuff(buff, held - value);
      return record->isAttribute;
    }
    stacks = value - held;
  } else {
    if (value <= 0) {
      ReduceBuff(buff, value);
      return record->isAttribute;
    }
    stacks = value;
  }
  AddBuff2(BuffData(buff, stacks, record->duration + extra));
  return record->isAttribute;
}

void BuffManager::ReduceBuff(int buffId, int value) {
  if (value == 0 || buffDatas.empty()) return;
  // Pointers are sorted instead of the batches, so buffDatas keeps its order of addition. They
  // stay valid because nothing is added or erased until the loop is done. Example: 4 stacks with
  // duration 3, 2 with -1 and 3 with 1; taking 4 uses up the two permanent stacks, then two of the
  // three with duration 1.
  std::vector<BuffData*> batches;
  for (BuffData& data : buffDatas) {
    if (data.buffId == buffId) batches.push_back(&data);
  }
  std::stable_sort(batches.begin(), batches.end(),
                   [](const BuffData* a, const BuffData* b) { return a->duration < b->duration; });
  // |INT_MIN| does not fit an int; no buff holds that many stacks anyway.
  long long rest = value < 0 ? -static_cast<long long>(value) : value;
  for (BuffData* data : batches) {
    if (rest <= 0) break;
    if (rest < data->amount) {
      data->amount -= static_cast<int>(rest);
      rest = 0;
    } else {
      rest -= data->amount;
      data->amount = 0;
    }
  }
  std::erase_if(buffDatas, [](const BuffData& data) { return data.amount == 0; });
  UpdateBuffCount(buffId);
}

void BuffManager::AddBuff2(const BuffData& data) {
  buffDatas.push_back(data);
  // Runs before the icon update, so the icon shows what is left after combining. Synthesis
  // refreshes the icons of the results itself.
  AutoSynthesize();
  UpdateBuffCount(data.buffId);
}

void BuffManager::AutoSynthesize() {
  for (int pass = 0; pass < 2; ++pass) {
    // Groups by buff in order of first appearance, taken once at the start of the pass.
    std::vector<std::pair<int, int>> groups;  // buff id, summed amount
    // The sums are collected before anything changes, because the second loop adds to and erases
    // from buffDatas, which would invalidate this iteration.
    for (const BuffData& data : buffDatas) {
      const Buff* record = Record(data.buffId);
      if (record == nullptr || data.duration == 0) continue;
      // A rule has three entries: the resulting buff, the pass it belongs to, and the stacks
      // needed for one result. A list of another length means the buff does not combine.
      if (record->autoSynthesize.size() != kSynthesisLength || record->autoSynthesize[1] != pass) continue;
      auto group = std::find_if(groups.begin(), groups.end(),
                                [&data](const std::pair<int, int>& g) { return g.first == data.buffId; });
      if (group == groups.end()) {
        groups.emplace_back(data.buffId, data.amount);
      } else {
        group->second += data.amount;
      }
    }
    for (const auto& [buffId, sum] : groups) {
      const std::vector<int>& rule = Record(buffId)->autoSynthesize;
      const int size = rule[2];
      // Seven stacks at a size of 3 make 2 results: 6 are taken and 1 remains. The size test
      // prevents a division by zero.
      const int made = size > 0 ? sum / size : 0;
      const Buff* result = Record(rule[0]);
      if (made < 1 || result == nullptr) continue;
      ReduceBuff(buffId, made * size);
      // Appended directly, not through AddBuff2, so synthesis does not call itself. The new batch
      // takes the result's configured duration, not that of the stacks used up.
      buffDatas.emplace_back(rule[0], made, result->duration);
      UpdateBuffCount(rule[0]);
    }
  }
}

bool BuffManager::ReduceBuffDuration() {
  bool attributeExpired = false;
  // UpdateBuffCount never changes the list, so the loop can hold references.
  for (BuffData& data : buffDatas) {
    if (data.duration <= 0) continue;
    if (--data.duration > 0) continue;
    // The batch is now at 0 and no longer counted, so the icon is right although the batch is
    // erased only after the loop.
    UpdateBuffCount(data.buffId);
    const Buff* record = Record(data.buffId);
    if (record != nullptr && record->isAttribute) attributeExpired = true;
  }
  ClearExpiredBuffs();
  return attributeExpired;
}

void BuffManager::ClearExpiredBuffs() {
  std::erase_if(buffDatas, [](const BuffData& data) { return data.amount <= 0 || data.duration == 0; });
}

bool BuffManager::PerRoundReduction() {
  bool changed = false;
  // Walks the configuration, not buffDatas, because AddBuff with -1 can erase batches. For a buff
  // that is not held, it returns false and changes nothing.
  for (const Buff& record : GameManager::Config().buffs) {
    if (record.perRoundReduction && AddBuff(record.id, -1, false)) changed = true;
  }
  return changed;
}

void BuffManager::UpdateBuffCount(int bf) {
  if (buffParent == nullptr) return;
  const int amount = GetBuffAmount(bf);
  auto found = buffDic.find(bf);
  // A new icon counts as hidden before, so its first appearance triggers a layout. A mere change
  // of number does not.
  bool shownBefore = false;
  if (found == buffDic.end()) {
    BuffIcon* icon = BuffIcon::Create(bf, amount, buffParent);
    if (icon == nullptr) return;
    found = buffDic.emplace(bf, icon).first;
  } else {
    shownBefore = found->second->GetGameObject()->IsActiveSelf();
  }
  found->second->UpdateBuffCount(amount);
  if (found->second->GetGameObject()->IsActiveSelf() != shownBefore) ArrangeIcons();
}

void BuffManager::ArrangeIcons() {
  if (buffParent == nullptr) return;
  if (wf::LayoutGroup* layout = buffParent->GetComponent<wf::LayoutGroup>()) layout->ArrangeChildren();
}

void BuffManager::Clear() {
  buffDatas.clear();
  // The map is emptied before the icons go back, so no entry is left pointing at an icon the pool
  // may give to another combatant.
  buffDic.clear();
  Recover();
}

void BuffManager::Recover() {
  if (buffParent == nullptr || GameManager::instance == nullptr || GameManager::instance->uIManager == nullptr) return;
  GameObjPool& pool = GameManager::instance->uIManager->buffPool;
  // Putting an icon into the pool takes it out of the row, so walk a copy.
  const std::vector<wf::GameObject*> icons = buffParent->GetChildren();
  for (wf::GameObject* icon : icons) pool.Put(icon);
}
