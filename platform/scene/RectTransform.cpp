/*
 * Derives the local rectangle from size and pivot and maps it into world space for corners, bounds
 * and hit tests.
 */
#include "platform/scene/RectTransform.h"

#include <algorithm>

namespace wf {

void RectTransform::SetAnchoredPosition(Vec2 value) { SetLocalPosition(Vec3(value, GetLocalPosition().z)); }

// Size (100, 40) with pivot (0.5, 0) spans x from -50 to 50 and y from 0 to 40.
Rect RectTransform::GetRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  const Rect local = GetRect();
  const Affine2D& world = LocalToWorld();
  return {world.Apply({local.XMin(), local.YMin()}), world.Apply({local.XMin(), local.YMax()}),
          world.Apply({local.XMax(), local.YMax()}), world.Apply({local.XMax(), local.YMin()})};
}

Rect RectTransform::GetWorldRect() const {
  const std::array<Vec2, 4> corners = GetWorldCorners();
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2& corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return Rect::FromMinMax(low, high);
}

bool RectTransform::ContainsWorldPoint(Vec2 worldPoint) const {
  // A collapsed transform (a scale of 0) covers no area; its inverse would be meaningless.
  if (LocalToWorld().Determinant() == 0.0f) return false;
  // Testing in local space keeps the answer exact for a rotated rectangle, whose world bounds also
  // cover area outside it.
  return GetRect().Contains(InverseTransformPoint(worldPoint));
}

}  // namespace wf
