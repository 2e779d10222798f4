/*
 * Turns meshes in local units into coloured triangles in design units and passes them to the
 * renderer. The material overload first edits the mesh in place, then continues in the const
 * overload, which runs each vertex through the matrix and FinalColor into a reused buffer.
 */
#include "platform/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace wf {

Rect RenderContext::Clip() const { return renderer->CurrentClip(); }

void RenderContext::BeginShadowPass(Color color, bool useGraphicAlpha) {
  shadowColor = color;
  shadowUsesGraphicAlpha = useGraphicAlpha;
}

void RenderContext::EndShadowPass() { shadowColor.reset(); }

Color RenderContext::FinalColor(Color c) const {
  if (shadowColor) {
    const Color s = *shadowColor;
    return {s.r, s.g, s.b, s.a * (shadowUsesGraphicAlpha ? c.a : 1.0f) * alpha};
  }
  return {c.r, c.g, c.b, c.a * alpha};
}

void RenderContext::DrawMesh(Mesh& mesh, const Texture* texture, const Material* mat, const Rect& bounds) {
  if (mat == nullptr) {
    DrawMesh(static_cast<const Mesh&>(mesh), texture, BlendMode::Alpha);
    return;
  }
  switch (mat->GetLook()) {
    case MaterialLook::VerticalReveal:
      // The value counts from the middle of bounds: with y -50 and height 100, 0 cuts at 0 and the
      // default 0.5 cuts at 50, the top edge.
      mesh.ClipAbove(bounds.y + bounds.height * (0.5f + mat->GetFloat(Material::kYValue, 0.5f)));
      break;
    case MaterialLook::RadialReveal: {
      const Vec2 centre = bounds.Center();
      const float reach = std::max(bounds.Size().Length() * 0.5f, 1e-4f);
      const float slider = mat->GetFloat(Material::kSlider, 0.0f);
      const float soft = std::max(mat->GetFloat(Material::kSoftness, 0.25f), 1e-4f);
      // Distance is a fraction of the half diagonal. With slider 0.5 and softness 0.25, a point at
      // 0.25 keeps its alpha and one at 0.5 loses it all.
      mesh.ScaleAlpha([&](Vec2 p) { return std::clamp((slider - Vec2::Distance(p, centre) / reach) / soft, 0.0f, 1.0f); });
      break;
    }
    case MaterialLook::Tint:
    case MaterialLook::Greyscale:
      break;
  }
  if (mat->HasColor(Material::kColor)) {
    const Color tint = mat->Tint();
    // This changes the caller's mesh, so a mesh drawn twice without a rebuild is tinted twice.
    for (Vertex& v : mesh.vertices) v.color = v.color * tint;
  }
  DrawMesh(static_cast<const Mesh&>(mesh), mat->ResolveTexture(texture), mat->GetBlend());
}

void RenderContext::DrawMesh(const Mesh& mesh, const Texture* texture, BlendMode blend) {
  if (mesh.Empty() || !renderer->InFrame()) return;
  scratch.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& v = mesh.vertices[i];
    scratch[i] = {matrix.Apply(v.position), FinalColor(v.color), v.uv};
  }
  renderer->DrawTriangles(texture, scratch, mesh.indices, blend);
}

}  // namespace wf
