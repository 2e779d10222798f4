/*
 * Draws a graphic with its shadow, tests pointer hits and hands out per-graphic material copies.
 * When a shadow is enabled, Render runs the subclass's Draw twice on the same context, so Draw has
 * to give the same picture on repeated calls. Hit testing and GetLocalRect both rely on the
 * RectTransform's rectangle.
 */
#include "platform/render/Graphic.h"

#include "platform/render/Canvas.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Shadow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace wf {

bool Graphic::RaycastHit(Vec2 designPoint) const {
  const RectTransform* rt = GetRectTransform();
  if (rt == nullptr) return false;
  const Vec2 local = Canvas::DesignToLocal(*GetGameObject()).Apply(designPoint);
  return rt->GetRect().Contains(local);
}

void Graphic::Render(RenderContext& ctx) {
  const Shadow* shadow = GetGameObject()->GetComponent<Shadow>();
  if (shadow != nullptr && shadow->IsEnabled()) {
    const Affine2D matrix = ctx.Matrix();
    ctx.SetMatrix(matrix * Affine2D::Translation(shadow->effectDistance));
    ctx.BeginShadowPass(shadow->effectColor, shadow->useGraphicAlpha);
    Draw(ctx);
    ctx.EndShadowPass();
    // Put back before the graphic's own Draw, which would otherwise be shifted onto its shadow.
    ctx.SetMatrix(matrix);
  }
  Draw(ctx);
}

std::shared_ptr<Material> Graphic::GetMaterialInstance() {
  if (!material || material.get() != ownedMaterial) {
    material = material ? material->Clone() : Material::Create();
    ownedMaterial = material.get();
  }
  return material;
}

Rect Graphic::GetLocalRect() const {
  const RectTransform* rt = GetRectTransform();
  return rt != nullptr ? rt->GetRect() : Rect{};
}

}  // namespace wf
