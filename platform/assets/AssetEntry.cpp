/*
 * Answers label queries on one catalog entry and converts between the catalog's type words and
 * AssetType.
 */
#include "platform/assets/AssetEntry.h"

#include <algorithm>

namespace wf {

bool AssetEntry::HasLabel(std::string_view label) const {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// Compares against TypeName, so reading and printing share one spelling; the match is
// case-sensitive, and type stays untouched when nothing matches.
bool AssetEntry::ParseType(std::string_view name, AssetType& type) {
  for (AssetType candidate : {AssetType::Text, AssetType::Sprite, AssetType::Audio, AssetType::Template}) {
    if (name == TypeName(candidate)) {
      type = candidate;
      return true;
    }
  }
  return false;
}

const char* AssetEntry::TypeName(AssetType type) {
  switch (type) {
    case AssetType::Text: return "text";
    case AssetType::Sprite: return "sprite";
    case AssetType::Audio: return "audio";
    case AssetType::Template: return "template";
  }
  return "?";
}

}  // namespace wf
