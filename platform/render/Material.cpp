/*
 * Stores a look and named properties, and picks the texture a draw will use. Getters search by
 * exact name and leave the maps unchanged when a property is missing. ResolveTexture chooses
 * between the material's own base map and the caller's texture before it applies the grey look.
 */
#include "platform/render/Material.h"

#include "platform/render/Texture.h"

namespace wf {

Material::Material(std::string name_, MaterialLook look_) : name(std::move(name_)), look(look_) {}

std::shared_ptr<Material> Material::Create(std::string name, MaterialLook look) {
  return std::make_shared<Material>(std::move(name), look);
}

// The property maps are copied, but the textures in them are shared with the original.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

float Material::GetFloat(const std::string& property, float fallback) const {
  auto it = floats.find(property);
  return it != floats.end() ? it->second : fallback;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
  auto it = colors.find(property);
  return it != colors.end() ? it->second : fallback;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  // Null is never stored, so a found entry holds a real texture and ResolveTexture can fall back.
  if (texture) {
    textures[property] = std::move(texture);
  } else {
    textures.erase(property);
  }
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  auto it = textures.find(property);
  return it != textures.end() ? it->second : nullptr;
}

const Texture* Material::ResolveTexture(const Texture* fallback) const {
  auto it = textures.find(kBaseMap);
  const Texture* texture = it != textures.end() ? it->second.get() : fallback;
  if (look == MaterialLook::Greyscale && texture != nullptr) {
    // The grey copy is cached on the texture itself, so the pointer stays valid as long as it.
    return texture->Greyscale().get();
  }
  return texture;
}

}  // namespace wf
