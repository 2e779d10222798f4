/*
 * Lays children out along one main axis, with the vertical flag deciding which of width and height
 * is main and which is cross. MainSize and CrossSize supply unexpanded sizes to both measuring and
 * arranging. Arranging needs two passes, because the spare room is known only once the main sizes
 * are summed.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace wf {

float HorizontalOrVerticalLayoutGroup::MainSize(const RectTransform& child) const {
  const bool control = vertical ? childControlHeight : childControlWidth;
  // A controlled child is asked for its preferred size; another counts with its present size,
  // which the layout then keeps.
  const Vec2 size = control ? LayoutRebuilder::PreferredSizeOf(*child.GetGameObject()) : child.GetSize();
  return vertical ? size.y : size.x;
}

float HorizontalOrVerticalLayoutGroup::CrossSize(const RectTransform& child) const {
  const bool control = vertical ? childControlWidth : childControlHeight;
  const Vec2 size = control ? LayoutRebuilder::PreferredSizeOf(*child.GetGameObject()) : child.GetSize();
  return vertical ? size.x : size.y;
}

Vec2 HorizontalOrVerticalLayoutGroup::GetPreferredSize() {
  const std::vector<RectTransform*> children = LayoutChildren();
  float main = 0.0f;
  float cross = 0.0f;
  for (const RectTransform* child : children) {
    main += MainSize(*child);
    cross = std::max(cross, CrossSize(*child));
  }
  // The count is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
  if (!children.empty()) main += spacing * static_cast<float>(children.size() - 1);
  return vertical ? Vec2{cross + padding.Horizontal(), main + padding.Vertical()}
                  : Vec2{main + padding.Horizontal(), cross + padding.Vertical()};
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const Rect area = ContentArea();
  const Vec2 align = AlignmentFraction();
  const float areaMain = vertical ? area.height : area.width;
  const float areaCross = vertical ? area.width : area.height;
  const float alignMain = vertical ? align.y : align.x;
  const float alignCross = vertical ? align.x : align.y;
  const bool controlMain = vertical ? childControlHeight : childControlWidth;
  const bool controlCross = vertical ? childControlWidth : childControlHeight;
  const bool expandMain = vertical ? childForceExpandHeight : childForceExpandWidth;
  const bool expandCross = vertical ? childForceExpandWidth : childForceExpandHeight;

  std::vector<float> mains;
  float total = spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) {
    mains.push_back(MainSize(*child));
    total += mains.back();
  }
  // Spare room is split evenly, not in proportion to size: in 300, children of 50 and 70 with
  // spacing 10 total 130, so each slot grows by 85, to 135 and 155. When the children already fill
  // or overflow the area, nothing is shared out and nothing shrinks.
  const float extra = expandMain && total < areaMain ? (areaMain - total) / static_cast<float>(children.size()) : 0.0f;
  // The slots now fill the area, so the start position below must come out as 0.
  if (extra > 0.0f) total = areaMain;
  float position = (areaMain - total) * alignMain;

  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const float slot = mains[i] + extra;
    const float main = controlMain ? slot : mains[i];
    // Force-expand across the row stretches only a controlled child; otherwise the child keeps its
    // own cross size and is aligned.
    const float cross = controlCross && expandCross ? areaCross : CrossSize(child);
    // An uncontrolled child of 50 in a slot of 135 at fraction 0.5 starts 42.5 into the slot. A
    // controlled one fills its slot, so the offset is 0.
    const float mainOffset = position + (slot - main) * alignMain;
    const float crossOffset = (areaCross - cross) * alignCross;
    const Vec2 topLeft = vertical ? Vec2{area.XMin() + crossOffset, area.YMax() - mainOffset}
                                  : Vec2{area.XMin() + mainOffset, area.YMax() - crossOffset};
    Place(child, topLeft, vertical ? Vec2{cross, main} : Vec2{main, cross});
    // Advances by the slot, not the child's size, so that aligning a child within its slot does
    // not move the next one.
    position += slot + spacing;
  }
}

}  // namespace wf
