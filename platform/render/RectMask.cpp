/*
 * Computes the area a mask leaves visible in design units and tests points against the masks above
 * an object. IsVisibleAt walks up from the parent and stops at the first enabled mask whose
 * rectangle excludes the point.
 */
#include "platform/render/RectMask.h"

#include <algorithm>

#include "platform/render/Canvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace wf {

Rect RectMask::GetDesignRect() const {
  const RectTransform* rt = GetRectTransform();
  if (rt == nullptr) return {};
  Rect r = rt->GetRect();
  r = {r.x - padding, r.y - padding, r.width + 2 * padding, r.height + 2 * padding};
  const Affine2D m = Canvas::LocalToDesign(*GetGameObject());
  // Rotation can make any corner the outermost, so all four are mapped: a 2 by 2 square turned 45
  // degrees gets bounds about 2.83 wide.
  const Vec2 corners[4] = {m.Apply(r.Min()), m.Apply({r.XMax(), r.y}), m.Apply(r.Max()), m.Apply({r.x, r.YMax()})};
  Vec2 mn = corners[0], mx = corners[0];
  for (const Vec2& c : corners) {
    mn = {std::min(mn.x, c.x), std::min(mn.y, c.y)};
    mx = {std::max(mx.x, c.x), std::max(mx.y, c.y)};
  }
  return Rect::FromMinMax(mn, mx);
}

bool RectMask::IsVisibleAt(const GameObject& obj, Vec2 designPoint) {
  for (const GameObject* o = obj.GetParent(); o != nullptr; o = o->GetParent()) {
    for (const RectMask* mask : o->GetComponents<RectMask>()) {
      if (mask->IsEnabled() && !mask->GetDesignRect().Contains(designPoint)) return false;
    }
  }
  return true;
}

}  // namespace wf
