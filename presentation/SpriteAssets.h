#pragma once
// Sprites by catalog key for screens built in code. Apply swaps a picture in when its load
// answers (the image keeps what it shows until then, and a missing key keeps it for good);
// LoadNow reads a small sprite at once, for lookups that cannot wait, such as the icons inside
// rich text.
#include <functional>
#include <memory>
#include <string_view>

namespace wf {
class Image;
class Sprite;
}  // namespace wf

class SpriteAssets {
 public:
  // Whether the catalog lists a sprite under key.
  static bool Has(std::string_view key);
  // Loads key into image on a later frame, then calls onShown (if given) on the image, unless
  // it has been destroyed meanwhile; nothing when the catalog has no such sprite.
  static void Apply(wf::Image* image, std::string_view key, std::function<void(wf::Image&)> onShown = {});
  // The sprite under key, read now and kept; nullptr when it is not in the catalog or unreadable.
  static std::shared_ptr<wf::Sprite> LoadNow(std::string_view key);
  // Rich-text labels find their inline icons ("<sprite name=\"1\">") as "UI/RichText/<name>.png".
  static void InstallRichTextIcons();
  // Forgets the sprites LoadNow kept (their renderer may have gone).
  static void ClearCache();
};
