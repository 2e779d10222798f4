/*
 * Gives a renderer its own material on first request and recognises it later by comparing
 * addresses.
 */
#include "platform/render/WorldRenderer.h"

#include "platform/render/Material.h"

namespace wf {

std::shared_ptr<Material> WorldRenderer::GetMaterialInstance() {
  if (!material || material.get() != ownedMaterial) {
    material = material ? material->Clone() : Material::Create();
    ownedMaterial = material.get();
  }
  return material;
}

}  // namespace wf
