#pragma once
// A sprite placed in world space by its object's transform: 100 texture pixels make one world
// unit, and the sprite's pivot sits at the object's position.
#include <memory>

#include "platform/math/Vec.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderer.h"

namespace wf {

class Sprite;

class SpriteRenderer : public WorldRenderer {
 public:
  // Null draws nothing.
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  // The sprite's quad in world units.
  void BuildMesh(Mesh& out) const;
  void Draw(RenderContext& ctx) override;

 private:
  Rect LocalRect() const;
  // The quad in the object's local units.
  void AddLocalQuad(Mesh& out) const;

  Mesh scratch;
};

}  // namespace wf
