#pragma once
// Base of the renderers that live in world space (sprites, lines, particles). Outside a canvas
// they are drawn through the camera, each ordered among the top-level canvases by sortingOrder
// (ties keep scene order); inside a canvas they are drawn inline, in sibling order, and their
// world coordinates are the canvas's design units.
#include <memory>

#include "platform/scene/Component.h"

namespace wf {

class Material;
class RenderContext;

class WorldRenderer : public Component {
 public:
  int sortingOrder = 0;
  // Shared material; null draws with the plain tint look.
  std::shared_ptr<Material> material;

  // ctx.Matrix() maps scene world coordinates to design units.
  virtual void Draw(RenderContext& ctx) = 0;

  // This renderer's own copy of its material, made from the shared one on first call (a plain
  // Tint material when there is none) and kept in material; later calls return the same copy
  // until another material is assigned.
  std::shared_ptr<Material> GetMaterialInstance();

 private:
  const Material* ownedMaterial = nullptr;
};

}  // namespace wf
