/*
 * Keeps one map for the whole program, built on the first call to Map, through which each method
 * goes. Keys are compared as plain strings, so two spellings of one path load two textures.
 */
#include "platform/render/TextureCache.h"

#include "platform/render/Texture.h"

namespace wf {

std::unordered_map<std::string, std::shared_ptr<Texture>>& TextureCache::Map() {
  static std::unordered_map<std::string, std::shared_ptr<Texture>> map;
  return map;
}

std::shared_ptr<Texture> TextureCache::Get(const std::string& path) {
  auto& map = Map();
  if (auto it = map.find(path); it != map.end()) return it->second;
  auto texture = Texture::Load(path);
  if (texture) map.emplace(path, texture);
  return texture;
}

bool TextureCache::Contains(const std::string& path) { return Map().count(path) != 0; }

void TextureCache::Put(const std::string& path, std::shared_ptr<Texture> texture) {
  if (texture) {
    Map()[path] = std::move(texture);
  } else {
    // Null removes the key, so a later Get loads from the file again.
    Map().erase(path);
  }
}

void TextureCache::Clear() { Map().clear(); }

std::size_t TextureCache::Size() { return Map().size(); }

}  // namespace wf
