#pragma once
// The transform of a UI object: a Transform with a size and a pivot. Anchors are kept simple: the
// anchored position is the local position, so layout code places children by their local x and y.
// The local rectangle has its pivot at the local origin.
#include <array>

#include "platform/math/Vec.h"
#include "platform/scene/Transform.h"

namespace wf {

class RectTransform final : public Transform {
 public:
  RectTransform() = default;

  Vec2 GetSize() const { return size; }
  void SetSize(Vec2 value) { size = value; }
  // In [0, 1] of the size; (0.5, 0.5) is the centre.
  Vec2 GetPivot() const { return pivot; }
  void SetPivot(Vec2 value) { pivot = value; }
  Vec2 GetAnchoredPosition() const { return GetLocalPosition().XY(); }
  void SetAnchoredPosition(Vec2 value);

  // The rectangle in local space: lower-left at -pivot * size.
  Rect GetRect() const;
  // Lower-left, upper-left, upper-right, lower-right, in world space.
  std::array<Vec2, 4> GetWorldCorners() const;
  // The axis-aligned bounds of the world corners.
  Rect GetWorldRect() const;
  bool ContainsWorldPoint(Vec2 worldPoint) const;

 private:
  Vec2 size{100.0f, 100.0f};
  Vec2 pivot{0.5f, 0.5f};
};

}  // namespace wf
