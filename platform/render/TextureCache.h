#pragma once
// Textures loaded from files, keyed by path, so a picture used by many sprites is read once.
#include <memory>
#include <string>
#include <unordered_map>

namespace wf {

class Texture;

class TextureCache {
 public:
  // The cached texture for path, loading it on first use; nullptr (logged once per call) when
  // the file cannot be read. A failed load is not cached, so a later call tries again.
  static std::shared_ptr<Texture> Get(const std::string& path);
  static bool Contains(const std::string& path);
  // Puts an already made texture under a key (generated pictures, tests).
  static void Put(const std::string& path, std::shared_ptr<Texture> texture);
  // Forgets every texture; ones still in use elsewhere stay alive with their users.
  static void Clear();
  static std::size_t Size();

 private:
  static std::unordered_map<std::string, std::shared_ptr<Texture>>& Map();
};

}  // namespace wf
