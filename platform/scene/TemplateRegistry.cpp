/*
 * Keeps a map from key to builder for lookup and a separate key list for order; Register and Clear
 * change both together, so they name the same set. Build runs the builder it finds and turns a
 * failure into a log line and nullptr.
 */
#include "platform/scene/TemplateRegistry.h"

#include <exception>

#include "platform/services/Log.h"

namespace wf {

TemplateRegistry& TemplateRegistry::Instance() {
  // Allocated once and never deleted, so the registry stays usable while other statics are
  // destroyed at exit.
  static TemplateRegistry* registry = new TemplateRegistry();
  return *registry;
}

void TemplateRegistry::Register(std::string key, Builder builder) {
  auto found = builders.find(key);
  if (found != builders.end()) {
    found->second = std::move(builder);
    return;
  }
  // Copies the key, because the next line moves it into the map.
  keys.push_back(key);
  builders.emplace(std::move(key), std::move(builder));
}

bool TemplateRegistry::Has(std::string_view key) const { return builders.find(key) != builders.end(); }

GameObject* TemplateRegistry::Build(std::string_view key, GameObject* parent) const {
  auto found = builders.find(key);
  // A key registered with an empty builder is refused here too, although Has reports it.
  if (found == builders.end() || !found->second) {
    Log::Error("Unknown template: " + std::string(key));
    return nullptr;
  }
  // Copied so that a builder which registers templates cannot pull itself out from under its call.
  const Builder builder = found->second;
  try {
    return builder(parent);
  } catch (const std::exception& error) {
    Log::Error("Template " + std::string(key) + " failed to build: " + error.what());
    return nullptr;
  }
}

void TemplateRegistry::Clear() {
  builders.clear();
  keys.clear();
}

}  // namespace wf
