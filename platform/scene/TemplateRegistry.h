#pragma once
// Named object templates: a key maps to a builder that makes a fresh object tree under a parent.
// The asset catalog registers its templates here; screens, cards and effects build from them.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wf {

class GameObject;

class TemplateRegistry {
 public:
  using Builder = std::function<GameObject*(GameObject* parent)>;

  static TemplateRegistry& Instance();

  // A later registration under the same key replaces the earlier one.
  void Register(std::string key, Builder builder);
  bool Has(std::string_view key) const;
  // The built object, or nullptr (logged) when the key is unknown.
  GameObject* Build(std::string_view key, GameObject* parent) const;
  // Keys in registration order (a replaced key keeps its first place).
  const std::vector<std::string>& GetKeys() const { return keys; }
  void Clear();

 private:
  TemplateRegistry() = default;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, Builder, KeyHash, std::equal_to<>> builders;
  std::vector<std::string> keys;
};

}  // namespace wf
