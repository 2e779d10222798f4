/*
 * Turns a sprite into one tinted quad in local units around its pivot. BuildMesh moves the quad
 * into world space on the CPU, while Draw keeps it local and hands the transform to the context as
 * a matrix.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Transform.h"

namespace wf {

// Needs a sprite; BuildMesh and Draw test for null first. A 200 x 100 sprite with a centre pivot
// gives (-1, -0.5, 2, 1).
Rect SpriteRenderer::LocalRect() const {
  const Vec2 size = sprite->Size() / Sprite::kPixelsPerUnit;
  const Vec2 pivot = sprite->GetPivot();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::AddLocalQuad(Mesh& out) const {
  const Rect uv = sprite->UvRect();
  const std::size_t first = out.vertices.size();
  out.AddQuad(LocalRect(), uv, color);
  for (std::size_t i = first; i < out.vertices.size(); ++i) {
    Vertex& v = out.vertices[i];
    // Mirrors within the sprite's own region, so a sheet's neighbours stay out: for u from 0.25 to
    // 0.5, 0.25 becomes 0.5.
    if (flipX) v.uv.x = uv.x + uv.XMax() - v.uv.x;
    if (flipY) v.uv.y = uv.y + uv.YMax() - v.uv.y;
  }
}

void SpriteRenderer::BuildMesh(Mesh& out) const {
  if (!sprite) return;
  const std::size_t first = out.vertices.size();
  AddLocalQuad(out);
  const Affine2D& world = GetTransform()->LocalToWorld();
  for (std::size_t i = first; i < out.vertices.size(); ++i) out.vertices[i].position = world.Apply(out.vertices[i].position);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!sprite) return;
  scratch.Clear();
  AddLocalQuad(scratch);
  // Drawn in local units so the reveal looks measure the sprite's own rectangle.
  const Affine2D saved = ctx.Matrix();
  ctx.SetMatrix(saved * GetTransform()->LocalToWorld());
  ctx.DrawMesh(scratch, sprite->GetTexture().get(), material.get(), LocalRect());
  ctx.SetMatrix(saved);
}

}  // namespace wf
