/*
 * Scales an attribute item by quality: [5, 1] at quality 2 becomes [15, 1].
 */
#include "core/Card.h"

std::vector<float> Card::ConvertRealAttribute(const std::vector<float>& attri, int qua) {
  if (attri.size() != 2) return {0.0f, 0.0f};
  return {attri[0] * (static_cast<float>(qua) + 1.0f), attri[1]};
}
