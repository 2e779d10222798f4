#pragma once
// One affix: a kind (0 to 24) and its arguments, whose number and meaning depend on the kind.
// The same object form {"id", "values"} is used by the configuration and the saved run.
#include <utility>
#include <vector>

#include "platform/storage/Json.h"

class AffixValue {
 public:
  int id = 0;
  std::vector<float> values;

  AffixValue() = default;
  AffixValue(int _id, std::vector<float> v) : id(_id), values(std::move(v)) {}
  // As many zeros as the current language's affixInfo[_id] template has placeholders. Throws
  // std::logic_error before a pack has arrived and std::out_of_range for a kind with no template.
  explicit AffixValue(int _id);

  bool operator==(const AffixValue&) const = default;

  WF_JSON_RECORD(AffixValue, id, values)
};
