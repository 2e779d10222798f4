/*
 * Scales a skill's numbers by level: with value 10, upValue 2 and maxLv 5, level 8 gives 20.
 */
#include "core/Skill.h"

#include <algorithm>

std::vector<float> Skill::ConvertRealValues(int lv) const {
  const float level = static_cast<float>(std::min(lv, maxLv));
  std::vector<float> real(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float up = i < upValues.size() ? upValues[i] : 0.0f;
    real[i] = values[i] + up * level;
  }
  return real;
}
