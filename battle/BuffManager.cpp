#include "battle/BuffManager.h"

#include <algorithm>

#include "core/Buff.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"

int BuffManager::GetBuffAmount(int buff) const {
  const auto found = amounts.find(buff);
  return found != amounts.end() ? found->second : 0;
}

bool BuffManager::AddBuff(int buff, int value, bool eq) {
  const std::vector<Buff>& buffs = GameManager::Config().buffs;
  if (buff < 0 || static_cast<std::size_t>(buff) >= buffs.size()) return false;
  const int now = eq ? value : GetBuffAmount(buff) + value;
  if (now > 0) {
    amounts[buff] = now;
  } else {
    amounts.erase(buff);
  }
  return buffs[static_cast<std::size_t>(buff)].isAttribute;
}

void BuffManager::Clear() { amounts.clear(); }
