/*
 * Gives layout groups what their ArrangeChildren builds on: the children that count, the padded
 * area, the alignment as fractions and the move into a slot. Update rebuilds from the top-most
 * group only, because that pass also reaches the groups below.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace wf {

void LayoutGroup::Update() {
  if (LayoutRebuilder::IsLayoutRoot(*GetGameObject())) LayoutRebuilder::Rebuild(*GetGameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> result;
  for (GameObject* child : GetGameObject()->GetChildren()) {
    if (LayoutRebuilder::TakesPartInLayout(*child)) result.push_back(child->GetRectTransform());
  }
  return result;
}

Rect LayoutGroup::ContentArea() const {
  const RectTransform* own = GetRectTransform();
  const Rect rect = own != nullptr ? own->GetRect() : Rect{};
  return {rect.XMin() + padding.left, rect.YMin() + padding.bottom, rect.width - padding.Horizontal(),
          rect.height - padding.Vertical()};
}

Vec2 LayoutGroup::AlignmentFraction() const {
  // Relies on the enumerators running row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2
  // gives x = 1 and 5 / 3 = 1 gives y = 0.5.
  const int index = static_cast<int>(childAlignment);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
  const Vec2 pivot = child.GetPivot();
  child.SetSize(size);
  const Vec3 old = child.GetLocalPosition();
  child.SetLocalPosition({topLeft.x + pivot.x * size.x, topLeft.y - (1.0f - pivot.y) * size.y, old.z});
}

}  // namespace wf
