#pragma once
// Ids and enumeration values stored in records: every record's id equals its position, every
// id stored in a record names a record of its list (or a member of its enumeration), and the
// cards and skills whose ids the game's code names have the kind that code expects.
#include <cstddef>
#include <string>

#include "core/ConfigManager.h"
#include "tools/content-check/ViolationList.h"

class ReferenceRules {
 public:
  static void Check(const ConfigManager& config, ViolationList& out);

  // Empty when value is a whole number naming one of count records of list; otherwise why not.
  static std::string IdProblem(double value, std::size_t count, const std::string& list);
};
