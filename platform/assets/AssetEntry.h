#pragma once
// One asset of the catalog: what the game asks for (key), what kind of thing it is, where its
// file lies and which labels it carries. The loader hands these out as the "locations" of a label.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Sprite.h"

namespace wf {

enum class AssetType { Text, Sprite, Audio, Template };

struct AssetEntry {
  std::string key;
  AssetType type = AssetType::Text;
  // Relative to the catalog's folder, '/' separated; may be empty for a template.
  std::string file;
  std::vector<std::string> labels;
  // Templates: the TemplateRegistry key of the builder; the asset key when the catalog gives none.
  std::string templateKey;
  // Sprites: nine-slice border in pixels and the pivot.
  SpriteBorder border;
  Vec2 pivot{0.5f, 0.5f};

  bool HasLabel(std::string_view label) const;

  // "text", "sprite", "audio", "template"; false for anything else.
  static bool ParseType(std::string_view name, AssetType& type);
  static const char* TypeName(AssetType type);
};

}  // namespace wf
