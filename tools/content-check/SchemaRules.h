#pragma once
// Shape of the written JSON: every list and table present, every record an object with exactly
// the fields of its record class, each of the field's type. The game's reader silently gives a
// missing key its default and truncates a fraction written into an int; the checker does not.
#include <string>
#include <string_view>
#include <vector>

#include "tools/content-check/Content.h"
#include "tools/content-check/ViolationList.h"

class SchemaRules {
 public:
  static void Check(const Content& content, ViolationList& out);

  // The configuration's lists, and the fields expected of a record of one, in declaration order.
  static std::vector<std::string> ListNames();
  static std::vector<std::string> FieldNames(std::string_view list);
};
