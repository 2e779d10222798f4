/*
 * Turns a sprite or a plain colour into triangles that fill the object's rectangle. Draw rebuilds
 * the scratch mesh through BuildMesh on each call, so changed fields show at the next draw without
 * any notification. BuildMesh handles slicing first and returns; aspect fitting and partial
 * filling apply to the other types.
 */
#include "platform/render/Image.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/RectTransform.h"

namespace wf {
namespace {

// The largest rectangle of the sprite's aspect ratio centred in r.
Rect FitAspect(const Rect& r, Vec2 spriteSize) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float aspect = spriteSize.x / spriteSize.y;
  // A 100 x 50 sprite (aspect 2) in a 300 x 100 rectangle: 3 > 2, so the height limits it, w is
  // 200 and x moves by 50.
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

}  // namespace

void Image::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (rt != nullptr && sprite) rt->SetSize(sprite->Size());
}

void Image::BuildMesh(Mesh& out) const {
  const RectTransform* rt = GetRectTransform();
  if (rt == nullptr) return;
  const Sprite& shown = sprite ? *sprite : *Sprite::White();
  Rect r = rt->GetRect();
  Rect uv = shown.UvRect();

  if (type == ImageType::Sliced && !shown.GetBorder().IsZero()) {
    const SpriteBorder& px = shown.GetBorder();
    const float tw = static_cast<float>(shown.GetTexture()->Width());
    const float th = static_cast<float>(shown.GetTexture()->Height());
    const SpriteBorder uvBorder{px.left / tw, px.bottom / th, px.right / tw, px.top / th};
    out.AddNineSlice(r, uv, px, uvBorder, color, fillCenter);
    return;
  }

  if (preserveAspect && sprite) r = FitAspect(r, shown.Size());
  if (type == ImageType::Filled) {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return;
    const bool fromFar = fillOrigin == FillOrigin::Right;  // Right and Top share the value.
    if (fillMethod == FillMethod::Horizontal) {
      if (fromFar) {
        // With f = 0.25 and a width of 200, x moves by 150 and 50 remains. The uv range is cut by
        // the same share, so the picture is cropped, not squeezed.
        r.x += r.width * (1 - f);
        uv.x += uv.width * (1 - f);
      }
      r.width *= f;
      uv.width *= f;
    } else {
      // Texture rows run downward: the bottom of the picture is the end of the uv range.
      if (fromFar) {
        r.y += r.height * (1 - f);
      } else {
        uv.y += uv.height * (1 - f);
      }
      r.height *= f;
      uv.height *= f;
    }
  }
  if (material && material->GetLook() == MaterialLook::RadialReveal) {
    out.AddGrid(r, uv, color, 16, 9);
  } else {
    out.AddQuad(r, uv, color);
  }
}

void Image::Draw(RenderContext& ctx) {
  scratch.Clear();
  BuildMesh(scratch);
  if (scratch.Empty()) return;
  const Sprite& shown = sprite ? *sprite : *Sprite::White();
  // The whole rectangle goes along even when Filled built only part of it.
  ctx.DrawMesh(scratch, shown.GetTexture().get(), material.get(), GetLocalRect());
}

}  // namespace wf
