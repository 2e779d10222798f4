/*
 * Gives UI images their sprites in two ways that share the asset catalog: a delayed load through
 * the asset loader, and a blocking read backed by a local cache. Both accept a key only if its
 * catalog entry has the sprite type. Rich-text icons take the blocking way, so once read they stay
 * in the cache until it is cleared.
 */
#include "presentation/SpriteAssets.h"

#include <map>
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"

namespace {

std::map<std::string, std::shared_ptr<wf::Sprite>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<wf::Sprite>, std::less<>> cache;
  return cache;
}

const wf::AssetEntry* FindSprite(std::string_view key) {
  const wf::AssetEntry* entry = wf::AssetLoader::Instance().GetCatalog().Find(key);
  return entry != nullptr && entry->type == wf::AssetType::Sprite ? entry : nullptr;
}

}  // namespace

bool SpriteAssets::Has(std::string_view key) { return FindSprite(key) != nullptr; }

void SpriteAssets::Apply(wf::Image* image, std::string_view key, std::function<void(wf::Image&)> onShown) {
  if (image == nullptr || !Has(key)) return;
  // The load may answer after the image is destroyed, so the callback holds a reference it can
  // test instead of a raw pointer.
  const wf::ObjectRef<wf::Image> target = image;
  wf::AssetLoader::Instance().LoadSprite(key, [target, onShown](const std::shared_ptr<wf::Sprite>& sprite) {
    wf::Image* shown = target.Get();
    if (shown == nullptr || !sprite) return;
    shown->sprite = sprite;
    if (onShown) onShown(*shown);
  });
}

std::shared_ptr<wf::Sprite> SpriteAssets::LoadNow(std::string_view key) {
  auto& cache = Cache();
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  const wf::AssetEntry* entry = FindSprite(key);
  std::shared_ptr<wf::Sprite> sprite;
  if (entry != nullptr) {
    const auto path = wf::AssetLoader::Instance().GetCatalog().Resolve(*entry);
    sprite = wf::Sprite::Load(path.string(), entry->border, entry->pivot);
  }
  // A failed read is kept too, as nullptr, so a missing key is tried once and not again until
  // ClearCache.
  cache.emplace(std::string(key), sprite);
  return sprite;
}

void SpriteAssets::InstallRichTextIcons() {
  wf::Text::SetDefaultSpriteSheet([](std::string_view name) {
    return LoadNow("UI/RichText/" + std::string(name) + ".png");
  });
}

void SpriteAssets::ClearCache() { Cache().clear(); }
