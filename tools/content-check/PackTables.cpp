#include "tools/content-check/PackTables.h"

PackTables::PackTables(const Language& language) {
  // The record's own JSON form lists its tables under their field names, in field order.
  const wf::Json json = language;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_array()) continue;
    names.push_back(key);
    tables[key] = value.get<std::vector<std::string>>();
  }
}

const std::vector<std::string>& PackTables::Get(const std::string& name) const {
  static const std::vector<std::string> none;
  const auto found = tables.find(name);
  return found == tables.end() ? none : found->second;
}
