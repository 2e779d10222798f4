#pragma once
// The string tables of one language pack by name, in the order of the Language class.
#include <map>
#include <string>
#include <vector>

#include "core/Language.h"

class PackTables {
 public:
  explicit PackTables(const Language& language);

  // The table of that name; an empty one for a name that is no table.
  const std::vector<std::string>& Get(const std::string& name) const;
  const std::vector<std::string>& Names() const { return names; }

 private:
  std::map<std::string, std::vector<std::string>> tables;
  std::vector<std::string> names;
};
